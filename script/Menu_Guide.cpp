// The guide screens: the list of guides under Guide/Menu and, later, the
// illustrated pages of each guide.

#include "script/Menu.hpp"

#include "engine/scene/Node.hpp"

namespace app {

using ::vantor::Node;

// For now only the list exists, still without its guide buttons; the back
// from a guide's pages lands here with "Menu".
void Menu::_show_guide(std::string guide, int page) {
    if (guide != "Menu") return;
    set_shell("current_scene", Value(static_cast<int>(scene::GUIDE)));
    current_guide = guide;
    current_guide_page = page;
    Node* guides = find("Guide");
    if (!guides) return;
    for (const auto& c : guides->children())
        c->hide();
    if (Node* shown = guides->find(guide)) shown->show();
}

void Menu::_update_guide_highlight(int) {}

void Menu::bind_guide(::vantor::ScriptBinder<Menu>& b) {
    b.method("_show_guide", &Menu::_show_guide_by_name)
        .method("_update_guide_highlight", &Menu::_update_guide_highlight)
        .field("current_guide", &Menu::current_guide)
        .field("current_guide_page", &Menu::current_guide_page);
}

} // namespace app
