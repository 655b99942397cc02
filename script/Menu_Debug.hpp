#pragma once

#include "engine/scene/Script.hpp"

#include <optional>
#include <string>

namespace vantor {
class AnimationPlayer;
class Node;
} // namespace vantor

namespace app {

/// The developer menu: a root screen of its own, started in place of the
/// shell (`--root Menu_Debug`), that opens any hero screen, and each suit
/// of the Kordan screen by its key, straight away: no carousel, music,
/// advertising or settings steps.
///
/// A launch button plays "Fade_In" on the fader and notes the choice; when
/// the fade has covered the screen the buttons are hidden and the hero
/// screen is mounted under `Game`, where it lifts the cover itself with
/// "Out" on `Transisi/Transisi`. Back or the cancel key plays
/// "Fade_In_Quit"; once covered, the hero screen is freed, the buttons come
/// back and "Fade_Out" lifts the cover.
class Menu_Debug : public ::vantor::Script {
  public:
    // Fields.
    /// The hero screen to build ("Orvane", "Tessik", "Another_Orvane",
    /// "Kordan"); none while nothing is chosen.
    std::optional<std::string> Select_Vantor;
    /// The suit key handed to the Kordan screen; none for the other heroes.
    std::optional<std::string> Vess_family_name;

    void ready() override;
    void process(double dt) override;
    void backRequest() override { quit_menu(); }
    void cancelKey() override { quit_menu(); }

    // Launch buttons.
    void _on_Orvane_button_down();
    void _on_Tessik_button_down();
    void _on_Another_Orvane_button_down();
    void _on_Kordan_button_down();
    void _on_Taviro_button_down();
    void _on_Lunmar_button_down();
    void _on_Zavek_button_down();

    // The switches are only read when Another Orvane is built.
    void _on_Switch_button_down() {}
    void _on_Switch2_button_down() {}

    void _on_Transisi_Animasi_animation_finished(std::string anim_name);
    void quit_menu();

  private:
    ::vantor::AnimationPlayer* fader() const;
    void launch(const char* screen, const char* suit);
    void build_hero_screen();
    void show_buttons();
    void back_to_buttons();
    bool switch_on(const char* path) const;
    void show_switch(const char* path);
    void set_text(const char* path, const std::string& text);
};

} // namespace app
