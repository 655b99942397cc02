#pragma once

#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <string>
#include <vector>

namespace app::kit {

/// A gentle mark of what can be done next on a hero screen: a pulsing tap
/// ring on the belt, a ring that fills while a press is held, a chevron
/// where a slide leads. Attached to a Picture in the screen's data, so it
/// never takes a touch from the screen's buttons:
///
///   {"name": "Hint_Tap", "kind": "Picture", "picture": "Texture/Ui/Hint_Tap.png",
///    "script": "Hint", "fields": {"when": "!ready_sabuk !henshin"}}
///
/// `when` names fields of the screen's controller (the nearest element
/// above with a script that has them), all of which must be true (`!` for
/// false); with `idle` (the default) the controller's `AnimationPlayer`
/// must be at rest too. While that holds, the mark fades in and pulses
/// every `pulse` seconds (0: steady); when it stops holding, the mark fades
/// out, and with `once` (the default) it has been used and stays away for
/// the life of the screen. Where the moment passing is not the action being
/// done, `done` (the same form as `when`) says when it has been: a swipe's
/// chevron is used when the bonus view has been visited, not when the user
/// charges the finisher instead.
///
/// With `timer` (a Timer's path from the controller) the mark shows only
/// while that timer runs, past its first fifth (so a quick tap shows
/// nothing), and its child `Fill` grows from nothing to its own scale as
/// the timer runs out: a hold's progress. Such a mark comes back at every
/// hold.
class Hint : public ::vantor::Script {
  public:
    std::string when;
    std::string done;
    std::string timer;
    bool idle = true;
    bool once = true;
    double pulse = 1.2;

    void ready() override;
    void process(double delta) override;
    /// Whether the mark is wanted now (before fading).
    bool wanted() const;
    /// How far in it has faded, 0 to 1.
    double shown() const { return m_level; }

  private:
    struct Term {
        std::string field;
        bool want = true;
    };
    ::vantor::Node* controller() const;
    bool holds(const std::vector<Term>& terms) const;
    double timerProgress() const; // -1 when not running

    std::vector<Term> m_terms, m_done;
    double m_opacity = 1.0;
    Vec2 m_scale{1, 1};
    Vec2 m_fillScale{1, 1};
    double m_level = 0;
    double m_clock = 0;
    bool m_seen = false;
    bool m_used = false;
};

} // namespace app::kit
