/*
 * Moves node properties from one value to another over time along an easing curve. interpolate
 * queues items, start lets them run, and advance ages each item, writes the blended value to its
 * target and drops finished ones. When the last item goes, the tweener stops itself and emits
 * "tween_all_completed".
 */
#include "engine/anim/Tweener.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantor {

double tweenEase(TweenCurve curve, TweenEase ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto in = [curve](double x) {
        switch (curve) {
        case TweenCurve::LINEAR:
            return x;
        case TweenCurve::QUAD:
            return x * x;
        case TweenCurve::CUBIC:
            return x * x * x;
        case TweenCurve::QUART:
            return x * x * x * x;
        case TweenCurve::QUINT:
            return x * x * x * x * x;
        case TweenCurve::SINE:
            return 1.0 - std::cos(x * std::numbers::pi / 2);
        }
        return x;
    };
    // The curve gives the ease-in shape; OUT mirrors it, and IN_OUT joins two half-size copies at
    // 0.5. For QUAD at t = 0.25, IN gives 0.0625, OUT gives 1 - 0.5625 = 0.4375 and IN_OUT gives
    // 0.25 / 2 = 0.125.
    switch (ease) {
    case TweenEase::IN:
        return in(t);
    case TweenEase::OUT:
        return 1.0 - in(1.0 - t);
    case TweenEase::IN_OUT:
        return t < 0.5 ? in(2 * t) / 2 : 1.0 - in(2 - 2 * t) / 2;
    }
    return t;
}

const KindInfo& Tweener::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Tweener";
        k.base = &Node::kindInfo();
        k.spatial = false;
        k.properties = {
            PropertyDef{
                "active", ValueType::Bool,
                [](const Node& n) { return Value(static_cast<const Tweener&>(n).isActive()); },
                nullptr},
        };
        k.methods = {
            {"start",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<Tweener&>(n).start();
                 return Value{};
             }},
            {"stop",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<Tweener&>(n).stop();
                 return Value{};
             }},
        };
        k.signals = {{"tween_all_completed", 0}};
        k.make = [] { return std::make_unique<Tweener>(); };
        return k;
    }();
    return info;
}

void Tweener::interpolate(Node* target, std::string property, Value from, Value to, double duration,
                          TweenCurve curve, TweenEase ease, double delay) {
    if (!target) return;
    Interpolation it;
    it.target = target->ref();
    it.property = std::move(property);
    it.from = std::move(from);
    it.to = std::move(to);
    it.duration = std::max(0.0, duration);
    it.curve = curve;
    it.ease = ease;
    it.delay = std::max(0.0, delay);
    // A replaced item loses its progress too: the new one starts with elapsed at 0 and waits out
    // its own delay.
    for (auto& e : m_items)
        if (e.target == it.target && e.property == it.property) {
            e = std::move(it);
            return;
        }
    m_items.push_back(std::move(it));
}

void Tweener::start() {
    m_running = true;
}
void Tweener::stop() {
    m_running = false;
}
void Tweener::removeAll() {
    m_items.clear();
}

void Tweener::advance(double dt) {
    // With an empty list m_running stays as it is, so after start() an item queued later begins on
    // the next advance without another start().
    if (!m_running || m_items.empty()) return;
    NodeRef self = ref();
    for (auto& it : m_items) {
        it.elapsed += dt;
        Node* target = it.target.get();
        if (!target || it.elapsed + 1e-9 < it.delay) continue;
        // A null start value is read here, once the delay is over, so changes made to the property
        // during the delay count.
        if (!it.begun) {
            it.begun = true;
            if (it.from.isNull())
                if (auto cur = target->getProperty(it.property)) it.from = *cur;
        }
        // A delay of 0.5, a duration of 2 and an elapsed time of 1.5 give t = 0.5. A zero duration
        // jumps straight to the end and avoids dividing by zero.
        double t = it.duration > 0 ? (it.elapsed - it.delay) / it.duration : 1.0;
        if (t >= 1.0 - 1e-9) t = 1.0;
        target->setProperty(it.property,
                            Value::lerp(it.from, it.to, tweenEase(it.curve, it.ease, t)));
    }
    // Items whose target is gone are dropped as well, otherwise they would hold back the
    // completion signal.
    std::erase_if(m_items, [](const Interpolation& it) {
        return !it.target || (it.begun && it.elapsed - it.delay >= it.duration - 1e-9);
    });
    if (m_items.empty()) {
        // Cleared before emitting, so a handler can queue new items and call start() without
        // having that undone.
        m_running = false;
        emit("tween_all_completed");
    }
}

} // namespace vantor
