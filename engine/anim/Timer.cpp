/*
 * Counts a wait time down frame by frame and emits "timeout" when it runs out. The kind table
 * exposes the fields and calls to by-name access, and onReady can start the countdown by itself.
 * start copies the wait time into the time left, which advance then lowers, so a new wait time
 * takes effect at the next start.
 */
#include "engine/anim/Timer.hpp"

namespace vantor {

const KindInfo& Timer::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Timer";
        k.base = &Node::kindInfo();
        k.spatial = false;
        // An entry with nullptr in the last place has no setter, so time_left and stopped can be
        // read but not written by name.
        k.properties = {
            prop<Timer>(
                "wait_time", ValueType::Real, [](const Timer& t) { return t.m_wait; },
                [](Timer& t, const Value& v) { t.m_wait = v.asReal(); }),
            prop<Timer>(
                "autostart", ValueType::Bool, [](const Timer& t) { return t.m_autostart; },
                [](Timer& t, const Value& v) { t.m_autostart = v.asBool(); }),
            prop<Timer>(
                "paused", ValueType::Bool, [](const Timer& t) { return t.m_paused; },
                [](Timer& t, const Value& v) { t.m_paused = v.asBool(); }),
            PropertyDef{
                "time_left", ValueType::Real,
                [](const Node& n) { return Value(static_cast<const Timer&>(n).timeLeft()); },
                nullptr},
            PropertyDef{
                "stopped", ValueType::Bool,
                [](const Node& n) { return Value(static_cast<const Timer&>(n).isStopped()); },
                nullptr},
        };
        k.methods = {
            {"start",
             {ValueType::Real},
             0,
             [](Node& n, std::span<const Value> a) {
                 auto& t = static_cast<Timer&>(n);
                 if (a.empty())
                     t.start();
                 else
                     t.start(a[0].asReal());
                 return Value{};
             }},
            {"stop",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<Timer&>(n).stop();
                 return Value{};
             }},
        };
        k.signals = {{"timeout", 0}};
        k.make = [] { return std::make_unique<Timer>(); };
        return k;
    }();
    return info;
}

void Timer::start() {
    m_left = m_wait;
    m_running = true;
}

// The given time replaces the stored wait time, so a later plain start() uses it too.
void Timer::start(double seconds) {
    m_wait = seconds;
    start();
}

void Timer::stop() {
    m_running = false;
    m_left = 0.0;
}

void Timer::onReady() {
    if (m_autostart) start();
}

// While paused the time left is kept. With 0.1 left and a dt of 0.25 the timer fires and the extra
// 0.15 is dropped.
void Timer::advance(double dt) {
    if (!m_running || m_paused) return;
    m_left -= dt;
    // Times are sums of frame steps; a hair of rounding must not cost a frame.
    if (m_left > 1e-9) return;
    m_left = 0.0;
    // The state is cleared before the signal goes out, since a handler may call start() and
    // clearing afterwards would undo that.
    m_running = false;
    emit("timeout");
}

} // namespace vantor
