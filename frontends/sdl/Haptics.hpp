#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/services/Services.hpp"

#include <functional>
#include <vector>

typedef struct _SDL_GameController SDL_GameController;

namespace vantor::sdl {

/// A short shake of the whole picture: it starts strong and dies away over
/// the vibration's length. Times are seconds of any steady clock.
class Shake {
  public:
    /// Design units at the start of a shake.
    static constexpr double kAmplitude = 14.0;

    void start(int milliseconds, double now);
    /// How far the picture is moved now, in design units ({0, 0} when still).
    Vec2 offset(double now) const;
    bool active(double now) const { return now >= m_start && now < m_end; }

  private:
    double m_start = 0;
    double m_end = 0;
};

/// The desktop's vibrator: the screen shakes, and every connected game
/// controller rumbles for the same time.
class DesktopVibrator : public Vibrator {
  public:
    explicit DesktopVibrator(std::function<double()> clock);
    void vibrate(int milliseconds) override;

    const Shake& shake() const { return m_shake; }
    double now() const { return m_clock(); }
    /// Controllers to rumble; the app keeps this list as they come and go.
    std::vector<SDL_GameController*>& controllers() { return m_controllers; }
    int rumbles() const { return m_rumbles; }

  private:
    std::function<double()> m_clock;
    Shake m_shake;
    std::vector<SDL_GameController*> m_controllers;
    int m_rumbles = 0;
};

} // namespace vantor::sdl
