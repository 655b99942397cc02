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

// --- The skeleton -------------------------------------------------------------------
// Angles in degrees, measured from straight down: 90 points right, -90 left, 180 up.

struct Pt {
    double u = 0, v = 0;
};
Pt operator+(Pt a, Pt b) {
    return {a.u + b.u, a.v + b.v};
}
Pt operator*(Pt a, double k) {
    return {a.u * k, a.v * k};
}
Pt dir(double deg) {
    const double a = deg * M_PI / 180;
    return {std::sin(a), std::cos(a)};
}

struct PoseAngles {
    double lean;                 ///< the torso's tilt; positive leans right
    double arm[2][2], leg[2][2]; ///< [left, right][upper, lower]
};

PoseAngles anglesOf(Pose p) {
    switch (p) {
    case Pose::Crouch: // knees out, fists at the belt: gathering power
        return {0, {{-35, 50}, {35, -50}}, {{-50, 10}, {50, -10}}};
    case Pose::Leap: // arms up and out, knees tucked
        return {0, {{-130, -100}, {130, 100}}, {{-40, 35}, {40, -35}}};
    case Pose::Kick: // a flying side kick to the right, leaning back
        return {-20, {{-125, -150}, {40, 160}}, {{10, -70}, {75, 78}}};
    case Pose::Punch: // a straight right, feet apart
        return {8, {{-30, 150}, {82, 88}}, {{-15, -5}, {15, 5}}};
    case Pose::Stand:
    default:
        return {0, {{-10, -7}, {10, 7}}, {{-2, -1}, {2, 1}}};
    }
}

// Every joint in grid units. The pelvis is at (0, 50) in every pose.
struct Joints {
    double lean = 0; // degrees
    Pt pelvis{0, 50}, up, across;
    Pt shoulder[2], elbow[2], wrist[2], hip[2], knee[2], ankle[2];
    double armAngle[2][2], legAngle[2][2];
};

Joints jointsOf(Pose pose) {
    const PoseAngles a = anglesOf(pose);
    Joints j;
    j.lean = a.lean;
    const double l = a.lean * M_PI / 180;
    j.up = {std::sin(l), -std::cos(l)};
    j.across = {std::cos(l), std::sin(l)};
    for (int k = 0; k < 2; ++k) {
        const double side = k == 0 ? -1 : 1;
        j.shoulder[k] = j.pelvis + j.up * 27 + j.across * (side * 17.5);
        j.elbow[k] = j.shoulder[k] + dir(a.arm[k][0]) * 17.3;
        j.wrist[k] = j.elbow[k] + dir(a.arm[k][1]) * 15;
        j.hip[k] = j.pelvis + j.up * -4 + j.across * (side * 7);
        j.knee[k] = j.hip[k] + dir(a.leg[k][0]) * 17;
        j.ankle[k] = j.knee[k] + dir(a.leg[k][1]) * 17;
        for (int i = 0; i < 2; ++i) {
            j.armAngle[k][i] = a.arm[k][i];
            j.legAngle[k][i] = a.leg[k][i];
        }
    }
    return j;
}

// A part of the figure: its path under its own transform, and how to paint it.
struct Part {
    std::function<void(cairo_t*)> path;
    cairo_matrix_t m;
    Rgb color;
    bool round = false; ///< a limb: shaded darker on its far side
};

struct Builder {
    cairo_t* cr;
    const Grid& g;
    std::vector<Part> parts;

    // A part drawn in the figure's own grid.
    void add(Rgb c, bool round, std::function<void(cairo_t*)> path) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        parts.push_back({std::move(path), m, c, round});
    }
    // A part drawn in a frame turned by `deg` (clockwise) about the grid point `at`;
    // the path's grid has its origin at `at`.
    void addTurned(Pt at, double deg, Rgb c, bool round,
                   std::function<void(cairo_t*, const Grid&)> path) {
        cairo_save(cr);
        cairo_translate(cr, g.x(at.u), g.y(at.v));
        cairo_rotate(cr, deg * M_PI / 180);
        const Grid local{0, 0, g.s};
        add(c, round, [path, local](cairo_t* c2) { path(c2, local); });
        cairo_restore(cr);
    }
    void limb(Pt a, double ra, Pt b, double rb, Rgb c) {
        const Grid gg = g;
        add(c, true, [=](cairo_t* c2) {
            capsule(c2, gg.x(a.u), gg.y(a.v), ra * gg.s, gg.x(b.u), gg.y(b.v), rb * gg.s);
        });
    }
    void blob(Pt at, double rx, double ry, double turnDeg, Rgb c) {
        const Grid gg = g;
        add(c, false, [=](cairo_t* c2) {
            ellipse(c2, gg.x(at.u), gg.y(at.v), rx * gg.s, ry * gg.s, turnDeg * M_PI / 180);
        });
    }
};

// The body and head as parts in drawing order (the face is drawn afterwards).
std::vector<Part> figureParts(cairo_t* cr, const Grid& g, const Palette& pal, const Joints& j,
                              bool casual, bool belt) {
    Builder b{cr, g, {}};
    const Rgb suit = pal.main;
    const Rgb legs = casual ? pal.trim : suit;
    const Rgb boot = casual ? Rgb{0.15, 0.15, 0.18} : pal.trim;
    const Rgb plate = pal.trim;

    // Legs: thigh, shin, knee pad, boot along the shin.
    for (int k = 0; k < 2; ++k) {
        b.limb(j.hip[k], 6.2, j.knee[k], 5.0, legs);
        b.limb(j.knee[k], 5.0, j.ankle[k], 4.4, legs);
        if (!casual) b.blob(j.knee[k], 3.8, 3.2, -j.legAngle[k][1], plate);
        const double side = k == 0 ? -1 : 1;
        b.addTurned(j.ankle[k], -j.legAngle[k][1], boot, false,
                    [side](cairo_t* c2, const Grid& lg) {
                        // Relative to the ankle: the boot reaches past the sole, toe outward.
                        const double x0 = side > 0 ? -5.0 : -7.5;
                        roundedRect(c2, lg.x(x0), lg.y(-2.5), 12.5 * lg.s, 11.5 * lg.s, 3.5 * lg.s);
                    });
    }

    // Pelvis, torso, chest plate, belt and neck, all in the torso's tilted frame.
    const double lean = j.lean;
    b.addTurned(j.pelvis, lean, casual ? pal.trim : darker(suit, 0.3), false,
                [](cairo_t* c2, const Grid& lg) {
                    roundedRect(c2, lg.x(-12.5), lg.y(-3), 25 * lg.s, 10 * lg.s, 4 * lg.s);
                });
    b.addTurned(j.pelvis, lean, suit, false, [](cairo_t* c2, const Grid& lg) {
        cairo_new_sub_path(c2);
        cairo_move_to(c2, lg.x(-17), lg.y(-30));
        cairo_line_to(c2, lg.x(17), lg.y(-30));
        cairo_curve_to(c2, lg.x(18), lg.y(-18), lg.x(12), lg.y(-10), lg.x(11.5), lg.y(-1));
        cairo_line_to(c2, lg.x(-11.5), lg.y(-1));
        cairo_curve_to(c2, lg.x(-12), lg.y(-10), lg.x(-18), lg.y(-18), lg.x(-17), lg.y(-30));
        cairo_close_path(c2);
    });
    if (!casual) {
        b.addTurned(j.pelvis, lean, plate, false, [](cairo_t* c2, const Grid& lg) {
            poly(c2, lg, {{-14, -28}, {14, -28}, {10.5, -15}, {0, -10}, {-10.5, -15}});
        });
        // Ab plates: two rows of small rounded panels under the chest.
        for (int row = 0; row < 2; ++row)
            for (int side : {-1, 1})
                b.addTurned(j.pelvis, lean, darker(suit, 0.15), false,
                            [row, side](cairo_t* c2, const Grid& lg) {
                                roundedRect(c2, lg.x(side > 0 ? 0.8 : -7.8),
                                            lg.y(-10.5 + row * 4.2), 7 * lg.s, 3.6 * lg.s,
                                            1.2 * lg.s);
                            });
    }
    if (casual || belt) {
        b.addTurned(j.pelvis, lean, casual ? Rgb{0.35, 0.22, 0.12} : Rgb{0.16, 0.16, 0.2}, false,
                    [](cairo_t* c2, const Grid& lg) {
                        roundedRect(c2, lg.x(-13), lg.y(-6), 26 * lg.s, 6.5 * lg.s, 2 * lg.s);
                    });
    }
    if (!casual && belt) {
        b.addTurned(j.pelvis, lean, plate, false, [](cairo_t* c2, const Grid& lg) {
            cairo_new_sub_path(c2);
            cairo_arc(c2, lg.x(0), lg.y(-2.8), 5 * lg.s, 0, 2 * M_PI);
        });
    }
    b.addTurned(j.pelvis, lean, casual ? kSkin : darker(suit, 0.45), false,
                [](cairo_t* c2, const Grid& lg) {
                    roundedRect(c2, lg.x(-4), lg.y(-35), 8 * lg.s, 6.5 * lg.s, 2 * lg.s);
                });

    // Arms: upper arm, forearm, fist, shoulder pad on top.
    for (int k = 0; k < 2; ++k) {
        const Pt hand = j.wrist[k] + dir(j.armAngle[k][1]) * 2.5;
        b.limb(j.shoulder[k], 5.0, j.elbow[k], 4.2, suit);
        b.limb(j.elbow[k], 4.0, j.wrist[k], 3.6, casual ? kSkin : suit);
        b.blob(hand, 4.1, 4.1, 0, casual ? kSkin : plate);
        if (!casual) b.blob(j.shoulder[k] + j.up * 0.5, 7.2, 5.2, lean, plate);
    }

    // The head, in the torso's frame.
    b.addTurned(j.pelvis, lean, casual ? kSkin : suit, false,
                [casual](cairo_t* c2, const Grid& lg) {
                    if (casual)
                        ellipse(c2, lg.x(0), lg.y(-40.5), 7.4 * lg.s, 8.8 * lg.s);
                    else
                        ellipse(c2, lg.x(0), lg.y(-41), 8.2 * lg.s, 9.6 * lg.s);
                });
    return b.parts;
}

// Darkens the far side of a limb (away from the light, which comes from the upper
// left), so it reads round.
void shadeSide(cairo_t* cr, double line) {
    double x0, y0, x1, y1;
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0, 0, 0, 0.38);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x0 - line, y0 - line, x1 - x0 + 2 * line, y1 - y0 + 2 * line);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void tracePart(cairo_t* cr, const Part& p) {
    cairo_save(cr);
    cairo_set_matrix(cr, &p.m);
    p.path(cr);
    cairo_restore(cr);
}

// A light from behind: a thin bright line just inside the silhouette's edge, thicker
// on the left, and a faint glow just outside it.
void rimLight(cairo_t* cr, const std::vector<Part>& parts, Rgb c, double strength, double s) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || strength <= 0) return;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_surface_t* sil = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(sil);
    cairo_set_fill_rule(m, CAIRO_FILL_RULE_WINDING);
    for (const auto& p : parts)
        tracePart(m, p);
    cairo_set_source_rgb(m, 1, 1, 1);
    cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(sil);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    struct Pass {
        double dx, dy, alpha;
    };
    const Pass passes[] = {{0.32 * s, 0.12 * s, 0.9},
                           {-0.26 * s, 0.1 * s, 0.5},
                           {0.7 * s, 0.25 * s, 0.3},
                           {0, -0.3 * s, 0.35}};
    for (const auto& p : passes) {
        cairo_push_group(cr);
        setColor(cr, lighter(c, 0.35));
        cairo_mask_surface(cr, sil, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_mask_surface(cr, sil, p.dx, p.dy);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::min(1.0, p.alpha * strength));
    }
    // A faint spill of the same light just outside the edge.
    cairo_push_group(cr);
    for (const auto& d : {Pt{0.6 * s, 0}, Pt{-0.6 * s, 0}, Pt{0, -0.6 * s}}) {
        setColor(cr, c, 0.22);
        cairo_mask_surface(cr, sil, d.u, d.v);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_mask_surface(cr, sil, 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.6 * strength);
    cairo_restore(cr);
    cairo_surface_destroy(sil);
}

bool onTheGround(Pose p) {
    return p != Pose::Leap && p != Pose::Kick;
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

void paintFigure(cairo_t* cr, Rect box, const Palette& pal, const FigureLook& look) {
    const Grid g = gridFor(box);
    const double line = g.s * 0.85;
    const bool casual = look.style == FigureStyle::Casual;
    const Joints j = jointsOf(look.pose);
    const auto parts = figureParts(cr, g, pal, j, casual, look.belt);

    if (look.style == FigureStyle::Glow) {
        // A blazing silhouette: one path for the whole figure, filled bright and
        // haloed, as the light behind a form change.
        glow(cr, g.x(0), g.y(45), 70 * g.s, pal.glow, 0.55);
        for (const auto& p : parts)
            tracePart(cr, p);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColor(cr, lighter(pal.glow, 0.55), 0.95);
        cairo_fill_preserve(cr);
        neonStroke(cr, pal.glow, line * 1.5);
        return;
    }

    if (look.shadow && onTheGround(look.pose)) {
        // A soft shadow on the floor under the feet.
        const double floor = std::max(j.ankle[0].v, j.ankle[1].v) + 9.5;
        const double mid = (j.ankle[0].u + j.ankle[1].u) / 2;
        const double half = std::abs(j.ankle[1].u - j.ankle[0].u) / 2 + 17;
        softOval(cr, g.x(mid), g.y(floor), half * g.s, 3.4 * g.s, {0, 0, 0}, 0.55, 0.3, 0.6);
    }

    for (const auto& p : parts) {
        cairo_save(cr);
        cairo_set_matrix(cr, &p.m);
        p.path(cr);
        cairo_restore(cr);
        cairo_path_t* path = cairo_copy_path(cr);
        toyFill(cr, p.color, pal.dark, line);
        if (p.round) {
            cairo_append_path(cr, path);
            shadeSide(cr, line);
            cairo_new_path(cr);
        }
        cairo_path_destroy(path);
    }
    if (!casual) rimLight(cr, parts, pal.glow, look.rim, g.s);

    // Details in the torso's frame: the shirt's print or the suit's lights, the face.
    cairo_save(cr);
    cairo_translate(cr, g.x(j.pelvis.u), g.y(j.pelvis.v));
    cairo_rotate(cr, j.lean * M_PI / 180);
    const Grid t{0, -50 * g.s, g.s};
    if (casual) {
        star(cr, t.x(0), t.y(31), 5 * g.s, 2.2 * g.s, 5);
        toyFill(cr, pal.glow, pal.dark, line * 0.6);
        // Hair: a cap over the top of the head with a fringe; eyes and a smile.
        cairo_new_sub_path(cr);
        cairo_arc(cr, t.x(0), t.y(8.6), 8 * g.s, M_PI * 1.02, M_PI * 1.98);
        cairo_curve_to(cr, t.x(5), t.y(5), t.x(-2), t.y(7.5), t.x(-7.9), t.y(8.3));
        cairo_close_path(cr);
        toyFill(cr, kHair, pal.dark, line);
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, t.x(side * 2.8), t.y(10), 1.0 * g.s, 0, 2 * M_PI);
            setColor(cr, pal.dark);
            cairo_fill(cr);
        }
        cairo_arc(cr, t.x(0), t.y(12.2), 2.4 * g.s, 0.2 * M_PI, 0.8 * M_PI);
        setColor(cr, pal.dark);
        cairo_set_line_width(cr, line * 0.7);
        cairo_stroke(cr);
    } else {
        if (look.belt) {
            glow(cr, t.x(0), t.y(47.2), 9 * g.s, pal.glow, 0.8);
            cairo_arc(cr, t.x(0), t.y(47.2), 2.6 * g.s, 0, 2 * M_PI);
            toyFill(cr, lighter(pal.glow, 0.3), pal.dark, line * 0.6);
        }
        // The core light in the chest plate.
        glow(cr, t.x(0), t.y(30), 7 * g.s, pal.glow, 0.7);
        star(cr, t.x(0), t.y(30), 3.2 * g.s, 1.4 * g.s, 4);
        toyFill(cr, lighter(pal.glow, 0.4), pal.dark, line * 0.5);
        paintFace(cr, t, pal, look.helmet, line);
    }
    cairo_restore(cr);
}

void paintFigure(cairo_t* cr, Rect box, const Palette& pal, FigureStyle style,
                 const std::string& helmet) {
    FigureLook look;
    look.style = style;
    look.helmet = helmet;
    paintFigure(cr, box, pal, look);
}

void paintEmblem(cairo_t* cr, Rect box, const Palette& pal, const std::string& helmet) {
    // Only the head, scaled up: the grid's head spans units -6..17.
    const double s = std::min(box.w, box.h) / 26.0;
    const Grid g{box.cx(), box.cy() - 6.5 * s, s};
    ellipse(cr, g.x(0), g.y(9), 8.2 * s, 9.6 * s);
    toyFill(cr, pal.main, pal.dark, s * 0.7);
    paintFace(cr, g, pal, helmet, s * 0.7);
}

Pose poseOf(const std::string& name) {
    if (name == "crouch") return Pose::Crouch;
    if (name == "leap") return Pose::Leap;
    if (name == "kick") return Pose::Kick;
    if (name == "punch") return Pose::Punch;
    return Pose::Stand;
}

void drawBody(const Canvas& c) {
    const Recipe& r = c.recipe;
    const std::string styleName = r.text("style", "armor");
    FigureLook look;
    look.style = styleName == "casual" ? FigureStyle::Casual
                 : styleName == "glow" ? FigureStyle::Glow
                                       : FigureStyle::Armor;
    look.helmet = defaultHelmet(r);
    look.pose = poseOf(r.text("pose", "stand"));
    look.rim = r.real("rim", 0.8);
    look.shadow = r.integer("shadow", 1) == 1;
    look.belt = r.integer("belt", 1) == 1;
    const Palette pal = look.style == FigureStyle::Casual && !r.has("color")
                            ? outfitPalette(r.integer("outfit", 1))
                            : c.pal;
    if (c.opaque) {
        if (look.style == FigureStyle::Glow) {
            setColor(c.cr, {0, 0, 0});
            cairo_paint(c.cr);
        } else if (!paintStageBehind(c)) {
            backdrop(c, look.style == FigureStyle::Casual ? Rgb{0.35, 0.4, 0.5} : pal.main);
        }
    }
    // Figures carry no caption unless the recipe asks for one.
    const std::string text = captionText(r, false);
    const double capSpace = text.empty() ? 0.0 : 0.1;
    paintFigure(c.cr, {0, c.h * 0.02, double(c.w), c.h * (0.96 - capSpace)}, pal, look);
    caption(c.cr, text, c.w / 2.0, c.h * 0.965, c.h * 0.05, c.w * 0.9);
}

} // namespace assetgen
