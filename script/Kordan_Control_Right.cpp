// The suit's right-hand weapons besides the gatling: the SB-29 folding
// sword, the HK-16 claw launcher, the Volgar missile pod and the
// Vortig_Accel baton. Built with the weapons; the handlers are bound now so
// that the screen's connections load.

#include "script/Kordan_Control.hpp"

#include "script/Register.hpp"

namespace app {

void Kordan_Control::_on_SB_29_Body_Hold_button_down() {}      // built with the weapon
void Kordan_Control::_on_HK_16_Body_button_down() {}           // built with the weapon
void Kordan_Control::_on_Volgar_Rocket_Launch_button_down() {} // built with the weapon
void Kordan_Control::_on_Vortig_Accel_Trigger_button_down() {} // built with the weapon
void Kordan_Control::_on_Vortig_Accel_Trigger_button_up() {}   // built with the weapon
void Kordan_Control::_on_Vortig_Accel_Body_button_down() {}    // built with the weapon

void Kordan_Control::bind_right(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(_on_SB_29_Body_Hold_button_down))
        .method(VANTOR_BIND(_on_HK_16_Body_button_down))
        .method(VANTOR_BIND(_on_Volgar_Rocket_Launch_button_down))
        .method(VANTOR_BIND(_on_Vortig_Accel_Trigger_button_down))
        .method(VANTOR_BIND(_on_Vortig_Accel_Trigger_button_up))
        .method(VANTOR_BIND(_on_Vortig_Accel_Body_button_down));
}

} // namespace app
