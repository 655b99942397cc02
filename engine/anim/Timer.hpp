#pragma once

#include "engine/scene/Node.hpp"

namespace vantor {

/// A one-shot timer: `start()` uses its wait time, `start(d)` sets it first;
/// starting a running timer restarts it. Emits `timeout` once and stops.
class Timer : public Node {
    VANTOR_KIND()
  public:
    void start();
    void start(double seconds);
    void stop();
    bool isStopped() const { return !m_running; }
    /// Seconds until the time-out; 0 while stopped.
    double timeLeft() const { return m_running ? m_left : 0.0; }
    double waitTime() const { return m_wait; }
    void setWaitTime(double s) { m_wait = s; }
    bool paused() const { return m_paused; }
    void setPaused(bool p) { m_paused = p; }
    void onReady() override;
    void advance(double dt) override;
    int advanceGroup() const override { return 1; }

  private:
    double m_wait = 1.0;
    double m_left = 0.0;
    bool m_running = false;
    bool m_paused = false;
    bool m_autostart = false;
};

} // namespace vantor
