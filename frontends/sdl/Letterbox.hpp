#pragma once

#include "engine/core/Vec2.hpp"
#include "frontends/sdl/Rasterizer.hpp"

namespace vantor::sdl {

/// Where the 1920×1080 design screen sits in a window of any size: as large
/// as fits, centred, its 16:9 kept, with black bars on the two other sides.
struct Letterbox {
    int width = 0; ///< the window, in pixels
    int height = 0;
    double scale = 1.0; ///< pixels per design unit
    double offsetX = 0; ///< pixel position of the design screen's corner
    double offsetY = 0;

    static Letterbox fit(int width, int height);
    /// The pixels the design screen covers.
    PixelRect content() const;
    /// Design units to pixels.
    Transform2D transform() const;
    Vec2 toPixels(Vec2 design) const {
        return {offsetX + design.x * scale, offsetY + design.y * scale};
    }
    /// A window pixel position in design units (outside the screen too).
    Vec2 toDesign(double px, double py) const;
};

} // namespace vantor::sdl
