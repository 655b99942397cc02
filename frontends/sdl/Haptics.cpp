#include "frontends/sdl/Haptics.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantor::sdl {

void Shake::start(int milliseconds, double now) {
    // A longer vibration never gets cut short by a shorter one after it.
    const double ms = std::clamp(milliseconds, 0, 5000);
    const double end = now + ms / 1000.0;
    if (active(now) && m_end >= end) return;
    m_start = now;
    m_end = end;
}

Vec2 Shake::offset(double now) const {
    if (!active(now)) return {};
    const double length = m_end - m_start;
    const double t = now - m_start;
    const double strength = kAmplitude * (1.0 - t / length);
    // Two unrelated fast wobbles, so it jitters rather than circles.
    const double tau = 2 * std::numbers::pi;
    return {strength * std::sin(tau * 27.0 * t), strength * std::sin(tau * 19.0 * t + 1.3)};
}

DesktopVibrator::DesktopVibrator(std::function<double()> clock) : m_clock(std::move(clock)) {}

void DesktopVibrator::vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    m_shake.start(milliseconds, m_clock());
    const auto ms = static_cast<Uint32>(std::min(milliseconds, 5000));
    for (SDL_GameController* c : m_controllers)
        if (c && SDL_GameControllerRumble(c, 0x7000, 0xC000, ms) == 0) ++m_rumbles;
}

} // namespace vantor::sdl
