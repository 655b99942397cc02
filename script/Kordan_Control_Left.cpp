// The suit's left-hand weapons: the PV-47 pistol and its magazine, the
// LN-38 grenade launcher with its pump and finishing shots, the DG-85
// knife. Built with the weapons; the handlers are bound now so that the
// screen's connections load.

#include "script/Kordan_Control.hpp"

#include "script/Register.hpp"

namespace app {

void Kordan_Control::_on_PV_47_Trigger_button_down() {} // built with the weapon
void Kordan_Control::_on_PV_47_Trigger_button_up() {}   // built with the weapon
void Kordan_Control::_on_PV_47_Reload_button_down() {}  // built with the weapon
void Kordan_Control::_on_PV_47_Reload_button_up() {}    // built with the weapon
void Kordan_Control::_on_LN_38_Summon_button_down() {}  // built with the weapon
void Kordan_Control::_on_LN_38_Summon_button_up() {}    // built with the weapon
void Kordan_Control::_on_LN_38_Pump_button_down() {}    // built with the weapon
void Kordan_Control::_on_LN_38_Pump_button_up() {}      // built with the weapon
void Kordan_Control::_on_DG_85_Trigger_button_down() {} // built with the weapon
void Kordan_Control::_on_DG_85_Trigger_button_up() {}   // built with the weapon
void Kordan_Control::_on_DG_85_Batang_button_down() {}  // built with the weapon

// The PV-47 magazine, the LN-38 pump, the LN-38 launcher, each while its
// flag is set.
void Kordan_Control::drag_left_weapons(double) {} // built with the weapons

void Kordan_Control::bind_left(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(_on_PV_47_Trigger_button_down))
        .method(VANTOR_BIND(_on_PV_47_Trigger_button_up))
        .method(VANTOR_BIND(_on_PV_47_Reload_button_down))
        .method(VANTOR_BIND(_on_PV_47_Reload_button_up))
        .method(VANTOR_BIND(_on_LN_38_Summon_button_down))
        .method(VANTOR_BIND(_on_LN_38_Summon_button_up))
        .method(VANTOR_BIND(_on_LN_38_Pump_button_down))
        .method(VANTOR_BIND(_on_LN_38_Pump_button_up))
        .method(VANTOR_BIND(_on_DG_85_Trigger_button_down))
        .method(VANTOR_BIND(_on_DG_85_Trigger_button_up))
        .method(VANTOR_BIND(_on_DG_85_Batang_button_down));
}

} // namespace app
