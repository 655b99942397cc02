// The hero screens' stages, and the same stage painted behind a JPEG figure, belt or
// weapon so the picture sits on the stage with no visible card edge.

#include "Draw.hpp"

#include <cmath>

namespace assetgen {

namespace {

// The studio's neutral colours: the same for every hero, so that the middle of every
// stage (where the figures stand) is the same picture whatever the hero.
const Rgb kWallTop{0.030, 0.032, 0.048};
const Rgb kWallLow{0.105, 0.110, 0.150};
const Rgb kFloorNear{0.090, 0.092, 0.118};
const Rgb kFloorFar{0.035, 0.035, 0.045};
const Rgb kSpot{0.78, 0.80, 0.88};

// The floor meets the wall this far below the view's centre.
constexpr double kHorizon = 230;
// Hero colour stays outside this many units either side of the centre.
constexpr double kColumn = 440;

// A soft oval light; with `inner`, it holds 70% of its strength that far out.
void radial(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha,
            double inner = 0) {
    if (inner > 0)
        softOval(cr, cx, cy, rx, ry, c, alpha, alpha * 0.7, inner);
    else
        softOval(cr, cx, cy, rx, ry, c, alpha, alpha * 0.5, 0.5);
}

// A soft beam of light from (x0, y0) widening to `w1` at (x1, y1), fading along.
void beam(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, Rgb c,
          double alpha) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double nx = -dy / len, ny = dx / len;
    cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    cairo_line_to(cr, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    cairo_line_to(cr, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

void paintStage(cairo_t* cr, const Palette& pal, const std::string& style, Rect view) {
    // Coordinates: the view's centre is (0, 0), one unit a design-screen unit.
    cairo_save(cr);
    cairo_rectangle(cr, view.x, view.y, view.w, view.h);
    cairo_clip(cr);

    // Wall and floor: vertical gradients that meet in a soft horizon. Fixed ends, so
    // every picture of the stage, whatever part of it it covers, paints the same rows.
    constexpr double kTop = -700, kBottom = 900;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kTop, 0, kBottom);
    const auto at = [&](double y) { return (y - kTop) / (kBottom - kTop); };
    const Rgb wallLow = style == "range" ? mix(kWallLow, {0.10, 0.12, 0.14}, 0.5) : kWallLow;
    cairo_pattern_add_color_stop_rgb(g, 0, kWallTop.r, kWallTop.g, kWallTop.b);
    cairo_pattern_add_color_stop_rgb(g, at(kHorizon - 60), wallLow.r, wallLow.g, wallLow.b);
    cairo_pattern_add_color_stop_rgb(g, at(kHorizon + 40), kFloorNear.r, kFloorNear.g,
                                     kFloorNear.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kFloorFar.r, kFloorFar.g, kFloorFar.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);

    // A spotlight from above and its pool on the floor, neutral.
    radial(cr, 0, -120, 760, 640, kSpot, 0.075, 0.3);
    radial(cr, 0, kHorizon + 200, 620, 130, kSpot, 0.14, 0.4);

    if (style == "range") {
        // A weapon range: panel seams and a strip light along the top, at the sides only.
        for (int side : {-1, 1}) {
            for (int k = 0; k < 5; ++k) {
                const double x = side * (kColumn + 60 + k * 150);
                cairo_rectangle(cr, x - 3, -700, 6, 700 + kHorizon - 40);
                setColor(cr, pal.trim, 0.05);
                cairo_fill(cr);
            }
            cairo_rectangle(cr, side > 0 ? kColumn + 40 : -1300, -470, 1300 - kColumn - 40, 16);
            setColor(cr, lighter(pal.glow, 0.5), 0.12);
            cairo_fill(cr);
        }
    }

    // The hero's colour: haze and rays at the two sides, never in the middle column.
    for (int side : {-1, 1}) {
        radial(cr, side * 1060, -60, 600, 520, pal.glow, 0.30, 0.2);
        radial(cr, side * 980, 330, 520, 300, pal.main, 0.28);
        for (int k = 0; k < 4; ++k) {
            const double x0 = side * (1150 + k * 40), y0 = -720;
            const double x1 = side * (kColumn + 40 + k * 120), y1 = kHorizon + 120;
            beam(cr, x0, y0, x1, y1, 20, 90 + k * 25, lighter(pal.glow, 0.3), 0.05);
        }
    }

    // A vignette that leaves the middle untouched.
    cairo_pattern_t* v = cairo_pattern_create_radial(0, 0, 720, 0, 0, 1500);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
}

bool paintStageBehind(const Canvas& c) {
    const Recipe& r = c.recipe;
    const std::string style = r.text("stage", "studio");
    if (!c.opaque || style == "none") return false;
    // The picture's centre and scale on the view: by default a figure standing in the
    // middle of the home view.
    const auto place = r.numbers("place");
    const double px = place.size() >= 2 ? place[0] : 960, py = place.size() >= 2 ? place[1] : 700;
    const double s = place.size() >= 3 && place[2] > 0 ? place[2] : 1.0;
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, c.w / 2.0, c.h / 2.0);
    // One pixel of the picture covers s units of the view.
    cairo_scale(cr, 1 / s, 1 / s);
    cairo_translate(cr, 960 - px, 540 - py);
    // The part of the view this picture covers, in view units around the view's centre.
    const Rect view{(px - 960) - c.w * s / 2, (py - 540) - c.h * s / 2, c.w * s, c.h * s};
    paintStage(cr, c.pal, style, view);
    cairo_restore(cr);
    return true;
}

void drawStage(const Canvas& c) {
    // The stage picture is centred on its view; a bigger picture reaches further out,
    // which is the margin the camera shake needs.
    cairo_save(c.cr);
    cairo_translate(c.cr, c.w / 2.0, c.h / 2.0);
    paintStage(c.cr, c.pal, c.recipe.text("style", "studio"),
               {-c.w / 2.0, -c.h / 2.0, double(c.w), double(c.h)});
    cairo_restore(c.cr);
}

} // namespace assetgen
