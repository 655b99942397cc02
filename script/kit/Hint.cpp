/*
 * Fades a mark in and out according to the fields of a controller node above it. ready() splits
 * `when` and `done` into terms and stores the node's own opacity and scale, which process()
 * multiplies each frame instead of changing them cumulatively. wanted() gives the yes or no for
 * the moment, and m_level trails it as the visible fade. The controller is looked up afresh at
 * each query.
 */
#include "script/kit/Hint.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/scene/Node.hpp"
#include "script/Register.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace app::kit {

namespace {
constexpr double kFadeSeconds = 0.3;
constexpr double kTimerFrom = 0.2; // of the hold, before the ring shows
constexpr double kPulseScale = 0.08;

// Lets fields of different kinds serve as conditions: zero, empty text and null count as false,
// and any other kind of value counts as true.
bool truthy(const ::vantor::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asReal() != 0;
    if (v.isText()) return !v.asText().empty();
    return !v.isNull();
}
} // namespace

void Hint::ready() {
    const auto parse = [](const std::string& text, std::vector<Term>& out) {
        std::istringstream words(text);
        for (std::string w; words >> w;) {
            const bool negated = w.front() == '!';
            out.push_back({negated ? w.substr(1) : w, !negated});
        }
    };
    parse(when, m_terms);
    parse(done, m_done);
    m_opacity = node().opacity();
    m_scale = node().scale();
    if (::vantor::Node* fill = node().find("Fill")) m_fillScale = fill->scale();
    // A mark wanted from the start appears at full level with no fade, and counts as already seen.
    m_level = wanted() ? 1.0 : 0.0;
    m_seen = m_level > 0;
    process(0);
}

::vantor::Node* Hint::controller() const {
    for (::vantor::Node* n = node().parent(); n; n = n->parent()) {
        if (!n->script()) continue;
        // An ancestor must have the fields of both lists, so a nearer script that lacks one of
        // them is passed over.
        const auto has = [&](const Term& t) { return n->field(t.field).has_value(); };
        if (std::all_of(m_terms.begin(), m_terms.end(), has) &&
            std::all_of(m_done.begin(), m_done.end(), has))
            return n;
    }
    return nullptr;
}

double Hint::timerProgress() const {
    ::vantor::Node* root = controller();
    const auto* t = root ? dynamic_cast<const ::vantor::Timer*>(root->find(timer)) : nullptr;
    // -1 lies below kTimerFrom, so a stopped timer also keeps the mark hidden. The wait time check
    // prevents a division by zero.
    if (!t || t->isStopped() || t->waitTime() <= 0) return -1;
    return std::clamp(1.0 - t->timeLeft() / t->waitTime(), 0.0, 1.0);
}

bool Hint::holds(const std::vector<Term>& terms) const {
    ::vantor::Node* root = controller();
    if (!root) return false;
    // An empty list passes the loop and holds, which is why process() tests m_done for emptiness
    // before asking.
    for (const auto& t : terms) {
        auto v = root->field(t.field);
        if (!v || truthy(*v) != t.want) return false;
    }
    return true;
}

bool Hint::wanted() const {
    ::vantor::Node* root = controller();
    if (!root || !holds(m_terms)) return false;
    if (idle) {
        if (auto* player = dynamic_cast<::vantor::AnimationPlayer*>(root->find("AnimationPlayer"));
            player && player->isPlaying())
            return false;
    }
    // With a wait time of 2 seconds and 1.5 left, progress is 0.25 and the mark shows; with 1.8
    // left it is 0.1 and it does not.
    if (!timer.empty()) return timerProgress() >= kTimerFrom;
    return !m_used;
}

void Hint::process(double delta) {
    m_clock += delta;
    const bool want = wanted();
    if (want) m_seen = true;
    // A plain hint that has been shown and is no longer wanted has done its work, unless
    // `done` says when that is.
    if (once && timer.empty()) {
        if (!m_done.empty() ? holds(m_done) : !want && m_seen) m_used = true;
    }
    // A frame of 0.03 seconds moves the level by 0.1. A change of mind during a fade turns back
    // from the current level, without a jump.
    const double step = delta / kFadeSeconds;
    m_level = std::clamp(m_level + (want ? step : -step), 0.0, 1.0);

    double beat = 0;
    // With pulse 1.2 the beat is 0 at the start and 1 after 0.6 seconds, where opacity is down to
    // 65% and scale up to 108%.
    if (pulse > 0) beat = 0.5 - 0.5 * std::cos(2 * M_PI * m_clock / pulse);
    node().setOpacity(m_opacity * m_level * (1.0 - 0.35 * beat));
    const double grow = 1.0 + kPulseScale * beat;
    node().setScale({m_scale.x * grow, m_scale.y * grow});
    if (!timer.empty()) {
        if (::vantor::Node* fill = node().find("Fill")) {
            // The -1 of a stopped timer becomes 0 here, so the fill shrinks to nothing rather than
            // taking a negative scale.
            const double p = std::max(0.0, timerProgress());
            fill->setScale({m_fillScale.x * p, m_fillScale.y * p});
        }
    }
}

} // namespace app::kit

VANTOR_REGISTER_SCRIPT(Hint) {
    using Self = app::kit::Hint;
    ::vantor::ScriptBinder<Self>(reg, "Hint")
        .field(VANTOR_BIND(when))
        .field(VANTOR_BIND(done))
        .field(VANTOR_BIND(timer))
        .field(VANTOR_BIND(idle))
        .field(VANTOR_BIND(once))
        .field(VANTOR_BIND(pulse));
}
