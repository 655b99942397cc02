// The guide screens. First on a small guide of our own (three pages with
// three, two and one steps) under a stand-in shell, so that the page
// arithmetic, the chosen step, the marks and the refusals can be watched
// closely; then the real app: the list buttons, the page buttons of every
// guide through real touches, back to the list and out with the music; and
// last the guides themselves: every page complete, its picture present and
// its marks on the picture.

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"
#include "script/App.hpp"
#include "script/Menu.hpp"
#include "script/Register.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using vantor::Node;
using vantor::testing::Harness;

// The values that the menu writes into the shell's current_scene. The shell of the real app shows
// the last two as "GUIDE" and "GUIDE_TEXT" in the later tests.
constexpr int kMainMenu = 0, kGuide = 3, kGuideText = 4;
// Shade colours in the text form that getProperty gives back, so they can be compared as strings.
const std::string kChosen = "2f2f2f", kOther = "181818";

/// Only what the guide screens write into the shell: the screen code.
struct Guide_Test_Shell : public ::vantor::Script {
    // Starts on the list, where the shell stands before any guide has been opened.
    int current_scene = kGuide;
    // Counts every write, including one that repeats the same value, which the scene number alone
    // could not show.
    int writes = 0;
    void set_current_scene(int v) {
        current_scene = v;
        ++writes;
    }
};

} // namespace

VANTOR_REGISTER_SCRIPT(Guide_Test_Shell) {
    ::vantor::ScriptBinder<Guide_Test_Shell>(reg, "Guide_Test_Shell")
        .field(
            "current_scene", ::vantor::ValueType::Int,
            [](const Guide_Test_Shell& s) { return ::vantor::Value(s.current_scene); },
            [](Guide_Test_Shell& s, const ::vantor::Value& v) {
                // Goes through the method rather than the member so that writes made by name are
                // counted as well.
                s.set_current_scene(static_cast<int>(v.asInt()));
            })
        .field("writes", &Guide_Test_Shell::writes);
}

namespace {

// One guide: page p has steps[p] steps. Each mark's "Start" fades its ring
// in over a second, so a restart shows as the ring going back to clear. The
// pages in `stills` have a slot for a still of a hero screen over their
// picture (its screen file is Scene/Guide_Still_<guide>_<p>).
json small_guide(const std::string& name, const std::vector<int>& steps,
                 const std::vector<int>& stills = {}) {
    // Three parallel lists: entry p of each belongs to page p and bears the same name, which lets
    // a page be shown by one name in all of them.
    json sub = json::array(), marks = json::array(), rows = json::array();
    for (std::size_t p = 0; p < steps.size(); ++p) {
        const std::string page = "Page_" + std::to_string(p);
        sub.push_back(
            {{"name", page}, {"kind", "Label"}, {"text", name + " " + std::to_string(p)}});
        json m = json::array(), r = json::array();
        for (int s = 0; s < steps[p]; ++s) {
            const std::string n = std::to_string(s);
            // The depth of the braces decides the shape: nlohmann turns a list of pairs that each
            // begin with a string into an object, and other lists into an array. Dropping a pair
            // of braces changes the document without a compile error.
            m.push_back({{"name", n},
                         {"children",
                          {{{"name", "Ring"}, {"kind", "Picture"}},
                           {{"name", "Player"},
                            {"kind", "AnimationPlayer"},
                            {"animations",
                             {{{"name", "Start"},
                               {"length", 1.0},
                               {"tracks",
                                {{{"path", "Ring"},
                                  {"property", "opacity"},
                                  {"interp", "linear"},
                                  {"keys", {{0, 0.0}, {1.0, 1.0}}}}}}}}}}}}});
            // The step row mirrors the mark of the same number: the shade shows which step is
            // chosen, and it starts in the unchosen colour, so a chosen one must have been set by
            // the menu.
            r.push_back({{"name", n},
                         {"children",
                          {{{"name", "Shade"}, {"kind", "Rect"}, {"color", kOther}},
                           {{"name", "Text"}, {"kind", "Label"}, {"text", "step " + n}}}}});
        }
        // Added only after the inner loop, because push_back copies m and r, and steps added later
        // would be missing from the page.
        marks.push_back({{"name", page}, {"children", m}});
        rows.push_back({{"name", page}, {"children", r}});
    }
    json ilustrasi = {
        {{"name", "Screen"}, {"children", {{{"name", "Picture"}, {"kind", "Picture"}}}}}};
    // A guide without stills gets no "Lapisan" element at all, so Tiga also proves that the menu
    // copes with its absence.
    if (!stills.empty()) {
        json layers = json::array();
        // One hidden slot for each listed page, named after the page. For Dua that is Page_1 and
        // Page_2, with none for page 0.
        for (int p : stills)
            layers.push_back({{"name", "Page_" + std::to_string(p)}, {"visible", false}});
        ilustrasi.push_back({{"name", "Lapisan"}, {"children", layers}});
    }
    ilustrasi.push_back({{"name", "Mark"}, {"children", marks}});
    // Guides start hidden, so a visible one has been shown by the menu.
    return {{"name", name},
            {"visible", false},
            {"children",
             {{{"name", "Sub_Judul"}, {"children", sub}},
              {{"name", "Ilustrasi"}, {"children", ilustrasi}},
              {{"name", "Step"}, {"children", rows}}}}};
}

// The members are public because the case tables below use plain functions that reach the fixture
// through a reference.
class GuideLogic : public ::testing::Test {
  public:
    // Writes a whole small app into a fresh folder and mounts it. It can be called again within a
    // test: the new harness is built first and then replaces the old one.
    void SetUp() override {
        json guide = {
            {"name", "Guide"},
            {"children",
             {{{"name", "Menu"}, {"children", json::array({{{"name", "Bg"}, {"kind", "Rect"}}})}},
              small_guide("Tiga", {3, 2, 1}),
              small_guide("Dua", {2, 2, 1}, {1, 2})}}};
        // json::array says outright that a single child is a list of one, which bare braces around
        // one value do not make certain.
        json menu_node = {{"name", "Menu"}, {"script", "Menu"}, {"children", json::array({guide})}};
        // The root's name matters: player paths in the event log begin with "Main/Menu/Guide",
        // just as in the real app.
        json shell_node = {{"name", "Main"},
                           {"script", "Guide_Test_Shell"},
                           {"children", json::array({menu_node})}};
        json doc = {{"root", shell_node}};
        auto dir = ::vantor::testing::freshTempDir("guide");
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before the harness reads it.
        std::ofstream(dir / "Shell.json") << doc.dump();
        // Dua's stills, as screen files of their own.
        std::filesystem::create_directories(dir / "Scene");
        // Each still holds one element named after its page, so a test can tell from the tree
        // which file was built.
        for (int p : {1, 2})
            std::ofstream(dir / "Scene" / ("Guide_Still_Dua_" + std::to_string(p) + ".json"))
                << json{{"root",
                         {{"name", "Still"},
                          {"children",
                           {{{"name", "Suit_" + std::to_string(p)}, {"kind", "Rect"}}}}}}}
                       .dump();
        ::vantor::testing::HarnessOptions o;
        o.root = (dir / "Shell.json").string();
        o.dataDir = dir / "data";
        // The asset folder is the temporary one as well, which is how the stills written above are
        // found under "Scene".
        o.assets = dir;
        h = std::make_unique<Harness>(o, ::vantor::app::appHooks());
        ASSERT_EQ(h->bootError, "");
        // Checked once here so that the tests can use menu() without testing it for null each
        // time.
        ASSERT_NE(menu(), nullptr);
    }

    // Gives null when the element is missing or carries another script, which SetUp turns into a
    // failure.
    app::Menu* menu() {
        Node* n = h->tree().root()->find("Menu");
        return n ? dynamic_cast<app::Menu*>(n->script()) : nullptr;
    }
    // The unchecked cast relies on the root having been written with the Guide_Test_Shell script
    // in SetUp.
    Guide_Test_Shell& shell() {
        return *static_cast<Guide_Test_Shell*>(h->tree().root()->script());
    }
    // An empty path means the guide panel itself. A missing element is recorded as a failure and
    // returned as null, so the test's output names the path that was asked for.
    Node* at(const std::string& path) {
        Node* n = h->tree().root()->find(path.empty() ? "Menu/Guide" : "Menu/Guide/" + path);
        if (!n) ADD_FAILURE() << "no element Menu/Guide/" << path;
        return n;
    }
    // A failed assertion here ends only this helper; the test that called it carries on with the
    // failure recorded.
    void frames(int n) { ASSERT_EQ(h->run("frames " + std::to_string(n)), 0) << h->output(); }

    /// The names of the visible children of an element.
    std::vector<std::string> shown(const std::string& path) {
        std::vector<std::string> names;
        Node* holder = at(path);
        if (!holder) return names;
        for (const auto& c : holder->children())
            if (c->visible()) names.push_back(c->name());
        return names;
    }
    /// The step shades of one page of Tiga, in step order.
    std::vector<std::string> shades(int page) {
        // Returned as a list in step order, so one comparison shows both that the right step is
        // chosen and that no other is.
        std::vector<std::string> colours;
        Node* steps = at("Tiga/Step/Page_" + std::to_string(page));
        for (const auto& c : steps->children())
            colours.push_back(c->find("Shade")->getProperty("color")->asText());
        return colours;
    }
    std::size_t marks_started(int page, int step) {
        // The full path from the root, as the log writes it. The count runs from the mounting of
        // the app, not from the last change of page.
        const std::string player = "Main/Menu/Guide/Tiga/Ilustrasi/Mark/Page_" +
                                   std::to_string(page) + "/" + std::to_string(step) + "/Player";
        std::size_t n = 0;
        for (auto& e : h->events("anim_started"))
            if (e["player"] == player) ++n;
        return n;
    }
    std::string picture() {
        auto* p = dynamic_cast<::vantor::Picture*>(at("Tiga/Ilustrasi/Screen/Picture"));
        // A picture element with nothing set gives "(none)", so a failed comparison shows readable
        // text.
        return p && p->picture() ? *p->picture() : "(none)";
    }

    /// Everything the step and page buttons could change.
    struct State {
        int scene, page;
        std::string guide;
        std::vector<std::string> pages, marks, page_marks, shades;
        std::size_t started;
        bool operator==(const State&) const = default;
    };
    State state() {
        // Counts every animation started anywhere in the tree, so even a mark that is merely
        // restarted shows up as a difference.
        std::size_t started = h->events("anim_started").size();
        return {shell().current_scene,
                menu()->current_guide_page,
                menu()->current_guide,
                shown("Tiga/Sub_Judul"),
                shown("Tiga/Ilustrasi/Mark"),
                shown("Tiga/Ilustrasi/Mark/Page_0"),
                shades(0),
                started};
    }
    // Calls the handlers directly, past any hidden or covered button, so that the refusal has to
    // come from the handlers themselves.
    void press_every_guide_button() {
        app::Menu& m = *menu();
        m._on_Guide_Step_0_button_down();
        m._on_Guide_Step_1_button_down();
        m._on_Guide_Step_2_button_down();
        m._on_Guide_Step_3_button_down();
        m._on_Guide_Step_4_button_down();
        m._on_Guide_Step_5_button_down();
        m._on_Guide_Next_button_down();
        m._on_Guide_Previous_button_down();
    }

    std::unique_ptr<Harness> h;
};

TEST_F(GuideLogic, OpeningAGuideShowsPageZeroWithStepZeroChosen) {
    // Leave Tiga on its second page with its second step chosen, look at
    // Dua, then open Tiga again: it starts over.
    menu()->_show_guide("Tiga", 1);
    // Moves the guide away from its starting state; without this, a menu that never reset the step
    // would pass as well.
    menu()->_on_Guide_Step_1_button_down();
    menu()->_show_guide("Dua", 1);
    EXPECT_EQ(shown(""), (std::vector<std::string>{"Dua"}));
    // No page is given, which means page 0, although page 1 was the last one seen in this guide.
    menu()->_show_guide("Tiga");

    EXPECT_EQ(shell().current_scene, kGuideText);
    EXPECT_EQ(menu()->current_guide, "Tiga");
    EXPECT_EQ(menu()->current_guide_page, 0);
    EXPECT_EQ(shown(""), (std::vector<std::string>{"Tiga"}))
        << "the list and the other guide are hidden";
    EXPECT_EQ(shown("Tiga/Sub_Judul"), (std::vector<std::string>{"Page_0"}));
    EXPECT_EQ(shown("Tiga/Ilustrasi/Mark"), (std::vector<std::string>{"Page_0"}));
    EXPECT_EQ(shown("Tiga/Step"), (std::vector<std::string>{"Page_0"}));
    EXPECT_EQ(shown("Tiga/Ilustrasi/Mark/Page_0"), (std::vector<std::string>{"0"}));
    // Step 1 was chosen when Tiga was left, but on page 1; on page 0 the choice must be step 0
    // alone.
    EXPECT_EQ(shades(0), (std::vector<std::string>{kChosen, kOther, kOther}));
    EXPECT_EQ(picture(), "Texture/Guide/Tiga/0.jpg");
    // Exactly one start: opening the page must not set its first mark off twice, and the visit to
    // page 1 belongs to another player.
    EXPECT_EQ(marks_started(0, 0), 1u);
}

TEST_F(GuideLogic, APageWithAStillBuildsItAloneAndFreesItWhenItGoes) {
    // Dua's pages 1 and 2 show a still of a hero screen; page 0 has none.
    // What is built under each slot, a frame after each change.
    auto built = [&] {
        // Lists what hangs under each slot as slot and content, such as "Page_1/Suit_1". A still
        // in the wrong slot or left over from another page would therefore show by name.
        std::vector<std::string> names;
        for (const auto& slot : at("Dua/Ilustrasi/Lapisan")->children())
            for (const auto& still : slot->children())
                names.push_back(slot->name() + "/" + still->children().front()->name());
        return names;
    };
    menu()->_show_guide("Dua", 1);
    frames(1);
    EXPECT_EQ(shown("Dua/Ilustrasi/Lapisan"), (std::vector<std::string>{"Page_1"}));
    EXPECT_EQ(built(), (std::vector<std::string>{"Page_1/Suit_1"}));
    // Asking for the page already on view must keep the one still and not add a second copy beside
    // it.
    menu()->_show_guide("Dua", 1);
    frames(1);
    EXPECT_EQ(built(), (std::vector<std::string>{"Page_1/Suit_1"})) << "shown again, built once";
    // Previous counts upward, so this goes from page 1 to page 2, and the next press wraps from 2
    // to 0.
    menu()->_on_Guide_Previous_button_down();
    frames(1);
    EXPECT_EQ(shown("Dua/Ilustrasi/Lapisan"), (std::vector<std::string>{"Page_2"}));
    // Only the new page's still is left: the one of page 1 has been freed and not just hidden.
    EXPECT_EQ(built(), (std::vector<std::string>{"Page_2/Suit_2"}));
    menu()->_on_Guide_Previous_button_down();
    frames(1);
    EXPECT_EQ(menu()->current_guide_page, 0);
    EXPECT_EQ(shown("Dua/Ilustrasi/Lapisan"), std::vector<std::string>{});
    EXPECT_EQ(built(), std::vector<std::string>{}) << "a page without a still holds none";
    // Back on a still's page, then the list: the list holds no still either.
    menu()->_show_guide("Dua", 2);
    // Going to the list does not turn a page, so the still has to be let go on this path as well.
    menu()->_show_guide("Menu");
    frames(1);
    EXPECT_EQ(built(), std::vector<std::string>{});
}

// With three pages, Next gives 0, 2, 1, 0 and Previous gives 0, 1, 2, 0, so three presses come
// full circle either way and pass the wrap once.
TEST_F(GuideLogic, NextCountsThePagesDownAndPreviousUpBothWrapping) {
    struct Case {
        const char* name;
        void (app::Menu::*button)();
        std::vector<int> pages;
    };
    for (const Case& c :
         {Case{"Next", &app::Menu::_on_Guide_Next_button_down, {0, 2, 1, 0}},
          Case{"Previous", &app::Menu::_on_Guide_Previous_button_down, {0, 1, 2, 0}}}) {
        SCOPED_TRACE(c.name);
        menu()->_show_guide("Tiga");
        // Starts with the opening page, so the list holds four entries for three presses.
        std::vector<int> seen{menu()->current_guide_page};
        for (int i = 0; i < 3; ++i) {
            // Step 0 of a page chosen before each turn must not carry over:
            // every page starts with its first step.
            menu()->_update_guide_highlight(
                static_cast<int>(
                    at("Tiga/Step/Page_" + std::to_string(seen.back()))->childCount()) -
                1);
            (menu()->*c.button)();
            // The page is read from the menu and then used to look up the elements, so the number
            // and what is on view are checked against each other.
            const int p = menu()->current_guide_page;
            seen.push_back(p);
            const std::string page = "Page_" + std::to_string(p);
            EXPECT_EQ(shown("Tiga/Sub_Judul"), std::vector<std::string>{page});
            EXPECT_EQ(shown("Tiga/Step"), std::vector<std::string>{page});
            // Only mark 0 may be visible, whichever step was chosen on the page just left.
            EXPECT_EQ(shown("Tiga/Ilustrasi/Mark/" + page), std::vector<std::string>{"0"});
            EXPECT_EQ(shades(p).front(), kChosen);
            EXPECT_EQ(picture(), "Texture/Guide/Tiga/" + std::to_string(p) + ".jpg");
            // Turning a page stays on the same screen code.
            EXPECT_EQ(shell().current_scene, kGuideText);
        }
        EXPECT_EQ(seen, c.pages);
    }
}

TEST_F(GuideLogic, TappingTheChosenStepAgainRestartsItsMark) {
    menu()->_show_guide("Tiga");
    menu()->_on_Guide_Step_1_button_down();
    // 36 frames at 60 a second are 0.6 s, so a linear fade over one second stands near 0.6.
    frames(36); // 0.6 s into the one-second fade
    Node* ring = at("Tiga/Ilustrasi/Mark/Page_0/1/Ring");
    EXPECT_GT(ring->opacity(), 0.5);
    menu()->_on_Guide_Step_1_button_down();
    frames(1);
    // One frame into a new fade the ring is at about 0.02. Without a restart it would be above 0.6
    // by now.
    EXPECT_LT(ring->opacity(), 0.05) << "the mark starts from its beginning";
    // One start for the first tap and one for the second, although the chosen step did not change.
    EXPECT_EQ(marks_started(0, 1), 2u);
    EXPECT_EQ(shades(0), (std::vector<std::string>{kOther, kChosen, kOther}));
    EXPECT_EQ(shown("Tiga/Ilustrasi/Mark/Page_0"), (std::vector<std::string>{"1"}));
}

TEST_F(GuideLogic, AStepNumberThePageLacksChangesNothing) {
    menu()->_show_guide("Tiga", 0);
    menu()->_on_Guide_Step_2_button_down();
    // A step shade hidden by hand comes back with the next highlight.
    at("Tiga/Step/Page_0/0/Shade")->hide();
    menu()->_on_Guide_Step_1_button_down();
    EXPECT_TRUE(at("Tiga/Step/Page_0/0/Shade")->visible());
    frames(10);
    // Taken after a few frames, once the choice of step 1 has settled, so that only the calls
    // below can make a difference.
    const State before = state();
    // Page 0 has steps 0 to 2, so 3, 4 and 5 lie beyond it, and -1 lies before it.
    menu()->_on_Guide_Step_3_button_down();
    menu()->_on_Guide_Step_4_button_down();
    menu()->_on_Guide_Step_5_button_down();
    menu()->_update_guide_highlight(-1);
    frames(1);
    EXPECT_EQ(state(), before);
    // Step 1 is still chosen: a refused number neither moves the choice nor clears it.
    EXPECT_EQ(shades(0), (std::vector<std::string>{kOther, kChosen, kOther}));

    // The last page has one step: step 1 is already too far.
    menu()->_show_guide("Tiga", 2);
    menu()->_on_Guide_Step_1_button_down();
    EXPECT_EQ(shades(2), (std::vector<std::string>{kChosen}));
    EXPECT_EQ(shown("Tiga/Ilustrasi/Mark/Page_2"), (std::vector<std::string>{"0"}));
}

TEST_F(GuideLogic, StepAndPageButtonsActOnlyWhileAGuidesPagesAreShown) {
    struct Case {
        const char* name;
        void (*setup)(GuideLogic&);
    };
    // Three ways of not being on a guide's page: never there, gone back properly, and the shell
    // alone having moved on while the menu still remembers its page.
    const Case cases[] = {
        {"no guide opened yet", [](GuideLogic&) {}},
        {"back on the list",
         [](GuideLogic& t) {
             t.menu()->_show_guide("Tiga", 1);
             t.menu()->_show_guide("Menu");
         }},
        {"the shell has moved on from the pages",
         [](GuideLogic& t) {
             t.menu()->_show_guide("Tiga", 1);
             // Written straight into the shell, so the menu's own guide and page still say "Tiga"
             // and 1. Only the screen code can tell the handlers to do nothing.
             t.shell().current_scene = kMainMenu;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mounts a fresh app for each case, so what one case opened cannot help or hinder the
        // next.
        SetUp();
        c.setup(*this);
        frames(1);
        const State before = state();
        press_every_guide_button();
        frames(1);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(GuideLogic, TheListComesBackWithGuideAndPageZero) {
    menu()->_show_guide("Tiga", 2);
    // Read after the guide is open, because opening it writes to the shell too.
    const int writes = shell().writes;
    menu()->_show_guide("Menu");
    EXPECT_EQ(shell().current_scene, kGuide);
    // Exactly one write: going back must tell the shell, and tell it only once.
    EXPECT_EQ(shell().writes, writes + 1);
    EXPECT_EQ(menu()->current_guide, "Menu");
    EXPECT_EQ(menu()->current_guide_page, 0);
    EXPECT_EQ(shown(""), (std::vector<std::string>{"Menu"}));
}

// Our own choice: a guide or a page that does not exist would leave an
// empty screen, so such a request is ignored.
TEST_F(GuideLogic, AGuideOrPageThatIsNotThereChangesNothing) {
    menu()->_show_guide("Tiga", 1);
    const State before = state();
    // Kept apart from the state, which would not notice the same scene number being written again.
    const int writes = shell().writes;
    menu()->_show_guide("Nope");
    // Tiga's pages are 0, 1 and 2, so 3 is the first that does not exist, and -1 tests the other
    // end.
    menu()->_show_guide("Tiga", 3);
    menu()->_show_guide("Tiga", -1);
    menu()->_show_guide("");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(shell().writes, writes);
    EXPECT_EQ(shown(""), (std::vector<std::string>{"Tiga"}));
}

// ----- the real app --------------------------------------------------------------

struct ListEntry {
    // The button's name on the list and the guide's name differ for the first three entries, so
    // both are needed.
    const char* button;
    const char* guide;
};
const ListEntry kList[] = {{"Orvane_Guide", "Orvane"},
                           {"Kordan_Guide", "Kordan"},
                           {"Zavek_Guide", "Zavek"},
                           {"Tessik", "Tessik"},
                           {"Another_Orvane", "Another_Orvane"}};

// Runs the app with its default options and drives it through runner lines, so buttons are reached
// by touches and state is read by path.
class GuideScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<Harness>(::vantor::testing::HarnessOptions{},
                                      ::vantor::app::appHooks());
        ASSERT_EQ(h->bootError, "");
        // Gets past the start and the consent step to the main menu, presses Guide and waits out
        // the transition. Each test thus begins on the guide list at rest.
        run("wait 1\nads consent-ok\nwait 1.5\npress Main/Menu/Menu_Utama/Frame/Guide\nframes "
            "1\nrelease\nwait 1.6");
        ASSERT_EQ(value("Main.current_scene"), "GUIDE");
    }
    void run(const std::string& s) { ASSERT_EQ(h->run(s), 0) << h->output(); }
    json value(const std::string& what) { return h->get(what); }
    // Press and release each get a frame, so that both have been handled before the caller reads
    // any value.
    void tap(const std::string& path) {
        run("press Main/Menu/Guide/" + path + "\nframes 1\nrelease\nframes 1");
    }
    Node* at(const std::string& path) {
        Node* n = h->tree().root()->find("Menu/Guide/" + path);
        if (!n) ADD_FAILURE() << "no element Main/Menu/Guide/" << path;
        return n;
    }
    // Counts by player and animation name over the whole run, start-up included, so tests compare
    // against an earlier count or allow for those first ones.
    std::size_t started(const std::string& player, const std::string& anim) {
        std::size_t n = 0;
        for (auto& e : h->events("anim_started"))
            if (e["player"] == player && e["name"] == anim) ++n;
        return n;
    }

    std::unique_ptr<Harness> h;
};

TEST_F(GuideScreen, EachListButtonOpensItsGuideAtPageZeroWithStepZeroChosen) {
    for (const ListEntry& e : kList) {
        SCOPED_TRACE(e.guide);
        const std::string g = e.guide;
        // Opens the guide through its list button; the checks that follow read only the state this
        // one touch has left.
        tap("Menu/" + std::string(e.button));
        EXPECT_EQ(value("Main.current_scene"), "GUIDE_TEXT");
        EXPECT_EQ(value("Main/Menu.current_guide"), g);
        EXPECT_EQ(value("Main/Menu.current_guide_page"), 0);
        EXPECT_EQ(value("Main/Menu/Guide/" + g + ":visible"), true);
        EXPECT_EQ(value("Main/Menu/Guide/Menu:visible"), false);
        EXPECT_EQ(value("Main/Menu/Guide/" + g + "/Ilustrasi/Screen/Gambar:picture"),
                  "Texture/Guide/" + g + "/0.jpg");
        EXPECT_EQ(value("Main/Menu/Guide/" + g + "/Step/Page_0/0/Shade:color"), kChosen);
        EXPECT_EQ(value("Main/Menu/Guide/" + g + "/Step/Page_0/1/Shade:color"), kOther);
        EXPECT_EQ(
            value("Main/Menu/Guide/" + g + "/Ilustrasi/Mark/Page_0/0/Animasi:current_animation"),
            "Start");
        // Returns to the list so that the next guide's button can be touched.
        run("back\nframes 1");
        EXPECT_EQ(value("Main.current_scene"), "GUIDE");
    }
}

TEST_F(GuideScreen, PageButtonsWrapBothWaysOnEveryGuide) {
    for (const ListEntry& e : kList) {
        SCOPED_TRACE(e.guide);
        const std::string g = e.guide;
        tap("Menu/" + std::string(e.button));
        Node* titles = at(g + "/Sub_Judul");
        ASSERT_NE(titles, nullptr);
        // Taken from the guide itself, so the test goes on working when a guide gains or loses a
        // page.
        const int pages = static_cast<int>(titles->childCount());
        // With one page every press would land on page 0 and the direction could not be told.
        ASSERT_GE(pages, 2);
        std::vector<int> next{0}, previous{0}, want_next{0}, want_previous{0};
        for (int i = 1; i <= pages; ++i) {
            // For three pages this expects 2, 1, 0 after the opening 0, and the line below expects
            // 1, 2, 0.
            want_next.push_back((pages - i) % pages);
            want_previous.push_back(i % pages);
        }
        // As many presses as there are pages lead back to page 0, which the loop for Previous
        // below relies on as its starting point.
        for (int i = 0; i < pages; ++i) {
            tap(g + "/Kontrol/Guide_Next");
            next.push_back(value("Main/Menu.current_guide_page").get<int>());
        }
        for (int i = 0; i < pages; ++i) {
            tap(g + "/Kontrol/Guide_Previous");
            previous.push_back(value("Main/Menu.current_guide_page").get<int>());
        }
        EXPECT_EQ(next, want_next);
        EXPECT_EQ(previous, want_previous);
        // A touch on the last step row reaches its button over the row.
        const int last = static_cast<int>(at(g + "/Step/Page_0")->childCount()) - 1;
        // The page is 0 again after both rounds, so the step counted on Page_0 is one that can be
        // chosen.
        tap(g + "/Kontrol/Guide_Step_" + std::to_string(last));
        EXPECT_EQ(
            value("Main/Menu/Guide/" + g + "/Step/Page_0/" + std::to_string(last) + "/Shade:color"),
            kChosen);
        run("back\nframes 1");
    }
}

TEST_F(GuideScreen, BackFromAPageShowsTheListAndASecondBackLeavesWithTheMusic) {
    EXPECT_EQ(started("Main/BGM/Audio_Control", "Out"), 1u) << "the music fades out for the guides";
    tap("Menu/Orvane_Guide");
    tap("Orvane/Kontrol/Guide_Previous");
    tap("Orvane/Kontrol/Guide_Step_2");
    // The cover has already run for the way in, so its count is kept and only the difference is
    // checked.
    const std::size_t covers = started("Main/Transisi/Transisi", "In");

    run("back\nframes 1");
    EXPECT_EQ(value("Main.current_scene"), "GUIDE");
    // -1 means that no scene is waiting: the list replaces the page at once, without the cover.
    EXPECT_EQ(value("Main.next_scene"), -1) << "no transition back to the list";
    EXPECT_EQ(started("Main/Transisi/Transisi", "In"), covers);
    EXPECT_EQ(value("Main/Menu/Guide/Menu:visible"), true);
    EXPECT_EQ(value("Main/Menu/Guide/Orvane:visible"), false);
    EXPECT_EQ(value("Main/Menu.current_guide"), "Menu");
    EXPECT_EQ(value("Main/Menu.current_guide_page"), 0);

    // The second back starts from the list, and this one does go through the transition.
    run("back\nframes 1");
    EXPECT_EQ(value("Main.next_scene"), "MAIN_MENU");
    EXPECT_EQ(started("Main/BGM/Audio_Control", "In"), 2u)
        << "once at start-up, once on the way out";
    EXPECT_EQ(started("Main/Transisi/Transisi", "In"), covers + 1);
    // The screen code changes only when the cover has closed, so the wait comes before these last
    // checks.
    run("wait 1.6");
    EXPECT_EQ(value("Main.current_scene"), "MAIN_MENU");
    EXPECT_EQ(value("Main/Menu/Guide:visible"), false);
    EXPECT_EQ(value("Main/Menu/Menu_Utama:visible"), true);
}

// Every button of the guide screens is wired to the menu's handler of the
// same name; a button left unwired would be a dead spot on the screen.
TEST_F(GuideScreen, EveryGuideButtonIsWiredToTheMenu) {
    // The script sits on this element, and a connection counts as wired only if it points at this
    // very one.
    Node* menu = h->tree().root()->find("Menu");
    auto wired = [&](const std::string& path) {
        Node* b = at(path);
        if (!b) return false;
        // The handler's name is made from the button's: "Guide_Next" must lead to
        // "_on_Guide_Next_button_down".
        const std::string method = "_on_" + b->name() + "_button_down";
        for (const auto& c : b->connections())
            if (c.signal == "button_down" && c.method == method && c.target.get() == menu)
                return true;
        return false;
    };
    for (const ListEntry& e : kList) {
        EXPECT_TRUE(wired("Menu/" + std::string(e.button))) << e.button;
        // All six step buttons must be wired in every guide, even where a page has fewer steps.
        for (int s = 0; s < 6; ++s) {
            const std::string b = std::string(e.guide) + "/Kontrol/Guide_Step_" + std::to_string(s);
            EXPECT_TRUE(wired(b)) << b;
        }
        EXPECT_TRUE(wired(std::string(e.guide) + "/Kontrol/Guide_Next")) << e.guide;
        EXPECT_TRUE(wired(std::string(e.guide) + "/Kontrol/Guide_Previous")) << e.guide;
    }
}

// A menu holds no guide screens until the guide is opened: the shell's
// panel comes up with them already built, in the frame the cover starts to
// open, and they go once the guide is left, also from a menu rebuilt after
// a hero screen; opened again, they work again.
TEST(GuideLifetime, TheGuideScreensAreBuiltWhenTheGuideOpensAndGoWhenItIsLeft) {
    Harness h(::vantor::testing::HarnessOptions{}, ::vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    // An assertion inside a lambda leaves only the lambda, so a failed line is reported and the
    // test goes on.
    auto run = [&](const std::string& s) { ASSERT_EQ(h.run(s), 0) << h.output(); };
    // Counts the guide panel's children, leaving out those already queued to be freed, since they
    // stay in the list until the tree lets them go.
    auto held = [&] {
        Node* holder = h.tree().root()->find("Menu/Guide");
        if (!holder) return std::size_t(0);
        std::size_t n = 0;
        for (const auto& c : holder->children())
            if (!c->isQueuedForFree()) ++n;
        return n;
    };
    // Opens the guide and follows it frame by frame to the frame the shell
    // puts its panel up.
    auto open = [&] {
        run("press Main/Menu/Menu_Utama/Frame/Guide\nframes 1\nrelease");
        // At most 180 frames, so a guide that never opens ends in the failed assertion below and
        // not in an endless loop.
        for (int f = 0; f < 180 && h.get("Main.current_scene") != "GUIDE"; ++f) {
            // Checked on every frame before the change of scene, so building too early is caught
            // together with the frame it happened on.
            EXPECT_EQ(held(), 0u) << "built before it was wanted, frame " << f;
            run("frames 1");
        }
        ASSERT_EQ(h.get("Main.current_scene"), "GUIDE");
        // The cover is just starting to open in this frame, so the panel has to be complete
        // already or the player would see it empty.
        EXPECT_EQ(h.get("Main/Transisi/Transisi:current_animation"), "Out");
        EXPECT_EQ(held(), 6u) << "the list and five guides, before the cover opens";
        EXPECT_EQ(h.get("Main/Menu/Guide/Menu:visible"), true);
    };
    auto leave = [&] {
        // Two backs are needed, because a guide's page is open by then: the first leads to the
        // list, the second leaves it.
        run("back\nframes 1\nback\nwait 1.6");
        ASSERT_EQ(h.get("Main.current_scene"), "MAIN_MENU");
        // One more frame, so that letting the screens go may take place just after the scene has
        // changed.
        run("frames 1");
        EXPECT_EQ(held(), 0u) << "let go once the guide is left";
    };

    run("wait 1\nads consent-ok\nwait 1.5");
    ASSERT_EQ(h.get("Main.current_scene"), "MAIN_MENU");
    EXPECT_EQ(held(), 0u) << "a menu at start";
    // The second round shows that the screens can be built again after they have been freed.
    for (const char* round : {"first", "again"}) {
        SCOPED_TRACE(round);
        open();
        run("wait 1\npress Main/Menu/Guide/Menu/Kordan_Guide\nframes 1\nrelease\nframes 1");
        EXPECT_EQ(h.get("Main.current_scene"), "GUIDE_TEXT");
        EXPECT_EQ(h.get("Main/Menu/Guide/Kordan/Ilustrasi/Screen/Gambar:picture"),
                  "Texture/Guide/Kordan/0.jpg");
        leave();
    }

    // Out through a hero screen and back: the rebuilt menu holds none either.
    run("press Main/Menu/Menu_Utama/Frame/Start\nframes 1\nrelease\nwait 1.6\n"
        "touch 960 520\nframes 1\nrelease\nwait 3\nback\nwait 3\nads close\nwait 1.6");
    // Makes sure the long way through the hero screen really ended on the selection, or the count
    // below would say nothing about a rebuilt menu.
    ASSERT_EQ(h.get("Main.current_scene"), "VANTOR_SELECT");
    EXPECT_EQ(held(), 0u) << "a menu rebuilt after a hero screen";
    run("back\nwait 1.6");
    // The rebuilt menu must also be able to build the screens again, in the same frame as before.
    open();
}

// The guide screens' buttons are wired by name when they are built: each
// calls the menu's handler named after it. A file with a button the menu
// has no handler for is refused, naming the button, and the panel stays
// empty rather than show a dead spot.
TEST(GuideLifetime, AGuideFileWithAButtonTheMenuCannotAnswerIsRefused) {
    struct Case {
        const char* button;
        const char* error; // "" when the file is taken
    };
    for (const Case& c : {Case{"Orvane_Guide", ""},
                          Case{"Bogus", "the button Bogus has no handler _on_Bogus_button_down"}}) {
        SCOPED_TRACE(c.button);
        // Each case writes files of the same names, so each needs a folder of its own.
        auto dir = ::vantor::testing::freshTempDir("guide-file");
        std::filesystem::create_directories(dir / "Scene");
        std::ofstream(dir / "Shell.json")
            << json{{"root",
                     {{"name", "Main"},
                      {"script", "Guide_Test_Shell"},
                      {"children",
                       {{{"name", "Menu"},
                         {"script", "Menu"},
                         {"children", {{{"name", "Guide"}, {"visible", false}}}}}}}}}}
                   .dump();
        // The panel's content is a file of its own, while the shell above holds only an empty,
        // hidden element of that name.
        std::ofstream(dir / "Scene" / "Guide.json")
            << json{{"root",
                     {{"name", "Guide"},
                      {"children",
                       {{{"name", "Menu"},
                         {"children",
                          {{{"name", c.button}, {"kind", "Button"}, {"size", {100, 100}}}}}}}}}}}
                   .dump();
        ::vantor::testing::HarnessOptions o;
        o.root = (dir / "Shell.json").string();
        o.dataDir = dir / "data";
        o.assets = dir;
        Harness h(o, ::vantor::app::appHooks());
        ASSERT_EQ(h.bootError, "");
        Node* holder = h.tree().root()->find("Menu/Guide");
        ASSERT_NE(holder, nullptr);
        // The panel is still empty here; putting it on view is what has the guide file read in the
        // frames that follow.
        holder->show();
        // Several frames, so that a refused file tried again on each of them would leave more than
        // one error.
        h.run("frames 3");
        const auto errors = h.events("error");
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << h.output();
            Node* b = holder->find(std::string("Menu/") + c.button);
            ASSERT_NE(b, nullptr);
            // One connection and no more: a second one to the same handler would answer each touch
            // twice.
            ASSERT_EQ(b->connections().size(), 1u);
            EXPECT_EQ(b->connections()[0].target.get(), h.tree().root()->find("Menu"));
            EXPECT_EQ(b->connections()[0].method, "_on_Orvane_Guide_button_down");
        } else {
            ASSERT_EQ(errors.size(), 1u) << "refused once, not again every frame";
            EXPECT_NE(errors[0]["message"].get<std::string>().find(c.error), std::string::npos)
                << errors[0];
            // Nothing of the refused file stays behind, not even the parts before the button that
            // caused it.
            EXPECT_EQ(holder->childCount(), 0u);
        }
    }
}

// ----- the guides themselves ---------------------------------------------------------

TEST(GuideContent, EveryPageHasItsSubTitleMarksStepsAndPicture) {
    ::vantor::testing::HarnessOptions o;
    // Mounts the guide panel by itself as the root, so the paths below begin with the guide's
    // name.
    o.root = "Guide";
    Harness h(o, ::vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    Node* guides = h.tree().root();
    ASSERT_NE(guides, nullptr);
    ::vantor::AssetStore* store = h.tree().assets();
    ASSERT_NE(store, nullptr);

    for (const ListEntry& e : kList) {
        const std::string g = e.guide;
        SCOPED_TRACE(g);
        Node* guide = guides->find(g);
        ASSERT_NE(guide, nullptr);
        Node* titles = guide->find("Sub_Judul");
        ASSERT_NE(titles, nullptr);
        // The sub-titles set the number of pages; marks, steps and pictures are all measured
        // against it.
        const std::size_t pages = titles->childCount();
        EXPECT_GE(pages, 2u);
        // Nothing beyond the pages that the sub-titles count.
        EXPECT_EQ(guide->find("Ilustrasi/Mark")->childCount(), pages);
        // Equal counts, together with the lookup by name for each page below, rule out both
        // missing and surplus pages.
        EXPECT_EQ(guide->find("Step")->childCount(), pages);
        auto* picture = dynamic_cast<::vantor::Picture*>(guide->find("Ilustrasi/Screen/Gambar"));
        ASSERT_NE(picture, nullptr);

        for (std::size_t p = 0; p < pages; ++p) {
            const std::string page = "Page_" + std::to_string(p);
            SCOPED_TRACE(page);
            EXPECT_NE(titles->find(page), nullptr);
            const std::string file = "Texture/Guide/" + g + "/" + std::to_string(p) + ".jpg";
            // One fixed size for every picture, because the limits for the marks further down are
            // worked out from it.
            EXPECT_EQ(store->imageSize(file), (std::pair{1600, 900})) << file;
            Node* steps = guide->find("Step/" + page);
            Node* marks = guide->find("Ilustrasi/Mark/" + page);
            ASSERT_NE(steps, nullptr);
            ASSERT_NE(marks, nullptr);
            // Six step buttons: a page has one to six steps, marks numbered alike.
            EXPECT_GE(steps->childCount(), 1u);
            EXPECT_LE(steps->childCount(), 6u);
            // Steps and marks are paired by number, so a mark without its step, or the reverse,
            // fails here.
            EXPECT_EQ(marks->childCount(), steps->childCount());
            for (std::size_t s = 0; s < steps->childCount(); ++s) {
                const std::string n = std::to_string(s);
                Node* step = steps->find(n);
                Node* mark = marks->find(n);
                // Asserted before use, since the lines below go on to read from both elements.
                ASSERT_NE(step, nullptr) << "step " << n;
                ASSERT_NE(mark, nullptr) << "mark " << n;
                EXPECT_NE(dynamic_cast<::vantor::Rect*>(step->find("Shade")), nullptr)
                    << "step " << n;
                auto* text = dynamic_cast<::vantor::Label*>(step->find("Teks"));
                ASSERT_NE(text, nullptr) << "step " << n;
                EXPECT_FALSE(text->text().empty()) << "step " << n;
                // The mark stands on the picture (its own pixels, from its centre).
                EXPECT_LE(std::abs(mark->position().x), 800) << "mark " << n;
                // Half of 1600 by 900 gives 800 and 450, measured from the centre, so a mark
                // exactly on the edge still passes.
                EXPECT_LE(std::abs(mark->position().y), 450) << "mark " << n;
                // The player is found by its type among the direct children, so its name does not
                // matter here.
                const ::vantor::AnimationPlayer* player = nullptr;
                for (const auto& c : mark->children())
                    if (auto* a = dynamic_cast<::vantor::AnimationPlayer*>(c.get())) player = a;
                ASSERT_NE(player, nullptr) << "mark " << n;
                const auto* start = player->animation("Start");
                ASSERT_NE(start, nullptr) << "mark " << n;
                // Long enough to be noticed and at most six seconds, and the player must have an
                // animation called "Start", which the menu plays for a chosen step.
                EXPECT_GT(start->length, 0.5);
                EXPECT_LE(start->length, 6.0);
            }
        }
        // The page buttons only have to exist as touch areas here; where they lead is checked in
        // the running app above.
        for (const char* b : {"Guide_Next", "Guide_Previous"})
            EXPECT_NE(dynamic_cast<::vantor::TouchArea*>(guide->find(std::string("Kontrol/") + b)),
                      nullptr)
                << b;
        // A still of a hero screen belongs to a page and is only a picture: a touch
        // area in it would take the touches meant for the guide's own buttons.
        if (Node* slots = guide->find("Ilustrasi/Lapisan")) {
            for (const auto& slot : slots->children()) {
                EXPECT_NE(titles->find(slot->name()), nullptr) << slot->name();
                // The number is cut from the slot's name: slot "Page_2" of Orvane asks for
                // "Scene/Guide_Still_Orvane_2".
                const std::string file = "Scene/Guide_Still_" + g + "_" +
                                         slot->name().substr(std::string("Page_").size());
                auto made = h.tree().instantiate(file);
                // Both are tested, the result and the element inside it, before the element is
                // used.
                ASSERT_TRUE(made && *made) << file;
                const Node* still = made->get();
                // Walks the whole still with a list of elements left to visit, so one buried at
                // any depth is checked. The pointers stay good because made owns the tree until
                // the end of this round.
                std::vector<const Node*> todo{still};
                while (!todo.empty()) {
                    const Node* n = todo.back();
                    todo.pop_back();
                    EXPECT_EQ(dynamic_cast<const ::vantor::TouchArea*>(n), nullptr)
                        << file << ": " << n->name();
                    // No script may come along either, since a still has to stay a picture and
                    // must not begin to act like the hero screen it shows.
                    EXPECT_EQ(n->script(), nullptr) << file << ": " << n->name();
                    for (const auto& c : n->children())
                        todo.push_back(c.get());
                }
            }
        }
    }
}

} // namespace
