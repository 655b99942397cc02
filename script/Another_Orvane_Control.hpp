#pragma once

#include "script/Hero_Frame.hpp"

#include <string>

namespace vantor {
class Timer;
class Tweener;
} // namespace vantor

namespace app {

/// The Another Orvane screen: one body button drives the belt (summon,
/// henshin, charge on release, finisher on the next press, hold to
/// unform). With the hidden bonus `endog` a swipe while transformed
/// reaches the PV-47 pistol view once: a trigger with 72 rounds, casings
/// and muzzle sparks, and a magazine that can be pulled out and dropped.
///
/// The belt answers only with the camera at home (x = 960) and no
/// animation playing; a refused press is dropped.
class Another_Orvane_Control : public Hero_Frame {
  public:
    // The pistol view, one station left of home.
    static constexpr Vec2 kPistolView{-2195, 534};
    // The magazine's place in the pistol, how far right it may be pulled,
    // and past which x a release drops it.
    static constexpr Vec2 kMagazineIn{520, -283};
    static constexpr double kMagazineMaxX = 3000;
    static constexpr double kMagazineDropX = 977;
    static constexpr Vec2 kMagazineDropped{2000, 1400};
    static constexpr int kRounds = 72;

    bool henshin = false;
    bool ready_sabuk = false;
    bool ready_hisatsu = false;
    bool hold_button = false;
    double first_click = 0;
    double drag_length = 0;
    int PV_47_ammo = kRounds;
    bool PV_47_ammo_click = false;
    bool PV_47_ammo_equip = true;
    bool endog = false;

    void ready() override;
    void process(double delta) override;

    void _on_Body_button_down();
    void _on_Body_button_up();
    void _on_Unform_timeout();
    void _on_AnimationPlayer_animation_finished(std::string anim_name);
    void _on_Trigger_button_down();
    void _on_Trigger_button_up();
    void _on_Reload_button_down();
    void _on_Reload_button_up();

    void add_spark();
    void update_debug();
    void update_camera();
    bool _stand_by();
    void play_audio(std::string path, double offset = 0.0);
    void vibrate(int count = 1);

  private:
    void drag_magazine(double delta);
    bool camera_home() const;
    void stop_unform_hold();
    ::vantor::Tweener* tweener(int which) const;
};

} // namespace app
