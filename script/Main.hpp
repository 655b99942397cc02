#pragma once

#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <string>

namespace app {

/// The shell: the root of the app for the whole run. Runs every change of
/// screen behind the transition, the music fader, back navigation and the
/// advertising steps.
///
/// A change of screen: the requester sets `next_scene` (through
/// set_next_scene) and the selection fields, then plays "In" on
/// `Transisi/Transisi`; the shell prepares the cover when "In" starts and
/// swaps what lies beneath when it finishes.
class Main : public ::vantor::Script {
  public:
    // Fields. Write the two screen codes through set_current_scene and
    // set_next_scene (or their bound fields): each change is reported.
    int current_scene = static_cast<int>(scene::MAIN_MENU);
    int next_scene = -1;
    int current_vantor = static_cast<int>(vantor::Orvane);
    std::string select_vantor;
    int Kordan_armor = static_cast<int>(Kordan_type::Kordan);

    void set_current_scene(int s);
    void set_next_scene(int s);

    void ready() override;
    void backRequest() override { _on_Back_button_down(); }
    /// The screen codes are screens (next_scene -1 for none); a hero screen
    /// is up exactly while it is the screen, or the one being left or
    /// entered. (A request cut off by the first consent report stays set
    /// until the next one overwrites it.)
    std::string brokenInvariant() const override;
    void cancelKey() override { _on_Back_button_down(); }

    void _on_Transisi_animation_started(std::string anim_name);
    void _on_Transisi_animation_finished(std::string anim_name);
    void _on_Back_button_down();
    void _on_Reset_Consent_button_down();
    // Reports of the advertising element.
    void _on_Ads_consent_info_updated();
    void _on_Ads_consent_info_update_failed(int error_code, std::string error_message);
    void _on_Ads_interstitial_closed();

    /// Whether the way back from a hero screen is parked until the shown
    /// interstitial is closed.
    bool waitingForInterstitial() const { return m_waitingForInterstitial; }

  private:
    struct Impl;
    bool m_waitingForInterstitial = false;
};

} // namespace app
