// The Tessik hands and views: the swipe between the three camera stations,
// the whip and the claws on the hand button, the random buzz, and the
// debug text with its tools.

#include "script/Tessik_Control.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Random.hpp"

#include <cmath>

namespace app {

namespace {
constexpr const char* kWhipLoop = "AudioLib/Tessik_Whip_Loop.mp3";
} // namespace

// ----- the swipe between the views ---------------------------------------------------

void Tessik_Control::screen_drag() {
    if (!first_click || pecut || hisatsu_ready) return;
    // Positive when the finger has moved left of where it was pressed.
    const double d = first_click->x - tree().pointer().x;
    switch (swipe_step(-d)) {
    case Swipe_Step::TO_LEFT:
        if (camera_pos > 0) update_camera(camera_pos - 1);
        break;
    case Swipe_Step::TO_RIGHT:
        if (camera_pos < 2) update_camera(camera_pos + 1);
        break;
    case Swipe_Step::NONE:
        break;
    }
    // Past the outer stations the press stays remembered, so the same
    // finger can still swipe back the other way.
}

void Tessik_Control::update_camera(int index) {
    if (index < 0 || index >= static_cast<int>(camera_list.size())) return;
    play_audio(camera_pos == 1 ? "AudioLib/Tessik_To_Hand.mp3" : "AudioLib/Tessik_To_Body.mp3");
    camera_pos = index;
    const double x = camera_list[static_cast<std::size_t>(index)];
    place_camera_x(x);
    stop_timer("Unform_Timer");
    // The body button and the effects keep their place on the screen. They
    // follow the stations only: a debug nudge leaves them where they are.
    if (::vantor::Node* body = find("Control/Body"))
        body->setPosition({kBodyButtonX + (x - kHome.x), body->position().y});
    if (::vantor::Node* fx = find("FX")) fx->setPosition({x - kHome.x, fx->position().y});
    // The press that swiped must not ready the finisher when it lifts.
    first_click.reset();
    hold_hisatsu = true;
    // A change of view always takes the claws back in.
    if (kuku) {
        play("Tarik_Kuku");
        play_audio("AudioLib/Tessik_Deform.wav");
        kuku = false;
    }
}

// ----- the whip and the claws ------------------------------------------------------------

void Tessik_Control::strike() {
    play_audio("AudioLib/Tessik_Claw_Attack.mp3");
    vibrate(1.0);
    add_spark();
}

void Tessik_Control::add_spark() {
    attach_effect("Scene/Tessik_Spark", "Weapon/Weapon_Kiri/Spark");
    attach_effect("Scene/Tessik_Spark", "Weapon/Weapon_Kanan/Spark");
}

void Tessik_Control::_on_Hand_Attack_button_down() {
    switch (henshin_form) {
    case form::NORMAL:
        if (!kuku) {
            // Held until the timer runs out, the claws come out.
            if (!pecut) start_timer("Weapon_Timer");
        } else if (!animating()) {
            strike();
        }
        break;
    case form::EXCEED:
        // The exceed claws are always out and strike even mid-sequence.
        strike();
        break;
    case form::UNFORM:
        break;
    }
}

void Tessik_Control::_on_Hand_Attack_button_up() {
    if (henshin_form != form::NORMAL) return;
    if (auto* hold = findAs<::vantor::Timer>("Weapon_Timer"); hold && !hold->isStopped())
        hold->stop();
    if (kuku) return; // the claws go back only with a change of view
    auto* loop = findAs<::vantor::SoundPlayer>("Audio2");
    if (!pecut) {
        if (animating()) return;
        play("Summon_Pecut");
        if (loop) {
            loop->setStream(kWhipLoop);
            loop->play(0);
        }
        pecut = true;
    } else {
        // Putting the whip away never waits for a sequence.
        play("Tarik_Pecut");
        if (loop) loop->stop();
        pecut = false;
    }
}

void Tessik_Control::_on_Weapon_Timer_timeout() {
    if (kuku) return;
    play("Summon_Kuku");
    kuku = true;
}

// ----- the random buzz ----------------------------------------------------------------------

void Tessik_Control::rand_vibrate() {
    if (!rand_geter) return;
    ::vantor::Random* random = tree().random();
    if (!random) return;
    random->seedFromClock();
    const double pause = random->real(0.1, 1.0);
    // A real from 1 to 3 cut toward zero: one or two units, equally often.
    const double count = std::trunc(random->real(1.0, 3.0));
    vibrate(count);
    if (auto* t = findAs<::vantor::Timer>("Rand_Vibrate_Timer")) t->start(pause);
}

void Tessik_Control::_on_Rand_Vibrate_Timer_timeout() {
    rand_vibrate();
}

// ----- the debug text and tools ---------------------------------------------------------------

void Tessik_Control::update_debug() {
    auto* console = findAs<::vantor::Label>("Debug_Output/Console");
    if (!console) return;
    const Value click = first_click ? Value(*first_click) : Value{};
    std::string text;
    text += debug_line("Henshin Form : ",
                       std::string(vantorEnumTable(henshin_form).nameOf(int(henshin_form))));
    text += debug_line("Exceed Ready : ", exceed_ready);
    text += debug_line("Hisatsu Ready : ", hisatsu_ready);
    text += debug_line("Hisatsu Hold : ", hold_hisatsu);
    text += debug_line("Cambuk : ", pecut);
    text += debug_line("Kuku : ", kuku);
    text += debug_line("Camera Position : ", camera_at());
    text += debug_line("First Click Position : ", click);
    text += debug_line("Animation Is Playing : ", animating());
    console->setText(std::move(text));
}

void Tessik_Control::_on_Show_Debug_button_down() {
    // The text and the nudge panel flip each on its own.
    for (const char* path : {"Debug_Output/Console", "Debug_Output/Control"})
        if (::vantor::Node* n = find(path)) n->setVisible(!n->visible());
}

void Tessik_Control::nudge(Vec2 by) {
    // Straight on the camera: the station, the body button and the
    // effects stay as they are until the next step to a station.
    place_camera(camera_at() + by);
}

void Tessik_Control::_on_Left1_button_down() {
    nudge({-1, 0});
}
void Tessik_Control::_on_Left2_button_down() {
    nudge({-5, 0});
}
void Tessik_Control::_on_Right1_button_down() {
    nudge({1, 0});
}
void Tessik_Control::_on_Right2_button_down() {
    nudge({5, 0});
}
void Tessik_Control::_on_Up1_button_down() {
    nudge({0, -1});
}
void Tessik_Control::_on_Up2_button_down() {
    nudge({0, -5});
}
void Tessik_Control::_on_Down1_button_down() {
    nudge({0, 1});
}
void Tessik_Control::_on_Down2_button_down() {
    nudge({0, 5});
}

} // namespace app
