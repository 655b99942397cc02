#pragma once

#include "engine/runner/Runner.hpp"

namespace vantor::app {

/// Registers every controller and behaviour of the app by name.
void registerAppScripts();
/// The app's hooks for a front end: its autoloads (the settings object)
/// and where the mounted hero screen is.
AppHooks appHooks();
/// The script the headless runner plays when none is given.
const char* demoScript();

} // namespace vantor::app
