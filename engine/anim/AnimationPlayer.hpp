#pragma once

#include "engine/anim/Animation.hpp"
#include "engine/scene/Node.hpp"

#include <memory>

namespace vantor {

/// Plays named animations.
///  * `play(name)` starts it from 0 and reports `animation_started`; the
///    same animation already playing just goes on; another one playing is
///    replaced and reports no end.
///  * Reaching the end stops the player (`isPlaying()` is false inside the
///    handler, which may play another) and reports `animation_finished` once.
///  * Call keys fire in time order as the playhead passes them, keys at the
///    very end included, before the finished report. Looping animations
///    never finish. `stop()` reports nothing; `seek(t)` moves the playhead
///    and applies the properties there without firing calls.
class AnimationPlayer : public Node {
    VANTOR_KIND()
  public:
    void addAnimation(Animation a);
    const Animation* animation(std::string_view name) const;
    const std::vector<Animation>& animations() const { return m_animations; }
    bool hasAnimation(std::string_view name) const { return animation(name) != nullptr; }

    void play(std::string_view name);
    void stop();
    void seek(double time);
    bool isPlaying() const { return m_playing; }
    /// The playing animation's name, "" when none plays.
    std::string currentAnimation() const { return m_playing ? m_assigned : std::string(); }
    /// The animation last told to play, finished or not.
    const std::string& assignedAnimation() const { return m_assigned; }
    double position() const { return m_position; }

    void onReady() override;
    void advance(double dt) override;
    int advanceGroup() const override { return 2; }

  private:
    void applyValues(const Animation& a, double t);
    /// Fires the call keys in [from, to) (or [from, to] when `inclusive`).
    /// Returns false when a handler replaced or stopped the animation.
    bool fireCalls(const Animation& a, double from, double to, bool inclusive);
    Node* trackTarget(const Animation::Track& tr) const;

    std::vector<Animation> m_animations;
    int m_current = -1;
    const Animation* current() const { return m_current >= 0 ? &m_animations[m_current] : nullptr; }
    std::string m_assigned;
    std::string m_autoplay;
    double m_position = 0.0;
    bool m_playing = false;
    std::uint64_t m_generation = 0;
};

} // namespace vantor
