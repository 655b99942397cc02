/*
 * Fills in a placeholder hero screen once, at start, from the fields already set on it; a node the
 * screen lacks is skipped.
 */
#include "script/Stand_In_Control.hpp"

#include "script/Register.hpp"

namespace app {

void Stand_In_Control::ready() {
    if (auto* name = find("Name")) {
        std::string text = hero;
        // A suit equal to the hero's name is not repeated: "A" with suit "B" reads "A - B", with
        // suit "A" just "A".
        if (!current_vantor.empty() && current_vantor != hero) text += " - " + current_vantor;
        name->setProperty("text", ::vantor::Value(text));
    }
    if (auto* bonus = find("Endog")) bonus->setVisible(endog);
    if (auto* cover = find("../../Transisi/Transisi")) {
        ::vantor::Value out("Out");
        cover->invoke("play", std::span<const ::vantor::Value>(&out, 1));
    }
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Stand_In_Control) {
    vantor::ScriptBinder<app::Stand_In_Control>(reg, "Stand_In_Control")
        .field("hero", &app::Stand_In_Control::hero)
        .field("current_vantor", &app::Stand_In_Control::current_vantor)
        .field("endog", &app::Stand_In_Control::endog);
}
