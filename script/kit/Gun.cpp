/*
 * Turns a gun's trigger through short tweens and plays out a shot through the hero frame's sound,
 * vibration and effect calls. shoot() decides whether a round may leave and hands the effects to
 * fire_round(), which does no counting itself.
 */
#include "script/kit/Gun.hpp"

#include "script/Hero_Frame.hpp"
#include "script/kit/Motion.hpp"

#include <string>

namespace app::kit {

void pull_trigger(Hero_Frame& hero, ::vantor::Tweener* tweener, std::string_view trigger) {
    tween_to(tweener, hero.find(trigger), "rotation", Value(kTriggerPulled), kTriggerTravel);
}

void release_trigger(Hero_Frame& hero, ::vantor::Tweener* tweener, std::string_view trigger) {
    tween_to(tweener, hero.find(trigger), "rotation", Value(0.0), kTriggerTravel);
}

void fire_round(Hero_Frame& hero, const Gun& gun) {
    hero.play_one_shot(std::string(gun.shot_sound), 0);
    hero.vibrate_ms(Hero_Frame::units_to_ms(1));
    hero.attach_effect(gun.spark_prefab, gun.spark_point);
    if (!gun.casing_holder.empty()) hero.attach_effect(gun.casing_prefab, gun.casing_holder);
}

bool shoot(Hero_Frame& hero, const Gun& gun, int& rounds, bool seated) {
    // Both conditions must hold: 5 rounds in an unseated magazine give the dry click and stay 5.
    // At 0 nothing is subtracted, so the caller's count does not go negative here.
    if (rounds > 0 && seated) {
        fire_round(hero, gun);
        rounds -= 1;
        return true;
    }
    hero.play_one_shot(std::string(gun.empty_sound), 0);
    return false;
}

} // namespace app::kit
