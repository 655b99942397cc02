/*
 * Plays keyframed animations on the nodes around the player: property tracks set values, and call
 * tracks invoke methods as the playhead passes their keys. addAnimation stores the data with its
 * keys in time order, play picks one and applies its values at time 0, and advance then moves the
 * playhead by each step, using applyValues for values and fireCalls for calls. Invoked methods may
 * start, stop or free this player. play, stop and a finished run therefore raise m_generation, and
 * fireCalls compares it after every call to tell advance whether to carry on.
 */
#include "engine/anim/AnimationPlayer.hpp"

#include "engine/scene/SceneTree.hpp"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {
// Frame steps add up with rounding; a key this close to the playhead counts
// as reached.
constexpr double kEps = 1e-9;
} // namespace

// Built on the first call and shared afterwards. The four properties that report playback state
// have no setter; only autoplay can be written, and playback changes through the methods.
const KindInfo& AnimationPlayer::kindInfo() {
    static const KindInfo info = [] {
        using A = AnimationPlayer;
        KindInfo k;
        k.name = "AnimationPlayer";
        k.base = &Node::kindInfo();
        k.spatial = false;
        k.properties = {
            PropertyDef{
                "current_animation", ValueType::Text,
                [](const Node& n) { return Value(static_cast<const A&>(n).currentAnimation()); },
                nullptr},
            PropertyDef{
                "assigned_animation", ValueType::Text,
                [](const Node& n) { return Value(static_cast<const A&>(n).assignedAnimation()); },
                nullptr},
            PropertyDef{"playing", ValueType::Bool,
                        [](const Node& n) { return Value(static_cast<const A&>(n).isPlaying()); },
                        nullptr},
            PropertyDef{"position", ValueType::Real,
                        [](const Node& n) { return Value(static_cast<const A&>(n).position()); },
                        nullptr},
            prop<A>(
                "autoplay", ValueType::Text, [](const A& a) { return a.m_autoplay; },
                [](A& a, const Value& v) { a.m_autoplay = v.asText(); }),
        };
        k.methods = {
            {"play",
             {ValueType::Text},
             1,
             [](Node& n, std::span<const Value> a) {
                 static_cast<A&>(n).play(a[0].asText());
                 return Value{};
             }},
            {"stop",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<A&>(n).stop();
                 return Value{};
             }},
            {"seek",
             {ValueType::Real},
             1,
             [](Node& n, std::span<const Value> a) {
                 static_cast<A&>(n).seek(a[0].asReal());
                 return Value{};
             }},
            {"is_playing",
             {},
             0,
             [](Node& n, std::span<const Value>) { return Value(static_cast<A&>(n).isPlaying()); }},
        };
        // The count of 1 matches the single argument, the animation's name, that play and advance
        // pass to emit.
        k.signals = {{"animation_started", 1}, {"animation_finished", 1}};
        k.make = [] { return std::make_unique<A>(); };
        return k;
    }();
    return info;
}

// Sorting matters because applyValues looks at the first key and scans forward. It is stable, so
// of two value keys at the same time the one written later wins. An animation with a known name is
// replaced in place, which keeps names unique and leaves the index in m_current valid.
void AnimationPlayer::addAnimation(Animation a) {
    // Keys are mostly written in time order already.
    auto earlier = [](const auto& x, const auto& y) { return x.time < y.time; };
    for (auto& tr : a.tracks) {
        if (!std::is_sorted(tr.values.begin(), tr.values.end(), earlier))
            std::stable_sort(tr.values.begin(), tr.values.end(), earlier);
        if (!std::is_sorted(tr.calls.begin(), tr.calls.end(), earlier))
            std::stable_sort(tr.calls.begin(), tr.calls.end(), earlier);
    }
    for (auto& existing : m_animations)
        if (existing.name == a.name) {
            existing = std::move(a);
            return;
        }
    m_animations.push_back(std::move(a));
}

const Animation* AnimationPlayer::animation(std::string_view name) const {
    for (const auto& a : m_animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Asking for the animation already playing changes nothing, and an unknown name leaves the current
// one running. After stop or a finished run the same name starts again from 0. Only values are
// applied here: call keys at time 0 wait for the next advance, whose window includes its start.
void AnimationPlayer::play(std::string_view name) {
    if (m_playing && m_assigned == name) return;
    int index = -1;
    for (std::size_t i = 0; i < m_animations.size(); ++i)
        if (m_animations[i].name == name) index = static_cast<int>(i);
    if (index < 0) return;
    ++m_generation;
    m_current = index;
    m_assigned = std::string(name);
    m_position = 0.0;
    m_playing = true;
    applyValues(m_animations[index], 0.0);
    std::uint64_t gen = m_generation;
    NodeRef self = ref();
    if (tree() && tree()->observer()) tree()->observer()->animationStarted(*this, m_assigned);
    Value arg(m_assigned);
    emit("animation_started", std::span<const Value>(&arg, 1));
    (void)gen;
    (void)self;
}

// The position and the assigned name stay as they are. Raising the generation drops call keys
// still due in a fireCalls that is under way.
void AnimationPlayer::stop() {
    ++m_generation;
    m_playing = false;
}

// Works while stopped too. Call keys that are jumped over do not fire, and the generation stays
// the same.
void AnimationPlayer::seek(double time) {
    const Animation* a = current();
    if (!a) return;
    m_position = std::clamp(time, 0.0, a->length);
    applyValues(*a, m_position);
}

void AnimationPlayer::onReady() {
    if (!m_autoplay.empty()) play(m_autoplay);
}

// Looked up afresh for each use, so a track follows changes in the tree. Callers skip a track
// whose target is null.
Node* AnimationPlayer::trackTarget(const Animation::Track& tr) const {
    Node* base = parent();
    if (!base) return nullptr;
    return tr.path.empty() || tr.path == "." ? base : base->find(tr.path);
}

void AnimationPlayer::applyValues(const Animation& a, double t) {
    for (const auto& tr : a.tracks) {
        if (tr.type != Animation::Track::Type::Property || tr.values.empty()) continue;
        // Before its first key a track leaves the property alone; after its last key it holds that
        // key's value.
        if (t + kEps < tr.values.front().time) continue;
        Node* target = trackTarget(tr);
        if (!target) continue;
        // The last key at or before t, and the one after it.
        std::size_t i = 0;
        while (i + 1 < tr.values.size() && tr.values[i + 1].time <= t + kEps)
            ++i;
        Value v = tr.values[i].value;
        if (tr.linear && i + 1 < tr.values.size()) {
            const auto& k0 = tr.values[i];
            const auto& k1 = tr.values[i + 1];
            double span = k1.time - k0.time;
            // With keys at 1.0 and 3.0 and t at 1.5, w is 0.5 / 2.0 = 0.25. The clamp below is
            // needed because a key counts as reached up to kEps early, which makes w slightly
            // negative.
            double w = span > 0 ? (t - k0.time) / span : 1.0;
            v = Value::lerp(k0.value, k1.value, std::clamp(w, 0.0, 1.0));
        }
        if (tr.field)
            target->setField(tr.property, v);
        else
            target->setProperty(tr.property, v);
    }
}

// Gathers the due keys of all call tracks first, then invokes them in time order, ties in track
// order. Returns false when a call freed this player or changed its generation; the caller must
// then leave the playhead alone.
bool AnimationPlayer::fireCalls(const Animation& a, double from, double to, bool inclusive) {
    struct Due {
        double time;
        std::size_t track;
        std::size_t key;
    };
    std::vector<Due> due;
    for (std::size_t ti = 0; ti < a.tracks.size(); ++ti) {
        const auto& tr = a.tracks[ti];
        if (tr.type != Animation::Track::Type::Call) continue;
        for (std::size_t ki = 0; ki < tr.calls.size(); ++ki) {
            double t = tr.calls[ki].time;
            bool after = t + kEps >= from;
            // The window includes its start and leaves out its end, so a key at 0.5 is skipped by
            // a step ending at 0.5 and fires in the one starting there. Only the end of a run that
            // does not loop is inclusive, as no later step would catch that key.
            bool before = inclusive ? t <= to + kEps : t + kEps < to;
            if (after && before) due.push_back({t, ti, ki});
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& x, const Due& y) { return x.time < y.time; });
    const std::uint64_t gen = m_generation;
    NodeRef self = ref();
    for (const auto& d : due) {
        const auto& tr = a.tracks[d.track];
        if (Node* target = trackTarget(tr)) {
            const auto& key = tr.calls[d.key];
            target->invoke(key.method, key.args);
        }
        // The reference is tested first, because the other two checks read this node and it may be
        // gone.
        if (!self || isQueuedForFree() || m_generation != gen) return false;
    }
    return true;
}

void AnimationPlayer::advance(double dt) {
    if (!m_playing) return;
    const int index = m_current;
    const Animation& a = m_animations[index];
    const double from = m_position;
    double to = from + dt;

    // A looping animation of zero length falls through to the code below and finishes at once.
    if (a.loop && a.length > 0) {
        // A long frame (a hitch) may pass the end several times: every lap
        // fires its keys, and the playhead lands back inside the loop.
        if (to >= a.length - kEps) {
            // With length 0.5, a step from 0.4 by 0.8 gives 1.2: the first lap fires 0.4 to 0.5,
            // the second 0 to 0.5, and the remaining 0.2 is played after the loop. A call key
            // exactly at the length does not fire in a loop.
            double lapStart = from;
            // A loop far shorter than a frame would lap without end: after
            // a thousand laps in one frame the rest are skipped.
            int laps = 0;
            while (to >= a.length - kEps) {
                if (++laps > 1000) {
                    to = std::fmod(to, a.length);
                    if (to >= a.length - kEps) to = 0.0;
                    break;
                }
                applyValues(a, a.length);
                if (!fireCalls(a, lapStart, a.length, false)) return;
                to -= a.length;
                lapStart = 0.0;
                m_position = 0.0;
            }
            // A lap may be taken up to kEps early, which leaves a tiny negative remainder.
            to = std::max(to, 0.0);
            if (!fireCalls(a, 0.0, to, false)) return;
            m_position = to;
            applyValues(a, to);
            return;
        }
        // The playhead and values are set before the calls, so invoked methods see this moment's
        // state and a seek they make is kept.
        m_position = to;
        applyValues(a, to);
        fireCalls(a, from, to, false);
        return;
    }

    if (to >= a.length - kEps) {
        m_position = a.length;
        applyValues(a, a.length);
        if (!fireCalls(a, from, a.length, true)) return;
        // Cleared before anyone is told, so that a handler can play the same animation again; play
        // would ignore the request while m_playing was still set.
        m_playing = false;
        ++m_generation;
        // A copy, so the name outlasts an observer that replaces the animation.
        std::string name = a.name;
        if (tree() && tree()->observer()) tree()->observer()->animationFinished(*this, name);
        Value arg(name);
        emit("animation_finished", std::span<const Value>(&arg, 1));
        return;
    }
    m_position = to;
    applyValues(a, to);
    fireCalls(a, from, to, false);
}

} // namespace vantor
