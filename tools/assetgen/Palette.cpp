/*
 * Resolves a recipe to four drawing colours. A table of hero and form schemes gives main, trim and
 * glow, the recipe's own colours replace them, and the dark outline colour is mixed last from the
 * resulting main. The table is searched from the top and the first match wins, so its order
 * carries meaning. Outfit palettes skip the recipe and pick from a separate table by number.
 */
#include "Palette.hpp"

#include <array>

namespace assetgen {

namespace {

Rgb hex(unsigned v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

struct Entry {
    const char* hero;
    const char* form; // "" matches any form of that hero
    unsigned main, trim, glow;
};

// One scheme per hero and per form, so Flame, Storm and Burn tell apart at a glance.
constexpr std::array kEntries = {
    Entry{"Orvane", "Flame", 0xd32f2f, 0xffc107, 0xff6f3c},
    Entry{"Orvane", "Storm", 0x1e63d6, 0xc9d6e3, 0x4fc3ff},
    Entry{"Orvane", "Ground", 0xd4a017, 0x2b2b2b, 0xff3030},
    Entry{"Orvane", "Trinity", 0x8e44ad, 0xd4a017, 0xff5ca8},
    Entry{"Orvane", "Burn", 0xff7a00, 0x5a1a00, 0xffd54f},
    Entry{"Orvane", "Shine", 0xfff1c1, 0xe0b040, 0xffe680},
    Entry{"Orvane", "", 0xd4a017, 0x2b2b2b, 0xff3030},
    Entry{"Another_Orvane", "", 0x1f4d2b, 0xc0202a, 0xff4040},
    Entry{"Tessik", "Exceed", 0x2e8b3a, 0xc62828, 0xff5252},
    Entry{"Tessik", "", 0x3fae49, 0xc0c8cc, 0xfff176},
    Entry{"Kordan", "", 0x4a5560, 0xd02020, 0xff3b3b},
    Entry{"Taviro", "", 0x1f2f6b, 0xc9ced6, 0x5fd3ff},
    Entry{"Lunmar", "", 0x7b3fc4, 0xd8d8e8, 0xe1a8ff},
    Entry{"Zavek", "", 0x1b1b1f, 0x19c3b0, 0x4dfff0},
    Entry{"Vantor", "", 0x283593, 0xffb300, 0x64d8ff},
};

} // namespace

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

Palette paletteFor(const Recipe& r) {
    // A form alone names its hero: Flame is always Orvane's, Exceed always Tessik's.
    const std::string form = r.text("form");
    std::string hero = r.text("hero");
    if (hero.empty()) {
        hero = form == "Normal" || form == "Exceed" ? "Tessik"
               : form == "Robot"                    ? "Zavek"
               : form.empty()                       ? "Vantor"
                                                    : "Orvane";
    }
    // A hero without a row keeps this default, the last row, so appending a row to the table
    // changes the fallback.
    const Entry* found = &kEntries.back();
    for (const auto& e : kEntries) {
        // A row with an empty form must follow its hero's other rows. Placed first, it would match
        // "Flame" as well and hide them.
        if (hero == e.hero && (form == e.form || *e.form == '\0')) {
            found = &e;
            break;
        }
    }
    Palette p{hex(found->main), hex(found->trim), hex(found->glow), {}};
    p.main = r.color("color", p.main);
    p.trim = r.color("color2", p.trim);
    p.glow = r.color("accent", p.glow);
    // Mixed after the overrides, so outlines follow a custom `color`. A main red of 1.0 becomes
    // 0.356 in the mix and about 0.23 after darkening.
    p.dark = darker(mix(p.main, {0.08, 0.08, 0.14}, 0.7), 0.35);
    return p;
}

Palette outfitPalette(int n) {
    // Shirt, trousers, a bright detail: everyday clothes in clearly different colours.
    static constexpr std::array<std::array<unsigned, 3>, 8> kOutfits = {{
        {0xe53935, 0x263238, 0xffffff},
        {0x1e88e5, 0x3e2723, 0xffeb3b},
        {0x43a047, 0x212121, 0xffffff},
        {0xfdd835, 0x1a237e, 0xe53935},
        {0x8e24aa, 0x37474f, 0xffffff},
        {0xfb8c00, 0x263238, 0x81d4fa},
        {0xeceff1, 0x1565c0, 0xe53935},
        {0x212121, 0x455a64, 0x00e5ff},
    }};
    // Outfits count from 1: n = 1 gives row 0, 8 gives row 7 and 9 wraps to row 0. The + 8 keeps n
    // = 0 from giving -1; it lands on row 7.
    const auto& o = kOutfits[static_cast<size_t>((n - 1 + 8) % 8)];
    Palette p{hex(o[0]), hex(o[1]), hex(o[2]), {}};
    p.dark = {0.09, 0.09, 0.13};
    return p;
}

} // namespace assetgen
