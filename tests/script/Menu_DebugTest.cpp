// The developer menu, run headless as the app's root: which hero screen
// each launch button mounts and what it hands over, the two switches and
// the settings, the fader's races (a second launch, back during the fade,
// back with nothing up) and a screen that cannot be built. The real
// developer menu prefab is used; the hero screens are small fixtures in a
// scratch asset folder that comes before the app's own, so these tests
// follow the developer menu alone.

#include "script/Menu_Debug.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/App.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using vantor::Node;
using vantor::testing::Harness;
using vantor::testing::HarnessOptions;

// Checks the developer menu from the outside, through node paths, script fields and the event log.
// Dev_Menu prepares the folders, boots a Harness on them and offers taps, waits and queries. A
// typical test takes a mark, taps, waits for a time worked out from the animation lengths, and
// then counts the events logged since the mark. A launch runs Fade_In, then the hero screen is
// mounted and lifts the cover; going back runs Fade_In_Quit and then Fade_Out.
const std::string kFader = "Menu_Debug/Transisi/Transisi_Animasi";
// A second player beside the fader: the fader runs the menu's own three fades, while this one runs
// "Out", with which a mounted hero lifts the cover.
const std::string kCover = "Menu_Debug/Transisi/Transisi";

void writeText(const fs::path& file, const std::string& text) {
    // An ofstream does not create folders, and without them the write would fail without a word.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A hero screen as far as the developer menu sees it: it takes the hand-over
// fields by name and lifts the cover two levels up, like every hero.
std::string heroPrefab(const std::string& name) {
    // The name is pasted into the JSON without escaping, so it has to be a plain word. It also
    // becomes the name of the root node, by which the tests recognise the mounted screen.
    return R"({"root": {"name": ")" + name +
           R"(", "script": "Stand_In_Control", "fields": {"hero": ")" + name +
           R"("}, "children": [{"name": "Name", "kind": "Label"}, {"name": "Temp_Audio_Box"}]}})";
}

// One booted menu with two fresh folders, made anew for each case so that no state carries over.
// The helpers can be const although they drive the app, because the harness is held by pointer and
// constness does not reach through it.
struct Dev_Menu {
    /// `config` goes into the settings file first, when given.
    explicit Dev_Menu(const std::string& config = {}, bool brokenTessik = false) {
        fs::path assets = vantor::testing::freshTempDir("devmenu-assets");
        for (const char* hero : {"Orvane", "Tessik", "Kordan", "Another_Orvane"})
            writeText(assets / "Scene" / (std::string(hero) + ".json"), heroPrefab(hero));
        // Overwrites the good Tessik prefab from the loop above. The text is still well-formed
        // JSON, so the failure comes from its kind and not from parsing.
        if (brokenTessik)
            writeText(assets / "Scene/Tessik.json",
                      R"({"root": {"name": "Tessik", "kind": "Nope"}})");
        data = vantor::testing::freshTempDir("devmenu-data");
        // The settings must be on disk before the Harness boots, since the vibration switch takes
        // its starting position from them. With an empty config no file is written here.
        if (!config.empty()) writeText(data / "config.cfg", config);
        HarnessOptions o;
        o.root = "Menu_Debug";
        o.assets = assets;
        o.dataDir = data;
        h = std::make_unique<Harness>(o, vantor::app::appHooks());
    }

    app::Menu_Debug& menu() const {
        return *dynamic_cast<app::Menu_Debug*>(h->tree().root()->script());
    }
    Node* node(const std::string& path) const { return h->tree().root()->find(path); }
    vantor::AnimationPlayer& fader() const {
        return *dynamic_cast<vantor::AnimationPlayer*>(node("Transisi/Transisi_Animasi"));
    }
    // Waits are built from the lengths in the prefab, so the tests follow along when a fade is
    // retimed.
    double length(const char* anim) const { return fader().animation(anim)->length; }
    // Leaves out screens that are already queued for freeing. The childCount of Game still
    // includes those, so the tests use it where the node must really be gone.
    std::vector<Node*> heroes() const {
        std::vector<Node*> out;
        for (const auto& c : node("Game")->children())
            if (!c->isQueuedForFree()) out.push_back(c.get());
        return out;
    }
    // Not the opposite of buttonsHidden: if some children are visible and others are not, both
    // return false, so a half-hidden menu fails either check.
    bool buttonsShown() const {
        for (const auto& c : node("Menu")->children())
            if (!c->visible()) return false;
        return true;
    }
    bool buttonsHidden() const {
        for (const auto& c : node("Menu")->children())
            if (c->visible()) return false;
        return true;
    }
    // A failing script line is reported with the harness output, but the ASSERT returns from this
    // helper only and the test continues.
    void run(const std::string& script) const { ASSERT_EQ(h->run(script), 0) << h->output(); }
    void wait(double s) const { run("wait " + std::to_string(s)); }
    /// A finger on a launch button or switch, as a person would press it;
    /// its press is handled in the next frame.
    void tap(const std::string& path) const {
        // The ** matches at any depth below Menu, so the launch buttons and the switches under
        // Setting can be named without their full path.
        run("press Menu_Debug/Menu/**/" + path + "\nframes 1\nrelease\nframes 1");
    }
    /// Until the running "Fade_In" has finished, and the hero screen has
    /// lifted the cover.
    void launch(const std::string& button) const {
        tap(button);
        // The time after the fade is for the hero screen, which is mounted only once Fade_In has
        // finished and then still has to play "Out".
        wait(length("Fade_In") + 0.8);
    }
    /// Back, and every fade after it.
    void back(const char* how = "back") const {
        run(how);
        // The two fades run one after the other, so their lengths are added, with a little to
        // spare.
        wait(length("Fade_In_Quit") + length("Fade_Out") + 0.1);
    }

    // The size of the log so far. Handed to anims, it limits the count to events that come later.
    std::size_t mark() const { return h->events().size(); }
    // Counts starts unless told otherwise. Asking for "anim_finished" tells an animation that ran
    // to its end from one that was cut off.
    int anims(std::size_t mark, const std::string& player, const std::string& name,
              const std::string& ev = "anim_started") const {
        int n = 0;
        auto all = h->events();
        // The kind of event is tested first, so player and name are looked up only in animation
        // events.
        for (std::size_t i = mark; i < all.size(); ++i)
            if (all[i]["ev"] == ev && all[i]["player"] == player && all[i]["name"] == name) ++n;
        return n;
    }
    // A file that does not exist reads as an empty string.
    std::string configText() const {
        std::ifstream f(data / "config.cfg");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    fs::path data;
    std::unique_ptr<Harness> h;
};

// ----- launching ------------------------------------------------------------------

TEST(DevMenuLaunch, EachButtonMountsItsScreenWithItsSuitKeyAndBackBringsTheButtonsBack) {
    // Seven buttons lead to four screens: the last four rows all mount Kordan and differ only in
    // the suit.
    struct Case {
        const char* button;
        const char* screen;
        const char* suit; // handed to the Kordan screen, "" for the others
    } cases[] = {
        {"Orvane", "Orvane", ""},
        {"Tessik", "Tessik", ""},
        {"Another_Orvane", "Another_Orvane", ""},
        {"Kordan", "Kordan", "Kordan"},
        {"Taviro", "Kordan", "Taviro"},
        {"Lunmar", "Kordan", "Lunmar"},
        {"Zavek", "Kordan", "Zavek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Dev_Menu d;
        // Stops here if the boot failed, before any node is looked up.
        ASSERT_EQ(d.h->bootError, "");
        EXPECT_TRUE(d.buttonsShown());
        EXPECT_EQ(d.h->get("Menu_Debug.Select_Vantor"), nullptr);

        auto m = d.mark();
        // The tap and the wait of launch are done separately here, so that the state during the
        // fade can be checked between them.
        d.tap(c.button);
        EXPECT_EQ(d.h->get("Menu_Debug.Select_Vantor"), json(c.screen));
        // Without a suit the menu's own field stays null, yet the mounted hero is expected to hold
        // an empty string in current_vantor further down.
        EXPECT_EQ(d.h->get("Menu_Debug.Vess_family_name"), *c.suit ? json(c.suit) : json(nullptr));
        EXPECT_TRUE(d.heroes().empty()) << "nothing is built before the fade has covered";
        d.wait(d.length("Fade_In") + 0.8);

        auto up = d.heroes();
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0]->name(), c.screen);
        EXPECT_EQ(d.h->get("@.current_vantor"), json(c.suit));
        EXPECT_TRUE(d.buttonsHidden());
        EXPECT_EQ(d.anims(m, kFader, "Fade_In", "anim_finished"), 1);
        EXPECT_EQ(d.anims(m, kCover, "Out", "anim_finished"), 1) << "the hero lifts the cover";
        EXPECT_EQ(d.anims(m, kFader, "Fade_Out"), 0) << "nothing plays after the fade";
        EXPECT_EQ(d.h->get("Menu_Debug/Transisi/Cover:opacity"), 0.0);

        // A new mark, so that the counts below cover the way back alone.
        m = d.mark();
        d.back();
        EXPECT_TRUE(d.heroes().empty());
        EXPECT_EQ(d.node("Game")->childCount(), 0u);
        EXPECT_TRUE(d.buttonsShown());
        EXPECT_EQ(d.h->get("Menu_Debug.Select_Vantor"), nullptr);
        EXPECT_EQ(d.h->get("Menu_Debug.Vess_family_name"), nullptr);
        EXPECT_EQ(d.anims(m, kFader, "Fade_In_Quit", "anim_finished"), 1);
        EXPECT_EQ(d.anims(m, kFader, "Fade_Out", "anim_finished"), 1);
        EXPECT_EQ(d.h->get("Menu_Debug/Transisi/Cover:opacity"), 0.0);
    }
}

TEST(DevMenuLaunch, TheSwitchesCountOnlyForAnotherOrvaneAndNothingIsSaved) {
    // The two switch columns are the positions at launch, the last two what must come of them. In
    // the first row vibration is stored on and switched off, and launching Another_Orvane leaves
    // it off; the same switches with Orvane leave it on and hand over no endog.
    struct Case {
        const char* button;
        bool stored_vibration; // in the settings file at start
        bool endog_switch, vibration_switch;
        bool endog_handed, vibration_after;
    } cases[] = {
        {"Another_Orvane", true, true, false, true, false},
        {"Another_Orvane", false, false, true, false, true},
        {"Another_Orvane", true, false, true, false, true},
        {"Orvane", true, true, false, false, true},
        {"Tessik", false, true, true, false, false},
        {"Kordan", true, true, false, false, true},
        {"Zavek", false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.stored_vibration ? ", stored on" : ", stored off"));
        const std::string config =
            std::string("[system]\nvibration=") + (c.stored_vibration ? "true" : "false") + "\n";
        Dev_Menu d(config);
        // The vibration switch starts as the settings have it.
        EXPECT_EQ(d.h->get("Menu_Debug/Menu/Setting/Switch2:pressed"), c.stored_vibration);
        EXPECT_EQ(d.h->get("Menu_Debug/Menu/Setting/Switch:pressed"), false);
        // The first switch starts off, so one tap turns it on. The second starts at the stored
        // value and is tapped only when the case wants the other one.
        if (c.endog_switch) d.tap("Switch");
        if (c.vibration_switch != c.stored_vibration) d.tap("Switch2");
        EXPECT_EQ(d.h->get("Option.vibration"), c.stored_vibration)
            << "a switch alone sets nothing";
        EXPECT_TRUE(d.node("Menu/Setting/Switch/On")->visible() == c.endog_switch);
        EXPECT_TRUE(d.node("Menu/Setting/Switch2/On")->visible() == c.vibration_switch);

        d.launch(c.button);
        ASSERT_EQ(d.heroes().size(), 1u);
        EXPECT_EQ(d.h->get("@.endog"), c.endog_handed);
        EXPECT_EQ(d.h->get("Option.vibration"), c.vibration_after);
        d.back();
        EXPECT_EQ(d.h->get("Option.vibration"), c.vibration_after) << "it stays for the run";
        // Compares the whole text, so even a rewrite with the same values in another layout would
        // be noticed.
        EXPECT_EQ(d.configText(), config) << "the settings file is never written";
    }
}

// ----- the fader's races ---------------------------------------------------------------

TEST(DevMenuFader, TheLastLaunchBeforeTheFadeEndsDecides) {
    struct Case {
        std::vector<const char*> presses;
        const char* screen;
        const char* suit;
    } cases[] = {
        {{"Orvane", "Zavek"}, "Kordan", "Zavek"},
        {{"Lunmar", "Tessik"}, "Tessik", ""},
        {{"Kordan", "Another_Orvane", "Taviro"}, "Kordan", "Taviro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.back());
        Dev_Menu d;
        auto m = d.mark();
        for (const char* b : c.presses) {
            d.tap(b);
            // Three presses wait 3/8 of the fade in all, plus two frames per tap, which leaves the
            // last one inside the fade. The ASSERT below catches a fade too short for that.
            d.wait(d.length("Fade_In") / 8);
        }
        ASSERT_TRUE(d.fader().isPlaying()) << "all pressed while the fade runs";
        EXPECT_TRUE(d.heroes().empty());
        d.wait(d.length("Fade_In") + 0.8);
        EXPECT_EQ(d.anims(m, kFader, "Fade_In"), 1) << "the fade goes on; it does not restart";
        EXPECT_EQ(d.anims(m, kFader, "Fade_In", "anim_finished"), 1);
        auto up = d.heroes();
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0]->name(), c.screen);
        // The suit has to follow the last press as well: after Lunmar and then Tessik it must be
        // empty, with nothing left over from Lunmar.
        EXPECT_EQ(d.h->get("@.current_vantor"), json(c.suit));
    }
}

TEST(DevMenuFader, BackDuringTheFadeBuildsNothing) {
    // Both commands must cancel a launch in the same way.
    for (const char* how : {"back", "cancel"}) {
        SCOPED_TRACE(how);
        Dev_Menu d;
        auto m = d.mark();
        d.tap("Another_Orvane");
        d.wait(d.length("Fade_In") / 2);
        d.run(how);
        // A single frame is all the time Fade_In_Quit gets to take over from the running Fade_In.
        d.run("frames 1");
        EXPECT_EQ(d.fader().currentAnimation(), "Fade_In_Quit") << "at once";
        // Includes the full length of the dropped Fade_In, so a screen that was still built late
        // would be found.
        d.wait(d.length("Fade_In") + d.length("Fade_In_Quit") + d.length("Fade_Out"));
        EXPECT_EQ(d.anims(m, kFader, "Fade_In", "anim_finished"), 0);
        EXPECT_EQ(d.anims(m, kFader, "Fade_Out", "anim_finished"), 1);
        EXPECT_EQ(d.node("Game")->childCount(), 0u);
        EXPECT_TRUE(d.buttonsShown());
        EXPECT_EQ(d.h->get("Menu_Debug.Select_Vantor"), nullptr);
        EXPECT_EQ(d.h->get("Option.vibration"), true) << "Another Orvane was never built";
    }
}

TEST(DevMenuFader, BackWithNothingUpOnlyFades) {
    Dev_Menu d("[system]\nvibration=false\n");
    // Moves one switch off its starting position, so that a menu which reset itself on the way
    // back would differ from the snapshot.
    d.tap("Switch");
    d.run("frames 1");
    auto menu_state = [&] {
        // Each element of the buttons' layer with what it shows, not when.
        d.run("tree Menu_Debug/Menu");
        std::vector<json> nodes;
        for (auto e : d.h->events("node")) {
            e.erase("frame");
            e.erase("t");
            nodes.push_back(e);
        }
        return nodes;
    };
    auto snapshot = menu_state();
    auto m = d.mark();
    d.back();
    // Copied before the second dump of the tree, so its node events do not get into the exact list
    // below.
    auto all = d.h->events();
    std::vector<std::string> what;
    for (std::size_t i = m; i < all.size(); ++i)
        what.push_back(all[i]["ev"].get<std::string>() + " " + all[i].value("name", ""));
    // The complete list in order, so an extra event of whatever kind fails too. The sound event
    // has no name, which leaves the blank after "sound".
    EXPECT_EQ(what, (std::vector<std::string>{"anim_started Fade_In_Quit", "sound ",
                                              "anim_finished Fade_In_Quit", "anim_started Fade_Out",
                                              "anim_finished Fade_Out"}));
    auto after = menu_state();
    // The second call returns the nodes of both dumps. Cutting as many from the front as the first
    // dump had leaves just the new ones.
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(snapshot.size()));
    EXPECT_EQ(after, snapshot) << "the switches and the buttons are as they were";
    EXPECT_EQ(d.h->get("Option.vibration"), false);
    EXPECT_EQ(d.h->get("Menu_Debug.Select_Vantor"), nullptr);
    EXPECT_EQ(d.node("Game")->childCount(), 0u);
}

// ----- a screen that cannot be built -------------------------------------------------------

TEST(DevMenuLaunch, AScreenThatCannotBeBuiltIsReportedAndTheButtonsComeBack) {
    Dev_Menu d({}, /*brokenTessik=*/true);
    auto m = d.mark();
    d.launch("Tessik");
    // No hero is there to lift the cover, so unlike after a good launch the menu plays Fade_Out
    // itself, and that needs extra time.
    d.wait(d.length("Fade_Out"));
    auto errors = d.h->events("error");
    ASSERT_EQ(errors.size(), 1u);
    // The message must name the screen that failed.
    EXPECT_NE(errors[0]["message"].get<std::string>().find("Tessik"), std::string::npos)
        << errors[0]["message"];
    EXPECT_TRUE(d.heroes().empty());
    EXPECT_TRUE(d.buttonsShown());
    EXPECT_EQ(d.h->get("Menu_Debug.Select_Vantor"), nullptr);
    EXPECT_EQ(d.anims(m, kFader, "Fade_Out", "anim_finished"), 1);
    EXPECT_EQ(d.h->get("Menu_Debug/Transisi/Cover:opacity"), 0.0);

    // The other buttons still work.
    d.launch("Orvane");
    // The same menu is used on purpose: the failed launch must leave nothing behind that blocks
    // the next.
    ASSERT_EQ(d.heroes().size(), 1u);
    EXPECT_EQ(d.heroes()[0]->name(), "Orvane");
}

} // namespace
