/*
 * Runs a touch screen where taps on a body button step through a chain of animations, and a
 * sideways swipe moves the camera between a home view and a pistol view. A press starts an
 * animation or a hold timer, the release may start the charge, and the animation-finished handler
 * settles the flags the next press is judged by. Between press and release, the per-frame camera
 * update reads the same press as a possible swipe. The handlers meet in first_click, where zero
 * means no press is being followed, and in hold_button, which tells the release that a swipe has
 * used up the press.
 */
#include "script/Another_Orvane_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/anim/Tweener.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Timer;

namespace {
constexpr int kDefaultOutfit = 8;
constexpr const char* kChargeSound = "AudioLib/Another_Orvane_Charge.wav";
} // namespace

// ----- start and the frame -------------------------------------------------------

void Another_Orvane_Control::ready() {
    show_outfit("Body/Normal", "another_orvane_bg", kDefaultOutfit);
    uncover();
    // The pistol is there only for the player who found the bonus.
    if (::vantor::Node* pistol = find("Senjata/PV-47")) pistol->setVisible(endog);
}

// The debug text is written before the camera update, so the drag length it shows does not yet
// include this frame's pointer movement.
void Another_Orvane_Control::process(double delta) {
    drag_magazine(delta);
    update_debug();
    update_camera();
}

bool Another_Orvane_Control::_stand_by() {
    return player_idle();
}

// Compares x exactly, so any position even slightly off kHome.x counts as away from home.
bool Another_Orvane_Control::camera_home() const {
    return camera_at().x == kHome.x;
}

void Another_Orvane_Control::stop_unform_hold() {
    if (auto* hold = findAs<Timer>("Control/Unform")) hold->stop();
}

void Another_Orvane_Control::play_audio(std::string path, double offset) {
    play_one_shot(path, offset);
}

void Another_Orvane_Control::vibrate(int count) {
    vibrate_ms(units_to_ms(count));
}

void Another_Orvane_Control::add_spark() {
    attach_effect("Scene/Spark_Another_Kick", "FX/Spark");
}

// ----- the body button -----------------------------------------------------------

void Another_Orvane_Control::_on_Body_button_down() {
    // Every press is remembered for a swipe, whatever the belt makes of it.
    if (first_click == 0) first_click = tree().pointer().x;
    // The press position is stored above this test, so a swipe can still start in the pistol view,
    // where the tap itself does nothing.
    if (!_stand_by() || !camera_home()) return;
    AnimationPlayer* anim = player();
    if (!anim) return;
    if (henshin) {
        if (ready_hisatsu)
            anim->play("Hisatsu");
        else if (auto* hold = findAs<Timer>("Control/Unform"))
            hold->start();
    } else if (ready_sabuk) {
        // The flags change as the animation starts, not when it ends. From a fresh screen, tap one
        // summons the belt, tap two plays this, a third short tap charges on release, and a fourth
        // press plays "Hisatsu".
        anim->play("Henshin");
        henshin = true;
        ready_sabuk = false;
    } else {
        anim->play("Summon_Sabuk");
        ready_sabuk = true;
    }
}

void Another_Orvane_Control::_on_Body_button_up() {
    if (first_click != 0) {
        first_click = 0;
        drag_length = 0;
    }
    // A release before the timeout cancels the hold, so "Unform" plays only after a full hold.
    stop_unform_hold();
    // A press that became a swipe has done its work.
    if (hold_button) {
        // Used up once per swipe. After a swipe back the camera is home again, and without this
        // return the release would go on to start the charge.
        hold_button = false;
        return;
    }
    // A tap while transformed charges the finisher. A press made while an
    // animation played started nothing, but its release still counts here.
    if (henshin && _stand_by() && camera_home() && !ready_hisatsu) {
        if (AnimationPlayer* anim = player()) anim->play("Hisatsu_Charge");
        // "Hisatsu_Charge" starts the charge sound from its first frame.
        if (auto* charge = findAs<::vantor::SoundPlayer>("Audio2")) charge->setStream(kChargeSound);
    }
}

void Another_Orvane_Control::_on_Unform_timeout() {
    if (AnimationPlayer* anim = player()) anim->play("Unform");
}

void Another_Orvane_Control::_on_AnimationPlayer_animation_finished(std::string anim_name) {
    if (anim_name == "Unform") {
        if (AnimationPlayer* anim = player()) anim->play("RESET");
        // Cleared at the end of "Unform", not at its start; until then a release is held off by
        // _stand_by() rather than by this flag.
        henshin = false;
        drag_length = 0;
        PV_47_ammo = kRounds;
        // `ready_sabuk` stays false: the next tap summons the belt again.
    } else if (anim_name == "Hisatsu_Charge") {
        // From here until "Hisatsu" finishes, swipes are refused and a release cannot charge
        // again.
        ready_hisatsu = true;
    } else if (anim_name == "Hisatsu") {
        ready_hisatsu = false;
    }
}

// ----- the swipe between the home and the pistol view ----------------------------------

void Another_Orvane_Control::update_camera() {
    if (first_click == 0 || !henshin || ready_hisatsu || !_stand_by() || PV_47_ammo_click) return;
    drag_length = first_click - tree().pointer().x;
    // The sign is turned back to pointer movement: a press at 900 with the pointer now at 600
    // gives a drag_length of 300 and passes -300, a move to the left.
    Swipe_Step step = swipe_step(-drag_length);
    if (!endog) return;
    if (step == Swipe_Step::TO_LEFT && camera_home()) {
        drag_length = 0;
        // With no press left to follow, the next frame returns at the first test, so one press
        // moves the camera at most once.
        first_click = 0;
        hold_button = true;
        place_camera(kPistolView);
        // The press at home also started the hold timer; left running, it would play "Unform" in
        // the pistol view.
        stop_unform_hold();
        play_audio("AudioLib/Weapon_Equip.mp3");
    } else if (step == Swipe_Step::TO_RIGHT && !camera_home()) {
        drag_length = 0;
        first_click = 0;
        hold_button = true;
        // The way back closes the bonus for the life of the screen.
        endog = false;
        place_camera(kHome);
        stop_unform_hold();
        play_audio("AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3", 0.41);
    }
}

// ----- the debug text ------------------------------------------------------------------

void Another_Orvane_Control::update_debug() {
    auto* console = findAs<::vantor::Label>("Debug_Output/Console");
    if (!console) return;
    std::string text;
    text += debug_line("Henshin : ", henshin);
    text += debug_line("Ready Sabuk : ", ready_sabuk);
    text += debug_line("Ready Hisatsu : ", ready_hisatsu);
    text += debug_line("Animation Is Playing : ", !_stand_by());
    text += debug_line("First Click: ", first_click);
    text += debug_line("Drag Length: ", drag_length);
    text += debug_line("Ammo Click: ", PV_47_ammo_click);
    text += debug_line("Ammo Equip: ", PV_47_ammo_equip);
    text += debug_line("Endog : ", endog);
    console->setText(std::move(text));
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Another_Orvane_Control) {
    using Self = app::Another_Orvane_Control;
    ::vantor::ScriptBinder<Self>(reg, "Another_Orvane_Control")
        .field(VANTOR_BIND(henshin))
        .field(VANTOR_BIND(ready_sabuk))
        .field(VANTOR_BIND(ready_hisatsu))
        .field(VANTOR_BIND(hold_button))
        .field(VANTOR_BIND(first_click))
        .field(VANTOR_BIND(drag_length))
        .field(VANTOR_BIND(PV_47_ammo))
        .field(VANTOR_BIND(PV_47_ammo_click))
        .field(VANTOR_BIND(PV_47_ammo_equip))
        .field(VANTOR_BIND(endog))
        .method(VANTOR_BIND(_on_Body_button_down))
        .method(VANTOR_BIND(_on_Body_button_up))
        .method(VANTOR_BIND(_on_Unform_timeout))
        .method(VANTOR_BIND(_on_AnimationPlayer_animation_finished))
        .method(VANTOR_BIND(_on_Trigger_button_down))
        .method(VANTOR_BIND(_on_Trigger_button_up))
        .method(VANTOR_BIND(_on_Reload_button_down))
        .method(VANTOR_BIND(_on_Reload_button_up))
        .method(VANTOR_BIND(add_spark))
        .method(VANTOR_BIND(update_debug))
        .method(VANTOR_BIND(update_camera))
        .method(VANTOR_BIND(_stand_by))
        .method(VANTOR_BIND(play_audio))
        .method(VANTOR_BIND(vibrate));
}
