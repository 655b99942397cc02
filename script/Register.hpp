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
