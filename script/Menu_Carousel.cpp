// The hero carousel, the hidden long press and the suit-family picker.

#include "script/Menu.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/anim/Tweener.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"

#include <algorithm>
#include <cmath>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::Timer;
using ::vantor::Tweener;

namespace {
constexpr const char* kStrip = "Menu_Logo/Logo/Button_Scroll";
constexpr const char* kTween = "Menu_Logo/Tween";
constexpr const char* kEndogTimer = "Menu_Logo/Endog_Timer";
} // namespace

// Runs on the fixed 60 Hz update and takes no frame time: the logos grow
// toward the centre, and while a press is followed the strip goes with the
// finger one to one and the highlight goes with the strip.
void Menu::_slide_logo() {
    Node* strip = find(kStrip);
    if (!strip) return;
    const double x = strip->position().x;
    const std::size_t count = std::min(strip->childCount(), logo_pos.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double s = 1.2 - std::clamp(std::abs(logo_pos[i] - x) * 0.0005, 0.0, 0.4);
        strip->child(i)->setScale({s, s});
    }

    if (first_click == 0) return;
    const double slide = first_click - tree().pointer().x;
    // Once a slide, a slide until the finger lifts, even if it comes back.
    if (std::abs(slide) > kSlideThreshold) logo_is_slide = true;
    Vec2 p = strip->position();
    p.x = std::clamp(current_logo_pos - slide, kStripMin, kStripMax);
    strip->setPosition(p);
    current_vantor = highlight_at(p.x);
}

void Menu::_on_Navigation_button_down() {
    if (Node* strip = find(kStrip)) current_logo_pos = strip->position().x;
    first_click = tree().pointer().x;
    // A press during a snap stops the strip where it is.
    if (auto* tween = findAs<Tweener>(kTween)) {
        tween->stop();
        tween->removeAll();
    }
    if (auto* timer = findAs<Timer>(kEndogTimer)) timer->start();
}

void Menu::_on_Navigation_button_up() {
    if (auto* timer = findAs<Timer>(kEndogTimer)) timer->stop();
    first_click = 0;

    if (logo_is_slide) {
        // A slide chooses nothing: the strip snaps onto the hero under the
        // highlight, and the hidden bonus is off again.
        logo_is_slide = false;
        endog = false;
        Node* strip = find(kStrip);
        auto* tween = findAs<Tweener>(kTween);
        if (!strip || !tween) return;
        const int target = std::clamp(current_vantor, 0, static_cast<int>(logo_pos.size()) - 1);
        tween->interpolate(strip, "position.x", Value(strip->position().x),
                           Value(logo_pos[static_cast<std::size_t>(target)]), kSnapSeconds,
                           ::vantor::TweenCurve::QUART, ::vantor::TweenEase::OUT);
        tween->start();
        return;
    }
    // The strip is not snapped after a tap; it stays where the press left it.
    choose_hero();
}

void Menu::choose_hero() {
    const auto hero = static_cast<vantor>(current_vantor);
    switch (hero) {
    case vantor::Orvane:
        _play_audio("AudioLib/Menu_Orvane_Select.mp3");
        break;
    case vantor::Kordan:
        _play_audio("AudioLib/Menu_Kordan_Open.mp3");
        break;
    case vantor::Zavek:
        _play_audio("AudioLib/Menu_Zavek_Select.mp3");
        break;
    case vantor::Tessik:
    case vantor::Another_Orvane:
        _play_audio("AudioLib/Menu_Tessik_Select.mp3");
        break;
    default:
        return; // no hero under the highlight: nothing to open
    }

    set_shell("select_vantor", Value(vantor_name(current_vantor)));
    set_shell("current_vantor", Value(current_vantor));
    switch (hero) {
    case vantor::Kordan:
        request_scene(scene::VESS_FAMILY);
        if (auto* pager = findAs<AnimationPlayer>("Pager_Kordan")) pager->play("Pager_Buka");
        break;
    case vantor::Zavek:
        // The successor suit lives on the suit family's screen.
        set_shell("select_vantor", Value(vantor_name(static_cast<int>(vantor::Kordan))));
        set_shell("Kordan_armor", Value(static_cast<int>(Kordan_type::Zavek)));
        request_scene(scene::GAME);
        break;
    default:
        request_scene(scene::GAME);
        break;
    }
    play_transition();
}

// Held past the long-press time, slide or not; only a slide's release
// clears it again.
void Menu::_on_Endog_Timer_timeout() {
    endog = true;
}

// ----- suit-family picker ----------------------------------------------------------

void Menu::_update_Kordan_helm() {
    const int k = ((current_Kordan % 3) + 3) % 3;
    if (auto* name = findAs<::vantor::Label>("Vess_Family/Navigasi/Text"))
        name->setText(Vess_Name[static_cast<std::size_t>(k)]);
    if (auto* helm = findAs<::vantor::Picture>("Vess_Family/Helm")) {
        // The Taviro suit has no helmet picture of its own.
        if (k == 1) {
            helm->hide();
        } else {
            helm->show();
            helm->setPicture("Texture/Menu/VF_Menu_" + std::to_string(k) + ".jpg");
        }
    }
}

void Menu::_on_Kordan_Left_button_down() {
    current_Kordan = (((current_Kordan - 1) % 3) + 3) % 3;
    _play_audio("AudioLib/RV-73 Reload.mp3");
    _update_Kordan_helm();
}

void Menu::_on_Kordan_Right_button_down() {
    current_Kordan = (((current_Kordan + 1) % 3) + 3) % 3;
    _play_audio("AudioLib/RV-73 Reload.mp3");
    _update_Kordan_helm();
}

void Menu::_on_Kordan_Button_button_down() {
    set_shell("select_vantor", Value(vantor_name(static_cast<int>(vantor::Kordan))));
    set_shell("Kordan_armor", Value(((current_Kordan % 3) + 3) % 3));
    request_scene(scene::GAME);
    _play_audio("AudioLib/Menu_Kordan_Select.mp3");
    play_transition();
}

} // namespace app
