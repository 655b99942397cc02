#pragma once

#include "Palette.hpp"
#include "Rng.hpp"

#include <cairo.h>
#include <string>

namespace assetgen {

/// What every drawing routine gets: the cairo context over a w x h surface,
/// the recipe, its palette and whether the file is opaque (JPG).
struct Canvas {
    cairo_t* cr;
    int w, h;
    const Recipe& recipe;
    Palette pal;
    bool opaque;

    double unit() const { return (w < h ? w : h) / 100.0; } ///< 1% of the short side
};

/// A rectangle to draw a part into, in pixels.
struct Rect {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
/// A limb: a rounded bar from (x1, y1) with radius r1 to (x2, y2) with radius r2.
void capsule(cairo_t* cr, double x1, double y1, double r1, double x2, double y2, double r2);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double turn = 0);

/// The house style: fills the current path with a top-lit gradient of `base`, strokes
/// a dark outline `line` wide and adds a thin glossy highlight. Clears the path.
void toyFill(cairo_t* cr, Rgb base, Rgb outline, double line);

/// A soft radial glow (additive look on dark backgrounds, fades to transparent).
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha = 1.0);

/// A soft oval of colour `c` with radii rx, ry: alpha `inner` at the centre, `mid` at
/// `at` (0..1) of the way out, nothing at its edge.
void softOval(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double inner,
              double mid, double at = 0.5);

/// Strokes the current path several times, wide and faint to narrow and bright:
/// a neon line. Clears the path.
void neonStroke(cairo_t* cr, Rgb c, double width);

/// A soft glow that follows the current path's outline (a lit edge). Clears the path.
void halo(cairo_t* cr, Rgb c, double width);

/// A dark studio backdrop tinted by `tint`: vignette, floor light.
void backdrop(const Canvas& c, Rgb tint);

/// Bold white text with a dark outline, centred on cx with its baseline at `y`,
/// shrunk to fit `maxWidth`.
void caption(cairo_t* cr, const std::string& text, double cx, double y, double size,
             double maxWidth, Rgb fill = {1, 1, 1}, Rgb outline = {0.05, 0.05, 0.1});

/// As caption(), but centred vertically on cy too (numbers in badges).
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
           Rgb fill = {1, 1, 1}, Rgb outline = {0.05, 0.05, 0.1});

/// The caption the recipe asks for: `caption=` if given (empty means none), else the
/// file's stem when `byDefault`.
std::string captionText(const Recipe& r, bool byDefault);

} // namespace assetgen
