// Weapons, all lying horizontally with the business end to the right.

#include "Draw.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

// Material colours that stay the same whatever the hero's palette; weaponParts uses them beside
// the palette's own.
const Rgb kSteel{0.74, 0.77, 0.82};
const Rgb kGrip{0.16, 0.16, 0.2};
const Rgb kBrass{0.85, 0.66, 0.25};

// A 100 x 40 design grid (u to the right, v down from the centre line), fitted into the box.
struct WGrid {
    // x0 is the left edge of the grid, cy the pixel row of the centre line and k the pixels per
    // grid unit.
    double x0, cy, k;
    bool flip;
    // Mirrors about u = 50, so a tip at u = 98 lands where u = 2 would be. Heights are untouched,
    // so a flipped weapon points left but stays upright, and the shape code need not know about
    // it.
    double x(double u) const { return flip ? x0 + (100 - u) * k : x0 + u * k; }
    double y(double v) const { return cy + v * k; }
};

// The braces in weaponParts fill these fields by position, so their order matters.
struct Part {
    // Adds the outline to the current path and paints nothing, so the caller can fill it, glow it
    // or join it with others. It runs after weaponParts has returned, and may run twice, so the
    // lambdas capture by value.
    std::function<void(cairo_t*)> path;
    Rgb color;
    // paintWeapon puts a halo behind such a part, gives it a thinner line and also picks it for
    // part "edge".
    bool edge = false;           ///< a cutting edge or muzzle that glows
    // Holds a bare pointer, so it must be given text that outlives the part, as the string
    // literals here do.
    const char* group = "frame"; ///< the moving part it belongs to (`part=`)
};

// Tags the parts added since `from` as one moving part.
void tag(std::vector<Part>& p, size_t from, const char* group) {
    // Runs to the end of the list and overwrites earlier tags, so a group must be tagged before
    // parts of the next one are pushed.
    for (size_t i = from; i < p.size(); ++i)
        p[i].group = group;
}

void poly(cairo_t* cr, const WGrid& g, std::initializer_list<std::pair<double, double>> pts) {
    // With no current point, the first cairo_line_to acts as a move. Without this, a line would
    // join the polygon to the previous part when several are gathered in one path.
    cairo_new_sub_path(cr);
    for (auto [u, v] : pts)
        cairo_line_to(cr, g.x(u), g.y(v));
    cairo_close_path(cr);
}

// Flipping swaps the left and right ends, hence the min and abs. Heights are not corrected, so v0
// must be the smaller, upper value. The radius is in grid units too.
void rect(cairo_t* cr, const WGrid& g, double u0, double v0, double u1, double v1, double r) {
    const double xa = std::min(g.x(u0), g.x(u1));
    roundedRect(cr, xa, g.y(v0), std::abs(g.x(u1) - g.x(u0)), g.y(v1) - g.y(v0), r * g.k);
}

void circ(cairo_t* cr, const WGrid& g, double u, double v, double r) {
    // cairo_arc would otherwise draw a line from the last point to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, g.x(u), g.y(v), r * g.k, 0, 2 * M_PI);
}

// Everything hangs off guardAt, measured back towards the butt. For the sword's 28, the grip runs
// from 11 to 27 and the pommel, centred at 9 with radius 4, begins at 5. The lambdas hold their
// own copy of g.
void hiltParts(std::vector<Part>& parts, const WGrid& g, const Palette& pal, double guardAt) {
    parts.push_back(
        {[=](cairo_t* cr) { rect(cr, g, guardAt - 17, -3, guardAt - 1, 3, 1.5); }, kGrip});
    // Three bands at guardAt - 13, - 9 and - 5. They stand 0.4 units proud of the grip on both
    // sides.
    for (int i = 1; i < 4; ++i) {
        const double u = guardAt - 17 + i * 4;
        parts.push_back(
            {[=](cairo_t* cr) { rect(cr, g, u - 0.6, -3.4, u + 0.6, 3.4, 0.5); }, pal.trim});
    }
    parts.push_back({[=](cairo_t* cr) { circ(cr, g, guardAt - 19, 0, 4); }, pal.trim});
    // Pushed after the pommel so that it lies on top of it.
    parts.push_back({[=](cairo_t* cr) { circ(cr, g, guardAt - 19, 0, 1.8); }, pal.glow, true});
    parts.push_back({[=](cairo_t* cr) {
                         poly(cr, g,
                              {{guardAt - 1, -11},
                               {guardAt + 4, -8},
                               {guardAt + 4, 8},
                               {guardAt - 1, 11},
                               {guardAt - 3, 0}});
                     },
                     pal.trim});
}

// List order is paint order: a later part covers an earlier one. Parts left untagged stay in the
// "frame" group, and a shape name that matches no branch gets the casing.
std::vector<Part> weaponParts(const WGrid& g, const Palette& pal, const std::string& shape) {
    std::vector<Part> p;
    const Rgb blade = mix(kSteel, pal.main, 0.35);
    if (shape == "sword") {
        hiltParts(p, g, pal, 28);
        tag(p, 0, "hilt");
        // Marks where the blade starts, so that tagging it leaves the hilt's group alone.
        const size_t blade0 = p.size();
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{31, -6}, {86, -6}, {98, 0}, {86, 6}, {31, 6}});
                     },
                     blade});
        // A glowing strip inside the blade: 1.2 units to either side of the centre line against
        // the blade's 6, and ending at u = 92, short of the tip at 98.
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{34, -1.2}, {84, -1.2}, {92, 0}, {84, 1.2}, {34, 1.2}});
                     },
                     pal.glow, true});
        // A small barb on the upper edge, since negative v is up.
        p.push_back({[=](cairo_t* cr) { poly(cr, g, {{32, -6}, {44, -6}, {40, -10}}); }, pal.main});
        tag(p, blade0, "blade");
    } else if (shape == "hilt") {
        // With the guard at 60 the grip moves to 43 to 59, leaving room for a short stub of blade
        // that ends square at u = 80.
        hiltParts(p, g, pal, 60);
        tag(p, 0, "hilt");
        const size_t blade0 = p.size();
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{63, -6}, {80, -6}, {80, 6}, {63, 6}});
                     },
                     blade});
        tag(p, blade0, "blade");
        // Comes after both tags, so it stays in "frame". It ends at u = 34, clear of the pommel's
        // edge at 37.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 26, -7, 34, 7, 2); }, pal.main});
    } else if (shape == "dual") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 40, -3.5, 60, 3.5, 1.5); }, kGrip});
        // The same blade drawn twice, mirrored about u = 50: side turns the offsets round, and
        // base is 40 or 60, the two ends of the grip.
        for (int side : {-1, 1}) {
            const double base = 50 + side * 10;
            p.push_back({[=](cairo_t* cr) {
                             poly(cr, g,
                                  {{base, -5},
                                   {base + side * 34, -5},
                                   {base + side * 44, 0},
                                   {base + side * 34, 5},
                                   {base, 5}});
                         },
                         blade});
            p.push_back({[=](cairo_t* cr) {
                             poly(cr, g,
                                  {{base + side * 2, -1},
                                   {base + side * 34, -1},
                                   {base + side * 40, 0},
                                   {base + side * 34, 1},
                                   {base + side * 2, 1}});
                         },
                         pal.glow, true});
            p.push_back({[=](cairo_t* cr) {
                             poly(cr, g,
                                  {{base - side * 1, -10},
                                   {base + side * 3, -7},
                                   {base + side * 3, 7},
                                   {base - side * 1, 10}});
                         },
                         pal.trim});
        }
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 50, 0, 3); }, pal.glow, true});
    } else if (shape == "halberd") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 2, -2, 88, 2, 1); }, kGrip});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 20, -2.8, 30, 2.8, 1); }, pal.trim});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 2, -2.8, 6, 2.8, 1); }, pal.trim});
        // The shaft and its two trims stay in "frame"; what follows moves as the head.
        const size_t head = p.size();
        p.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_move_to(cr, g.x(68), g.y(-2));
                         cairo_curve_to(cr, g.x(64), g.y(-12), g.x(70), g.y(-19), g.x(82),
                                        g.y(-19));
                         cairo_curve_to(cr, g.x(78), g.y(-12), g.x(80), g.y(-6), g.x(86), g.y(-2));
                         cairo_close_path(cr);
                     },
                     blade});
        p.push_back({[=](cairo_t* cr) { poly(cr, g, {{72, 2}, {84, 2}, {78, 12}}); }, blade});
        p.push_back({[=](cairo_t* cr) { poly(cr, g, {{86, -3.5}, {99, 0}, {86, 3.5}}); }, blade});
        // Pushed after the axe blade, the back spike and the point, so that it covers their roots,
        // which lie between u = 68 and 86 and within 4 units of the centre line.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 66, -4, 88, 4, 1.5); }, pal.main});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 77, 0, 2.2); }, pal.glow, true});
        tag(p, head, "head");
    } else if (shape == "horn") {
        // One curve runs out to the tip at (95, -18) and another comes back beneath it; closing
        // the path draws the straight wide end from (22, 19) to (8, 14).
        p.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_move_to(cr, g.x(8), g.y(14));
                         cairo_curve_to(cr, g.x(30), g.y(10), g.x(70), g.y(-4), g.x(95), g.y(-18));
                         cairo_curve_to(cr, g.x(78), g.y(2), g.x(50), g.y(14), g.x(22), g.y(19));
                         cairo_close_path(cr);
                     },
                     pal.trim});
        p.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_move_to(cr, g.x(20), g.y(14.5));
                         cairo_curve_to(cr, g.x(45), g.y(9), g.x(70), g.y(0), g.x(86), g.y(-10));
                         cairo_curve_to(cr, g.x(70), g.y(3), g.x(45), g.y(12), g.x(24), g.y(17));
                         cairo_close_path(cr);
                     },
                     pal.glow, true});
    } else if (shape == "pistol") {
        // Separate moving parts: the magazine sits in the grip (drawn first, so the grip
        // hides its body until it slides out), the slide rides over the frame and the
        // barrel, the trigger turns about its pin at (44.7, 2), the hammer at (18.5, -7).
        const Rgb frame = darker(pal.main, 0.25), slide = pal.main;
        // Reused as the start index of one moving group after another: it must be set before the
        // group's first push, and the group tagged before anything else is added.
        size_t at = p.size();
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{21.5, 1}, {36.5, 1}, {33.2, 19}, {18.2, 19}});
                     },
                     darker(pal.trim, 0.35)});
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{23, 1.5}, {35, 1.5}, {34.4, 4.5}, {22.4, 4.5}});
                     },
                     kBrass});
        // The base plate reaches v = 22, below the grip's end at 19.5, so it shows even with the
        // magazine in place.
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{16, 18.5}, {35.5, 18.5}, {35.8, 22}, {15.6, 22}});
                     },
                     pal.trim});
        tag(p, at, "magazine");
        at = p.size();
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{20.5, -1}, {40, -1}, {35.5, 19.5}, {16.5, 19.5}});
                     },
                     kGrip});
        // Four ridges, at v = 5, 8.4, 11.8 and 15.2. Subtracting about a fifth of v makes them
        // follow the slant of the grip, whose sides move back some 4 units over 20.
        for (int i = 0; i < 4; ++i) {
            const double v = 5 + i * 3.4;
            p.push_back({[=](cairo_t* cr) {
                             poly(cr, g,
                                  {{23.5 - v * 0.2, v},
                                   {35 - v * 0.22, v},
                                   {34.8 - v * 0.22, v + 1.2},
                                   {23.3 - v * 0.2, v + 1.2}});
                         },
                         lighter(kGrip, 0.2)});
        }
        // The lower half of a ring: out along radius 7 and back along radius 4.6 in the other
        // direction, which leaves the middle open. Angles from 0 to pi are the lower half because
        // y grows downwards.
        p.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_arc(cr, g.x(46), g.y(3.5), 7 * g.k, 0, M_PI);
                         cairo_arc_negative(cr, g.x(46), g.y(3.5), 4.6 * g.k, M_PI, 0);
                         cairo_close_path(cr);
                     },
                     frame});
        // Lies over the tops of the grip and the trigger guard, hiding where they join. Neither it
        // nor those two are tagged, so they form the "frame" group.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 18, -3, 77, 4, 1.5); }, frame});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 58, 0.5, 74, 2.5, 1); }, pal.trim});
        at = p.size();
        // The top edge, from u = 43.6 to 45.8, is centred on the pin at 44.7; a change here has to
        // keep the pin in the middle.
        p.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_move_to(cr, g.x(43.6), g.y(2));
                         cairo_line_to(cr, g.x(45.8), g.y(2));
                         cairo_curve_to(cr, g.x(46.2), g.y(5), g.x(45.5), g.y(7.5), g.x(43.2),
                                        g.y(9.6));
                         cairo_curve_to(cr, g.x(43.6), g.y(7), g.x(44), g.y(5), g.x(43.6), g.y(2));
                         cairo_close_path(cr);
                     },
                     kSteel});
        tag(p, at, "trigger");
        at = p.size();
        // The edge from (17, -6) to (20, -8) has the pin at its midpoint. The slide, pushed later,
        // hides that root, while the tip at v = -15 stands above the slide's top at -13.5.
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{17, -6}, {20, -8}, {16, -15}, {13.5, -14}});
                     },
                     kSteel});
        tag(p, at, "hammer");
        at = p.size();
        // Starts at u = 74, six units inside the slide's front end at 80, so no gap opens when the
        // slide moves back a little.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 74, -10.5, 95, -3.5, 1.5); }, kSteel});
        p.push_back(
            {[=](cairo_t* cr) { rect(cr, g, 92, -11.2, 96, -2.8, 1); }, darker(kSteel, 0.3)});
        tag(p, at, "barrel");
        at = p.size();
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 15, -13.5, 80, -2, 2.5); }, slide});
        // Five grooves, 1 unit wide and 2.2 apart, from u = 18 to 27.8.
        for (int i = 0; i < 5; ++i) {
            const double u = 18 + i * 2.2;
            p.push_back(
                {[=](cairo_t* cr) { rect(cr, g, u, -12, u + 1, -4, 0.4); }, darker(slide, 0.45)});
        }
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 48, -12.5, 58, -9, 1); }, darker(slide, 0.7)});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 31, -9.2, 72, -6.2, 1.5); }, pal.glow, true});
        // This and the next block reach down to v = -13, half a unit into the slide, so no gap
        // shows beneath them. Being in the slide's group, they travel with it.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 16, -16, 22, -13, 1); }, pal.trim});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 75, -15.5, 78, -13, 0.6); }, pal.trim});
        tag(p, at, "slide");
    } else if (shape == "gatling") {
        // Three bars 6 units high at a spacing of 8, which leaves gaps of 2 between them.
        for (double v : {-8.0, 0.0, 8.0})
            p.push_back({[=](cairo_t* cr) { rect(cr, g, 40, v - 3, 95, v + 3, 2); }, kSteel});
        for (double u : {58.0, 88.0})
            p.push_back({[=](cairo_t* cr) { rect(cr, g, u, -13, u + 4, 13, 1.5); }, pal.trim});
        // The bars and bands are pushed first so that index 0 covers exactly them, and so that the
        // body, reaching to u = 44, hides the bars' ends at 40.
        tag(p, 0, "barrel");
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 6, -15, 44, 13, 4); }, pal.main});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 14, 13, 34, 19, 2); }, pal.trim});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 14, -19, 30, -15, 1.5); }, kGrip});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 25, -1, 5); }, pal.glow, true});
    } else if (shape == "claw") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 4, -12, 40, 12, 5); }, pal.main});
        const size_t claws = p.size();
        // Each claw starts at u = 36 and curves to a point at 98. All three count as edges, so
        // they glow along their whole length.
        for (double v : {-9.0, 0.0, 9.0}) {
            p.push_back({[=](cairo_t* cr) {
                             cairo_new_sub_path(cr);
                             cairo_move_to(cr, g.x(36), g.y(v - 3));
                             cairo_curve_to(cr, g.x(60), g.y(v - 7), g.x(84), g.y(v - 6), g.x(98),
                                            g.y(v + 2));
                             cairo_curve_to(cr, g.x(80), g.y(v - 1), g.x(60), g.y(v), g.x(36),
                                            g.y(v + 3));
                             cairo_close_path(cr);
                         },
                         mix(kSteel, pal.glow, 0.3), true});
        }
        tag(p, claws, "blade");
        // Drawn after the claws to hide their roots, but outside their group, so a picture of the
        // "blade" part shows the roots bare.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 30, -14, 40, 14, 2); }, pal.trim});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 16, 0, 4); }, pal.glow, true});
    } else if (shape == "launcher") {
        p.push_back({[=](cairo_t* cr) {
                         poly(cr, g, {{34, 6}, {44, 6}, {40, 18}, {30, 18}});
                     },
                     kGrip});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 6, -10, 90, 8, 4); }, pal.main});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 86, -12, 96, 10, 2); }, pal.trim});
        // A block resting on top of the tube, with a small light near its front end.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 30, -16, 56, -10, 2); }, kGrip});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 52, -13, 2); }, pal.glow, true});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 60, -4, 84, 2, 1.5); }, pal.glow, true});
    } else if (shape == "whip") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 2, -4, 20, 4, 2); }, kGrip});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 20, 0, 5); }, pal.trim});
        tag(p, 0, "hilt");
        const size_t chain = p.size();
        // Sixteen links from u = 25 to 94. The wave's height grows from 2.7 to about 11 units
        // while the radius shrinks from 3.2 to 1.7, so the lash swings wider and thinner towards
        // its end. Even links glow and count as edges.
        for (int i = 0; i < 16; ++i) {
            const double u = 25 + i * 4.6, v = std::sin(i * 0.7) * 9 * (i / 16.0 + 0.3);
            p.push_back({[=](cairo_t* cr) { circ(cr, g, u, v, 3.2 - i * 0.1); },
                         i % 2 ? pal.main : pal.glow, i % 2 == 0});
        }
        tag(p, chain, "blade");
    } else if (shape == "blade") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 4, -6, 26, 6, 3); }, pal.main});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 22, 0, 5); }, pal.trim});
        tag(p, 0, "hilt");
        const size_t blade0 = p.size();
        p.push_back({[=](cairo_t* cr) {
                         cairo_new_sub_path(cr);
                         cairo_move_to(cr, g.x(24), g.y(-5));
                         cairo_line_to(cr, g.x(92), g.y(-5));
                         cairo_line_to(cr, g.x(99), g.y(3));
                         // Teeth on the lower side, walked from the tip back to the hilt to keep
                         // the outline going one way round. The first steps from (90, 5) to (86,
                         // 7), the last from (34, 5) to (30, 7).
                         for (int i = 0; i < 8; ++i) {
                             cairo_line_to(cr, g.x(90 - i * 8), g.y(5));
                             cairo_line_to(cr, g.x(86 - i * 8), g.y(7));
                         }
                         cairo_line_to(cr, g.x(24), g.y(5));
                         cairo_close_path(cr);
                     },
                     blade});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 30, -2.5, 88, -0.5, 1); }, pal.glow, true});
        tag(p, blade0, "blade");
        // Names its group itself, because it is pushed after the blade and a tag call from here
        // could not include the hilt's earlier parts without taking the blade too.
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 22, 0, 2); }, pal.glow, true, "hilt"});
    } else if (shape == "pod") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 8, -16, 70, 16, 4); }, pal.main});
        for (double v : {-8.0, 8.0}) {
            // The corner radius equals half the height, which rounds the ends fully; the pointed
            // cap that follows overlaps the front by 2 units.
            p.push_back({[=](cairo_t* cr) { rect(cr, g, 55, v - 5, 86, v + 5, 5); }, kSteel});
            p.push_back({[=](cairo_t* cr) {
                             poly(cr, g, {{84, v - 5}, {96, v}, {84, v + 5}});
                         },
                         pal.trim});
            p.push_back({[=](cairo_t* cr) { circ(cr, g, 62, v, 2.4); }, pal.glow, true});
        }
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 14, -12, 44, -6, 2); }, pal.trim});
    } else if (shape == "stick") {
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 4, -4, 34, 4, 2); }, kGrip});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 30, -3, 90, 3, 1.5); }, kSteel});
        for (double u : {44.0, 56.0, 68.0, 80.0})
            p.push_back({[=](cairo_t* cr) { rect(cr, g, u, -5, u + 4, 5, 1.5); }, pal.glow, true});
        p.push_back({[=](cairo_t* cr) { circ(cr, g, 92, 0, 5); }, pal.glow, true});
        // Pushed last so that it covers the joint, where the grip ends at u = 34 and the shaft
        // begins at 30.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 28, -7, 34, 7, 2); }, pal.trim});
    } else { // casing: a spent shell, brass with a rim
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 20, -12, 76, 12, 3); }, kBrass});
        // The rim stands 2 units proud of the case on both sides and overlaps its back end by 4.
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 16, -14, 24, 14, 2); }, darker(kBrass, 0.2)});
        p.push_back({[=](cairo_t* cr) { rect(cr, g, 26, -8, 74, -5, 1); }, lighter(kBrass, 0.5)});
    }
    return p;
}

} // namespace

// Builds the parts, keeps those asked for, then draws them as one silhouette or one by one. A part
// is chosen by group name, by "full", or by "edge" for the glowing parts of any group; a name that
// matches none draws nothing.
void paintWeapon(cairo_t* cr, Rect b, const Palette& pal, const std::string& shape,
                 const std::string& style, bool flip, const std::string& part, bool halos) {
    // The tighter side sets the scale: a 200 x 40 box gives min(2, 1) = 1, and the grid is centred
    // in the width left over. The fit ignores the chosen part, so parts drawn separately into
    // equal boxes line up.
    const double k = std::min(b.w / 100.0, b.h / 40.0);
    const WGrid g{b.cx() - 50 * k, b.cy(), k, flip};
    std::vector<Part> parts;
    for (auto& p : weaponParts(g, pal, shape))
        if (part == "full" || part == p.group || (part == "edge" && p.edge))
            parts.push_back(std::move(p));
    // Grows with the weapon but stays at 1.5 or more, so that small pictures keep a visible line:
    // k = 1 gives 1.5, k = 4 gives 3.6.
    const double line = std::max(1.5, k * 0.9);

    if (style == "mask" || style == "glow") {
        // Gathers the chosen outlines into one path and fills it once. Filling them singly at 0.9
        // alpha would show denser patches where parts overlap.
        for (const auto& p : parts)
            p.path(cr);
        // The even-odd rule would leave holes where two parts overlap, as the pistol's slide and
        // barrel do from u = 74 to 80.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        if (style == "mask") {
            // A plain white silhouette: the screens use it to reveal or tint the weapon.
            setColor(cr, {1, 1, 1});
            cairo_fill(cr);
        } else {
            setColor(cr, lighter(pal.glow, 0.5), 0.9);
            // Keeps the path, which the neon stroke after it still needs.
            cairo_fill_preserve(cr);
            neonStroke(cr, pal.glow, line * 2.5);
        }
        return;
    }
    for (const auto& p : parts) {
        // The halo goes down just before its own part, so it falls on the parts already painted
        // and later ones cover it.
        if (p.edge && halos) {
            p.path(cr);
            halo(cr, pal.glow, k * 4);
        }
        p.path(cr);
        toyFill(cr, p.color, pal.dark, p.edge ? line * 0.6 : line);
    }
}

void drawWeapon(const Canvas& c) {
    const Recipe& r = c.recipe;
    const std::string style = r.text("style", "solid");
    if (c.opaque) {
        // A transparent canvas skips this and keeps its empty background. On an opaque one, a
        // solid weapon gets the stage, or the plain backdrop when the recipe sets the stage to
        // "none"; the other styles lie on black.
        if (style == "solid") {
            if (!paintStageBehind(c)) backdrop(c, c.pal.main);
        } else {
            setColor(c.cr, {0, 0, 0});
            cairo_paint(c.cr);
        }
    }
    // Weapons carry no caption unless the recipe asks for one.
    const std::string text = captionText(r, false);
    // A caption takes 8% of the height from the weapon's box, so the weapon moves up and may
    // shrink.
    const double capSpace = text.empty() ? 0 : 0.08;
    // A border of `pad` pixels all round leaves the weapon the size and the
    // place it has in a picture that much smaller, with room for what
    // spreads past it (a glow's neon): the two pictures drawn centred on
    // each other line up.
    const double pad = std::min<double>(r.integer("pad", 0), std::min(c.w, c.h) / 4.0);
    // The cap of a quarter of the shorter side leaves at least half of both sides. A 400 x 160
    // picture with pad 20 gives 360 x 120, the same box as an unpadded picture of that size,
    // shifted by 20.
    const double w = c.w - 2 * pad, h = c.h - 2 * pad;
    paintWeapon(c.cr, {pad + w * 0.02, pad + h * 0.02, w * 0.96, h * (0.96 - capSpace)}, c.pal,
                r.text("shape", "sword"), style, r.integer("flip", 0) == 1, r.text("part", "full"),
                r.integer("halo", 1) == 1);
    // Placed by the full canvas and not the padded box, so pad does not move or resize it.
    caption(c.cr, text, c.w / 2.0, c.h * 0.96, c.h * 0.09, c.w * 0.9);
}

} // namespace assetgen
