// The guide screens: the list of guides under Guide/Menu and the illustrated
// pages of each guide. Opening a guide and turning its pages happen without
// the shell's cover: these operations write the shell's current_scene
// themselves, and the shell's back handler comes back here with "Menu".
//
// The guide screens are 1,220 elements of their own file, Scene/Guide. A
// menu builds them into its Guide element only when they are wanted (the
// shell shows that panel under its cover, or a guide is asked for) and lets
// them go again once the guide is left, so the menu's start and the way
// back from a hero screen do without them.

#include "script/Menu.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;

namespace {

// The guide list's own name among the guides' elements.
constexpr std::string_view kList = "Menu";
// The guide screens' own file; its root stands for the menu's Guide element.
constexpr const char* kGuidePrefab = "Scene/Guide";
// The chosen step is a lighter grey than the others.
constexpr const char* kChosenShade = "2f2f2f";
constexpr const char* kOtherShade = "181818";

Node* child_named(const Node* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (const auto& c : parent->children())
        if (c->name() == name) return c.get();
    return nullptr;
}

Node* first_of_kind(const Node* parent, std::string_view kind) {
    if (!parent) return nullptr;
    for (const auto& c : parent->children())
        if (c->isA(kind)) return c.get();
    return nullptr;
}

// Hides everything under `holder` that can be hidden and shows the one
// element named `name`, when there is one.
void show_only(Node* holder, std::string_view name) {
    if (!holder) return;
    for (const auto& c : holder->children())
        if (c->kind().spatial) c->hide();
    if (Node* shown = child_named(holder, name)) shown->show();
}

// The picture of a guide's page.
std::string page_picture(const std::string& guide, int page) {
    return "Texture/Guide/" + guide + "/" + std::to_string(page) + ".jpg";
}

std::string page_name(int page) {
    return "Page_" + std::to_string(page);
}

// The shell's screen code, or none when the menu stands under no shell
// that has one.
std::optional<int> shell_scene(const Menu& m) {
    const Node* shell = m.node().parent();
    const std::optional<Value> v = shell ? shell->field("current_scene") : std::nullopt;
    if (!v || !v->isInt()) return std::nullopt;
    return static_cast<int>(v->asInt());
}

// The element of one guide (never the list), or null.
Node* guide_node(const Menu& m, const std::string& guide) {
    if (guide.empty() || guide == kList) return nullptr;
    return child_named(m.find("Guide"), guide);
}

bool holds_live_children(const Node& n) {
    for (const auto& c : n.children())
        if (!c->isQueuedForFree()) return true;
    return false;
}

// Each button of the guide screens calls the menu's handler named after it
// (Guide_Next: _on_Guide_Next_button_down). A button without one would be
// a dead spot on the screen: the file is refused, naming it.
std::string wire_buttons(Node& n, Node& menu) {
    if (n.isA("Button")) {
        std::string method = "_on_" + n.name() + "_button_down";
        if (!menu.hasMethod(method))
            return std::string(kGuidePrefab) + ": the button " + n.name() + " has no handler " +
                   method + " on the menu";
        n.connect(::vantor::Connection{"button_down", menu.ref(), std::move(method), {}, {}});
    }
    for (const auto& c : n.children())
        if (std::string fault = wire_buttons(*c, menu); !fault.empty()) return fault;
    return {};
}

// The step and page buttons answer only while a guide's pages are up.
bool guide_pages_shown(const Menu& m) {
    if (auto s = shell_scene(m); s && *s != static_cast<int>(scene::GUIDE_TEXT)) return false;
    return guide_node(m, m.current_guide) != nullptr;
}

// A page that shows a hero screen has a slot for a still of that screen
// (Ilustrasi/Lapisan/Page_<p>). The still is its own screen file, built
// into its slot when the page is shown and freed when another page or the
// list is shown, so the hero screen's pictures are held only while the page
// that shows them is up.
std::string still_prefab(const std::string& guide, int page) {
    return "Scene/Guide_Still_" + guide + "_" + std::to_string(page);
}

void free_stills(Node* guides) {
    if (!guides) return;
    for (const auto& g : guides->children())
        if (Node* slots = g->find("Ilustrasi/Lapisan"))
            for (const auto& slot : slots->children())
                for (const auto& built : slot->children())
                    built->queueFree();
}

void build_still(Node* guide_node, const std::string& guide, int page) {
    Node* slot = guide_node->find("Ilustrasi/Lapisan/" + page_name(page));
    if (!slot || !slot->tree()) return;
    auto made = slot->tree()->instantiate(still_prefab(guide, page));
    if (made && *made) slot->addChild(std::move(*made));
}

} // namespace

Node* Menu::guide_screens() {
    Node* holder = find("Guide");
    if (!holder || holds_live_children(*holder)) return holder;
    // One that could not be built is not tried again every frame.
    if (m_guide_failed || !node().inTree()) return nullptr;
    auto made = tree().instantiate(kGuidePrefab);
    std::string fault = made ? wire_buttons(**made, node()) : made.error();
    if (!fault.empty()) {
        m_guide_failed = true;
        tree().reportError(fault);
        return nullptr;
    }
    std::unique_ptr<Node> root = std::move(*made);
    while (root->childCount() > 0) {
        Node* moved = holder->addChild(root->removeChild(root->child(0)));
        m_guide_built.push_back(moved->ref());
    }
    return holder;
}

void Menu::free_guide_screens() {
    for (const auto& built : m_guide_built)
        if (Node* n = built.get()) n->queueFree();
    m_guide_built.clear();
}

void Menu::process(double) {
    const Node* holder = find("Guide");
    if (m_guide_built.empty()) {
        // The shell has put the guide's panel up: it is built before the
        // cover opens on it.
        if (holder && holder->visible()) guide_screens();
        return;
    }
    // Let go once the guide is left: its panel hidden with the shell on
    // another screen (a guide asked for by name while the panel is down
    // stays until the shell moves on).
    const auto s = shell_scene(*this);
    const bool on_guide =
        s && (*s == static_cast<int>(scene::GUIDE) || *s == static_cast<int>(scene::GUIDE_TEXT));
    if (holder && !holder->visible() && !on_guide) free_guide_screens();
}

void Menu::_show_guide(std::string guide, int page) {
    Node* guides = guide_screens();
    Node* shown = child_named(guides, guide);
    if (!shown) return;
    const bool list = guide == kList;
    // A page the guide does not have would leave an empty screen behind;
    // such a request changes nothing.
    if (!list && !child_named(shown->find("Sub_Judul"), page_name(page))) return;

    set_shell("current_scene", Value(static_cast<int>(list ? scene::GUIDE : scene::GUIDE_TEXT)));
    current_guide = guide;
    current_guide_page = page;
    show_only(guides, guide);
    free_stills(guides);
    if (list) {
        // Each guide's first page may come next: its picture is decoded ahead.
        std::vector<std::string> soon;
        for (const auto& g : guides->children())
            if (g->name() != kList && g->find("Sub_Judul"))
                soon.push_back(page_picture(g->name(), 0));
        tree().picturesSoon(soon);
        return;
    }

    // The page's picture is given afresh each time the page is shown.
    if (Node* picture = first_of_kind(shown->find("Ilustrasi/Screen"), "Picture"))
        picture->setProperty("picture", Value(page_picture(guide, page)));
    // The guide's other pages come next: theirs are decoded ahead.
    std::vector<std::string> soon;
    if (Node* pages = shown->find("Sub_Judul"))
        for (int p = 0; p < static_cast<int>(pages->childCount()); ++p)
            if (p != page) soon.push_back(page_picture(guide, p));
    tree().picturesSoon(soon);
    const std::string name = page_name(page);
    show_only(shown->find("Sub_Judul"), name);
    show_only(shown->find("Ilustrasi/Lapisan"), name);
    build_still(shown, guide, page);
    show_only(shown->find("Ilustrasi/Mark"), name);
    show_only(shown->find("Step"), name);
    _update_guide_highlight(0);
}

void Menu::_update_guide_highlight(int step) {
    Node* guide = guide_node(*this, current_guide);
    if (!guide) return;
    const std::string page = page_name(current_guide_page);
    Node* steps = guide->find("Step/" + page);
    Node* chosen = child_named(steps, std::to_string(step));
    // A step number the page does not have changes nothing.
    if (!chosen) return;

    if (Node* marks = guide->find("Ilustrasi/Mark/" + page)) {
        for (const auto& c : marks->children())
            if (c->kind().spatial) c->hide();
        if (Node* mark = child_named(marks, std::to_string(step))) {
            mark->show();
            // Stopped first, so that tapping the chosen step again starts
            // its mark over instead of letting it run on.
            if (auto* player =
                    dynamic_cast<AnimationPlayer*>(first_of_kind(mark, "AnimationPlayer"))) {
                player->stop();
                player->play("Start");
            }
        }
    }

    for (std::size_t i = 0; i < steps->childCount(); ++i) {
        Node* shade = child_named(child_named(steps, std::to_string(i)), "Shade");
        if (!shade) continue;
        shade->show();
        shade->setProperty("color", Value(kOtherShade));
    }
    if (Node* shade = child_named(chosen, "Shade"))
        shade->setProperty("color", Value(kChosenShade));
}

// ----- the list ----------------------------------------------------------------

void Menu::_on_Orvane_Guide_button_down() {
    _show_guide("Orvane", 0);
}
void Menu::_on_Kordan_Guide_button_down() {
    _show_guide("Kordan", 0);
}
void Menu::_on_Zavek_Guide_button_down() {
    _show_guide("Zavek", 0);
}
void Menu::_on_Tessik_button_down() {
    _show_guide("Tessik", 0);
}
void Menu::_on_Another_Orvane_button_down() {
    _show_guide("Another_Orvane", 0);
}

// ----- a guide's pages ------------------------------------------------------------

void Menu::_on_Guide_Step_0_button_down() {
    if (guide_pages_shown(*this)) _update_guide_highlight(0);
}
void Menu::_on_Guide_Step_1_button_down() {
    if (guide_pages_shown(*this)) _update_guide_highlight(1);
}
void Menu::_on_Guide_Step_2_button_down() {
    if (guide_pages_shown(*this)) _update_guide_highlight(2);
}
void Menu::_on_Guide_Step_3_button_down() {
    if (guide_pages_shown(*this)) _update_guide_highlight(3);
}
void Menu::_on_Guide_Step_4_button_down() {
    if (guide_pages_shown(*this)) _update_guide_highlight(4);
}
void Menu::_on_Guide_Step_5_button_down() {
    if (guide_pages_shown(*this)) _update_guide_highlight(5);
}

// Next counts the pages down and Previous up, both wrapping; the number of
// pages is the number of sub-titles the guide has.
namespace {
void turn_page(Menu& m, int by) {
    if (!guide_pages_shown(m)) return;
    const Node* titles = guide_node(m, m.current_guide)->find("Sub_Judul");
    const int pages = titles ? static_cast<int>(titles->childCount()) : 0;
    if (pages == 0) return;
    const int page = ((m.current_guide_page + by) % pages + pages) % pages;
    m._show_guide(m.current_guide, page);
}
} // namespace

void Menu::_on_Guide_Next_button_down() {
    turn_page(*this, -1);
}
void Menu::_on_Guide_Previous_button_down() {
    turn_page(*this, +1);
}

void Menu::bind_guide(::vantor::ScriptBinder<Menu>& b) {
    b.method("_show_guide", &Menu::_show_guide_by_name)
        .method("_update_guide_highlight", &Menu::_update_guide_highlight)
        .method("_on_Orvane_Guide_button_down", &Menu::_on_Orvane_Guide_button_down)
        .method("_on_Kordan_Guide_button_down", &Menu::_on_Kordan_Guide_button_down)
        .method("_on_Zavek_Guide_button_down", &Menu::_on_Zavek_Guide_button_down)
        .method("_on_Tessik_button_down", &Menu::_on_Tessik_button_down)
        .method("_on_Another_Orvane_button_down", &Menu::_on_Another_Orvane_button_down)
        .method("_on_Guide_Step_0_button_down", &Menu::_on_Guide_Step_0_button_down)
        .method("_on_Guide_Step_1_button_down", &Menu::_on_Guide_Step_1_button_down)
        .method("_on_Guide_Step_2_button_down", &Menu::_on_Guide_Step_2_button_down)
        .method("_on_Guide_Step_3_button_down", &Menu::_on_Guide_Step_3_button_down)
        .method("_on_Guide_Step_4_button_down", &Menu::_on_Guide_Step_4_button_down)
        .method("_on_Guide_Step_5_button_down", &Menu::_on_Guide_Step_5_button_down)
        .method("_on_Guide_Next_button_down", &Menu::_on_Guide_Next_button_down)
        .method("_on_Guide_Previous_button_down", &Menu::_on_Guide_Previous_button_down)
        .field("current_guide", &Menu::current_guide)
        .field("current_guide_page", &Menu::current_guide_page);
}

} // namespace app
