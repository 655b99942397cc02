#pragma once

#include "script/Hero_Frame.hpp"

#include <array>
#include <optional>
#include <string>

namespace app {

namespace tessik {
/// The hero's forms.
VANTOR_ENUM(form, UNFORM, NORMAL, EXCEED)
} // namespace tessik

/// The Tessik screen. A tap on the body transforms into the normal form, a
/// hold straight into the exceed form; in the normal form a hold on the
/// belt readies the change to exceed and the next belt press makes it. In
/// either form a tap on the body readies the finisher, the next press
/// releases it, and a hold changes back. Swipes on the body pan between the
/// body view and a hand view on each side. In the normal form the hand
/// button brings out the whip (tap) or the claws (hold), and the claws
/// strike; in the exceed form every press of it strikes. While `rand_geter`
/// is set (by the screen's sequences) the phone buzzes at random.
///
/// A handler refused by a playing animation or the wrong view drops its
/// press; nothing is queued.
class Tessik_Control : public Hero_Frame {
  public:
    using form = tessik::form;

    /// The camera's x at the left hand view, the body view (home) and the
    /// right hand view; its y stays where the screen puts it.
    static constexpr std::array<double, 3> camera_list{-4948, 960, 7408};
    /// The body button's x with the camera at home: it spans the screen at
    /// every station.
    static constexpr double kBodyButtonX = -606;

    form henshin_form = form::UNFORM;
    bool exceed_ready = false;
    bool hisatsu_ready = false;
    bool hold_hisatsu = false;
    int camera_pos = 1;
    std::optional<Vec2> first_click;
    bool pecut = false;
    bool kuku = false;
    bool rand_geter = false;

    void ready() override;
    void process(double delta) override;
    std::string brokenInvariant() const override;

    void _on_Body_button_down();
    void _on_Body_button_up();
    void _on_Sabuk_button_down();
    void _on_Sabuk_button_up();
    void _on_Henshin_Timer_timeout();
    void _on_Unform_Timer_timeout();
    void _on_Weapon_Timer_timeout();
    void _on_Rand_Vibrate_Timer_timeout();
    void _on_Hand_Attack_button_down();
    void _on_Hand_Attack_button_up();
    void _on_AnimationPlayer_animation_finished(std::string anim_name);

    void henshin(form to);
    void screen_drag();
    void update_camera(int index);
    void update_debug();
    void add_spark();
    void rand_vibrate();

    void _on_Show_Debug_button_down();
    void _on_Left1_button_down();
    void _on_Left2_button_down();
    void _on_Right1_button_down();
    void _on_Right2_button_down();
    void _on_Up1_button_down();
    void _on_Up2_button_down();
    void _on_Down1_button_down();
    void _on_Down2_button_down();

    void play_audio(std::string path, double offset = 0.0);
    void vibrate(double count = 1.0);

  private:
    bool animating() const { return !player_idle(); }
    void play(const char* anim_name);
    void start_timer(const char* path);
    void stop_timer(const char* path);
    void show(const char* path, bool on);
    void strike();
    void nudge(Vec2 by);
};

} // namespace app
