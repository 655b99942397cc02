// Standing hero figures (suits and everyday clothes), helmet faces for the logos.

#include "Draw.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

const Rgb kSkin{0.96, 0.80, 0.66};
const Rgb kHair{0.20, 0.13, 0.09};

// The figure is laid out on a grid 100 units from the head's top to the soles, centred
// on x = 0.
struct Grid {
    double cx, top, s;
    double x(double u) const { return cx + u * s; }
    double y(double v) const { return top + v * s; }
};

// Horns and antennae reach 7 units above the head's top, so the grid spans -7..100.
Grid gridFor(Rect box) {
    const double s = std::min(box.h / 107.0, box.w / 56.0);
    return {box.cx(), box.y + (box.h - 107 * s) / 2 + 7 * s, s};
}

struct Part {
    std::function<void(cairo_t*)> path;
    Rgb color;
};

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void poly(cairo_t* cr, const Grid& g, std::initializer_list<std::pair<double, double>> pts) {
    cairo_new_sub_path(cr);
    for (auto [u, v] : pts)
        cairo_line_to(cr, g.x(u), g.y(v));
    cairo_close_path(cr);
}

// The body below the head, as parts in drawing order.
std::vector<Part> bodyParts(const Grid& g, const Palette& pal, bool casual) {
    const double s = g.s;
    const Rgb limb = casual ? pal.trim : pal.main;
    const Rgb joint = casual ? pal.trim : pal.trim;
    const Rgb arm = casual ? kSkin : pal.main;
    std::vector<Part> parts;
    for (int side : {-1, 1}) {
        parts.push_back({[=](cairo_t* cr) {
                             capsule(cr, g.x(side * 7), g.y(54), 6.2 * s, g.x(side * 8), g.y(88),
                                     4.6 * s);
                         },
                         limb});
        if (!casual)
            parts.push_back(
                {[=](cairo_t* cr) { ellipse(cr, g.x(side * 7.6), g.y(71), 3.8 * s, 3.2 * s); },
                 joint});
        parts.push_back({[=](cairo_t* cr) {
                             roundedRect(cr, g.x(side > 0 ? 2 : -14.5), g.y(86), 12.5 * s, 11 * s,
                                         3.5 * s);
                         },
                         casual ? Rgb{0.15, 0.15, 0.18} : pal.trim});
    }
    parts.push_back(
        {[=](cairo_t* cr) { roundedRect(cr, g.x(-12.5), g.y(47), 25 * s, 10 * s, 4 * s); },
         casual ? pal.trim : darker(pal.main, 0.3)});
    // Torso: broad shoulders narrowing to the waist.
    parts.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_move_to(cr, g.x(-17), g.y(20));
                         cairo_line_to(cr, g.x(17), g.y(20));
                         cairo_curve_to(cr, g.x(18), g.y(32), g.x(12), g.y(40), g.x(11.5), g.y(49));
                         cairo_line_to(cr, g.x(-11.5), g.y(49));
                         cairo_curve_to(cr, g.x(-12), g.y(40), g.x(-18), g.y(32), g.x(-17),
                                        g.y(20));
                         cairo_close_path(cr);
                     },
                     pal.main});
    if (!casual) {
        parts.push_back({[=](cairo_t* cr) {
                             poly(cr, g, {{-14, 22}, {14, 22}, {10.5, 35}, {0, 40}, {-10.5, 35}});
                         },
                         pal.trim});
    }
    for (int side : {-1, 1}) {
        parts.push_back({[=](cairo_t* cr) {
                             capsule(cr, g.x(side * 18), g.y(23), 5 * s, g.x(side * 21), g.y(40),
                                     4.2 * s);
                         },
                         casual ? pal.main : arm});
        parts.push_back({[=](cairo_t* cr) {
                             capsule(cr, g.x(side * 21), g.y(40), 4 * s, g.x(side * 23), g.y(55),
                                     3.6 * s);
                         },
                         arm});
        parts.push_back({[=](cairo_t* cr) {
                             cairo_new_sub_path(cr);
                             cairo_arc(cr, g.x(side * 23.4), g.y(57.5), 4.1 * s, 0, 2 * M_PI);
                         },
                         casual ? kSkin : pal.trim});
        if (!casual)
            parts.push_back(
                {[=](cairo_t* cr) { ellipse(cr, g.x(side * 17.5), g.y(23), 7.2 * s, 5.2 * s); },
                 pal.trim});
    }
    // Belt across the waist; the buckle carries the hero's lamp.
    parts.push_back(
        {[=](cairo_t* cr) { roundedRect(cr, g.x(-13), g.y(44), 26 * s, 6.5 * s, 2 * s); },
         casual ? Rgb{0.35, 0.22, 0.12} : Rgb{0.16, 0.16, 0.2}});
    if (!casual) {
        parts.push_back({[=](cairo_t* cr) {
                             cairo_new_sub_path(cr);
                             cairo_arc(cr, g.x(0), g.y(47.2), 5 * s, 0, 2 * M_PI);
                         },
                         pal.trim});
    }
    parts.push_back({[=](cairo_t* cr) { roundedRect(cr, g.x(-4), g.y(15), 8 * s, 6.5 * s, 2 * s); },
                     casual ? kSkin : darker(pal.main, 0.45)});
    return parts;
}

void paintFace(cairo_t* cr, const Grid& g, const Palette& pal, const std::string& helmet,
               double line) {
    const double s = g.s;
    const auto eye = [&](const std::function<void()>& path) {
        path();
        cairo_path_t* p = cairo_copy_path(cr);
        double x0, y0, x1, y1;
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        cairo_new_path(cr);
        glow(cr, (x0 + x1) / 2, (y0 + y1) / 2, std::max(x1 - x0, y1 - y0) * 1.2, pal.glow, 0.7);
        cairo_append_path(cr, p);
        cairo_path_destroy(p);
        toyFill(cr, lighter(pal.glow, 0.2), pal.dark, line * 0.8);
    };
    if (helmet == "horn") {
        // Two swept horns from the forehead, big compound eyes.
        for (int side : {-1, 1}) {
            poly(cr, g,
                 {{side * 0.8, 5}, {side * 10.5, -4.5}, {side * 9.5, -1}, {side * 2.2, 6.8}});
            toyFill(cr, pal.trim, pal.dark, line * 0.8);
        }
        for (int side : {-1, 1})
            eye([&] { ellipse(cr, g.x(side * 3.7), g.y(9), 3.5 * s, 2.5 * s, side * 0.35); });
        roundedRect(cr, g.x(-2.6), g.y(13.3), 5.2 * s, 2.2 * s, 1 * s);
        toyFill(cr, pal.trim, pal.dark, line * 0.6);
    } else if (helmet == "bug") {
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, g.x(side * 2), g.y(1.5));
            cairo_curve_to(cr, g.x(side * 4), g.y(-5), g.x(side * 11), g.y(-4), g.x(side * 9),
                           g.y(-1));
            setColor(cr, pal.dark);
            cairo_set_line_width(cr, line * 2.2);
            cairo_stroke_preserve(cr);
            setColor(cr, pal.trim);
            cairo_set_line_width(cr, line * 1.1);
            cairo_stroke(cr);
        }
        for (int side : {-1, 1})
            eye([&] { ellipse(cr, g.x(side * 3.9), g.y(8.6), 3.7 * s, 4.4 * s, side * 0.25); });
        for (int i = -1; i <= 1; ++i) {
            roundedRect(cr, g.x(i * 1.8 - 0.6), g.y(13.2), 1.2 * s, 3 * s, 0.5 * s);
            toyFill(cr, pal.trim, pal.dark, line * 0.4);
        }
    } else if (helmet == "visor") {
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, g.x(side * 8.2), g.y(9.5), 2.4 * s, 0, 2 * M_PI);
            toyFill(cr, pal.trim, pal.dark, line * 0.7);
        }
        eye([&] { roundedRect(cr, g.x(-7), g.y(6.4), 14 * s, 4 * s, 2 * s); });
        roundedRect(cr, g.x(-4.5), g.y(12.4), 9 * s, 4 * s, 1.4 * s);
        toyFill(cr, pal.trim, pal.dark, line * 0.6);
    } else if (helmet == "crest") {
        poly(cr, g, {{-1.8, 1.5}, {0, -6}, {1.8, 1.5}});
        toyFill(cr, pal.trim, pal.dark, line * 0.8);
        for (int side : {-1, 1})
            eye([&] { poly(cr, g, {{side * 0.9, 9.8}, {side * 7.2, 6.3}, {side * 6.4, 10.4}}); });
        poly(cr, g, {{-3, 13}, {3, 13}, {0, 16.3}});
        toyFill(cr, pal.trim, pal.dark, line * 0.6);
    } else { // dome: a round helmet with one eye on a T-bar
        roundedRect(cr, g.x(-6.5), g.y(7.3), 13 * s, 2.6 * s, 1.3 * s);
        toyFill(cr, pal.trim, pal.dark, line * 0.6);
        roundedRect(cr, g.x(-1.3), g.y(7.3), 2.6 * s, 8 * s, 1.3 * s);
        toyFill(cr, pal.trim, pal.dark, line * 0.6);
        eye([&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, g.x(0), g.y(8.6), 2.6 * s, 0, 2 * M_PI);
        });
    }
}

void paintHead(cairo_t* cr, const Grid& g, const Palette& pal, bool casual,
               const std::string& helmet, double line) {
    const double s = g.s;
    if (casual) {
        ellipse(cr, g.x(0), g.y(9.5), 7.4 * s, 8.8 * s);
        toyFill(cr, kSkin, pal.dark, line);
        // Hair: a cap over the top of the head with a fringe.
        cairo_new_sub_path(cr);
        cairo_arc(cr, g.x(0), g.y(8.6), 8 * s, M_PI * 1.02, M_PI * 1.98);
        cairo_curve_to(cr, g.x(5), g.y(5), g.x(-2), g.y(7.5), g.x(-7.9), g.y(8.3));
        cairo_close_path(cr);
        toyFill(cr, kHair, pal.dark, line);
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, g.x(side * 2.8), g.y(10), 1.0 * s, 0, 2 * M_PI);
            setColor(cr, pal.dark);
            cairo_fill(cr);
        }
        cairo_arc(cr, g.x(0), g.y(12.2), 2.4 * s, 0.2 * M_PI, 0.8 * M_PI);
        setColor(cr, pal.dark);
        cairo_set_line_width(cr, line * 0.7);
        cairo_stroke(cr);
        return;
    }
    ellipse(cr, g.x(0), g.y(9), 8.2 * s, 9.6 * s);
    toyFill(cr, pal.main, pal.dark, line);
    paintFace(cr, g, pal, helmet, line);
}

} // namespace

std::string defaultHelmet(const Recipe& r) {
    if (r.has("helmet")) return r.text("helmet");
    const std::string hero = r.text("hero", "Orvane");
    if (hero == "Another_Orvane") return "crest";
    if (hero == "Tessik") return "bug";
    if (hero == "Kordan" || hero == "Taviro" || hero == "Lunmar") return "visor";
    if (hero == "Zavek") return "dome";
    return "horn";
}

void paintFigure(cairo_t* cr, Rect box, const Palette& pal, FigureStyle style,
                 const std::string& helmet) {
    const Grid g = gridFor(box);
    const double line = g.s * 0.85;
    const bool casual = style == FigureStyle::Casual;

    if (style == FigureStyle::Glow) {
        // A blazing silhouette: one path for the whole figure, filled bright and
        // haloed, as the light behind a form change.
        glow(cr, g.x(0), g.y(45), 70 * g.s, pal.glow, 0.55);
        for (const auto& p : bodyParts(g, pal, false))
            p.path(cr);
        ellipse(cr, g.x(0), g.y(9), 8.2 * g.s, 9.6 * g.s);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColor(cr, lighter(pal.glow, 0.55), 0.95);
        cairo_fill_preserve(cr);
        neonStroke(cr, pal.glow, line * 1.5);
        return;
    }

    ellipse(cr, g.x(0), g.y(97.5), 24 * g.s, 3.2 * g.s);
    setColor(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    if (!casual) glow(cr, g.x(0), g.y(38), 55 * g.s, pal.glow, 0.35);

    for (const auto& p : bodyParts(g, pal, casual)) {
        p.path(cr);
        toyFill(cr, p.color, pal.dark, line);
    }
    if (casual) {
        // A bright print on the shirt.
        star(cr, g.x(0), g.y(31), 5 * g.s, 2.2 * g.s, 5);
        toyFill(cr, pal.glow, pal.dark, line * 0.6);
    } else {
        glow(cr, g.x(0), g.y(47.2), 9 * g.s, pal.glow, 0.8);
        cairo_arc(cr, g.x(0), g.y(47.2), 2.6 * g.s, 0, 2 * M_PI);
        toyFill(cr, lighter(pal.glow, 0.3), pal.dark, line * 0.6);
        // Core light in the chest plate.
        glow(cr, g.x(0), g.y(30), 7 * g.s, pal.glow, 0.7);
        star(cr, g.x(0), g.y(30), 3.2 * g.s, 1.4 * g.s, 4);
        toyFill(cr, lighter(pal.glow, 0.4), pal.dark, line * 0.5);
    }
    paintHead(cr, g, pal, casual, helmet, line);
}

void paintEmblem(cairo_t* cr, Rect box, const Palette& pal, const std::string& helmet) {
    // Only the head, scaled up: the grid's head spans units -6..17.
    const double s = std::min(box.w, box.h) / 26.0;
    const Grid g{box.cx(), box.cy() - 6.5 * s, s};
    ellipse(cr, g.x(0), g.y(9), 8.2 * s, 9.6 * s);
    toyFill(cr, pal.main, pal.dark, s * 0.7);
    paintFace(cr, g, pal, helmet, s * 0.7);
}

void drawBody(const Canvas& c) {
    const Recipe& r = c.recipe;
    const std::string styleName = r.text("style", "armor");
    const FigureStyle style = styleName == "casual" ? FigureStyle::Casual
                              : styleName == "glow" ? FigureStyle::Glow
                                                    : FigureStyle::Armor;
    const Palette pal = style == FigureStyle::Casual && !r.has("color")
                            ? outfitPalette(r.integer("outfit", 1))
                            : c.pal;
    if (c.opaque) {
        if (style == FigureStyle::Glow) {
            setColor(c.cr, {0, 0, 0});
            cairo_paint(c.cr);
        } else {
            backdrop(c, style == FigureStyle::Casual ? Rgb{0.35, 0.4, 0.5} : pal.main);
        }
    }
    const bool captioned = style != FigureStyle::Glow;
    const std::string text = captionText(r, captioned);
    const double capSpace = text.empty() ? 0.0 : 0.1;
    paintFigure(c.cr, {0, c.h * 0.02, double(c.w), c.h * (0.96 - capSpace)}, pal, style,
                defaultHelmet(r));
    caption(c.cr, text, c.w / 2.0, c.h * 0.965, c.h * 0.05, c.w * 0.9);
}

} // namespace assetgen
