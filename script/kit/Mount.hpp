#pragma once

#include "engine/core/Result.hpp"

#include <string>
#include <string_view>

namespace vantor {
class Node;
class SceneTree;
} // namespace vantor

// Mounting a hero screen: what the shell does when "In" has covered the
// screen, and what the developer menu does under its own holder.
namespace app::kit {

/// What a hero screen is handed before it starts.
struct Hand_Over {
    /// The suit's variant key ("Kordan", "Taviro", "Lunmar", "Zavek"),
    /// for the suit screen.
    std::string suit_key = "Kordan";
    /// The hidden bonus, for the Another Orvane screen.
    bool endog = false;
};

/// True for the names of the hero screens ("Orvane", "Tessik",
/// "Another_Orvane", "Kordan").
bool is_hero_screen(std::string_view screen);

/// The suit key of a suit number; a number outside the table gets the
/// first suit.
std::string suit_key(int Kordan_armor);

/// Builds "Scene/<screen>", gives the hand-over fields to its root's
/// controller (each screen takes what it knows: `current_vantor` for the
/// suit, `endog` for Another Orvane) and attaches it as the last child of
/// `holder`, where it starts and uncovers itself.
///
/// A screen that cannot be built is reported (`SceneTree::reportError`,
/// with the loader's message naming the file and element) and returned as
/// the error; nothing is attached then.
::vantor::Result<::vantor::Node*> mount_hero_screen(::vantor::SceneTree& tree,
                                                    ::vantor::Node& holder, std::string_view screen,
                                                    const Hand_Over& hand_over);

} // namespace app::kit
