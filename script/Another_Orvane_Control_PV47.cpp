// The PV-47 pistol of the Another Orvane screen: the trigger, the rounds,
// and the magazine that follows the finger and drops past its mark.

#include "script/Another_Orvane_Control.hpp"

#include "engine/anim/Tweener.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/kit/Gun.hpp"
#include "script/kit/Motion.hpp"

namespace app {

using ::vantor::Node;
using ::vantor::TweenCurve;
using ::vantor::TweenEase;
using ::vantor::Tweener;

namespace {
constexpr const char* kMagazine = "Senjata/PV-47/Ammo_Layer_Mask";

constexpr kit::Gun kPistol{
    .trigger = "Senjata/PV-47/Trigger",
    .spark_point = "Senjata/PV-47/Spark_Point",
    .casing_holder = "Senjata/PV-47/Wadah_Pelor",
    .spark_prefab = "Scene/PV-47_Spark",
    .casing_prefab = "Scene/Pelor_PV-47",
    .shot_sound = "AudioLib/Kordan_Handgun.wav",
    .empty_sound = "AudioLib/PV47 & LN38 Empy.mp3",
};

// The magazine slides out along the grip, to the right of its place.
constexpr kit::Drag_Lane kMagazineLane{.origin = Another_Orvane_Control::kMagazineIn.x,
                                       .gain = 1,
                                       .lo = Another_Orvane_Control::kMagazineIn.x,
                                       .hi = Another_Orvane_Control::kMagazineMaxX};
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
    const double offset = tree().pointer().x - first_click;
    Vec2 pos = mag->position();
    if (PV_47_ammo_equip)
        pos = kit::approach(pos, Vec2{kMagazineLane.target(offset), kMagazineIn.y}, delta);
    pos.x = kMagazineLane.clamp(pos.x);
    mag->setPosition(pos);
}

void Another_Orvane_Control::_on_Trigger_button_down() {
    kit::pull_trigger(*this, tweener(1), kPistol.trigger);
    kit::shoot(*this, kPistol, PV_47_ammo, PV_47_ammo_equip);
}

void Another_Orvane_Control::_on_Trigger_button_up() {
    kit::release_trigger(*this, tweener(1), kPistol.trigger);
}

void Another_Orvane_Control::_on_Reload_button_down() {
    if (camera_home()) return;
    PV_47_ammo_click = true;
    kit::tween_to(tweener(1), find(kMagazine), "rotation", Value(0.0), 0.3, TweenCurve::QUINT,
                  TweenEase::OUT);
    first_click = tree().pointer().x;
    play_audio("AudioLib/PV47 Magazine Slide out.mp3");
}

// The release counts in any view.
void Another_Orvane_Control::_on_Reload_button_up() {
    PV_47_ammo_click = false;
    first_click = 0;
    Node* mag = find(kMagazine);
    if (!mag) return;
    if (mag->position().x > kMagazineDropX) {
        kit::tween_to(tweener(1), mag, "position", Value(kMagazineDropped), 0.2);
        kit::tween_to(tweener(2), mag, "rotation", Value(50.0), 0.2, TweenCurve::QUINT,
                      TweenEase::OUT);
        PV_47_ammo_equip = false;
        // Gone for good: nothing brings the magazine back on this visit.
        if (Node* reload = find("Senjata/PV-47/Reload")) reload->hide();
        if (henshin) play_audio("AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3", 0.28);
    } else {
        kit::tween_to(tweener(1), mag, "position", Value(kMagazineIn), 0.1, TweenCurve::QUINT,
                      TweenEase::OUT);
        kit::tween_to(tweener(2), mag, "rotation", Value(0.0), 0.1, TweenCurve::QUINT,
                      TweenEase::OUT);
        if (henshin) play_audio("AudioLib/PV47 MAGAZINE & RV GRENADE SLIDE IN.mp3");
    }
}

} // namespace app
