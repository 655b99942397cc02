/*
 * Builds a hero screen by name and hangs it under a holder node. The order matters: the name is
 * checked, the scene built, the hand-over fields written, and only then is the root attached, so
 * the screen has its values before it starts. Both failures are reported to the tree as well as
 * returned.
 */
#include "script/kit/Mount.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Types.hpp"

#include <array>

namespace app::kit {

bool is_hero_screen(std::string_view screen) {
    static constexpr std::array<std::string_view, 4> kScreens{"Orvane", "Tessik", "Another_Orvane",
                                                              "Kordan"};
    for (std::string_view s : kScreens)
        if (s == screen) return true;
    return false;
}

std::string suit_key(int Kordan_armor) {
    // A number without a name in the table yields an empty key, which the next line turns into
    // "Kordan".
    auto key = vantorEnumTable(Kordan_type{}).nameOf(Kordan_armor);
    return std::string(key.empty() ? "Kordan" : key);
}

::vantor::Result<::vantor::Node*> mount_hero_screen(::vantor::SceneTree& tree,
                                                    ::vantor::Node& holder, std::string_view screen,
                                                    const Hand_Over& hand_over) {
    if (!is_hero_screen(screen)) {
        std::string message = "no hero screen is called '" + std::string(screen) + "'";
        tree.reportError(message);
        return ::vantor::Error{std::move(message)};
    }
    auto built = tree.instantiate("Scene/" + std::string(screen));
    if (!built) {
        tree.reportError(built.error());
        return ::vantor::Error{built.error()};
    }
    // The new tree is owned here until addChild() takes it over; the caller gets only a plain
    // pointer.
    std::unique_ptr<::vantor::Node> root = std::move(*built);
    // Written by name, so the holder needs no controller's class; a screen
    // without such a field simply does not take it.
    if (screen == "Kordan")
        (void)root->setField("current_vantor", Value(hand_over.suit_key));
    else if (screen == "Another_Orvane")
        (void)root->setField("endog", Value(hand_over.endog));
    return holder.addChild(std::move(root));
}

} // namespace app::kit
