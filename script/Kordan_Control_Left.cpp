// The suit's left-hand weapons: the PV-47 pistol and its magazine, the
// LN-38 grenade launcher with its pump and finishing shots, the DG-85
// knife. The PV-47 and the LN-38 share one trigger pair; the three drags
// (magazine, pump, launcher) share the press position `first_click_Vec2`.

#include "script/Kordan_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Random.hpp"
#include "script/Register.hpp"
#include "script/kit/Gun.hpp"
#include "script/kit/Motion.hpp"

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::TweenCurve;
using ::vantor::TweenEase;

namespace {

constexpr kit::Gun kPistol{.trigger = "Weapon/Left/PV-47/Trigger",
                           .spark_point = "Weapon/Left/PV-47/Spark_Point",
                           .casing_holder = "Weapon/Left/PV-47/Wadah_Pelor",
                           .spark_prefab = "Scene/PV-47_Spark",
                           .casing_prefab = "Scene/Pelor_PV-47",
                           .shot_sound = "AudioLib/Kordan_Handgun.wav",
                           .empty_sound = "AudioLib/PV47 & LN38 Empy.mp3"};

constexpr std::string_view kMagazine = "Weapon/Left/PV-47/Ammo_Layer_Mask";
constexpr std::string_view kLauncherTrigger = "Weapon/Left/LN-38/Trigger";
constexpr std::string_view kLauncherTriggerPart = "Weapon/Left/LN-38/Trigger/Trigger";
constexpr std::string_view kLauncher = "Weapon/Left/LN-38/LN-38";
constexpr std::string_view kPump = "Weapon/Left/LN-38/LN-38/Pump_Mask";
constexpr std::string_view kSummonHandle = "Weapon/Left/LN-38/LN-38_Summon";
constexpr std::string_view kKnifeTrigger = "Weapon/Left/DG-85/Trigger_Mask";
constexpr std::string_view kKnifeBlade = "Weapon/Left/DG-85/Blade_Mask/Blade";

constexpr const char* kEmptyClick = "AudioLib/PV47 & LN38 Empy.mp3";

// The magazine: seated at (520, -283), dropped at (2000, 1400) and 50°.
// A seated one follows the finger from its slot; a dropped one comes back
// level with the slot, 480 units out, as soon as its handle is pressed.
constexpr Vec2 kMagSeated{520, -283};
constexpr Vec2 kMagDropped{2000, 1400};
constexpr double kMagDroppedTurn = 50;
constexpr kit::Drag_Lane kMagFromSlot{520, 1, 520, 2000};
constexpr kit::Drag_Lane kMagFromOutside{1000, 1, 520, 2000};
// Released further out than this, the magazine falls away.
constexpr double kMagDropsPast = 977;

// The launcher slides in along x from -2000 and locks at -244 once it has
// been brought past -300; the pump travels 1.5 units per unit of finger.
constexpr kit::Drag_Lane kLauncherLane{-750, 1, -2000, -244};
constexpr double kLauncherAway = -2000, kLauncherLocked = -244, kLauncherLocksPast = -300;
constexpr kit::Drag_Lane kPumpLane{-1350, 1.5, -1350, -750};
constexpr double kPumpLoadsPast = -780;

constexpr double kBladeIn = 2172, kBladeOut = 900;

} // namespace

// ----- the shared trigger ---------------------------------------------------------------

void Kordan_Control::_on_PV_47_Trigger_button_down() {
    // Both trigger pictures move on every press, whichever gun is chosen.
    kit::pull_trigger(*this, tweener(1), kPistol.trigger);
    kit::pull_trigger(*this, tweener(2), kLauncherTrigger);

    switch (weapon_id(0)) {
    case Left::PV_47:
        if (kit::shoot(*this, kPistol, PV_47_ammo, PV_47_ammo_equip)) Zavek_ngerobot();
        break;
    case Left::LN_38: {
        // A finishing shot plays on the suit's one player: nothing while
        // another sequence runs.
        if (!player_idle()) break;
        if (LN_38_ready && LN_38_equip) {
            std::int64_t n = 0;
            if (auto* rng = tree().random()) n = rng->integer(0, 1);
            if (AnimationPlayer* anim = player())
                anim->play(n == 0 ? "LN-38_Hisatsu_0" : "LN-38_Hisatsu_1");
            add_spark("LN-38", "Weapon/Left/LN-38/LN-38/Spark_Point");
            LN_38_ready = false;
        } else {
            play_audio(LN_38_equip ? kEmptyClick : "AudioLib/PV-47 UNAKTIF.mp3");
        }
        break;
    }
    default: // the DG-85 has its own trigger; no weapon, nothing
        break;
    }
}

void Kordan_Control::_on_PV_47_Trigger_button_up() {
    kit::release_trigger(*this, tweener(1), kPistol.trigger);
    kit::release_trigger(*this, tweener(2), kLauncherTrigger);
    // The heavy shot folds the trigger away once the finger lets go; the
    // sequence itself brings it back.
    const AnimationPlayer* anim = player();
    if (anim && anim->currentAnimation() == "LN-38_Hisatsu_0")
        set_shown(kLauncherTriggerPart, false);
}

// ----- the PV-47 magazine ---------------------------------------------------------------------

void Kordan_Control::_on_PV_47_Reload_button_down() {
    PV_47_ammo_click = true;
    kit::tween_to(tweener(2), find(kMagazine), "rotation", Value(0.0), 0.3, TweenCurve::QUINT,
                  TweenEase::OUT);
    begin_weapon_drag();
    if (PV_47_ammo_equip) play_audio("AudioLib/PV47 Magazine Slide out.mp3");
}

void Kordan_Control::_on_PV_47_Reload_button_up() {
    PV_47_ammo_click = false;
    end_weapon_drag();
    Node* mag = find(kMagazine);
    const double x = mag ? mag->position().x : kMagSeated.x;
    if (x > kMagDropsPast) {
        kit::tween_to(tweener(1), mag, "position", Value(kMagDropped), 0.2);
        kit::tween_to(tweener(2), mag, "rotation", Value(kMagDroppedTurn), 0.2, TweenCurve::QUINT,
                      TweenEase::OUT);
        PV_47_ammo_equip = false;
        if (udah_henshin) play_audio_once("AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3", 0.28);
        return;
    }
    kit::tween_to(tweener(1), mag, "position", Value(kMagSeated), 0.1, TweenCurve::QUINT,
                  TweenEase::OUT);
    kit::tween_to(tweener(2), mag, "rotation", Value(0.0), 0.1, TweenCurve::QUINT, TweenEase::OUT);
    // Only a magazine that was out comes back full: a half pull keeps the count.
    if (!PV_47_ammo_equip) PV_47_ammo = 72;
    if (udah_henshin) play_audio("AudioLib/PV47 MAGAZINE & RV GRENADE SLIDE IN.mp3");
    PV_47_ammo_equip = true;
}

// ----- the LN-38 launcher and its pump ---------------------------------------------------------

void Kordan_Control::_on_LN_38_Summon_button_down() {
    begin_weapon_drag();
    LN_38_summon = true;
}

void Kordan_Control::_on_LN_38_Summon_button_up() {
    end_weapon_drag();
    LN_38_summon = false;
    Node* launcher = find(kLauncher);
    const double x = launcher ? launcher->position().x : kLauncherAway;
    if (x > kLauncherLocksPast) {
        LN_38_equip = true;
        kit::tween_to(tweener(1), launcher, "position.x", Value(kLauncherLocked), 0.05,
                      TweenCurve::QUINT, TweenEase::OUT);
        play_audio("AudioLib/RV-73_Setup_02.mp3");
        // With the launcher on, the left hand is seen from further out.
        update_camera(0);
    } else {
        kit::tween_to(tweener(1), launcher, "position.x", Value(kLauncherAway), 0.5,
                      TweenCurve::QUINT, TweenEase::OUT);
    }
    set_shown(kSummonHandle, !LN_38_equip);
}

void Kordan_Control::_on_LN_38_Pump_button_down() {
    LN_38_pump = true;
    begin_weapon_drag();
}

void Kordan_Control::_on_LN_38_Pump_button_up() {
    kit::tween_to(tweener(1), find(kPump), "position.x", Value(kPumpLane.origin), 0.1,
                  TweenCurve::QUINT, TweenEase::OUT);
    LN_38_pump = false;
    end_weapon_drag();
    // Every stroke racks back, whether it loaded a shell or not.
    if (udah_henshin) play_audio("AudioLib/LN-38_Reload_2.mp3");
}

// ----- the DG-85 knife ------------------------------------------------------------------------

void Kordan_Control::_on_DG_85_Trigger_button_down() {
    play_audio(DG_85_blade ? "AudioLib/Orvane_Take_Weapon_3.mp3"
                           : "AudioLib/Orvane_Take_Weapon.wav");
    DG_85_blade = !DG_85_blade;
    kit::pull_trigger(*this, tweener(1), kKnifeTrigger);
    kit::tween_to(tweener(2), find(kKnifeBlade), "position.x",
                  Value(DG_85_blade ? kBladeOut : kBladeIn), 0.1, TweenCurve::QUART,
                  TweenEase::OUT);
}

void Kordan_Control::_on_DG_85_Trigger_button_up() {
    kit::release_trigger(*this, tweener(1), kKnifeTrigger);
}

void Kordan_Control::_on_DG_85_Batang_button_down() {
    if (!DG_85_blade) return;
    play_audio("AudioLib/DG-85_Attack.mp3");
    vibrate(1);
    add_spark("DG-85", "Weapon/Left/DG-85/Spark_Point", false);
}

// ----- the drags ---------------------------------------------------------------------------------

// A drag whose flag outlived its press (another handle's release cleared
// the shared press position) leaves its part where it is.
void Kordan_Control::drag_left_weapons(double delta) {
    if (PV_47_ammo_click)
        if (auto offset = weapon_drag_offset())
            if (Node* mag = find(kMagazine)) {
                const kit::Drag_Lane* lane = &kMagFromSlot;
                if (!PV_47_ammo_equip) {
                    // A dropped magazine comes back level with its slot.
                    mag->setPosition({mag->position().x, kMagSeated.y});
                    mag->setRotation(0);
                    lane = &kMagFromOutside;
                }
                Vec2 p =
                    kit::approach(mag->position(), {lane->target(offset->x), kMagSeated.y}, delta);
                mag->setPosition({lane->clamp(p.x), p.y});
            }

    if (LN_38_pump)
        if (auto offset = weapon_drag_offset())
            if (Node* pump = find(kPump)) {
                const double x = kPumpLane.follow(pump->position().x, offset->x, delta);
                pump->setPosition({x, pump->position().y});
                if (x > kPumpLoadsPast && !LN_38_ready && LN_38_ammo != 0) {
                    LN_38_ready = true;
                    LN_38_ammo -= 1;
                    play_audio("AudioLib/LN-38_Reload_1.mp3");
                }
            }

    if (LN_38_summon)
        if (auto offset = weapon_drag_offset())
            if (Node* launcher = find(kLauncher)) {
                const double x = kLauncherLane.follow(launcher->position().x, offset->x, delta);
                launcher->setPosition({x, launcher->position().y});
            }
}

void Kordan_Control::bind_left(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(_on_PV_47_Trigger_button_down))
        .method(VANTOR_BIND(_on_PV_47_Trigger_button_up))
        .method(VANTOR_BIND(_on_PV_47_Reload_button_down))
        .method(VANTOR_BIND(_on_PV_47_Reload_button_up))
        .method(VANTOR_BIND(_on_LN_38_Summon_button_down))
        .method(VANTOR_BIND(_on_LN_38_Summon_button_up))
        .method(VANTOR_BIND(_on_LN_38_Pump_button_down))
        .method(VANTOR_BIND(_on_LN_38_Pump_button_up))
        .method(VANTOR_BIND(_on_DG_85_Trigger_button_down))
        .method(VANTOR_BIND(_on_DG_85_Trigger_button_up))
        .method(VANTOR_BIND(_on_DG_85_Batang_button_down));
}

} // namespace app
