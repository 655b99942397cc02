#pragma once

#include "engine/scene/Script.hpp"

/// Registers a script class with the global registry at start-up:
///   VANTOR_REGISTER_SCRIPT(Temp_Audio) {
///       vantor::ScriptBinder<Temp_Audio>(reg, "Temp_Audio").field("skip", &Temp_Audio::skip);
///   }
#define VANTOR_REGISTER_SCRIPT(NAME)                                                               \
    static void vantorBind_##NAME(::vantor::ScriptRegistry& reg);                                  \
    static const bool vantorRegistered_##NAME = [] {                                               \
        vantorBind_##NAME(::vantor::ScriptRegistry::global());                                     \
        return true;                                                                               \
    }();                                                                                           \
    static void vantorBind_##NAME(::vantor::ScriptRegistry& reg)

/// A member's name and address together, so a binding writes each name once:
///   using Self = app::Orvane_Control;
///   ScriptBinder<Self>(reg, "Orvane_Control")
///       .field(VANTOR_BIND(form))
///       .method(VANTOR_BIND(_on_Summon_Sabuk_button_down));
/// `Self` must name the bound class where the macro is used.
#define VANTOR_BIND(MEMBER) #MEMBER, &Self::MEMBER
