// The RV-73 gatling: its code, the opening by drags, the automatic fire,
// the magazine, the lid and switch, and the rocket. Built with the weapon;
// the handlers are bound now so that the screen's connections load.

#include "script/Kordan_Control.hpp"

#include "script/Register.hpp"

namespace app {

void Kordan_Control::_on_RV_73_Button_1_button_down() {}      // built with the weapon
void Kordan_Control::_on_RV_73_Button_1_button_up() {}        // built with the weapon
void Kordan_Control::_on_RV_73_Button_2_button_down() {}      // built with the weapon
void Kordan_Control::_on_RV_73_Button_2_button_up() {}        // built with the weapon
void Kordan_Control::_on_RV_73_Button_3_button_down() {}      // built with the weapon
void Kordan_Control::_on_RV_73_Button_3_button_up() {}        // built with the weapon
void Kordan_Control::_on_RV_73_Button_Enter_button_down() {}  // built with the weapon
void Kordan_Control::_on_RV_73_Button_Enter_button_up() {}    // built with the weapon
void Kordan_Control::_on_RV_73_Body_Up_button_down() {}       // built with the weapon
void Kordan_Control::_on_RV_73_Body_Up_button_up() {}         // built with the weapon
void Kordan_Control::_on_RV_73_Gatling_Ammo_button_down() {}  // built with the weapon
void Kordan_Control::_on_RV_73_Gatling_Ammo_button_up() {}    // built with the weapon
void Kordan_Control::_on_RV_73_Trigger_button_down() {}       // built with the weapon
void Kordan_Control::_on_RV_73_Trigger_button_up() {}         // built with the weapon
void Kordan_Control::_on_RV_73_Ammo_Loop_timeout() {}         // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_Lid_button_down() {}    // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_Lid_button_up() {}      // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_Tutup_button_down() {}  // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_Tutup_button_up() {}    // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_button_down() {}        // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_button_up() {}          // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_Summon_button_down() {} // built with the weapon
void Kordan_Control::_on_RV_73_Rocket_Summon_button_up() {}   // built with the weapon

// The held part follows the finger while `RV_73_hold` is not NOTHING.
void Kordan_Control::drag_gatling(double) {} // built with the weapon

void Kordan_Control::bind_gatling(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(_on_RV_73_Button_1_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_1_button_up))
        .method(VANTOR_BIND(_on_RV_73_Button_2_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_2_button_up))
        .method(VANTOR_BIND(_on_RV_73_Button_3_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_3_button_up))
        .method(VANTOR_BIND(_on_RV_73_Button_Enter_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_Enter_button_up))
        .method(VANTOR_BIND(_on_RV_73_Body_Up_button_down))
        .method(VANTOR_BIND(_on_RV_73_Body_Up_button_up))
        .method(VANTOR_BIND(_on_RV_73_Gatling_Ammo_button_down))
        .method(VANTOR_BIND(_on_RV_73_Gatling_Ammo_button_up))
        .method(VANTOR_BIND(_on_RV_73_Trigger_button_down))
        .method(VANTOR_BIND(_on_RV_73_Trigger_button_up))
        .method(VANTOR_BIND(_on_RV_73_Ammo_Loop_timeout))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Lid_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Lid_button_up))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Tutup_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Tutup_button_up))
        .method(VANTOR_BIND(_on_RV_73_Rocket_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_button_up))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Summon_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Summon_button_up));
}

} // namespace app
