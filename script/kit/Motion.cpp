/*
 * Moves parts either by a share of the remaining way each frame or by a tween. follow_weight()
 * sets that share for both forms of approach(), and Drag_Lane adds the limits.
 */
#include "script/kit/Motion.hpp"

#include "engine/scene/Node.hpp"

#include <algorithm>

namespace app::kit {

double follow_weight(double dt) {
    // Written as a negation so that NaN also gives 0.
    if (!(dt > 0)) return 0;
    // A frame of 0.02 seconds gives 0.6; one of 0.05 would give 1.5 and is cut to 1.
    return std::min(1.0, 30.0 * dt);
}

double approach(double value, double target, double dt) {
    return value + (target - value) * follow_weight(dt);
}

Vec2 approach(Vec2 value, Vec2 target, double dt) {
    return value.lerp(target, follow_weight(dt));
}

double Drag_Lane::clamp(double v) const {
    // std::clamp needs its bounds in order, so a lane may list its ends either way round.
    return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

double Drag_Lane::follow(double value, double offset, double dt) const {
    return clamp(approach(value, target(offset), dt));
}

void tween_to(::vantor::Tweener* tweener, ::vantor::Node* target, std::string_view property,
              const Value& to, double seconds, ::vantor::TweenCurve curve, ::vantor::TweenEase ease,
              double delay) {
    if (!tweener || !target) return;
    // The property's value now: a tween runs from wherever the part is.
    Value from = target->getProperty(property).value_or(Value{});
    tweener->interpolate(target, std::string(property), from, to, seconds, curve, ease, delay);
    tweener->start();
}

} // namespace app::kit
