/*
 * Fits the design screen into a frame once, in fit, and derives the clip rectangle, the drawing
 * transform and the way back to design units from the scale and offsets stored there.
 */
#include "engine/render/Letterbox.hpp"

#include "engine/scene/SceneTree.hpp"

#include <algorithm>
#include <cmath>

namespace vantor {

Letterbox Letterbox::fit(int width, int height) {
    Letterbox lb;
    lb.width = std::max(width, 0);
    lb.height = std::max(height, 0);
    const Vec2 design = SceneTree::kDesignSize;
    // The tighter axis wins: a 1920×1200 frame gives min(1, 1.11) = 1, leaving bars 60 pixels high
    // above and below.
    lb.scale = std::min(lb.width / design.x, lb.height / design.y);
    if (!(lb.scale > 0)) lb.scale = 0;
    lb.offsetX = (lb.width - design.x * lb.scale) / 2;
    lb.offsetY = (lb.height - design.y * lb.scale) / 2;
    return lb;
}

PixelRect Letterbox::content() const {
    const Vec2 design = SceneTree::kDesignSize;
    PixelRect r;
    r.x0 = static_cast<int>(std::lround(offsetX));
    r.y0 = static_cast<int>(std::lround(offsetY));
    r.x1 = static_cast<int>(std::lround(offsetX + design.x * scale));
    r.y1 = static_cast<int>(std::lround(offsetY + design.y * scale));
    return r;
}

Transform2D Letterbox::transform() const {
    Transform2D t;
    t.a = scale;
    t.d = scale;
    t.tx = offsetX;
    t.ty = offsetY;
    return t;
}

Vec2 Letterbox::toDesign(double px, double py) const {
    // An empty frame has scale 0; answering with the screen's middle avoids dividing by it.
    if (!(scale > 0)) return SceneTree::kDesignSize / 2.0;
    return {(px - offsetX) / scale, (py - offsetY) / scale};
}

} // namespace vantor
