// Belts (strap, buckle, side buttons) and lamps.

#include "Draw.hpp"

#include <cmath>

namespace assetgen {

namespace {

const Rgb kStrap{0.15, 0.15, 0.19};
const Rgb kSteel{0.72, 0.75, 0.8};

// Appends a circle to the current path and leaves the painting to the caller. The new sub-path
// keeps cairo from joining the arc to an earlier shape with a line, which matters where a circle
// follows gearPath() to cut its hole.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The first corner lies at angle `turn` and the rest follow at steps of 2π/n. With n = 6 and turn
// = π/6 they fall at 30°, 90°, 150° and so on, so the hexagon stands on a point.
void polygon(cairo_t* cr, double cx, double cy, double r, int n, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        const double a = turn + i * 2 * M_PI / n;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A tooth takes four points, two at r and two at 0.84 r, which makes tip and root flat and the
// flanks sloped. With 12 teeth the points are 7.5° apart: tip from 0° to 7.5°, root from 15° to
// 22.5°, next tip at 30°.
void gearPath(cairo_t* cr, double cx, double cy, double r, int teeth) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        const double rr = (i / 2) % 2 ? r * 0.84 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// The glowing centre of a buckle or a lamp: glass with a sparkle.
// Whether lenses are drawn lit; a belt whose lamp is a separate layer has them dark.
thread_local bool t_lit = true;

void lens(cairo_t* cr, double cx, double cy, double r, const Palette& pal, double line,
          double halo = 2.4) {
    // Has to come before circle(), because glow() clears the current path.
    if (t_lit) glow(cr, cx, cy, r * halo, pal.glow, 0.6);
    circle(cr, cx, cy, r);
    // The gradient starts from a small circle up and to the left of the centre, so the hot spot
    // lies under the sparkle drawn last.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    const Rgb hot = t_lit ? lighter(pal.glow, 0.75) : darker(pal.glow, 0.35);
    const Rgb edge = t_lit ? darker(pal.glow, 0.35) : darker(pal.glow, 0.8);
    const Rgb mid = t_lit ? pal.glow : darker(pal.glow, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal.dark);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    star(cr, cx - r * 0.35, cy - r * 0.38, r * 0.32, r * 0.08, 4);
    setColor(cr, {1, 1, 1}, t_lit ? 0.9 : 0.45);
    cairo_fill(cr);
}

// The lamp alone, for a layer over a belt drawn with `lit=0`: the lens glowing, with a
// bloom that stays inside `limit` so the picture has no hard edge.
void lampLayer(cairo_t* cr, double cx, double cy, double r, const Palette& pal, double limit) {
    // A round buckle on a 400 x 100 belt gives r = 21 and limit = 48, so the bloom stops at 48
    // instead of 54.6.
    const double bloom = std::min(r * 2.6, limit);
    glow(cr, cx, cy, bloom, pal.glow, 0.75);
    glow(cr, cx, cy, std::min(r * 1.5, limit), lighter(pal.glow, 0.4), 0.85);
    circle(cr, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    const Rgb hot = lighter(pal.glow, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0, hot.r, hot.g, hot.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, pal.glow.r, pal.glow.g, pal.glow.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, pal.glow.r, pal.glow.g, pal.glow.b, 0.6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    star(cr, cx, cy, std::min(r * 2.2, limit), r * 0.07, 4);
    setColor(cr, lighter(pal.glow, 0.8), 0.55);
    cairo_fill(cr);
}

// Where the buckle's lamp is and how big, for each buckle.
double lensRadius(const std::string& kind, double r) {
    // These factors repeat the radii buckle() passes to lens(), so the lamp layer lands exactly on
    // the dark glass below it; change both together. The battery buckle has no lens, and its 0.55
    // only sizes the disc laid over the charge meter.
    if (kind == "hex") return r * 0.45;
    if (kind == "gear") return r * 0.42;
    if (kind == "battery") return r * 0.55;
    return r * 0.5;
}

// Paints from the largest shape inwards: toyFill() covers the middle of the layer before and
// clears the path for the next. A kind that matches no name gets the round buckle.
void buckle(cairo_t* cr, double cx, double cy, double r, const Palette& pal,
            const std::string& kind, double line) {
    if (kind == "hex") {
        polygon(cr, cx, cy, r, 6, M_PI / 6);
        toyFill(cr, pal.trim, pal.dark, line);
        polygon(cr, cx, cy, r * 0.78, 6, M_PI / 6);
        toyFill(cr, pal.main, pal.dark, line * 0.7);
        lens(cr, cx, cy, r * 0.45, pal, line * 0.7);
    } else if (kind == "battery") {
        // A power cell with a charge meter: the suit's battery belt.
        roundedRect(cr, cx - r * 1.15, cy - r * 0.8, r * 2.3, r * 1.6, r * 0.25);
        toyFill(cr, pal.trim, pal.dark, line);
        roundedRect(cr, cx - r * 0.95, cy - r * 0.6, r * 1.9, r * 1.2, r * 0.15);
        toyFill(cr, darker(pal.main, 0.4), pal.dark, line * 0.6);
        // Bars are 0.26 r wide at steps of 0.34 r, leaving gaps of 0.08 r. The fifth ends at 0.80
        // r, inside the panel's edge at 0.95 r, and is the dim one, so the meter reads four fifths
        // full.
        for (int i = 0; i < 5; ++i) {
            roundedRect(cr, cx - r * 0.82 + i * r * 0.34, cy - r * 0.45, r * 0.26, r * 0.9,
                        r * 0.06);
            toyFill(cr, i < 4 ? pal.glow : darker(pal.glow, 0.6), pal.dark, line * 0.4);
        }
        // The terminal starts at 1.12 r, just inside the casing's edge at 1.15 r, so no gap shows
        // between them.
        roundedRect(cr, cx + r * 1.12, cy - r * 0.25, r * 0.18, r * 0.5, r * 0.05);
        toyFill(cr, kSteel, pal.dark, line * 0.6);
    } else if (kind == "gear") {
        gearPath(cr, cx, cy, r, 12);
        toyFill(cr, pal.trim, pal.dark, line);
        circle(cr, cx, cy, r * 0.7);
        toyFill(cr, pal.main, pal.dark, line * 0.7);
        lens(cr, cx, cy, r * 0.42, pal, line * 0.7);
    } else {
        circle(cr, cx, cy, r);
        toyFill(cr, pal.trim, pal.dark, line);
        circle(cr, cx, cy, r * 0.8);
        toyFill(cr, pal.main, pal.dark, line * 0.7);
        // Eight rivets, turned by 22.5° and centred at 0.9 r, the middle of the trim ring that
        // stays visible between 0.8 r and r.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4 + M_PI / 8;
            circle(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a), r * 0.06);
            toyFill(cr, kSteel, pal.dark, line * 0.3);
        }
        lens(cr, cx, cy, r * 0.5, pal, line * 0.7);
    }
}

} // namespace

// Reads t_lit instead of taking a flag; the overload with `lit` sets it around this call. An
// unknown `part` draws the full belt.
void paintBelt(cairo_t* cr, Rect b, const Palette& pal, const std::string& kind,
               const std::string& part) {
    const double line = std::max(2.0, b.h / 60);
    const double cx = b.cx(), cy = b.cy();
    // The width limit keeps the buckle clear of the side buttons on a narrow belt: 400 x 100 gives
    // r = 42 from the height, 200 x 200 gives 40 from the width.
    const double r = std::min(b.h * 0.42, b.w * 0.2);

    if (part == "lamp") {
        const double bow = b.h * 0.07;
        // The centre must match the one given to buckle() below, half a bow under the middle, or
        // the lamp layer would sit off the lens.
        lampLayer(cr, cx, cy + bow * 0.5, lensRadius(kind, r), pal, std::min(b.w, b.h) * 0.48);
        return;
    }
    if (part == "teeth") {
        // Only the toothed ring around the buckle, which turns during the change.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // Under the even-odd rule the inner circle becomes a hole, for the fill and for the gloss
        // clip in toyFill() alike. The rule is context state and no cairo_save() is active here,
        // so it is put back by hand.
        gearPath(cr, cx, cy, std::min(b.w, b.h) * 0.48, 16);
        circle(cr, cx, cy, std::min(b.w, b.h) * 0.34);
        toyFill(cr, pal.trim, pal.dark, line);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        return;
    }

    cairo_save(cr);
    if (part == "left" || part == "right") {
        // One half of the belt, as it splits open for a weapon draw.
        const double x = part == "left" ? b.x : cx;
        // Either half is the whole belt drawn at the same coordinates and clipped, so the two meet
        // exactly at cx.
        cairo_rectangle(cr, x, b.y, b.w / 2, b.h);
        cairo_clip(cr);
    }
    // The strap bows a little, as it sits on a waist.
    const double top = cy - b.h * 0.17, bottom = cy + b.h * 0.17, bow = b.h * 0.07;
    // The ends are inset by `line` to keep the outline inside the box. Only the control points
    // move down, so the middle of the strap sinks by three quarters of `bow`.
    cairo_move_to(cr, b.x + line, top);
    cairo_curve_to(cr, b.x + b.w * 0.3, top + bow, b.x + b.w * 0.7, top + bow, b.x + b.w - line,
                   top);
    cairo_line_to(cr, b.x + b.w - line, bottom);
    cairo_curve_to(cr, b.x + b.w * 0.7, bottom + bow, b.x + b.w * 0.3, bottom + bow, b.x + line,
                   bottom);
    cairo_close_path(cr);
    toyFill(cr, kStrap, pal.dark, line);
    // Stitching in the trim colour.
    const double dashes[] = {line * 3, line * 2};
    // toyFill() has left round caps set, which lengthen a dash by 0.35 `line` at both ends: the
    // visible gap is about 1.3 `line`, not 2.
    cairo_set_dash(cr, dashes, 2, 0);
    for (double off : {-0.11, 0.11}) {
        const double y = cy + b.h * off;
        cairo_move_to(cr, b.x + line * 4, y);
        cairo_curve_to(cr, b.x + b.w * 0.3, y + bow, b.x + b.w * 0.7, y + bow, b.x + b.w - line * 4,
                       y);
    }
    setColor(cr, pal.trim, 0.8);
    cairo_set_line_width(cr, line * 0.7);
    cairo_stroke(cr);
    // Without this reset the outlines toyFill() strokes on the buttons and buckle would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);

    // Side buttons, each with a small lamp.
    for (int side : {-1, 1}) {
        const double bx = cx + side * b.w * 0.31, by = cy + bow * 0.7;
        roundedRect(cr, bx - b.w * 0.07, by - b.h * 0.19, b.w * 0.14, b.h * 0.38, b.h * 0.06);
        toyFill(cr, pal.main, pal.dark, line);
        roundedRect(cr, bx - b.w * 0.045, by - b.h * 0.12, b.w * 0.09, b.h * 0.24, b.h * 0.04);
        toyFill(cr, pal.trim, pal.dark, line * 0.6);
        if (t_lit) glow(cr, bx, by, b.h * 0.12, pal.glow, 0.8);
        circle(cr, bx, by, b.h * 0.05);
        toyFill(cr, t_lit ? pal.glow : darker(pal.glow, 0.55), pal.dark, line * 0.5);
    }
    buckle(cr, cx, cy + bow * 0.5, r, pal, kind, line);
    cairo_restore(cr);
}

void paintLamp(cairo_t* cr, Rect b, const Palette& pal, const std::string& shape) {
    const double cx = b.cx(), cy = b.cy(), r = std::min(b.w, b.h) / 2;
    const double line = std::max(1.5, r / 18);
    if (shape == "light") {
        glow(cr, cx, cy, r, pal.glow, 1.0);
        glow(cr, cx, cy, r * 0.45, lighter(pal.glow, 0.7), 1.0);
        star(cr, cx, cy, r * 0.95, r * 0.05, 4);
        setColor(cr, lighter(pal.glow, 0.8), 0.7);
        cairo_fill(cr);
        return;
    }
    if (shape == "ring") {
        // The frame around the belt's whirl: a metal ring with notches.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // The tooth roots lie at 0.95 x 0.84 = 0.798 r, so the inner band, which ends at 0.8 r,
        // reaches right up to them.
        gearPath(cr, cx, cy, r * 0.95, 24);
        circle(cr, cx, cy, r * 0.62);
        toyFill(cr, pal.trim, pal.dark, line);
        circle(cr, cx, cy, r * 0.8);
        circle(cr, cx, cy, r * 0.7);
        toyFill(cr, pal.main, pal.dark, line * 0.6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        return;
    }
    if (shape == "left" || shape == "right") {
        // `d` mirrors the arrow: its tip lies at 0.85 r on the side `d` points to, its tail at 0.8
        // r on the other.
        const double d = shape == "left" ? -1 : 1;
        glow(cr, cx, cy, r, pal.glow, 0.5);
        cairo_move_to(cr, cx + d * r * 0.85, cy);
        cairo_line_to(cr, cx - d * r * 0.25, cy - r * 0.75);
        cairo_line_to(cr, cx - d * r * 0.25, cy - r * 0.3);
        cairo_line_to(cr, cx - d * r * 0.8, cy - r * 0.3);
        cairo_line_to(cr, cx - d * r * 0.8, cy + r * 0.3);
        cairo_line_to(cr, cx - d * r * 0.25, cy + r * 0.3);
        cairo_line_to(cr, cx - d * r * 0.25, cy + r * 0.75);
        cairo_close_path(cr);
        toyFill(cr, pal.glow, pal.dark, line * 1.5);
        return;
    }
    // The halo stays inside the picture, so it never ends in a hard edge.
    circle(cr, cx, cy, r * 0.92);
    toyFill(cr, kSteel, pal.dark, line * 1.5);
    // The lens is 0.7 r, so a halo of 1.4 ends at 0.98 r; the default of 2.4 would reach 1.68 r,
    // well outside the box.
    lens(cr, cx, cy, r * 0.7, pal, line, 1.4);
}

// Passes `lit` down to lens() through t_lit and then puts the old value back, so later lamps on
// this thread are unaffected. As t_lit is per thread, belts drawn at once on several workers don't
// disturb each other.
void paintBelt(cairo_t* cr, Rect box, const Palette& pal, const std::string& buckle,
               const std::string& part, bool lit) {
    const bool was = t_lit;
    t_lit = lit;
    paintBelt(cr, box, pal, buckle, part);
    t_lit = was;
}

void drawBelt(const Canvas& c) {
    const Recipe& r = c.recipe;
    if (c.opaque && !paintStageBehind(c)) backdrop(c, c.pal.main);
    const std::string part = r.text("part", "full");
    // Belts carry no caption unless the recipe asks for one.
    const std::string text = captionText(r, false);
    // A caption takes the bottom 16%: at 500 pixels high the belt gets 420 and the text's baseline
    // is at 475.
    const double capSpace = text.empty() ? 0 : 0.16;
    // Only lit=1, also the default, lights the lenses; any other number draws them dark.
    paintBelt(c.cr, {0, 0, double(c.w), c.h * (1 - capSpace)}, c.pal, r.text("buckle", "round"),
              part, r.integer("lit", 1) == 1);
    caption(c.cr, text, c.w / 2.0, c.h * 0.95, c.h * 0.11, c.w * 0.9);
}

void drawLamp(const Canvas& c) {
    if (c.opaque) {
        setColor(c.cr, {0, 0, 0});
        cairo_paint(c.cr);
    }
    const std::string text = captionText(c.recipe, false);
    const double capSpace = text.empty() ? 0 : 0.2;
    paintLamp(c.cr, {0, 0, double(c.w), c.h * (1 - capSpace)}, c.pal,
              c.recipe.text("shape", "round"));
    caption(c.cr, text, c.w / 2.0, c.h * 0.95, c.h * 0.14, c.w * 0.9);
}

} // namespace assetgen
