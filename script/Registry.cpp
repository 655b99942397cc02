#include "script/App.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <memory>

namespace vantor::app {

// Every controller registers itself (VANTOR_REGISTER_SCRIPT in its own
// file); this only makes sure the registry exists before a prefab is read.
void registerAppScripts() {
    (void)ScriptRegistry::global();
}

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
    // The settings object lives outside every screen and is read from its
    // file before the first screen is built, so every controller's start
    // already sees the stored settings.
    h.install = [](SceneTree& t) {
        auto option = std::make_unique<Node>();
        option->setName("Option");
        if (const ScriptClass* cls = ScriptRegistry::global().find("Option"))
            option->setScript(cls->create());
        t.addAutoload(std::move(option)); // starts it: reads config.cfg, then loadData
    };
    // The hero screen is the first and only child of the screen holder; one
    // on its way out at the end of the frame no longer counts.
    h.mountedScreen = [](SceneTree& t) -> Node* {
        Node* game = firstNamed(t.root(), "Game");
        if (!game) return nullptr;
        for (const auto& c : game->children())
            if (!c->isQueuedForFree()) return c.get();
        return nullptr;
    };
    // For the monkey's count of screens covered: the shell's screen and the
    // hero screen that is up, with the suit it wears.
    h.screenName = [mounted = h.mountedScreen](SceneTree& t) -> std::string {
        Node* root = t.root();
        if (!root) return "(none)";
        std::string name = root->name();
        if (auto scene = root->field("current_scene"); scene && scene->isInt()) {
            auto member = vantorEnumTable(::app::scene{}).nameOf(int(scene->asInt()));
            name = member.empty() ? std::to_string(scene->asInt()) : std::string(member);
        }
        if (Node* hero = mounted(t)) {
            name += " " + hero->name();
            if (auto suit = hero->field("current_vantor");
                suit && suit->isText() && !suit->asText().empty())
                name += " " + suit->asText();
        }
        return name;
    };
    return h;
}

const char* demoScript() {
    return "# A short look at the app: start-up, the main menu, the carousel.\n"
           "wait 2\n"
           "press Main/Menu/Menu_Utama/**/Start\n"
           "release\n"
           "wait 2\n"
           "get Main.current_scene\n"
           "tree Main/Menu/Menu_Logo\n";
}

} // namespace vantor::app
