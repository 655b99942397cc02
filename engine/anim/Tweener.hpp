#pragma once

#include "engine/core/Enum.hpp"
#include "engine/scene/Node.hpp"

#include <string>
#include <vector>

namespace vantor {

VANTOR_ENUM(TweenCurve, LINEAR, QUAD, CUBIC, QUART, QUINT, SINE)
VANTOR_ENUM(TweenEase, IN, OUT, IN_OUT)

/// Eased progress for t in [0, 1].
double tweenEase(TweenCurve curve, TweenEase ease, double t);

/// Holds interpolations of element properties and runs them after
/// `start()`. `stop()` freezes them where they are (a later `start()` goes
/// on from there); an interpolation of the same element and property
/// replaces the one this tweener holds. Emits `tween_all_completed`.
class Tweener : public Node {
    VANTOR_KIND()
  public:
    struct Interpolation {
        NodeRef target;
        std::string property;
        Value from; // null: the property's value when the interpolation begins
        Value to;
        double duration = 0;
        TweenCurve curve = TweenCurve::LINEAR;
        TweenEase ease = TweenEase::IN;
        double delay = 0;
        double elapsed = 0;
        bool begun = false;
    };

    void interpolate(Node* target, std::string property, Value from, Value to, double duration,
                     TweenCurve curve = TweenCurve::LINEAR, TweenEase ease = TweenEase::IN,
                     double delay = 0);
    void start();
    void stop();
    /// Drops every interpolation.
    void removeAll();
    bool isActive() const { return m_running && !m_items.empty(); }
    std::size_t pending() const { return m_items.size(); }

    void advance(double dt) override;
    int advanceGroup() const override { return 3; }

  private:
    std::vector<Interpolation> m_items;
    bool m_running = false;
};

} // namespace vantor
