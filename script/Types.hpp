#pragma once

#include "engine/core/Enum.hpp"
#include "engine/core/Value.hpp"
#include "engine/core/Vec2.hpp"

#include <string>

// The app's code lives in namespace `app`; the engine's names it uses are
// brought in here, so that the app's own `vantor` (the hero codes) can keep
// its name.
namespace app {

/// Screen codes; -1 in `next_scene` means no change is requested.
VANTOR_ENUM(scene, MAIN_MENU, VANTOR_SELECT, SETTING, GUIDE, GUIDE_TEXT, GAME, VESS_FAMILY, CREDIT)

/// Hero codes, in the carousel's order.
VANTOR_ENUM(vantor, Another_Orvane, Tessik, Orvane, Kordan, Zavek)

/// Suit variant keys of the armoured-suit family.
VANTOR_ENUM(Kordan_type, Kordan, Taviro, Lunmar, Zavek)

using Vec2 = ::vantor::Vec2;
using Value = ::vantor::Value;
using ValueList = ::vantor::ValueList;

} // namespace app
