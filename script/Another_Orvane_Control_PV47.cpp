// The PV-47 pistol of the Another Orvane screen: the trigger, the rounds,
// and the magazine that follows the finger and drops past its mark.

#include "script/Another_Orvane_Control.hpp"

#include "engine/anim/Tweener.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"

#include <algorithm>

namespace app {

using ::vantor::Node;
using ::vantor::TweenCurve;
using ::vantor::TweenEase;
using ::vantor::Tweener;

namespace {
constexpr const char* kTrigger = "Senjata/PV-47/Trigger";
constexpr const char* kMagazine = "Senjata/PV-47/Ammo_Layer_Mask";

// The property's value now: tweens run from where the element is.
Value now(Node* n, std::string_view property) {
    if (!n) return Value{};
    return n->getProperty(property).value_or(Value{});
}
} // namespace

Tweener* Another_Orvane_Control::tweener(int which) const {
    return findAs<Tweener>(which == 1 ? "Senjata/Tween" : "Senjata/Tween2");
}

// The magazine follows the finger to the right of its place, smoothed, and
// never goes left of it; once dropped it is only held in its lane.
void Another_Orvane_Control::drag_magazine(double delta) {
    if (!henshin || !PV_47_ammo_click) return;
    Node* mag = find(kMagazine);
    if (!mag) return;
    double d = first_click - tree().pointer().x;
    Vec2 pos = mag->position();
    if (PV_47_ammo_equip) {
        // Half of the remaining way a frame at 60 frames a second; a slow
        // frame gets there, it never overshoots.
        double w = std::min(1.0, 30.0 * delta);
        pos = pos.lerp(Vec2{kMagazineIn.x - d, kMagazineIn.y}, w);
    }
    pos.x = std::clamp(pos.x, kMagazineIn.x, kMagazineMaxX);
    mag->setPosition(pos);
}

void Another_Orvane_Control::_on_Trigger_button_down() {
    Node* trigger = find(kTrigger);
    if (Tweener* tw = tweener(1); tw && trigger) {
        tw->interpolate(trigger, "rotation", now(trigger, "rotation"), -25.0, 0.05,
                        TweenCurve::LINEAR);
        tw->start();
    }
    if (PV_47_ammo > 0 && PV_47_ammo_equip) {
        play_audio("AudioLib/Kordan_Handgun.wav");
        vibrate(1);
        PV_47_ammo -= 1;
        attach_effect("Scene/PV-47_Spark", "Senjata/PV-47/Spark_Point");
        attach_effect("Scene/Pelor_PV-47", "Senjata/PV-47/Wadah_Pelor");
    } else {
        play_audio("AudioLib/PV47 & LN38 Empy.mp3");
    }
}

void Another_Orvane_Control::_on_Trigger_button_up() {
    Node* trigger = find(kTrigger);
    if (Tweener* tw = tweener(1); tw && trigger) {
        tw->interpolate(trigger, "rotation", now(trigger, "rotation"), 0.0, 0.05,
                        TweenCurve::LINEAR);
        tw->start();
    }
}

void Another_Orvane_Control::_on_Reload_button_down() {
    if (camera_home()) return;
    PV_47_ammo_click = true;
    Node* mag = find(kMagazine);
    if (Tweener* tw = tweener(1); tw && mag) {
        tw->interpolate(mag, "rotation", now(mag, "rotation"), 0.0, 0.3, TweenCurve::QUINT,
                        TweenEase::OUT);
        tw->start();
    }
    first_click = tree().pointer().x;
    play_audio("AudioLib/PV47 Magazine Slide out.mp3");
}

// The release counts in any view.
void Another_Orvane_Control::_on_Reload_button_up() {
    PV_47_ammo_click = false;
    first_click = 0;
    Node* mag = find(kMagazine);
    if (!mag) return;
    Tweener* move = tweener(1);
    Tweener* turn = tweener(2);
    if (mag->position().x > kMagazineDropX) {
        if (move) {
            move->interpolate(mag, "position", mag->position(), kMagazineDropped, 0.2,
                              TweenCurve::LINEAR);
            move->start();
        }
        if (turn) {
            turn->interpolate(mag, "rotation", now(mag, "rotation"), 50.0, 0.2, TweenCurve::QUINT,
                              TweenEase::OUT);
            turn->start();
        }
        PV_47_ammo_equip = false;
        // Gone for good: nothing brings the magazine back on this visit.
        if (Node* reload = find("Senjata/PV-47/Reload")) reload->hide();
        if (henshin) play_audio("AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3", 0.28);
    } else {
        if (move) {
            move->interpolate(mag, "position", mag->position(), kMagazineIn, 0.1, TweenCurve::QUINT,
                              TweenEase::OUT);
            move->start();
        }
        if (turn) {
            turn->interpolate(mag, "rotation", now(mag, "rotation"), 0.0, 0.1, TweenCurve::QUINT,
                              TweenEase::OUT);
            turn->start();
        }
        if (henshin) play_audio("AudioLib/PV47 MAGAZINE & RV GRENADE SLIDE IN.mp3");
    }
}

} // namespace app
