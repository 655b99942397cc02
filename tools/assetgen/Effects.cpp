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
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, c.w / 2.0, c.h / 2.0);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    } else if (shape == "flash") {
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 1.0);
        glow(cr, cx, cy, s * 0.25, lighter(c.pal.glow, 0.8), 1.0);
    } else if (shape == "spark") {
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 0.8);
        star(cr, cx, cy, s * 0.48, s * 0.08, 4);
        setColor(cr, lighter(c.pal.glow, 0.75));
        cairo_fill(cr);
    } else if (shape == "bolt") {
        bolt(cr, rng, c.w * 0.5, 0, c.w * rng.range(0.35, 0.65), c.h, 12);
        neonStroke(cr, c.pal.glow, s * 0.03);
        bolt(cr, rng, c.w * 0.5, c.h * 0.35, c.w * rng.range(0.1, 0.3), c.h * 0.7, 6);
        neonStroke(cr, c.pal.glow, s * 0.018);
    } else { // light
        glow(cr, cx, cy, s * 0.5, c.pal.glow, 1.0);
        glow(cr, cx, cy, s * 0.2, lighter(c.pal.glow, 0.6), 0.9);
    }
    caption(cr, captionText(r, false), cx, c.h * 0.95, c.h * 0.08, c.w * 0.9);
}

} // namespace assetgen
