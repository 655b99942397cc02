// Logos, menu art, guide pages and interface icons.

#include "Draw.hpp"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// The new sub-path drops the current point first, since cairo_arc otherwise draws a line from that
// point to the start of the arc. This lets a caller add circles to a path already begun, as the
// gear's hole and the cloud's puffs do.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Colours the whole surface inside the clip, not just y0 to y1: a linear gradient pads by default,
// so above y0 it stays at top and below y1 at bottom. The context holds its own reference to the
// pattern, so the destroy at the end releases only the one made here.
void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A bold glossy symbol for a menu button, `s` across: start, settings, guides.
void paintSymbol(cairo_t* cr, const std::string& shape, double cx, double cy, double s, Rgb col) {
    const Rgb line = {0.06, 0.06, 0.12};
    const double lw = s * 0.045;
    // The tip reaches 0.32 s to the right and the base only 0.2 s to the left. That puts the
    // triangle's centroid at (0.32 - 0.2 - 0.2) / 3, about -0.03 s, so it looks centred although
    // its box is not.
    if (shape == "play") {
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.32, cy);
        cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
        cairo_close_path(cr);
        toyFill(cr, col, line, lw);
    } else if (shape == "gear") {
        // The outline and the inner circle both run in the direction of rising angles, so under
        // the winding rule the hole would be filled in. Even-odd leaves it open.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        const int teeth = 8;
        cairo_new_sub_path(cr);
        // Four points a tooth, 32 in all, 11.25 degrees apart. Points go in pairs: i = 0 and 1 lie
        // on the outer radius, 2 and 3 on the inner one, and so on. The half-step offset puts the
        // first pair at -5.6 and +5.6 degrees, so a tooth is centred on the x axis.
        for (int i = 0; i < teeth * 4; ++i) {
            const double a = (i - 0.5) * 2 * M_PI / (teeth * 4);
            const double rr = (i / 2) % 2 ? s * 0.3 : s * 0.4;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        circle(cr, cx, cy, s * 0.13);
        toyFill(cr, col, line, lw);
        // The fill rule is context state and would carry over into later fills, so it goes back to
        // cairo's default here.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else {
        // Any name other than play and gear ends up here, as an open book. Each page is one
        // outline starting at the spine, and side mirrors it to the left or right.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx, cy - s * 0.22);
            cairo_curve_to(cr, cx + side * s * 0.12, cy - s * 0.3, cx + side * s * 0.3,
                           cy - s * 0.3, cx + side * s * 0.4, cy - s * 0.26);
            cairo_line_to(cr, cx + side * s * 0.4, cy + s * 0.28);
            cairo_curve_to(cr, cx + side * s * 0.3, cy + s * 0.24, cx + side * s * 0.12,
                           cy + s * 0.24, cx, cy + s * 0.32);
            cairo_close_path(cr);
            toyFill(cr, col, line, lw);
        }
        // Three text lines on each page, their outer ends 0.02 s higher to follow the page's tilt.
        // All six go into one path and are stroked together at half opacity.
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                const double y = cy - s * 0.12 + i * s * 0.12;
                cairo_move_to(cr, cx + side * s * 0.08, y);
                cairo_line_to(cr, cx + side * s * 0.3, y - s * 0.02);
            }
        setColor(cr, line, 0.5);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
    }
}

// A round badge with the hero's helmet in it, or a menu symbol.
void badge(cairo_t* cr, double cx, double cy, double r, const Palette& pal,
           const std::string& helmet, const std::string& symbol = "") {
    // Painted back to front, each layer smaller than the one before: glow 1.35 r, scalloped rim r,
    // ring 0.8 r, disc 0.68 r. What shows of a layer is the band left by the next, so changing one
    // radius alters its neighbour's visible width.
    glow(cr, cx, cy, r * 1.35, pal.glow, 0.6);
    star(cr, cx, cy, r, r * 0.86, 16);
    toyFill(cr, pal.trim, pal.dark, r * 0.035);
    circle(cr, cx, cy, r * 0.8);
    toyFill(cr, darker(pal.main, 0.25), pal.dark, r * 0.03);
    circle(cr, cx, cy, r * 0.68);
    // The light spot sits 0.2 r above the centre, so the disc looks lit from above. The small
    // circle must stay inside the large one (0.2 + 0.1 is below 0.68), or the radial gradient
    // would leave part of the disc unpainted.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.2, r * 0.1, cx, cy, r * 0.68);
    const Rgb in = lighter(pal.glow, 0.2), out = darker(pal.main, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A symbol replaces the helmet altogether, and helmet is then ignored. An unknown symbol name
    // still draws something, the book from paintSymbol's last branch.
    if (symbol.empty())
        paintEmblem(cr, {cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1}, pal, helmet);
    else
        paintSymbol(cr, symbol, cx, cy, r * 1.05, {0.97, 0.97, 1.0});
}

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    static constexpr double kPuffs[][3] = {{-1.1, 0.25, 0.55},
                                           {-0.45, -0.1, 0.75},
                                           {0.35, -0.25, 0.85},
                                           {1.05, 0.15, 0.6},
                                           {0.1, 0.35, 0.7}};
    // The puffs gather in a single path and are filled once. Filled one by one, a translucent
    // cloud would show darker patches wherever two of them overlap.
    for (const auto& p : kPuffs)
        circle(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s);
    // Even-odd would punch holes where puffs overlap, so the rule is set here whatever the context
    // had before.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - s, 0, cy + s);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.96, 1.0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.6, 0.75, alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Listed in the order heroRow shows them from left to right. Its loop counts to a fixed 5 and its
// spacing suits five badges, so a change in length needs both adjusted.
const char* const kHeroes[] = {"Orvane", "Tessik", "Another_Orvane", "Kordan", "Zavek"};

// Badges are centred at 0.2, 0.35, 0.5, 0.65 and 0.8 of c.w. Each gets a throwaway recipe holding
// just the hero parameter, so palette and helmet follow that hero and not the recipe being drawn.
void heroRow(const Canvas& c, double cy, double r) {
    for (int i = 0; i < 5; ++i) {
        Recipe hero;
        hero.params["hero"] = kHeroes[i];
        badge(c.cr, c.w * (0.2 + i * 0.15), cy, r, paletteFor(hero), defaultHelmet(hero));
    }
}

// Takes the string by value and edits its own copy: "Another_Orvane" comes back as "Another
// Orvane".
std::string humanName(std::string s) {
    for (auto& ch : s)
        if (ch == '_') ch = ' ';
    return s;
}

} // namespace

// The name under the badge is the caption if that key is present, else the hero, else the file's
// stem. Only the last two have their underscores turned into spaces. A caption key with an empty
// value leaves text empty, which drops the plate too.
void drawLogo(const Canvas& c) {
    const Recipe& r = c.recipe;
    if (c.opaque) backdrop(c, c.pal.main);
    const double s = std::min(c.w, c.h);
    // Without an icon parameter the symbol is empty and the badge shows the helmet.
    badge(c.cr, c.w / 2.0, c.h * 0.44, s * 0.36, c.pal, defaultHelmet(r), r.text("icon"));
    const std::string text =
        r.has("caption") ? r.text("caption") : humanName(r.text("hero", r.stem()));
    if (!text.empty()) {
        // On a square picture the badge's rim ends at 0.44 + 0.36 = 0.80, below the plate's top
        // edge at 0.78. The plate therefore has to be painted after the badge.
        roundedRect(c.cr, c.w * 0.08, c.h * 0.78, c.w * 0.84, c.h * 0.16, c.h * 0.05);
        toyFill(c.cr, c.pal.main, c.pal.dark, s * 0.012);
        caption(c.cr, text, c.w / 2.0, c.h * 0.895, c.h * 0.09, c.w * 0.78);
    }
}

// Picks one picture by the shape parameter, cover when it is not given and the title for any name
// not tested here. Only cloud and title look at c.opaque, since the other shapes paint a
// background in any case.
void drawMenu(const Canvas& c) {
    const Recipe& r = c.recipe;
    cairo_t* cr = c.cr;
    const std::string shape = r.text("shape", "cover");
    const double u = c.unit();
    if (shape == "helm") {
        backdrop(c, c.pal.main);
        const std::string text = captionText(r, true);
        paintEmblem(cr, {c.w * 0.15, c.h * 0.05, c.w * 0.7, c.h * 0.75}, c.pal, defaultHelmet(r));
        caption(cr, text, c.w / 2.0, c.h * 0.93, c.h * 0.08, c.w * 0.9);
    } else if (shape == "cover") {
        // The transition cover: the app's colours, a bold diagonal and the badge.
        verticalGradient(cr, 0, c.h, {0.10, 0.13, 0.35}, {0.03, 0.04, 0.12});
        // The band is 0.2 of c.w across and its foot is shifted 0.1 to the left of its top.
        cairo_move_to(cr, c.w * 0.35, 0);
        cairo_line_to(cr, c.w * 0.55, 0);
        cairo_line_to(cr, c.w * 0.45, c.h);
        cairo_line_to(cr, c.w * 0.25, c.h);
        cairo_close_path(cr);
        setColor(cr, c.pal.trim, 0.85);
        cairo_fill(cr);
        // Six thin stripes with the same 0.1 lean as the band, so they run parallel to it. They
        // share one path and are filled together after the loop.
        for (int i = 0; i < 6; ++i) {
            const double x = c.w * (0.58 + i * 0.05);
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + c.w * 0.02, 0);
            cairo_line_to(cr, x - c.w * 0.08, c.h);
            cairo_line_to(cr, x - c.w * 0.1, c.h);
            cairo_close_path(cr);
        }
        setColor(cr, c.pal.glow, 0.12);
        cairo_fill(cr);
        // The cover has a fixed helmet, so the hero in the recipe affects just the colours that
        // come with c.pal.
        badge(cr, c.w / 2.0, c.h * 0.45, c.h * 0.22, c.pal, "horn");
        caption(cr, r.text("text", "VANTOR"), c.w / 2.0, c.h * 0.85, c.h * 0.12, c.w * 0.6);
    } else if (shape == "ad") {
        // Our own house advert: bright, friendly, with every hero on it.
        verticalGradient(cr, 0, c.h, lighter(c.pal.main, 0.15), darker(c.pal.main, 0.6));
        glow(cr, c.w * 0.5, c.h * 0.55, c.w * 0.5, c.pal.glow, 0.35);
        // The preserving fill keeps the outline, so the rim below is stroked along the very same
        // path.
        roundedRect(cr, c.w * 0.05, c.h * 0.06, c.w * 0.9, c.h * 0.88, u * 4);
        setColor(cr, {1, 1, 1}, 0.08);
        cairo_fill_preserve(cr);
        setColor(cr, c.pal.trim, 0.9);
        cairo_set_line_width(cr, u * 0.8);
        cairo_stroke(cr);
        caption(cr, r.text("text", "Vantor \u2014 play every belt"), c.w / 2.0, c.h * 0.24,
                c.h * 0.11, c.w * 0.8, {1, 1, 1});
        caption(cr, r.text("caption", "Five heroes, their belts and weapons, in your hand"),
                c.w / 2.0, c.h * 0.34, c.h * 0.045, c.w * 0.75, c.pal.trim);
        // The badges' glow reaches 1.35 * 0.11 of c.h around 0.56, so it ends near 0.71, just
        // above the button that starts at 0.72.
        heroRow(c, c.h * 0.56, c.h * 0.11);
        roundedRect(cr, c.w * 0.38, c.h * 0.72, c.w * 0.24, c.h * 0.12, c.h * 0.06);
        toyFill(cr, c.pal.trim, c.pal.dark, u * 0.6);
        label(cr, "PLAY", c.w / 2.0, c.h * 0.78, c.h * 0.07, c.w * 0.2);
        caption(cr, "house ad", c.w * 0.9, c.h * 0.9, c.h * 0.025, c.w * 0.2, {0.85, 0.85, 0.9});
    } else if (shape == "sky") {
        verticalGradient(cr, 0, c.h, {0.05, 0.06, 0.16}, {0.25, 0.22, 0.38});
        Rng rng(r.seed());
        for (int i = 0; i < 9; ++i)
            cloud(cr, c.w * rng.uniform(), c.h * rng.range(0.1, 0.7), c.h * rng.range(0.08, 0.16),
                  0.35);
        // The centre lies below the bottom edge, so only the upper part of the glow shows, like
        // light behind a horizon.
        glow(cr, c.w * 0.5, c.h * 1.05, c.w * 0.6, c.pal.glow, 0.35);
        const std::string text = captionText(r, false);
        caption(cr, text, c.w / 2.0, c.h * 0.95, c.h * 0.04, c.w * 0.5);
    } else if (shape == "cloud") {
        // The same two colours as the sky shape, so an opaque cloud looks cut from that picture.
        if (c.opaque) verticalGradient(cr, 0, c.h, {0.05, 0.06, 0.16}, {0.25, 0.22, 0.38});
        // The puffs span 3.3 by 2.15 times the size; keep a margin so no
        // edge of the cloud is cut by the picture's border.
        const double size = std::min(c.w / 3.6, c.h / 2.4);
        // The puffs reach 1.1 sizes up and 1.05 down, so their middle is 0.025 above the point
        // passed in, and the added term cancels that. With c.w 360 and c.h 240 the size is 100:
        // the cloud covers 330 by 215 and leaves 15 at the sides and 12.5 above and below.
        cloud(cr, c.w * 0.5, c.h * 0.5 + 0.025 * size, size, 0.9);
    } else { // title
        if (c.opaque) backdrop(c, c.pal.main);
        const std::string text = r.text("text", "VANTOR");
        glow(cr, c.w / 2.0, c.h / 2.0, c.w * 0.45, c.pal.glow, 0.5);
        caption(cr, text, c.w / 2.0, c.h * 0.68, c.h * 0.55, c.w * 0.92, c.pal.trim, c.pal.dark);
    }
}

// Draws one guide page in layers: background, panel, title, picture, then the numbered marks with
// their list rows, and the page dots. The page parameter counts from 0, while the number shown in
// the title is one higher.
void drawGuide(const Canvas& c) {
    const Recipe& r = c.recipe;
    cairo_t* cr = c.cr;
    const double u = c.unit();
    const std::string hero = r.text("hero", "Orvane");
    const int page = r.integer("page", 0);
    const int steps = r.integer("steps", 3);

    verticalGradient(cr, 0, c.h, darker(c.pal.main, 0.55), darker(c.pal.main, 0.85));
    // The illustration panel on the left, the step list on the right.
    const Rect art{c.w * 0.04, c.h * 0.16, c.w * 0.58, c.h * 0.78};
    roundedRect(cr, art.x, art.y, art.w, art.h, u * 3);
    setColor(cr, lighter(c.pal.main, 0.15), 0.35);
    cairo_fill_preserve(cr);
    setColor(cr, c.pal.trim, 0.8);
    cairo_set_line_width(cr, u * 0.5);
    cairo_stroke(cr);

    // An explicit title is used as it stands. Otherwise hero "Orvane" on page 0 becomes "Orvane",
    // a dash and "page 1".
    const std::string title = r.has("title")
                                  ? r.text("title")
                                  : humanName(hero) + " \u2014 page " + std::to_string(page + 1);
    caption(cr, title, c.w / 2.0, c.h * 0.11, c.h * 0.075, c.w * 0.9);

    const std::string show = r.text("show", "belt");
    // The top and bottom edges of this rectangle are also the heights where the numbered circles
    // are centred further down, so the two belong together.
    const Rect inner{art.x + art.w * 0.08, art.y + art.h * 0.1, art.w * 0.84, art.h * 0.8};
    if (show == "weapon") {
        paintWeapon(cr, inner, c.pal, r.text("weapon", "sword"), "solid");
    } else if (show == "body") {
        paintFigure(cr, inner, c.pal, FigureStyle::Armor, defaultHelmet(r));
    } else {
        // The buckle follows the hero's exact name: battery for two of them, gear for one, and
        // round for the rest, unknown names included.
        const std::string buckle = hero == "Kordan" || hero == "Zavek" ? "battery"
                                   : hero == "Tessik"                  ? "gear"
                                                                       : "round";
        paintBelt(cr, inner, c.pal, buckle, "full");
    }

    // Numbered circles point at the parts to touch, in order.
    Rng rng(r.seed());
    for (int i = 0; i < steps; ++i) {
        // Spreads the targets evenly over the middle 70 percent: with 3 steps they fall at 0.27,
        // 0.5 and 0.73 of inner.w. With steps at 0 or less the loop body never runs, so there is
        // no division by zero.
        const double tx = inner.x + inner.w * (0.15 + 0.7 * (i + 0.5) / steps);
        // Each step takes two random numbers, first for ty and then for bx. Swapping these lines
        // or drawing another number in between moves the marks on pages already made from the same
        // seeds.
        const double ty = inner.cy() + inner.h * rng.range(-0.12, 0.12);
        const double bx = tx + inner.w * rng.range(-0.05, 0.05);
        // Numbers alternate between top and bottom, so neighbouring circles keep clear of each
        // other when there are many steps.
        const double by = i % 2 ? art.y + art.h * 0.9 : art.y + art.h * 0.1;
        // The pointer line goes first, so that the dot and the numbered circle cover its two ends.
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, tx, ty);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_set_line_width(cr, u * 0.45);
        cairo_stroke(cr);
        circle(cr, tx, ty, u * 1.2);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        circle(cr, bx, by, u * 4);
        toyFill(cr, c.pal.glow, c.pal.dark, u * 0.5);
        label(cr, std::to_string(i + 1), bx, by, u * 5, u * 6);

        // The matching line in the step list.
        const double ly = c.h * 0.26 + i * c.h * 0.12;
        // The row runs from 0.05 above ly to 0.04 below it, so its middle, where the number circle
        // sits, is ly - 0.005 of c.h. Rows are 0.12 apart, which leaves a gap of 0.03. Five rows
        // end at 0.78, above the page dots at 0.9.
        roundedRect(cr, c.w * 0.66, ly - c.h * 0.05, c.w * 0.3, c.h * 0.09, u * 1.5);
        setColor(cr, {0.094, 0.094, 0.094}, 0.85);
        cairo_fill(cr);
        circle(cr, c.w * 0.69, ly - c.h * 0.005, u * 3);
        toyFill(cr, c.pal.glow, c.pal.dark, u * 0.4);
        label(cr, std::to_string(i + 1), c.w * 0.69, ly - c.h * 0.005, u * 3.6, u * 5);
        // Saved and restored so that the font face and size set for this row do not leak into
        // later drawing.
        cairo_save(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, c.h * 0.04);
        setColor(cr, {0.92, 0.92, 0.95});
        cairo_move_to(cr, c.w * 0.72, ly + u * 1.2);
        const std::string step = "Step " + std::to_string(i + 1);
        cairo_show_text(cr, step.c_str());
        cairo_restore(cr);
    }
    // Page dots along the bottom of the step list.
    for (int i = 0; i < 4; ++i) {
        // There are four dots whatever the guide's length, centred under the list at 0.81 of c.w.
        // A page outside 0 to 3 lights none of them.
        circle(cr, c.w * (0.75 + i * 0.04), c.h * 0.9, u * (i == page ? 1.4 : 0.9));
        setColor(cr, i == page ? c.pal.glow : Rgb{0.6, 0.6, 0.65});
        cairo_fill(cr);
    }
}

// Draws one icon by shape, then puts the caption on top. A missing or unknown shape takes the last
// branch and floods the picture with one colour.
void drawIcon(const Canvas& c) {
    const Recipe& r = c.recipe;
    cairo_t* cr = c.cr;
    const std::string shape = r.text("shape", "solid");
    const double s = std::min(c.w, c.h), cx = c.w / 2.0, cy = c.h / 2.0;
    // Most shapes leave corners or gaps unpainted, so they get a black base when c.opaque is set.
    // Solid paints the full surface itself, and plate goes without this base.
    if (c.opaque && shape != "solid" && shape != "plate") {
        setColor(cr, {0, 0, 0});
        cairo_paint(cr);
    }
    if (shape == "close") {
        circle(cr, cx, cy, s * 0.44);
        toyFill(cr, r.color("color", {0.85, 0.15, 0.15}), {0.1, 0.05, 0.05}, s * 0.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The cross is stroked twice, dark at 0.15 s and then white at 0.09 s, which leaves a dark
        // edge 0.03 s wide around the white.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx - s * 0.17, cy - s * 0.17);
            cairo_line_to(cr, cx + s * 0.17, cy + s * 0.17);
            cairo_move_to(cr, cx + s * 0.17, cy - s * 0.17);
            cairo_line_to(cr, cx - s * 0.17, cy + s * 0.17);
            setColor(cr, pass ? Rgb{1, 1, 1} : Rgb{0.1, 0.05, 0.05});
            cairo_set_line_width(cr, s * (pass ? 0.09 : 0.15));
            cairo_stroke(cr);
        }
    } else if (shape == "round") {
        // A see-through touch button: it should read as a button over any art.
        const double a = r.real("alpha", 0.35);
        const Rgb col = r.color("color", {1, 1, 1});
        circle(cr, cx, cy, s * 0.46);
        cairo_pattern_t* g =
            cairo_pattern_create_radial(cx, cy - s * 0.15, s * 0.05, cx, cy, s * 0.46);
        // The alpha parameter is a middle value: the default 0.35 gives 0.49 at the light spot,
        // 0.21 at the edge and 0.84 on the rim. The strong rim keeps the button's shape visible
        // while its face stays see-through.
        cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, a * 1.4);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, a * 0.6);
        cairo_set_source(cr, g);
        // Keeps the circle as the current path, because the rim is stroked along it next.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, col, std::min(1.0, a * 2.4));
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
    } else if (shape == "plate") {
        // A text plate: a dark glass panel with a feathered edge and a thin light rim,
        // so a label stays legible over lightning and flashes.
        const double a = r.real("alpha", 0.72);
        const Rgb col = r.color("color", {0.035, 0.045, 0.085});
        const double rad = std::min(c.w, c.h) * 0.3, f = std::min(c.w, c.h) * 0.08;
        for (int i = 3; i >= 1; --i) {
            const double in = f * (i - 1) / 3.0;
            roundedRect(cr, in, in, c.w - 2 * in, c.h - 2 * in, rad);
            setColor(cr, col, a * (i == 1 ? 1.0 : 0.25));
            cairo_fill(cr);
        }
        roundedRect(cr, f * 0.9, f * 0.9, c.w - 1.8 * f, c.h - 1.8 * f, rad * 0.8);
        setColor(cr, {1, 1, 1}, 0.16);
        // The rim never gets thinner than 1.5, so it stays visible on small plates. With f at 8
        // the product would be just 0.96.
        cairo_set_line_width(cr, std::max(1.5, f * 0.12));
        cairo_stroke(cr);
    } else if (shape == "tap" || shape == "hold" || shape == "fill") {
        // Hint marks: a fingertip ring with a dot, the track of a hold, the hold's fill.
        const Rgb col = r.color("color", lighter(c.pal.glow, 0.6));
        // The disc has the same 0.4 s radius as the ring drawn for hold, so the two pictures line
        // up when laid over each other. Its opacity rises towards the edge.
        if (shape == "fill") {
            circle(cr, cx, cy, s * 0.4);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, s * 0.4);
            cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0.25);
            cairo_pattern_add_color_stop_rgba(g, 0.85, col.r, col.g, col.b, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0.85);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        } else {
            glow(cr, cx, cy, s * 0.5, col, 0.35);
            circle(cr, cx, cy, s * 0.4);
            setColor(cr, {0, 0, 0}, 0.35);
            // The dark stroke is wider than the coloured one that follows on the same path,
            // leaving a border of 0.0175 s on both sides, so the ring stands out on light art as
            // well.
            cairo_set_line_width(cr, s * 0.075);
            cairo_stroke_preserve(cr);
            setColor(cr, col, 0.95);
            cairo_set_line_width(cr, s * 0.04);
            cairo_stroke(cr);
            // Only tap gets the centre dot. For hold the ring alone is the finished picture.
            if (shape == "tap") {
                circle(cr, cx, cy, s * 0.13);
                setColor(cr, col, 0.95);
                cairo_fill_preserve(cr);
                setColor(cr, {0, 0, 0}, 0.35);
                cairo_set_line_width(cr, s * 0.02);
                cairo_stroke(cr);
            }
        }
    } else if (shape == "chevron") {
        // Two chevrons pointing right (or along `angle`): where a slide or swipe leads.
        cairo_save(cr);
        // With the origin in the middle the chevrons can be drawn pointing right and turned as a
        // whole. The angle is in degrees and turns clockwise on a surface whose y axis points
        // down, so 90 points down.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, r.real("angle", 0) * M_PI / 180);
        const Rgb col = r.color("color", lighter(c.pal.glow, 0.6));
        // Sized for a picture twice as wide as high: 200 by 100 gives k = 100, while 100 by 100
        // gives 50, so two chevrons fit side by side.
        const double k = std::min(c.w / 2.0, double(c.h));
        // The outer loop is the pass and not the chevron, so the dark edges of both lie beneath
        // the colour of both.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 2; ++i) {
                const double x = (i - 0.5) * k * 0.55;
                cairo_move_to(cr, x - k * 0.22, -k * 0.36);
                cairo_line_to(cr, x + k * 0.18, 0);
                cairo_line_to(cr, x - k * 0.22, k * 0.36);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            setColor(cr, pass ? col : Rgb{0, 0, 0}, pass ? 0.95 : 0.4);
            cairo_set_line_width(cr, k * (pass ? 0.11 : 0.19));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    } else if (shape == "panel") {
        // A glossy part of any proportions, lit from the top like the weapons: a
        // receiver, a cover, a magazine, a lever, a key (with its caption).
        const double line = std::max(1.5, s * 0.045);
        // The inset keeps an outline centred on this path from being cut by the border. The corner
        // radius comes from s, the smaller of c.w and c.h, so a 400 by 100 panel has corners of 25
        // by default.
        roundedRect(cr, line, line, c.w - 2 * line, c.h - 2 * line, s * r.real("round", 0.25));
        toyFill(cr, r.color("color", c.pal.main), c.pal.dark, line);
    } else if (shape == "play" || shape == "gear" || shape == "book") {
        paintSymbol(cr, shape, cx, cy, s, r.color("color", {0.97, 0.97, 1.0}));
    } else {
        setColor(cr, r.color("color", {1, 1, 1}), r.real("alpha", 1.0));
        cairo_paint(cr);
    }
    // A caption on an icon is its label ("BACK"), set in the middle.
    const std::string text = captionText(r, false);
    // Comes last so the text lies over whatever shape was drawn. Both measures depend on s, so a
    // long panel does not stretch its label.
    label(cr, text, cx, cy, s * 0.26, s * 0.8);
}

} // namespace assetgen
