#pragma once

#include "engine/scene/NodeRef.hpp"
#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {
class AnimationPlayer;
class Node;
} // namespace vantor

namespace app {

/// The menu controller at the root of the menu subtree: the main menu with
/// its lightning, the hero carousel, the hidden long press, the suit-family
/// picker, the settings screen with the credit panel, and the guide screens.
///
/// It never builds or frees a screen: for a change with a transition it
/// writes its choice into the shell and plays "In" on the shell's cover.
class Menu : public ::vantor::Script {
  public:
    /// Where the logo strip stands when the logo of hero code 0 to 4 is in
    /// the centre. The steps are 1100, 1100, 1110 and 1090: not even.
    static constexpr std::array<double, 5> logo_pos{510, -590, -1690, -2800, -3890};
    /// The family picker's name text for family index 0, 1, 2.
    static constexpr std::array<const char*, 3> Vess_Name{"Kordan", "Taviro", "Lunmar"};
    /// How far the strip may go each way.
    static constexpr double kStripMin = -3890;
    static constexpr double kStripMax = 510;
    /// A press that has moved more than this sideways is a slide.
    static constexpr double kSlideThreshold = 30;
    /// The snap back onto a hero after a slide.
    static constexpr double kSnapSeconds = 0.5;

    /// The eight outfit pictures; entry n - 1 shows outfit n.
    std::vector<std::string> baju;

    // Fields.
    int current_vantor = static_cast<int>(vantor::Orvane);
    int current_Kordan = 0;
    double current_logo_pos = 0;
    bool logo_is_slide = false;
    double first_click = 0;
    bool endog = false;
    // The guide screens' fields.
    std::string current_guide;
    int current_guide_page = 0;

    Menu();
    ~Menu() override;

    void ready() override;
    void physicsProcess(double dt) override;
    /// Builds the guide screen when its panel comes up and lets it go once
    /// the guide is left (script/Menu_Guide.cpp).
    void process(double dt) override;

    // Main menu.
    void _on_Start_button_down();
    void _on_Setting_button_down();
    void _on_Guide_button_down();
    void _on_Bledek_Timer_timeout();

    // Carousel.
    void _slide_logo();
    void _on_Navigation_button_down();
    void _on_Navigation_button_up();
    void _on_Endog_Timer_timeout();

    // Suit-family picker.
    void _update_Kordan_helm();
    void _on_Kordan_Left_button_down();
    void _on_Kordan_Right_button_down();
    void _on_Kordan_Button_button_down();

    // One-shot sounds, under the shell's holder so they outlive the menu.
    void _play_audio(std::string path);

    // Settings screen and credit panel.
    void _update_setting();
    void _on_Vibration_Switch_button_down();
    void _on_Orvane_Body_Left_button_down();
    void _on_Orvane_Body_Right_button_down();
    void _on_Tessik_Body_Left_button_down();
    void _on_Tessik_Body_Right_button_down();
    void _on_Another_Orvane_Body_Left_button_down();
    void _on_Another_Orvane_Body_Right_button_down();
    void _on_Credit_button_down();

    // Guide screens (script/Menu_Guide.cpp).
    void _show_guide(std::string guide, int page = 0);
    void _update_guide_highlight(int step);
    void _on_Orvane_Guide_button_down();
    void _on_Kordan_Guide_button_down();
    void _on_Zavek_Guide_button_down();
    void _on_Tessik_button_down();
    void _on_Another_Orvane_button_down();
    void _on_Guide_Step_0_button_down();
    void _on_Guide_Step_1_button_down();
    void _on_Guide_Step_2_button_down();
    void _on_Guide_Step_3_button_down();
    void _on_Guide_Step_4_button_down();
    void _on_Guide_Step_5_button_down();
    void _on_Guide_Next_button_down();
    void _on_Guide_Previous_button_down();

    /// The outfit picture index (0 to 7) for an outfit number, whatever its
    /// value: a whole number outside 1 to 8 shows the nearest outfit (0 shows
    /// outfit 1, 12 outfit 8); a fraction or anything that is not a number
    /// shows outfit `fallback`.
    static int outfit_index(const ::vantor::Value& number, int fallback);
    /// One step of an outfit picker, wrapping within 1 to 8, from the outfit
    /// that the thumbnail shows for `number`: always a number from 1 to 8.
    static int outfit_step(const ::vantor::Value& number, int fallback, int step);
    /// The hero code's name, "" for a code outside 0 to 4.
    static std::string vantor_name(int code);
    /// The carousel's highlight for a strip position.
    static int highlight_at(double x);

    /// The guide screens' bindings; script/Menu_Guide.cpp adds them.
    static void bind_guide(::vantor::ScriptBinder<Menu>& binder);

  private:
    /// Writes a field of the shell (the menu's parent) by name; its bound
    /// screen-code fields report every change.
    void set_shell(std::string_view field, const ::vantor::Value& v);
    ::vantor::AnimationPlayer* transisi() const;
    void play_transition();
    void request_scene(scene s);
    void choose_hero();
    void step_outfit(const char* field, int fallback, int step);
    void _show_guide_by_name(std::string guide) { _show_guide(std::move(guide), 0); }
    /// The guide screens' element `Guide`, built from their own file when
    /// it holds nothing yet; null when they cannot be built.
    ::vantor::Node* guide_screens();
    void free_guide_screens();
    // What the menu built into `Guide` itself; a screen file that carries
    // its guides inline keeps them.
    std::vector<::vantor::NodeRef> m_guide_built;
    bool m_guide_failed = false;

    /// Keeps the eight outfit pictures decoded while the menu lives.
};

} // namespace app
