// The menu controller: its start, the main menu's buttons, the lightning,
// the one-shot sounds and how it reaches the shell. The carousel, the family
// picker, the settings screen and the guides have files of their own.

#include "script/Menu.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Random.hpp"
#include "script/Option.hpp"
#include "script/Register.hpp"
#include "script/Temp_Audio.hpp"

#include <algorithm>
#include <cmath>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::Timer;

Menu::Menu() {
    for (int n = 1; n <= 8; ++n)
        baju.push_back(Option::outfitPicture(n));
}

Menu::~Menu() = default;

void Menu::ready() {
    if (Node* option = tree().autoload("Option")) option->invoke("loadData", {});

    // A rebuilt menu has had the hero that was played written into
    // current_vantor; the strip starts there.
    current_vantor = std::clamp(current_vantor, 0, static_cast<int>(logo_pos.size()) - 1);
    if (Node* strip = find("Menu_Logo/Logo/Button_Scroll")) {
        Vec2 p = strip->position();
        p.x = logo_pos[static_cast<std::size_t>(current_vantor)];
        strip->setPosition(p);
    }
    current_logo_pos = logo_pos[static_cast<std::size_t>(current_vantor)];

    _update_Kordan_helm();
    _update_setting();

    if (auto* camera = findAs<::vantor::Camera>("Camera")) camera->setCurrent(true);
    if (auto* reset = findAs<AnimationPlayer>("Reset")) reset->play("Start");
}

void Menu::physicsProcess(double) {
    _slide_logo();
}

// ----- reaching the shell ----------------------------------------------------------

void Menu::set_shell(std::string_view field, const Value& v) {
    if (Node* shell = node().parent()) shell->setField(field, v);
}

AnimationPlayer* Menu::transisi() const {
    return findAs<AnimationPlayer>("../Transisi/Transisi");
}

void Menu::play_transition() {
    if (AnimationPlayer* t = transisi()) t->play("In");
}

void Menu::request_scene(scene s) {
    set_shell("next_scene", Value(static_cast<int>(s)));
}

// ----- main menu -------------------------------------------------------------------

// The target goes in first, then the sound, then the cover.
void Menu::_on_Start_button_down() {
    request_scene(scene::VANTOR_SELECT);
    _play_audio("AudioLib/Menu_In.mp3");
    play_transition();
}

void Menu::_on_Setting_button_down() {
    request_scene(scene::SETTING);
    _play_audio("AudioLib/Menu_In.mp3");
    play_transition();
}

void Menu::_on_Guide_button_down() {
    request_scene(scene::GUIDE);
    _play_audio("AudioLib/Menu_In.mp3");
    play_transition();
}

// The lightning keeps going whichever panel is up, for as long as the menu
// lives: one of seven flashes, then a fresh pause of half a second to two.
void Menu::_on_Bledek_Timer_timeout() {
    ::vantor::Random* rnd = tree().random();
    const auto k = rnd ? rnd->integer(1, 7) : 1;
    if (auto* anim = findAs<AnimationPlayer>("Bledek_Animation"))
        anim->play("Bledek_" + std::to_string(k));
    if (auto* timer = findAs<Timer>("Menu_Utama/Bledek_Timer"))
        timer->start(rnd ? rnd->real(0.5, 2.0) : 1.0);
}

// ----- one-shot sounds ----------------------------------------------------------

// A fresh player each time, hung under the shell: sounds never cut each
// other off, and one started just before the menu goes plays to its end.
void Menu::_play_audio(std::string path) {
    Temp_Audio::play(find("../Temp_Audio"), path);
}

// ----- helpers -----------------------------------------------------------------

std::string Menu::vantor_name(int code) {
    return std::string(vantorEnumTable(vantor{}).nameOf(code));
}

int Menu::highlight_at(double x) {
    // The boundaries fall every 1100 units from 510 (-40, -1140, -2240,
    // -3340) although the logos themselves stand unevenly.
    return static_cast<int>(std::trunc((x - 510.0) / -1100.0 + 0.5));
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Menu) {
    using app::Menu;
    ::vantor::ScriptBinder<Menu> b(reg, "Menu");
    b.method("_on_Start_button_down", &Menu::_on_Start_button_down)
        .method("_on_Setting_button_down", &Menu::_on_Setting_button_down)
        .method("_on_Guide_button_down", &Menu::_on_Guide_button_down)
        .method("_on_Bledek_Timer_timeout", &Menu::_on_Bledek_Timer_timeout)
        .method("_slide_logo", &Menu::_slide_logo)
        .method("_on_Navigation_button_down", &Menu::_on_Navigation_button_down)
        .method("_on_Navigation_button_up", &Menu::_on_Navigation_button_up)
        .method("_on_Endog_Timer_timeout", &Menu::_on_Endog_Timer_timeout)
        .method("_update_Kordan_helm", &Menu::_update_Kordan_helm)
        .method("_on_Kordan_Left_button_down", &Menu::_on_Kordan_Left_button_down)
        .method("_on_Kordan_Right_button_down", &Menu::_on_Kordan_Right_button_down)
        .method("_on_Kordan_Button_button_down", &Menu::_on_Kordan_Button_button_down)
        .method("_play_audio", &Menu::_play_audio)
        .method("_update_setting", &Menu::_update_setting)
        .method("_on_Vibration_Switch_button_down", &Menu::_on_Vibration_Switch_button_down)
        .method("_on_Orvane_Body_Left_button_down", &Menu::_on_Orvane_Body_Left_button_down)
        .method("_on_Orvane_Body_Right_button_down", &Menu::_on_Orvane_Body_Right_button_down)
        .method("_on_Tessik_Body_Left_button_down", &Menu::_on_Tessik_Body_Left_button_down)
        .method("_on_Tessik_Body_Right_button_down", &Menu::_on_Tessik_Body_Right_button_down)
        .method("_on_Another_Orvane_Body_Left_button_down",
                &Menu::_on_Another_Orvane_Body_Left_button_down)
        .method("_on_Another_Orvane_Body_Right_button_down",
                &Menu::_on_Another_Orvane_Body_Right_button_down)
        .method("_on_Credit_button_down", &Menu::_on_Credit_button_down)
        .field("current_vantor", &Menu::current_vantor)
        .field("current_Kordan", &Menu::current_Kordan)
        .field("current_logo_pos", &Menu::current_logo_pos)
        .field("logo_is_slide", &Menu::logo_is_slide)
        .field("first_click", &Menu::first_click)
        .field("endog", &Menu::endog);
    Menu::bind_guide(b);
}
