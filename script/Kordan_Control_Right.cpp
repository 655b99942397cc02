// The suit's right-hand weapons besides the gatling: the SB-29 folding
// sword, the HK-16 claw launcher, the Volgar missile pod and the
// Vortig_Accel baton. None of them asks whether the suit is on.

#include "script/Kordan_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "script/Register.hpp"
#include "script/kit/Motion.hpp"

#include <string>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::TweenCurve;
using ::vantor::TweenEase;

namespace {

constexpr std::string_view kSwordBlade = "Weapon/Right/SB-29/Blade_Mask";
constexpr std::string_view kSwordCover = "Weapon/Right/SB-29/Blade_Mask/Mask";
constexpr std::string_view kClawString = "Weapon/Right/HK-16/Claw/String/String_Getar";
constexpr std::string_view kBatonTrigger = "Weapon/Right/Vortig_Accel/Trigger";
constexpr std::string_view kBatonStick = "Weapon/Right/Vortig_Accel/Stick";

constexpr double kUnfoldSeconds = 0.8;
constexpr double kBatonTriggerPulled = -15.5, kBatonTriggerTravel = 0.1;
constexpr double kStickIn = -1112, kStickOut = -2012;

std::string rocket_launcher(int n) {
    return "Weapon/Right/Volgar/Rocket_" + std::to_string(n) + "/Launcher";
}

} // namespace

// ----- SB-29 ------------------------------------------------------------------------------------

void Kordan_Control::_on_SB_29_Body_Hold_button_down() {
    Node* blade = find(kSwordBlade);
    if (!SB_29_blade) {
        kit::tween_to(tweener(1), blade, "rotation", Value(0.0), kUnfoldSeconds);
        kit::tween_to(tweener(2), find(kSwordCover), "opacity", Value(0.0), kUnfoldSeconds);
        SB_29_blade = true;
        play_audio("AudioLib/Kordan_SB-29_Ready.wav");
        return;
    }
    // The blade slashes only once it stands fully open; a press while it
    // unfolds is dropped.
    if (!blade || blade->rotation() != 0.0) return;
    play_audio("AudioLib/Kordan_SB_Slash.mp3");
    vibrate(1);
    add_spark("SB-29", "Weapon/Right/SB-29/Spark_Point", false);
}

// ----- HK-16 ------------------------------------------------------------------------------------

void Kordan_Control::_on_HK_16_Body_button_down() {
    auto* string = findAs<AnimationPlayer>(kClawString);
    if (HK_16_claw) {
        // Pulling back works at any moment, also while the claw still flies out.
        if (string) {
            string->stop();
            string->play("Masuk");
        }
        HK_16_claw = false;
        return;
    }
    // The claw shoots only once the string has come to rest.
    if (string && string->isPlaying()) return;
    if (string) {
        string->stop();
        string->play("Keluar");
    }
    HK_16_claw = true;
}

// ----- Volgar -----------------------------------------------------------------------------------

void Kordan_Control::_on_Volgar_Rocket_Launch_button_down() {
    if (volgar_ammo <= 0) {
        play_audio("AudioLib/PV47 & LN38 Empy.mp3");
        return;
    }
    // The missiles leave from the last tube to the first: Rocket_4 first.
    if (auto* launcher = findAs<AnimationPlayer>(rocket_launcher(volgar_ammo)))
        launcher->play("Launch");
    volgar_ammo -= 1;
    play_audio("AudioLib/Zavek_Missle.wav");
    vibrate(3);
    Zavek_ngerobot();
}

// ----- Vortig_Accel -----------------------------------------------------------------------------

void Kordan_Control::_on_Vortig_Accel_Trigger_button_down() {
    kit::tween_to(tweener(1), find(kBatonTrigger), "rotation", Value(kBatonTriggerPulled),
                  kBatonTriggerTravel, TweenCurve::QUART, TweenEase::OUT);
    vortig_accel_stick = !vortig_accel_stick;
    // The stick snaps out or in at once; only the trigger takes its time.
    if (Node* stick = find(kBatonStick))
        stick->setPosition({vortig_accel_stick ? kStickOut : kStickIn, stick->position().y});
    play_audio(vortig_accel_stick ? "AudioLib/Orvane_Take_Weapon.wav"
                                  : "AudioLib/Orvane_Take_Weapon_3.mp3");
}

void Kordan_Control::_on_Vortig_Accel_Trigger_button_up() {
    kit::tween_to(tweener(1), find(kBatonTrigger), "rotation", Value(0.0), kBatonTriggerTravel,
                  TweenCurve::QUART, TweenEase::OUT);
}

void Kordan_Control::_on_Vortig_Accel_Body_button_down() {
    if (!vortig_accel_stick) {
        play_audio("AudioLib/Vortig CS close att.mp3");
        return;
    }
    play_audio("AudioLib/Vortig CS Open att.mp3");
    vibrate(1);
    add_spark("Vortig_Accel", "Weapon/Right/Vortig_Accel/Stick/Spark_Point", false);
}

void Kordan_Control::bind_right(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(_on_SB_29_Body_Hold_button_down))
        .method(VANTOR_BIND(_on_HK_16_Body_button_down))
        .method(VANTOR_BIND(_on_Volgar_Rocket_Launch_button_down))
        .method(VANTOR_BIND(_on_Vortig_Accel_Trigger_button_down))
        .method(VANTOR_BIND(_on_Vortig_Accel_Trigger_button_up))
        .method(VANTOR_BIND(_on_Vortig_Accel_Body_button_down));
}

} // namespace app
