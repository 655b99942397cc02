#include "script/App.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"

namespace vantor::app {

// Every controller registers itself (VANTOR_REGISTER_SCRIPT in its own
// file); this only makes sure the registry exists before a prefab is read.
void registerAppScripts() { (void)ScriptRegistry::global(); }

namespace {
Node* firstNamed(Node* n, std::string_view name) {
    if (!n) return nullptr;
    for (const auto& c : n->children()) {
        if (c->name() == name) return c.get();
        if (Node* r = firstNamed(c.get(), name)) return r;
    }
    return nullptr;
}
} // namespace

AppHooks appHooks() {
    AppHooks h;
    h.install = [](SceneTree&) {};
    // The hero screen is the first and only child of the screen holder.
    h.mountedScreen = [](SceneTree& t) -> Node* {
        Node* game = firstNamed(t.root(), "Game");
        return game ? game->child(0) : nullptr;
    };
    return h;
}

const char* demoScript() {
    return "# A short look at the app: start-up, the main menu, the carousel.\n"
           "wait 3\n"
           "tree\n";
}

} // namespace vantor::app
