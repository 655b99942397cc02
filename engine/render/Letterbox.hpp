#pragma once

#include "engine/core/Vec2.hpp"

namespace vantor {

/// Pixels [x0, x1) × [y0, y1) of a frame.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

/// Where the 1920×1080 design screen sits in a frame of any size: as large
/// as fits, centred, its 16:9 kept, with black bars on the two other sides.
struct Letterbox {
    int width = 0; ///< the frame, in pixels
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
    /// A frame pixel position in design units (outside the screen too).
    Vec2 toDesign(double px, double py) const;
};

} // namespace vantor
