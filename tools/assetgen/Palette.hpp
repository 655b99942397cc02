#pragma once

#include "Recipe.hpp"

namespace assetgen {

/// The colours of one hero in one form: the suit, its trim and the glowing parts
/// (eyes, lamps, blade edges).
struct Palette {
    Rgb main;
    Rgb trim;
    Rgb glow;
    Rgb dark; ///< outlines and shadows
};

/// The palette for the recipe's hero and form, with `color`, `color2` and `accent`
/// overriding main, trim and glow.
Palette paletteFor(const Recipe& r);

/// One of eight everyday outfits (shirt, trousers) for the untransformed bodies.
Palette outfitPalette(int n);

Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t); ///< towards white
Rgb darker(Rgb c, double t);  ///< towards black

} // namespace assetgen
