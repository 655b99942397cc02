// The Tessik belt: the transformations, the exceed change, the finishers and
// the unform hold, on the body and belt buttons.

#include "script/Tessik_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"

#include <algorithm>

namespace app {

namespace {
constexpr int kDefaultOutfit = 3;
// Both loops play through the one player Audio2, so setting either stream replaces the other.
constexpr const char* kTentacleLoop = "AudioLib/Tessik_Tentacle_Loop.mp3";
constexpr const char* kExceedReadyLoop = "AudioLib/Tessik_Change_Exceed_Loop.mp3";
} // namespace

// ----- start, the frame and small helpers ----------------------------------------

void Tessik_Control::ready() {
    show_outfit("Body_Baju", "tessik_bg", kDefaultOutfit);
    uncover();
}

void Tessik_Control::process(double) {
    screen_drag();
    update_debug();
}

// Does nothing on a screen without an animation player. The form changes hang on the finish
// handler below, not on this call.
void Tessik_Control::play(const char* anim_name) {
    if (::vantor::AnimationPlayer* anim = player()) anim->play(anim_name);
}

void Tessik_Control::start_timer(const char* path) {
    if (auto* t = findAs<::vantor::Timer>(path)) t->start();
}

void Tessik_Control::stop_timer(const char* path) {
    if (auto* t = findAs<::vantor::Timer>(path)) t->stop();
}

void Tessik_Control::show(const char* path, bool on) {
    if (::vantor::Node* n = find(path)) n->setVisible(on);
}

void Tessik_Control::play_audio(std::string path, double offset) {
    play_one_shot(path, offset);
}

void Tessik_Control::vibrate(double count) {
    vibrate_ms(units_to_ms(count));
}

// ----- the body button -----------------------------------------------------------

void Tessik_Control::_on_Body_button_down() {
    // The form stays UNFORM until the transformation's animation has ended, so this branch also
    // takes presses made while it plays; the timeout handler is what refuses them then.
    if (henshin_form == form::UNFORM) {
        // Held until the timer runs out: straight into the exceed form.
        start_timer("Henshin_Timer");
        // Leaves before the press is remembered: first_click must stay empty while untransformed,
        // which brokenInvariant() checks.
        return;
    }
    // Once the exceed change is ready, the body ignores presses until the belt has made the
    // change.
    if (animating() || exceed_ready) return;
    // The finisher and the hold that changes back belong to the body view, station 1. At stations
    // 0 and 2 a press is only remembered for a swipe.
    if (camera_pos == 1) {
        if (hisatsu_ready) {
            // A held flag still set while the finisher is ready uses up this press: it is cleared,
            // and the attack waits for the next one.
            if (hold_hisatsu)
                hold_hisatsu = false;
            else
                play(henshin_form == form::NORMAL ? "Hisatsu_Attack" : "Hisatsu_Attack_Exceed");
        } else {
            // Tap or hold is decided later: a release stops this timer and may ready the finisher,
            // a timeout changes back.
            start_timer("Unform_Timer");
        }
    }
    // Any press may become a swipe to another view.
    first_click = tree().pointer();
}

void Tessik_Control::_on_Body_button_up() {
    // A release during an animation is dropped whole, so first_click and hold_hisatsu stay set;
    // whatever starts or ends that animation has to clear them.
    if (animating()) return;
    switch (henshin_form) {
    case form::UNFORM:
        // Let go before the timer ran out: a tap, the normal form.
        play("Henshin_Original");
        // The belt uses the same timer. Left running past the animation, it would run out in the
        // normal form and ready the exceed change.
        stop_timer("Henshin_Timer");
        return;
    case form::NORMAL:
    case form::EXCEED:
        break;
    }
    // Stopped ahead of the early returns below, so that no release handled here leaves the change
    // back pending.
    stop_timer("Unform_Timer");
    first_click.reset();
    if (hisatsu_ready) return;
    // The release of a hold that transformed, or of a swipe, readies nothing.
    if (hold_hisatsu) {
        // Example: a hold transforms to exceed and the finger lifts after the animation. The form
        // is now EXCEED, so without this flag that release would count as a tap.
        hold_hisatsu = false;
        return;
    }
    if (camera_pos != 1) return;
    if (henshin_form == form::NORMAL) {
        // The whip in hand keeps the normal finisher back.
        if (pecut) return;
        // Set as the animation starts, not at its end; the attack still has to wait, since a press
        // during an animation is refused.
        hisatsu_ready = true;
        play("Hisatsu_Ready");
    } else {
        hisatsu_ready = true;
        // "Hisatsu_Ready_Exceed" starts the tentacles' loop on Audio2.
        if (auto* loop = findAs<::vantor::SoundPlayer>("Audio2")) loop->setStream(kTentacleLoop);
        play("Hisatsu_Ready_Exceed");
    }
}

// ----- the belt button and the hold timers -------------------------------------------

void Tessik_Control::_on_Henshin_Timer_timeout() {
    if (animating()) return;
    // The form at the timeout decides what the hold meant, not the button: UNFORM is a hold on the
    // body, NORMAL one on the belt.
    switch (henshin_form) {
    case form::UNFORM:
        play("Henshin_Exceed");
        // The release of this hold must not ready the finisher.
        hold_hisatsu = true;
        break;
    case form::NORMAL:
        play("Change_Exceed_Ready");
        // The animation starts the ready loop on Audio2.
        if (auto* loop = findAs<::vantor::SoundPlayer>("Audio2")) loop->setStream(kExceedReadyLoop);
        // From here the body is blocked and the next belt press makes the change.
        exceed_ready = true;
        break;
    case form::EXCEED:
        break;
    }
}

void Tessik_Control::_on_Sabuk_button_down() {
    if (exceed_ready) {
        // A refused press leaves exceed_ready set, so the belt can simply be pressed again.
        if (animating()) return;
        play("Change_Exceed");
        exceed_ready = false;
    } else if (henshin_form == form::NORMAL) {
        start_timer("Henshin_Timer");
    }
}

void Tessik_Control::_on_Sabuk_button_up() {
    // Letting go early cancels the hold, so a tap on the belt changes nothing. Outside the normal
    // form the timer is left alone, as an untransformed hold on the body may be running it.
    if (henshin_form == form::NORMAL) stop_timer("Henshin_Timer");
}

void Tessik_Control::_on_Unform_Timer_timeout() {
    // The timer only runs while the body is held in the body view.
    if (henshin_form == form::UNFORM) return;
    // The finger may still be down, and its release during the animation returns before clearing
    // the press. Without this the press would outlive the change to UNFORM.
    first_click.reset();
    play(henshin_form == form::NORMAL ? "Unhenshin" : "Unhenshin_Exceed");
}

// ----- the end of a sequence -------------------------------------------------------------

void Tessik_Control::_on_AnimationPlayer_animation_finished(std::string anim_name) {
    // Runs for every finished animation, also those with no branch below, so a sequence that hid
    // the controls gets them back.
    show("Control", true);
    if (anim_name == "Henshin_Original") {
        // The form changes only here, at the end of the animation; until then the handlers still
        // see the old one.
        henshin(form::NORMAL);
    } else if (anim_name == "Henshin_Exceed" || anim_name == "Change_Exceed") {
        henshin(form::EXCEED);
    } else if (anim_name == "Hisatsu_Attack" || anim_name == "Hisatsu_Attack_Exceed") {
        hisatsu_ready = false;
        // The press that released the finisher was remembered too, and a release during the attack
        // does not clear it.
        first_click.reset();
        if (henshin_form == form::NORMAL) show("Control/Sabuk", true);
    } else if (anim_name == "Unhenshin" || anim_name == "Unhenshin_Exceed") {
        // "RESET" matches no branch here, so its own end does no more than show the controls.
        play("RESET");
        // Only the form goes back: the whip, the claws and the held flags
        // keep what they were.
        henshin_form = form::UNFORM;
    }
}

// Returns the first broken rule as text, or an empty string when all hold. A missing body button
// or FX node skips its position check, while a missing hand node counts as hidden and is reported.
std::string Tessik_Control::brokenInvariant() const {
    // The clamp keeps an index outside 0 to 2 from reading past the array; such an index is
    // checked against the nearest station.
    const double station = camera_list[static_cast<std::size_t>(std::clamp(camera_pos, 0, 2))];
    if (const ::vantor::Node* body = find("Control/Body");
        body && body->position().x != kBodyButtonX + (station - kHome.x))
        return "the body button is not at station " + std::to_string(camera_pos);
    // FX moves by the camera's own shift from home. With home at 960, station 2 shifts by 7408 -
    // 960 = 6448, which puts FX at 6448 and the body button at -606 + 6448 = 5842.
    if (const ::vantor::Node* fx = find("FX"); fx && fx->position().x != station - kHome.x)
        return "FX is not at station " + std::to_string(camera_pos);
    const auto shown = [&](const char* path) {
        const ::vantor::Node* n = find(path);
        return n && n->visible();
    };
    // Checked one way only: a belt button hidden in the normal form is not reported.
    if (shown("Control/Sabuk") && henshin_form != form::NORMAL)
        return "the belt button is shown outside the normal form";
    // The left hand stands for both, since henshin() switches the two sides together.
    if (henshin_form == form::NORMAL && !shown("Weapon/Weapon_Kiri/Hand_Kuning"))
        return "the normal form without its yellow hands";
    if (henshin_form == form::EXCEED && !shown("Weapon/Weapon_Kiri/Hand_Merah"))
        return "the exceed form without its red hands";
    if (first_click && henshin_form == form::UNFORM)
        return "a press remembered while untransformed";
    return {};
}

void Tessik_Control::henshin(form to) {
    // Any form but NORMAL gets the red hands, UNFORM included. That is why changing back plays
    // "RESET" and sets the form directly instead of calling this.
    const bool normal = to == form::NORMAL;
    show("Control/Sabuk", normal);
    show("Weapon/Weapon_Kiri/Hand_Kuning", normal);
    show("Weapon/Weapon_Kanan/Hand_Kuning", normal);
    show("Weapon/Weapon_Kiri/Hand_Merah", !normal);
    show("Weapon/Weapon_Kanan/Hand_Merah", !normal);
    henshin_form = to;
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Tessik_Control) {
    using Self = app::Tessik_Control;
    ::vantor::ScriptBinder<Self>(reg, "Tessik_Control")
        .field(VANTOR_BIND(henshin_form))
        .field(VANTOR_BIND(exceed_ready))
        .field(VANTOR_BIND(hisatsu_ready))
        .field(VANTOR_BIND(hold_hisatsu))
        .field(VANTOR_BIND(camera_pos))
        .range(0, 2)
        .field(
            "first_click", ::vantor::ValueType::Any,
            [](const Self& s) {
                // An optional has no plain bound type, so an empty press reads as a blank value.
                return s.first_click ? ::vantor::Value(*s.first_click) : ::vantor::Value{};
            },
            [](Self& s, const ::vantor::Value& v) {
                // Writing anything but a point forgets the press.
                if (v.isPoint())
                    s.first_click = v.asPoint();
                else
                    s.first_click.reset();
            })
        .field(VANTOR_BIND(pecut))
        .field(VANTOR_BIND(kuku))
        .field(VANTOR_BIND(rand_geter))
        .method(VANTOR_BIND(_on_Body_button_down))
        .method(VANTOR_BIND(_on_Body_button_up))
        .method(VANTOR_BIND(_on_Sabuk_button_down))
        .method(VANTOR_BIND(_on_Sabuk_button_up))
        .method(VANTOR_BIND(_on_Henshin_Timer_timeout))
        .method(VANTOR_BIND(_on_Unform_Timer_timeout))
        .method(VANTOR_BIND(_on_Weapon_Timer_timeout))
        .method(VANTOR_BIND(_on_Rand_Vibrate_Timer_timeout))
        .method(VANTOR_BIND(_on_Hand_Attack_button_down))
        .method(VANTOR_BIND(_on_Hand_Attack_button_up))
        .method(VANTOR_BIND(_on_AnimationPlayer_animation_finished))
        .method(VANTOR_BIND(henshin))
        .method(VANTOR_BIND(screen_drag))
        .method(VANTOR_BIND(update_camera))
        .method(VANTOR_BIND(update_debug))
        .method(VANTOR_BIND(add_spark))
        .method(VANTOR_BIND(rand_vibrate))
        .method(VANTOR_BIND(_on_Show_Debug_button_down))
        .method(VANTOR_BIND(_on_Left1_button_down))
        .method(VANTOR_BIND(_on_Left2_button_down))
        .method(VANTOR_BIND(_on_Right1_button_down))
        .method(VANTOR_BIND(_on_Right2_button_down))
        .method(VANTOR_BIND(_on_Up1_button_down))
        .method(VANTOR_BIND(_on_Up2_button_down))
        .method(VANTOR_BIND(_on_Down1_button_down))
        .method(VANTOR_BIND(_on_Down2_button_down))
        .method(VANTOR_BIND(play_audio))
        .method(VANTOR_BIND(vibrate));
}
