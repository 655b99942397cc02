#pragma once

#include "script/Hero_Frame.hpp"

#include <optional>
#include <string>

namespace vantor {
class Picture;
class SoundPlayer;
class Timer;
class TouchButton;
} // namespace vantor

namespace app {

/// The controller's state, every field with its start value. The full reset
/// after an unform assigns a fresh one, so it restores exactly these.
struct Orvane_Fields {
    bool henshin = false;
    int form = -3;
    std::optional<int> next_form;
    std::optional<std::string> next_body;
    bool burn_mode = false;
    int senjata = 0;
    bool narik_senjata = false;
    std::optional<double> besaran_slide;
    bool change_burn = false;
    double storm_muter_speed = 300;
    bool vantor_kick_ready = false;
    bool storm_hisatsu = false;
    bool storm_hisatsu_ready = false;
    bool storm_slash = false;
    int burn_slash = 0;
    bool burn_slash_sisi = false;
    std::optional<double> first_click;
};

/// The Orvane screen: a belt with two side buttons, a centre button and a
/// top button. A tap on the summon button brings the ground belt, a hold the
/// shine belt; the side buttons held at the decision time-out transform
/// (Flame, Storm, Ground) or change forms (Trinity, Burn, Shine); the top
/// button held changes back. The centre button draws the form's weapon,
/// a slide shows it in its weapon view, and each weapon has its slashes and
/// finishers; Ground, Trinity, Burn and Shine charge a kick or punch with a
/// tap on the top button.
///
/// Nearly every press waits until no animation plays; a refused press is
/// dropped. The body changes when an animation calls `change_body`.
class Orvane_Control : public Hero_Frame, public Orvane_Fields {
  public:
    // The weapon views, by camera x; home is 960.
    static constexpr double kFlameView = -2204;
    static constexpr double kStormView = 8979;
    static constexpr double kShineRightView = 6857;
    static constexpr double kShineLeftView = -5018;
    static constexpr double kBurnView = -6029;

    Orvane_Control();
    ~Orvane_Control() override;

    void ready() override;
    void process(double delta) override;
    /// The screen's own promises, checked by the monkey after every event.
    std::string brokenInvariant() const override;

    // The belt (summon, forms, unform).
    void _on_Summon_Sabuk_button_down();
    void _on_Summon_Sabuk_button_up();
    void _on_Hold_Click_Timer_timeout();
    void _on_Body_Button_Left_pressed();
    void _on_Body_Button_Left_released();
    void _on_Body_Button_Right_pressed();
    void _on_Body_Button_Right_released();
    void _on_Multi_Click_Timer_timeout();
    void _on_Body_Button_Center_pressed();
    void _on_Body_Button_Center_released();
    void _on_Change_Burn_Timer_timeout();
    void _on_Body_Button_Up_button_down();
    void _on_Body_Button_Up_button_up();
    void _on_Unhenshin_Timer_timeout();
    void _on_AnimationPlayer_animation_finished(std::string anim_name);

    // The weapons, views and finishers.
    void _on_Swipe_Camera_button_down();
    void _on_Swipe_Camera_button_up();
    void _on_Button_Flame_Sword_Gagang_pressed();
    void _on_Button_Flame_Sword_Lamp_pressed();
    void _on_Button_Storm_Sword_pressed();
    void _on_Button_Storm_Sword_button_up();
    void _on_Storm_Hisatsu_timeout();
    void _on_Audio2_finished();
    void _on_Dual_Sword_Shine_Button_button_down();
    void _on_Dual_Sword_Burn_Button_button_down();
    void _on_Dual_Sword_Burn_Button_button_up();
    void _on_Burn_Hisatsu_timeout();

    // Animation events and operations.
    void change_body();
    void change_body_shine();
    void add_spark();
    void trinity_sword_step_two();
    void play_audio(std::string path);
    void vibrate(int count = 1);

  private:
    // Belt.
    void side_pressed(bool left);
    void side_released();
    void direct_burn();
    void henshin_from_belt(const char* sound, const char* anim, const char* body, int to);
    void change_to(const char* body, int to, const char* lamp, const char* anim);
    void complete_burn_change();
    void change_to_shine();
    void change_to_burn();
    void full_reset();
    void update_debug();

    // Weapons.
    void draw_weapon();
    void release_draw();
    void charge_finisher();
    void release_finisher();
    void update_slide();
    void update_halberd(double delta);
    void spark_at(std::string_view target, Vec2 at, bool set_y, bool emitting = false);
    void restart_glow(std::string_view player_path);

    // Pictures and sounds by path.
    void show(std::string_view path, const std::string& picture);
    void release(std::string_view path);
    void set_visible(std::string_view path, bool visible);
    void show_dual_models(bool shine);
    void set_emitting(std::string_view path, bool on);
    void set_stream(std::string_view player, const char* stream);
    void start_sound(std::string_view player);
    void stop_sound(std::string_view player);
    void play(const char* anim);
    bool held(std::string_view button) const;
    ::vantor::Timer* timer(std::string_view path) const;
    ::vantor::SoundPlayer* sound(std::string_view path) const;
};

} // namespace app
