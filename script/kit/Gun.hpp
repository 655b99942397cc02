#pragma once

#include <string_view>

namespace vantor {
class Tweener;
} // namespace vantor

namespace app {
class Hero_Frame;
}

// The hand guns of the heroes: a trigger that turns under the finger, and
// a round that makes its sound, a buzz, a muzzle flash and a casing.
namespace app::kit {

/// A gun's parts, by path from the controller's root, and what a shot
/// makes. Kept as constants in the controller:
///
///   static constexpr kit::Gun kPistol{
///       .trigger = "Weapon/Left/PV-47/Trigger", ...};
struct Gun {
    std::string_view trigger;       ///< the trigger picture, turned while pressed
    std::string_view spark_point;   ///< where muzzle flashes are attached
    std::string_view casing_holder; ///< where casings are attached; empty for none
    std::string_view spark_prefab;  ///< "Scene/PV-47_Spark"
    std::string_view casing_prefab; ///< "Scene/Pelor_PV-47"
    std::string_view shot_sound;
    std::string_view empty_sound; ///< the dry click
};

/// The trigger's pose while held, and how fast it gets there and back.
inline constexpr double kTriggerPulled = -25.0;
inline constexpr double kTriggerTravel = 0.05;

/// Turns the trigger picture at `trigger` to its pulled pose (or back to 0),
/// from where it is now, linearly, on `tweener`.
void pull_trigger(Hero_Frame& hero, ::vantor::Tweener* tweener, std::string_view trigger);
void release_trigger(Hero_Frame& hero, ::vantor::Tweener* tweener, std::string_view trigger);

/// One round leaves the gun: its one-shot sound, a 100 ms buzz (while
/// vibration is on), a muzzle flash at the spark point and a casing.
void fire_round(Hero_Frame& hero, const Gun& gun);

/// A shot from a magazine: with rounds left and the magazine seated, one
/// round is fired and taken from `rounds`; otherwise only the dry click
/// plays. True when a round was fired.
bool shoot(Hero_Frame& hero, const Gun& gun, int& rounds, bool seated);

} // namespace app::kit
