#pragma once

#include "engine/anim/Tweener.hpp"
#include "script/Types.hpp"

#include <string_view>

namespace vantor {
class Node;
} // namespace vantor

// How the heroes' parts move under a finger and back into place: the drag
// lanes of magazines, pumps, launchers and gatling bodies, and the tweens
// that snap them home or throw them out.
namespace app::kit {

/// The share of the remaining way a dragged part covers in one frame:
/// 30 × frame time (half of it a frame at 60 frames a second), at most all
/// of it, so a slow frame lands on the target instead of overshooting.
double follow_weight(double dt);

/// `value` moved toward `target` by one frame's share.
double approach(double value, double target, double dt);
Vec2 approach(Vec2 value, Vec2 target, double dt);

/// One axis along which a part is dragged: at offset 0 it sits at
/// `origin`, it moves `gain` units per unit the finger moved, and it is
/// kept between `lo` and `hi`.
///
///   Drag_Lane pump{-1350, 1.5, -1350, -750};
///   x = pump.follow(x, offset.x, dt);
struct Drag_Lane {
    double origin = 0;
    double gain = 1;
    double lo = 0;
    double hi = 0;

    /// Where the finger wants the part for this drag offset, unclamped.
    double target(double offset) const { return origin + gain * offset; }
    double clamp(double v) const;
    /// One frame of a smoothed drag: toward the target, then kept in the lane.
    double follow(double value, double offset, double dt) const;
    /// A drag without smoothing: exactly where the finger wants it, kept in the lane.
    double place(double offset) const { return clamp(target(offset)); }
};

/// The drag offset of a finger pressed at `pressed` and now at `now`.
inline Vec2 drag_offset(Vec2 pressed, Vec2 now) {
    return now - pressed;
}

/// Interpolates `property` of `target` from its value now to `to` and starts
/// the tweener. Nothing happens without a tweener or a target.
void tween_to(::vantor::Tweener* tweener, ::vantor::Node* target, std::string_view property,
              const Value& to, double seconds,
              ::vantor::TweenCurve curve = ::vantor::TweenCurve::LINEAR,
              ::vantor::TweenEase ease = ::vantor::TweenEase::IN, double delay = 0);

} // namespace app::kit
