/*
 * Provides the cairo drawing helpers the asset painters share. Some only append a shape to the
 * current path; toyFill(), neonStroke() and halo() then paint that path and clear it, while glow()
 * and softOval() build a shape of their own. A caller therefore paints its glow first, builds a
 * path next and finishes with one of the painters. Line width, caps, joins and colour set along
 * the way often stay on the context, so later strokes shouldn't rely on defaults. Captions and
 * labels share one text routine.
 */
#include "Paint.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// `a` is the limb's direction. The first arc is the half circle facing away from point 1, the
// second the half facing away from point 2, and cairo adds the straight sides between them.
void capsule(cairo_t* cr, double x1, double y1, double r1, double x2, double y2, double r2) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x2, y2, r2, a - M_PI / 2, a + M_PI / 2);
    cairo_arc(cr, x1, y1, r1, a + M_PI / 2, a + 1.5 * M_PI);
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius so that opposite corners can't overlap: a 40 x 10 box asked for 8 gets 5,
    // which makes its short ends half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The -π/2 puts the first outer point straight up, as y grows downwards. Four points give
        // eight corners 45° apart, with outer and inner radius in turn.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void toyFill(cairo_t* cr, Rgb base, Rgb outline, double line) {
    double px0, y0, px1, y1;
    cairo_path_extents(cr, &px0, &y0, &px1, &y1);
    // A flat path has no height, and a gradient needs two distinct ends.
    if (y1 <= y0) y1 = y0 + 1;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = lighter(base, 0.45), mid = base, bottom = darker(base, 0.4);
    cairo_pattern_add_color_stop_rgb(g, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, outline);
    cairo_set_line_width(cr, line);
    // The path is kept once more because the gloss below uses it as its clip.
    cairo_stroke_preserve(cr);

    // The gloss: a thin light rim on the upper part of the shape only.
    cairo_save(cr);
    cairo_clip(cr);
    double x0c, y0c, x1c, y1c;
    cairo_clip_extents(cr, &x0c, &y0c, &x1c, &y1c);
    // The clip's extents give the full width, and the clip trims the band to the shape. On a shape
    // 100 high the gloss fades out 35 below the top.
    cairo_rectangle(cr, x0c, y0, x1c - x0c, (y1 - y0) * 0.35);
    cairo_pattern_t* gl = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.35);
    cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gl);
    cairo_fill(cr);
    cairo_pattern_destroy(gl);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    // Drops any leftover path, which the fill below would otherwise paint along with the disc.
    // This happens even when the radius is zero.
    cairo_new_path(cr);
    if (radius <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // The alpha falls quickly at first: from 0.8 at the centre to 0.44 at a quarter of the radius,
    // 0.12 at 0.6 and nothing at the rim.
    cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.25, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, alpha * 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void softOval(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double inner,
              double mid, double at) {
    // Scaling by zero would leave the cairo context in an error state, and later drawing on it
    // would fail.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, inner);
    cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, mid);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    // Set while the scale is active, so the round gradient is stretched into the same oval as the
    // unit circle.
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void neonStroke(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    static constexpr double kWidths[] = {6.0, 3.5, 2.0, 1.0};
    static constexpr double kAlphas[] = {0.08, 0.18, 0.45, 1.0};
    // A width of 4 gives strokes of 24, 14, 8 and 4. The last is opaque and lighter than `c`,
    // which makes the hot core of the tube.
    for (int i = 0; i < 4; ++i) {
        setColor(cr, i == 3 ? lighter(c, 0.6) : c, kAlphas[i]);
        cairo_set_line_width(cr, width * kWidths[i]);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void halo(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes from wide to narrow, each faint, pile up into a glow that fades
    // smoothly to nothing at twice the width (as strong at the edge as two
    // plain steps of 0.12 and 0.25 were, without their hard rims).
    constexpr int kSteps = 10;
    // All ten strokes overlap on the path itself, where the alpha adds up to 1 - 0.96^10, about
    // 0.34; at the outer edge only the first one counts.
    for (int i = 0; i < kSteps; ++i) {
        const double f = 1.0 - static_cast<double>(i) / kSteps; // 1 down to 0.1
        setColor(cr, c, 0.04);
        cairo_set_line_width(cr, width * 2 * f);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void backdrop(const Canvas& c, Rgb tint) {
    cairo_t* cr = c.cr;
    const Rgb deep = darker(tint, 0.82), mid = darker(tint, 0.55);
    // The radius always exceeds the distance to the farthest corner: on 1000 x 1000 it is about
    // 849 against 766, so the corners stop just short of `deep`.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.w * 0.5, c.h * 0.42, 0, c.w * 0.5,
                                                     c.h * 0.42, std::hypot(c.w, c.h) * 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);

    // Thin diagonal speed lines give the backdrop some energy without clutter.
    cairo_save(cr);
    setColor(cr, lighter(tint, 0.3), 0.06);
    cairo_set_line_width(cr, c.unit() * 1.2);
    // The lines rise at 45°, so they start one height left of the picture to cover its top left
    // corner too. At 800 x 600 they are 54 apart and 7.2 wide.
    for (double x = -c.h; x < c.w; x += c.unit() * 9) {
        cairo_move_to(cr, x, c.h);
        cairo_line_to(cr, x + c.h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

namespace {

// Draws bold outlined text; `y` is the baseline, or the middle when `centred`.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double y, double size,
                  double maxWidth, Rgb fill, Rgb outline, bool centred) {
    if (text.empty() || size <= 0) return;
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.x_advance > maxWidth && ext.x_advance > 0) {
        // Scales the size by the overshoot: an advance of 400 with room for 300 turns size 40 into
        // 30. The text is then measured again because the centring below uses `ext`.
        size *= maxWidth / ext.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // y_bearing is negative for text above the baseline. With -30 and a height of 40 the middle
    // lies 10 above the baseline, so the baseline goes to y + 10.
    const double baseline = centred ? y - (ext.y_bearing + ext.height / 2) : y;
    cairo_move_to(cr, cx - ext.x_advance / 2, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, outline, 0.9);
    cairo_set_line_width(cr, std::max(2.0, size * 0.16));
    // The outline goes first, and the fill then covers its inner half so the letters keep their
    // full weight.
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void caption(cairo_t* cr, const std::string& text, double cx, double y, double size,
             double maxWidth, Rgb fill, Rgb outline) {
    outlinedText(cr, text, cx, y, size, maxWidth, fill, outline, false);
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
           Rgb fill, Rgb outline) {
    outlinedText(cr, text, cx, cy, size, maxWidth, fill, outline, true);
}

std::string captionText(const Recipe& r, bool byDefault) {
    // Tests for the key and not for its text, so an empty `caption=` turns the caption off even
    // when `byDefault` is set.
    if (r.has("caption")) return r.text("caption");
    if (!byDefault) return {};
    std::string s = r.stem();
    // A stem such as red_belt becomes "red belt".
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

} // namespace assetgen
