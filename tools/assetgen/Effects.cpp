// Effect overlays: cracks, shards, flares, glows, sparks, lightning.

#include "Draw.hpp"

#include <cmath>

namespace assetgen {

namespace {

// A crack line that wanders outward from (x, y) and now and then forks.
void crackBranch(cairo_t* cr, Rng& rng, double x, double y, double angle, double len, double step,
                 int depth) {
    cairo_move_to(cr, x, y);
    for (double d = 0; d < len; d += step) {
        angle += rng.range(-0.45, 0.45);
        x += std::cos(angle) * step;
        y += std::sin(angle) * step;
        cairo_line_to(cr, x, y);
        if (depth < 3 && rng.uniform() < 0.12) {
            crackBranch(cr, rng, x, y, angle + rng.range(-1.2, 1.2), (len - d) * 0.5, step,
                        depth + 1);
            cairo_move_to(cr, x, y);
        }
    }
}

void bolt(cairo_t* cr, Rng& rng, double x, double y, double x1, double y1, int segments) {
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= segments; ++i) {
        const double t = double(i) / segments;
        const double jitter = i == segments ? 0 : rng.range(-1, 1);
        cairo_line_to(cr, x + (x1 - x) * t + jitter * std::abs(y1 - y) * 0.08, y + (y1 - y) * t);
    }
}

// A soft round blob, alpha fading to nothing at `r`.
void puff(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    softOval(cr, x, y, r, r, c, alpha, alpha * 0.6);
}

// A ring of radius r and width w whose light falls off on both sides of its line,
// brightest at `at` (0 = inner edge, 1 = outer edge).
void softRing(cairo_t* cr, double cx, double cy, double r, double w, Rgb c, double alpha,
              double at) {
    const double r0 = std::max(0.0, r - w / 2), r1 = r + w / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r1, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r0, 2 * M_PI, 0);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

void drawEffect(const Canvas& c) {
    const Recipe& r = c.recipe;
    cairo_t* cr = c.cr;
    const std::string shape = r.text("shape", "light");
    const double cx = c.w / 2.0, cy = c.h / 2.0, s = std::min(c.w, c.h);
    Rng rng(r.seed());
    if (c.opaque) {
        setColor(cr, {0, 0, 0});
        cairo_paint(cr);
    }
    if (shape == "crack") {
        const int arms = 5 + int(rng.uniform() * 3);
        for (int i = 0; i < arms; ++i)
            crackBranch(cr, rng, cx, cy, i * 2 * M_PI / arms + rng.range(-0.3, 0.3), s * 0.45,
                        s * 0.03, 0);
        neonStroke(cr, c.pal.glow, s * 0.006);
    } else if (shape == "shard") {
        // A glassy fragment: an irregular polygon lit from the top left.
        const int n = 4 + int(rng.uniform() * 3);
        cairo_new_sub_path(cr);
        for (int i = 0; i < n; ++i) {
            const double a = i * 2 * M_PI / n + rng.range(-0.3, 0.3);
            const double rr = s * rng.range(0.28, 0.46);
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_pattern_t* g =
            cairo_pattern_create_linear(cx - s * 0.4, cy - s * 0.4, cx + s * 0.4, cy + s * 0.4);
        const Rgb hi = lighter(c.pal.glow, 0.7), lo = darker(c.pal.main, 0.2);
        cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, 0.8);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_set_line_width(cr, s * 0.012);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else if (shape == "flare") {
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 0.9);
        star(cr, cx, cy, s * 0.49, s * 0.02, 4);
        setColor(cr, lighter(c.pal.glow, 0.7), 0.85);
        cairo_fill(cr);
        star(cr, cx, cy, s * 0.3, s * 0.015, 4, M_PI / 4);
        setColor(cr, lighter(c.pal.glow, 0.5), 0.6);
        cairo_fill(cr);
        glow(cr, cx, cy, s * 0.12, {1, 1, 1}, 1.0);
    } else if (shape == "blur") {
        // A soft white oval: a mask whose edge fades out evenly.
        softOval(cr, cx, cy, c.w / 2.0, c.h / 2.0, {1, 1, 1}, 1, 0.8);
    } else if (shape == "flash") {
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 1.0);
        glow(cr, cx, cy, s * 0.25, lighter(c.pal.glow, 0.8), 1.0);
    } else if (shape == "spark") {
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 0.8);
        star(cr, cx, cy, s * 0.48, s * 0.08, 4);
        setColor(cr, lighter(c.pal.glow, 0.75));
        cairo_fill(cr);
    } else if (shape == "bolt") {
        // The bolt thins out at both ends, so it never stops at the picture's edge.
        cairo_push_group(cr);
        bolt(cr, rng, c.w * 0.5, 0, c.w * rng.range(0.35, 0.65), c.h, 12);
        neonStroke(cr, c.pal.glow, s * 0.03);
        bolt(cr, rng, c.w * 0.5, c.h * 0.35, c.w * rng.range(0.1, 0.3), c.h * 0.7, 6);
        neonStroke(cr, c.pal.glow, s * 0.018);
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, c.h);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.2);
        cairo_pattern_add_color_stop_rgba(fade, 0.12, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 0.75, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
    } else if (shape == "ring") {
        // A thin bright ring with a soft glow on both sides of its line.
        const double w = s * r.real("thick", 0.03);
        const double rad = s * 0.5 - w * 3;
        softRing(cr, cx, cy, rad, w * 6, c.pal.glow, 0.45, 0.5);
        softRing(cr, cx, cy, rad, w * 2.2, lighter(c.pal.glow, 0.4), 0.9, 0.5);
        softRing(cr, cx, cy, rad, w * 0.8, lighter(c.pal.glow, 0.85), 1.0, 0.5);
    } else if (shape == "shockwave") {
        // A thick wave whose bright front is its outer edge, fading in toward the centre.
        const double w = s * r.real("thick", 0.16);
        const double rad = s * 0.5 - w * 0.55;
        softRing(cr, cx, cy, rad, w, c.pal.glow, 0.75, 0.85);
        softRing(cr, cx, cy, rad + w * 0.3, w * 0.25, lighter(c.pal.glow, 0.8), 0.95, 0.55);
    } else if (shape == "rays" || shape == "burst") {
        // Light rays turning out of a hot centre; a burst has many short uneven spikes.
        const bool burst = shape == "burst";
        const int n = r.integer("count", burst ? 24 : 12);
        const double turn = r.real("angle", 0) * M_PI / 180;
        for (int i = 0; i < n; ++i) {
            const double a = turn + (i + rng.range(-0.2, 0.2)) * 2 * M_PI / n;
            const double len = s * 0.5 * (burst ? rng.range(0.45, 1.0) : rng.range(0.8, 1.0));
            const double half = (burst ? 0.035 : 0.09) * rng.range(0.6, 1.2);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + len * std::cos(a - half), cy + len * std::sin(a - half));
            cairo_line_to(cr, cx + len * std::cos(a + half), cy + len * std::sin(a + half));
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, len);
            const Rgb hot = lighter(c.pal.glow, 0.7);
            cairo_pattern_add_color_stop_rgba(g, 0, hot.r, hot.g, hot.b, burst ? 1.0 : 0.75);
            cairo_pattern_add_color_stop_rgba(g, 0.5, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b,
                                              burst ? 0.6 : 0.3);
            cairo_pattern_add_color_stop_rgba(g, 1, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        glow(cr, cx, cy, s * (burst ? 0.3 : 0.22), lighter(c.pal.glow, 0.6), 0.9);
        if (burst) glow(cr, cx, cy, s * 0.1, {1, 1, 1}, 1.0);
    } else if (shape == "glare") {
        // A full-screen flash: the whole picture lit, white-hot in the middle.
        cairo_pattern_t* g =
            cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::hypot(c.w, c.h) * 0.5);
        const Rgb edge = lighter(c.pal.glow, 0.35), mid = lighter(c.pal.glow, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.35, mid.r, mid.g, mid.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, 0.8);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    } else if (shape == "muzzle") {
        // A muzzle flash pointing right (or along `angle`): a long tongue of fire with two
        // short side petals and a white core at the muzzle, on the left edge's middle.
        cairo_save(cr);
        cairo_translate(cr, c.w * 0.2, cy);
        cairo_rotate(cr, r.real("angle", 0) * M_PI / 180);
        const double L = c.w * 0.78, H = c.h * 0.5;
        const auto tongue = [&](double len, double half, double turn, double alpha) {
            cairo_save(cr);
            cairo_rotate(cr, turn);
            cairo_move_to(cr, 0, -half * 0.35);
            cairo_curve_to(cr, len * 0.3, -half, len * 0.7, -half * 0.4, len, 0);
            cairo_curve_to(cr, len * 0.7, half * 0.4, len * 0.3, half, 0, half * 0.35);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, len, 0);
            const Rgb hot = lighter(c.pal.glow, 0.85);
            cairo_pattern_add_color_stop_rgba(g, 0, hot.r, hot.g, hot.b, alpha);
            cairo_pattern_add_color_stop_rgba(g, 0.45, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b,
                                              alpha * 0.8);
            cairo_pattern_add_color_stop_rgba(g, 1, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        };
        glow(cr, 0, 0, std::min(H, c.w * 0.2), c.pal.glow, 0.6);
        tongue(L * 0.4, H * 0.5, -0.75, 0.8);
        tongue(L * 0.4, H * 0.5, 0.75, 0.8);
        tongue(L, H * 0.8, 0, 1.0);
        tongue(L * 0.6, H * 0.35, 0, 1.0);
        glow(cr, 0, 0, H * 0.45, {1, 1, 1}, 1.0);
        cairo_restore(cr);
    } else if (shape == "smoke") {
        // Soft grey puffs, a little lighter on top, that stay inside the picture.
        const int n = r.integer("count", 9);
        const Rgb grey = r.color("color", {0.62, 0.63, 0.66});
        for (int i = 0; i < n; ++i) {
            const double a = rng.range(0, 2 * M_PI), d = s * rng.range(0, 0.18);
            const double rr = s * rng.range(0.14, 0.3);
            puff(cr, cx + d * std::cos(a), cy + d * std::sin(a), rr, grey, 0.35);
        }
        puff(cr, cx - s * 0.05, cy - s * 0.08, s * 0.22, lighter(grey, 0.4), 0.25);
    } else if (shape == "shadow") {
        // A soft dark oval for the floor under a figure that has left the ground.
        softOval(cr, cx, cy, c.w / 2.0, c.h / 2.0, {0, 0, 0}, 0.6, 0.35, 0.6);
    } else if (shape == "streak") {
        // A speed streak along `angle`: bright at its head on the right, fading behind.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, r.real("angle", 0) * M_PI / 180);
        const double L = c.w * 0.48, H = c.h * 0.45;
        for (int pass = 0; pass < 3; ++pass) {
            const double h = H * (pass == 0 ? 1.0 : pass == 1 ? 0.45 : 0.15);
            cairo_move_to(cr, -L, 0);
            cairo_curve_to(cr, -L * 0.2, -h * 0.5, L * 0.6, -h, L, 0);
            cairo_curve_to(cr, L * 0.6, h, -L * 0.2, h * 0.5, -L, 0);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(-L, 0, L, 0);
            const Rgb col = pass == 2   ? Rgb{1, 1, 1}
                            : pass == 1 ? lighter(c.pal.glow, 0.5)
                                        : c.pal.glow;
            cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, pass == 0 ? 0.45 : 0.9);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
    } else if (shape == "aura") {
        // A rising aura: a tall soft glow with tongues of light licking upward.
        glow(cr, cx, cy + c.h * 0.1, std::min(c.w, c.h) * 0.5, c.pal.glow, 0.55);
        const int n = r.integer("count", 9);
        for (int i = 0; i < n; ++i) {
            const double x = c.w * (0.2 + 0.6 * (i + 0.5) / n) + rng.range(-0.03, 0.03) * c.w;
            const double top = c.h * rng.range(0.04, 0.3), half = c.w * rng.range(0.08, 0.13);
            const double base = c.h * 0.8;
            cairo_move_to(cr, x - half, base);
            cairo_curve_to(cr, x - half, base - c.h * 0.3, x + half * 0.6, top + c.h * 0.15, x,
                           top);
            cairo_curve_to(cr, x - half * 0.2, top + c.h * 0.2, x + half, base - c.h * 0.3,
                           x + half, base);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, base);
            const Rgb hot = lighter(c.pal.glow, 0.5);
            // Brightest a little above the base, and faded out at both ends, so no tongue
            // ends in an edge.
            cairo_pattern_add_color_stop_rgba(g, 0, hot.r, hot.g, hot.b, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.55, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b,
                                              0.3);
            cairo_pattern_add_color_stop_rgba(g, 0.85, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b,
                                              0.18);
            cairo_pattern_add_color_stop_rgba(g, 1, c.pal.glow.r, c.pal.glow.g, c.pal.glow.b, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    } else { // light
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 1.0);
        glow(cr, cx, cy, s * 0.2, lighter(c.pal.glow, 0.6), 0.9);
    }
    caption(cr, captionText(r, false), cx, c.h * 0.95, c.h * 0.08, c.w * 0.9);
}

} // namespace assetgen
