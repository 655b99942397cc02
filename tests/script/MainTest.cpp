// The shell, run headless through the runner: start-up and the ads modes,
// every change of screen behind the cover, back from every screen, the
// music fader, what is handed to the hero screens, and the wait for the
// interstitial. The real shell prefab is used; the menu and the hero
// screens are small fixtures (written to a scratch asset folder that
// comes before the app's own), so these tests follow the shell alone.

#include "script/Main.hpp"
#include "engine/anim/AnimationPlayer.hpp"
#include "engine/audio/WavWriter.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"
#include "script/App.hpp"
#include "script/Register.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::scene;
using nlohmann::json;
using vantor::Node;
using vantor::Value;
using vantor::testing::Harness;
using vantor::testing::HarnessOptions;

// ----- fixtures ------------------------------------------------------------------

// The menu as far as the shell sees it: the panels it shows and hides, and
// a record of the shell's calls into it.
class Shell_Test_Menu : public vantor::Script {
  public:
    // The tests set this by hand to see at which moment the shell reads it for an Another_Orvane
    // screen.
    bool endog = false;
    // Equal to the value the shell itself starts with. For a menu built after a hero, the shell
    // has to replace it before ready() runs.
    int current_vantor = 2;
    // Stays -1 until ready() has run; the carousel places used in these tests go from 0 to 4, so
    // -1 cannot be mistaken for one.
    int vantor_at_start = -1;
    int played = 0;
    std::string last_audio;
    int guides = 0;
    std::string last_guide;

    // Keeps the value as it was at the start. If the shell set current_vantor only after the menu
    // had started, current_vantor would look right and this copy would not.
    void ready() override { vantor_at_start = current_vantor; }
    void _play_audio(std::string path) {
        ++played;
        last_audio = std::move(path);
    }
    // Like the real guide screen: shows the list and says so to the shell.
    void _show_guide(std::string where) {
        ++guides;
        last_guide = std::move(where);
        // The cast succeeds only when the menu hangs directly under the shell. Under another
        // parent, or none, the call is still counted but no screen code is set.
        if (auto* m =
                dynamic_cast<app::Main*>(node().parent() ? node().parent()->script() : nullptr))
            m->set_current_scene(static_cast<int>(scene::GUIDE));
    }
};

} // namespace

// kMenuPrefab asks for the script by this name, so the two strings must change together. The
// members are bound by name as well, and renaming one in the class alone would leave its old name
// here.
VANTOR_REGISTER_SCRIPT(Shell_Test_Menu) {
    vantor::ScriptBinder<Shell_Test_Menu>(reg, "Shell_Test_Menu")
        .method("_play_audio", &Shell_Test_Menu::_play_audio)
        .method("_show_guide", &Shell_Test_Menu::_show_guide)
        .field("endog", &Shell_Test_Menu::endog)
        .field("current_vantor", &Shell_Test_Menu::current_vantor)
        .field("vantor_at_start", &Shell_Test_Menu::vantor_at_start)
        .field("played", &Shell_Test_Menu::played)
        .field("last_audio", &Shell_Test_Menu::last_audio)
        .field("guides", &Shell_Test_Menu::guides)
        .field("last_guide", &Shell_Test_Menu::last_guide);
}

namespace {

// The folders are made first because an ofstream does not create them. Opening the stream also
// empties an existing file, which makeAssets() uses to replace a prefab it has already written.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Writes a constant level in two interleaved channels. For 5.0 s that is 240000 frames in 480000
// floats, and write() takes the number of frames, hence size() / 2. The function returns void
// because ASSERT_TRUE needs that; a failed open marks the test as failed and leaves only this
// function.
void writeTone(const fs::path& file, double seconds) {
    fs::create_directories(file.parent_path());
    auto w = vantor::WavWriter::open(file, 48000);
    ASSERT_TRUE(w) << w.error();
    std::vector<float> frames(static_cast<std::size_t>(seconds * 48000) * 2, 0.1f);
    (*w)->write(frames.data(), frames.size() / 2);
    (*w)->close();
}

// The node names are the paths the tests look up. Of the panels only Menu_Utama starts visible.
// "Other" is there to be running when the carousel must switch to "Awan_Gerak", and Lightning is a
// child that is no panel and must not be hidden along with them.
const char* kMenuPrefab = R"({
  "root": {"name": "Menu", "script": "Shell_Test_Menu", "children": [
    {"name": "Menu_Utama", "children": [{"name": "Text"}, {"name": "Frame"}]},
    {"name": "Menu_Logo", "visible": false, "children": [
      {"name": "Clouds"},
      {"name": "AnimationPlayer", "kind": "AnimationPlayer", "animations": [
        {"name": "Awan_Gerak", "length": 4, "loop": true, "tracks": [
          {"path": "Clouds", "property": "position", "keys": [[0, [0, 0]], [4, [400, 0]]]}]},
        {"name": "Other", "length": 3}]}]},
    {"name": "Setting", "visible": false, "children": [
      {"name": "Layout", "children": [{"name": "Credit_Text", "visible": false}]}]},
    {"name": "Guide", "visible": false},
    {"name": "Vess_Family", "visible": false},
    {"name": "Lightning", "kind": "AnimationPlayer"}
  ]}
})";

// A hero screen: uncovers like every hero, with a looping player directly
// under its root and a one-shot deeper down.
std::string heroPrefab(const std::string& name) {
    // The name goes in twice, as the root's name and as the script's "hero" field, and is not
    // escaped, so it must be plain text that can stand inside a JSON string. Both players start by
    // themselves, so each is sounding when a test leaves the hero.
    return R"({"root": {"name": ")" + name + R"(", "script": "Stand_In_Control",
      "fields": {"hero": ")" +
           name + R"("}, "children": [
        {"name": "Name", "kind": "Label"},
        {"name": "Audio1", "kind": "SoundPlayer", "stream": "AudioLib/Test_Hum.wav", "autoplay": true},
        {"name": "Temp_Audio_Box", "children": [
          {"name": "Deep", "kind": "SoundPlayer", "stream": "AudioLib/Test_Hum.wav", "autoplay": true}]}
      ]}})";
}

// The assets for one shell: the menu, four hero screens and the tone their players use. The flag
// swaps in a Tessik that cannot be built.
fs::path makeAssets(bool brokenTessik = false) {
    fs::path dir = vantor::testing::freshTempDir("shell-assets");
    writeText(dir / "Scene/Menu.json", kMenuPrefab);
    for (const char* hero : {"Orvane", "Tessik", "Kordan", "Another_Orvane"})
        writeText(dir / "Scene" / (std::string(hero) + ".json"), heroPrefab(hero));
    // Has to come after the loop, because it overwrites the good Tessik.json. The unknown kind
    // "Nope" is the word the error report is later searched for.
    if (brokenTessik)
        writeText(dir / "Scene/Tessik.json", R"({"root": {"name": "Tessik", "kind": "Nope"}})");
    writeTone(dir / "AudioLib/Test_Hum.wav", 5.0);
    return dir;
}

// The real shell running in a harness, with shortcuts to its parts and to the log of events. In
// the default "scripted" mode no consent report comes by itself, so the cover stays shut until a
// test sends one; most tests do it through startWithoutAds().
struct Shell {
    explicit Shell(const std::string& ads = "scripted", bool brokenTessik = false) {
        HarnessOptions o;
        o.ads = ads;
        // The folder has to be complete before the harness is made, since the shell boots from it
        // inside the harness's constructor.
        o.assets = makeAssets(brokenTessik);
        h = std::make_unique<Harness>(o, vantor::app::appHooks());
    }

    app::Main& main() const { return *dynamic_cast<app::Main*>(h->tree().root()->script()); }
    Node* node(const std::string& path) const { return h->tree().root()->find(path); }
    vantor::AnimationPlayer& cover() const {
        return *dynamic_cast<vantor::AnimationPlayer*>(node("Transisi/Transisi"));
    }
    // Looks through the root's children instead of searching by path, so that a menu already
    // queued for freeing is not taken for the live one. Returns nullptr while a hero is up.
    Shell_Test_Menu* menu() const {
        for (const auto& c : h->tree().root()->children())
            if (c->name() == "Menu" && !c->isQueuedForFree())
                return dynamic_cast<Shell_Test_Menu*>(c->script());
        return nullptr;
    }
    // The shell puts a hero screen under Game, so an empty Game means that no hero is up, and the
    // result is nullptr.
    Node* hero() const {
        Node* game = node("Game");
        return game && game->childCount() ? game->child(0) : nullptr;
    }
    // A path that finds no node reads as not shown.
    bool shown(const std::string& path) const {
        Node* n = node(path);
        return n && n->visible();
    }
    // Both lengths come from the real prefab, so the waits built on them follow when the cover's
    // animations are retimed.
    double inLength() const { return cover().animation("In")->length; }
    double outLength() const { return cover().animation("Out")->length; }

    /// What a requester does: the target, then "In" on the cover.
    void request(scene next) {
        // The target must be set before "In" starts: the loading logo and the music's fade are
        // decided at that start, from the target. With the two lines swapped they would follow the
        // previous value.
        main().set_next_scene(static_cast<int>(next));
        cover().play("In");
    }
    /// Seconds of frames.
    void wait(double s) { h->run("wait " + std::to_string(s)); }
    /// Until the running "In" has finished (and a little more).
    void coverNow() { wait(inLength() + 0.05); }
    /// A whole change: covered, swapped, uncovered.
    void go(scene next) {
        // The swap happens when "In" finishes, which leaves 0.05 s of the first wait; the second
        // adds the whole "Out" and 0.05 s more. A test therefore gets control outLength() + 0.1 s
        // after the swap.
        request(next);
        coverNow();
        wait(outLength() + 0.05);
    }
    /// Uncovers the main menu without loading an interstitial.
    void startWithoutAds() {
        // A failed consent uncovers the menu and asks for no ad, so leaving a hero later has no
        // interstitial to wait for.
        h->run("ads consent-fail");
        wait(outLength() + 0.05);
    }
    // The three fields must be in place before go(), as the request already picks the loading logo
    // from them. The caller should be at the carousel, as a user would be.
    void enterHero(const std::string& select, int armor, int vantor) {
        main().select_vantor = select;
        main().Kordan_armor = armor;
        main().current_vantor = vantor;
        go(scene::GAME);
    }

    // The number of events so far, which is also the index of the next one. With 10 events logged,
    // since(10, …) begins at the eleventh.
    std::size_t mark() const { return h->events().size(); }
    std::vector<json> since(std::size_t mark, const std::string& ev) const {
        auto all = h->events();
        std::vector<json> out;
        for (std::size_t i = mark; i < all.size(); ++i)
            if (all[i]["ev"] == ev) out.push_back(all[i]);
        return out;
    }
    // Counts the events that match both the player's full path and the animation's name. With ev
    // set to "anim_finished" it counts the runs that reached their end, which an animation cut
    // short never does.
    int anims(std::size_t mark, const std::string& player, const std::string& name,
              const std::string& ev = "anim_started") const {
        int n = 0;
        for (const auto& e : since(mark, ev))
            if (e["player"] == player && e["name"] == name) ++n;
        return n;
    }
    // The requests to the ads plug-in in the order they were made; without a mark they are counted
    // from boot.
    std::vector<std::string> adsOps(std::size_t mark = 0) const {
        std::vector<std::string> ops;
        for (const auto& e : since(mark, "ads"))
            ops.push_back(e["op"]);
        return ops;
    }
    bool quit() const { return h->tree().quitRequested(); }

    // Held by pointer because the options are filled in the constructor's body before the harness
    // can be made.
    std::unique_ptr<Harness> h;
};

// Events give a player's path with the root's name, "Main", in front, while node() and shown()
// take paths that begin below the root.
const std::string kCover = "Main/Transisi/Transisi";
const std::string kFader = "Main/BGM/Audio_Control";

int code(scene s) {
    return static_cast<int>(s);
}

// ----- start-up and the plug-in's reports ------------------------------------------

TEST(ShellStartUp, EachAdsModeUncoversTheMainMenuWhenItShould) {
    // "uncovered" says whether the cover has played "Out", "loads" whether an interstitial was
    // asked for. The two "present" rows put the consent answer between 0.5 and 0.7 s after boot.
    // "no-fill" still asks for an ad, although none will come, and "scripted" with three idle
    // seconds shows that the cover has no time limit of its own.
    struct Case {
        const char* mode;
        const char* script;
        bool uncovered;
        bool loads;
    } cases[] = {
        {"absent", "frames 1", true, false},
        {"scripted", "wait 3", false, false},
        {"scripted", "ads consent-ok\nframes 1", true, true},
        {"scripted", "ads consent-fail\nframes 1", true, false},
        {"present", "wait 0.5", false, false},
        {"present", "wait 0.7", true, true},
        {"consent-fails", "wait 0.7", true, false},
        {"no-fill", "wait 0.7", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + c.script);
        Shell s(c.mode);
        ASSERT_EQ(s.h->bootError, "");
        s.h->run(c.script);
        auto ops = s.adsOps();
        // Checked with ASSERT because the next lines index the list. Both requests go out at boot
        // in every mode, "absent" included.
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[0], "refresh_consent");
        EXPECT_EQ(ops[1], "start");
        EXPECT_EQ(std::count(ops.begin(), ops.end(), "load"), c.loads ? 1 : 0);
        EXPECT_EQ(s.anims(0, kFader, "In"), 1);
        EXPECT_EQ(s.anims(0, kCover, "Out"), c.uncovered ? 1 : 0);
        EXPECT_EQ(s.main().current_scene, code(scene::MAIN_MENU));
        if (!c.uncovered) {
            // Still as the cover starts: shut.
            EXPECT_EQ(s.h->get("Main/Transisi/Door_Left:position"), json::parse("[0.0, 0.0]"));
        }
    }
}

TEST(ShellStartUp, LaterConsentReportsReplayTheUncoverOnlyOnFailure) {
    Shell s;
    s.h->run("ads consent-ok");
    s.wait(s.outLength() + 0.1); // uncovered
    EXPECT_EQ(s.anims(0, kCover, "Out"), 1);
    // This mark serves both reports below. The second consent-ok adds no "Out", so the single one
    // counted after consent-fail belongs to the failure.
    auto m = s.mark();
    s.h->run("ads consent-ok\nframes 1");
    EXPECT_EQ(s.anims(m, kCover, "Out"), 0) << "'Out' was already the last animation";
    EXPECT_EQ(s.adsOps(m), std::vector<std::string>{"load"});
    // No frame follows the report, so the door is read at the very first moment of the new "Out",
    // where it is still shut.
    s.h->run("ads consent-fail");
    EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
    EXPECT_EQ(s.h->get("Main/Transisi/Door_Left:position"), json::parse("[0.0, 0.0]"))
        << "the uncover runs again from its beginning";
}

TEST(ShellStartUp, AReportWhileCoveredCutsTheRunningInOff) {
    Shell s;
    s.startWithoutAds();
    s.request(scene::VANTOR_SELECT);
    s.wait(s.inLength() / 2);
    auto m = s.mark();
    // The change of screen hangs on "In" finishing. The report starts "Out" on the same player
    // halfway through, so that finish never comes and next_scene is neither used nor cleared.
    s.h->run("ads consent-ok");
    EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
    s.wait(2);
    EXPECT_EQ(s.anims(m, kCover, "In", "anim_finished"), 0);
    EXPECT_EQ(s.main().current_scene, code(scene::MAIN_MENU)) << "the change was not made";
    EXPECT_EQ(s.main().next_scene, code(scene::VANTOR_SELECT)) << "the request stays set";
    // The next request overwrites it and goes through.
    s.go(scene::SETTING);
    EXPECT_EQ(s.main().current_scene, code(scene::SETTING));
    EXPECT_EQ(s.main().next_scene, -1);
}

// ----- changes of screen -----------------------------------------------------------

TEST(ShellFlow, EachTargetShowsItsPanelsAndTheBackButtonWhereItBelongs) {
    // One shell goes through the rows in order, so a row's hidden list also names panels the row
    // before it had shown. SETTING keeps Menu_Utama but hides its Text and Frame, and the last row
    // checks that Text is back.
    struct Case {
        scene to;
        std::vector<const char*> shown, hidden;
        bool back;
    } cases[] = {
        {scene::VANTOR_SELECT, {"Menu/Menu_Logo"}, {"Menu/Menu_Utama", "Menu/Setting"}, true},
        {scene::MAIN_MENU,
         {"Menu/Menu_Utama", "Menu/Menu_Utama/Text", "Menu/Menu_Utama/Frame"},
         {"Menu/Menu_Logo"},
         false},
        {scene::SETTING,
         {"Menu/Setting", "Menu/Menu_Utama"},
         {"Menu/Menu_Utama/Text", "Menu/Menu_Utama/Frame", "Menu/Menu_Logo"},
         true},
        {scene::GUIDE, {"Menu/Guide"}, {"Menu/Setting", "Menu/Menu_Utama"}, true},
        {scene::VESS_FAMILY, {"Menu/Vess_Family"}, {"Menu/Guide", "Menu/Menu_Utama"}, true},
        {scene::MAIN_MENU, {"Menu/Menu_Utama/Text"}, {"Menu/Vess_Family"}, false},
    };
    Shell s;
    s.startWithoutAds();
    for (const auto& c : cases) {
        // The scene{} argument only selects the enum's table; its value is not used.
        SCOPED_TRACE(std::string(vantorEnumTable(scene{}).nameOf(code(c.to))));
        s.go(c.to);
        EXPECT_EQ(s.main().current_scene, code(c.to));
        EXPECT_EQ(s.main().next_scene, -1);
        for (auto p : c.shown)
            EXPECT_TRUE(s.shown(p)) << p;
        for (auto p : c.hidden)
            EXPECT_FALSE(s.shown(p)) << p;
        EXPECT_EQ(s.shown("Navigasi/Back"), c.back);
        EXPECT_EQ(s.shown("Navigasi/Reset_Consent"), c.back);
    }
    // The menu's animation players are left alone (they have no visibility).
    EXPECT_TRUE(s.node("Menu/Lightning")->visible());
}

TEST(ShellFlow, TheCarouselStartsItsCloudsFromTheBeginning) {
    Shell s;
    s.startWithoutAds();
    auto* clouds = dynamic_cast<vantor::AnimationPlayer*>(s.node("Menu/Menu_Logo/AnimationPlayer"));
    // With another animation already playing, the test can tell "the shell started the clouds"
    // from "the clouds happened to be running".
    clouds->play("Other");
    s.wait(1);
    s.go(scene::VANTOR_SELECT);
    EXPECT_EQ(clouds->currentAnimation(), "Awan_Gerak");
    // The cover's tail after "In" finished, then the whole "Out".
    EXPECT_NEAR(clouds->position(), s.outLength() + 0.1, 0.04);
    // Again while it runs: back to 0 rather than going on.
    s.wait(1);
    // The clouds have been started once by now, and the two changes take more time still. Finding
    // them at the same position as on the first visit shows that they were put back to 0.
    s.go(scene::MAIN_MENU);
    s.go(scene::VANTOR_SELECT);
    EXPECT_NEAR(clouds->position(), s.outLength() + 0.1, 0.04);
}

TEST(ShellFlow, TheLastRequestBeforeInFinishesWins) {
    Shell s;
    s.startWithoutAds();
    s.go(scene::VANTOR_SELECT);
    s.main().select_vantor = "Orvane";
    auto m = s.mark();
    // The target is read only when "In" finishes. GAME is requested here, back replaces it with
    // MAIN_MENU halfway, and the swap then makes no hero and keeps the menu.
    s.request(scene::GAME);
    EXPECT_TRUE(s.shown("Transisi/Logo_Loading"));
    s.wait(s.inLength() / 2);
    // The user backs out before the cover has shut: the carousel's back.
    s.h->run("back\nframes 1");
    EXPECT_EQ(s.main().next_scene, code(scene::MAIN_MENU));
    s.coverNow();
    EXPECT_EQ(s.anims(m, kCover, "In"), 1) << "the running 'In' just went on";
    EXPECT_EQ(s.main().current_scene, code(scene::MAIN_MENU));
    EXPECT_EQ(s.hero(), nullptr);
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_TRUE(s.shown("Menu/Menu_Utama/Text"));
    // What "In" prepared at its start stays: the logo and the music out.
    EXPECT_TRUE(s.shown("Transisi/Logo_Loading"));
    EXPECT_EQ(s.anims(m, kFader, "Out"), 1);
    EXPECT_EQ(s.anims(m, kFader, "In"), 0);
}

TEST(ShellFlow, TheLoadingLogoShowsOnlyOnTheWayIntoAndOutOfAHero) {
    // "before" is the logo's state set by hand, "after" the state expected once "In" has started.
    // Going into or out of GAME shows it, while MAIN_MENU and SETTING as targets hide it. Targets
    // with both a true and a false row leave it as it was.
    struct Case {
        scene from, to;
        bool before, after;
    } cases[] = {
        {scene::VANTOR_SELECT, scene::GAME, false, true},
        {scene::GAME, scene::VANTOR_SELECT, false, true},
        {scene::VANTOR_SELECT, scene::MAIN_MENU, true, false},
        {scene::MAIN_MENU, scene::SETTING, true, false},
        {scene::MAIN_MENU, scene::VANTOR_SELECT, true, true},
        {scene::MAIN_MENU, scene::VANTOR_SELECT, false, false},
        {scene::VESS_FAMILY, scene::VANTOR_SELECT, true, true},
        {scene::MAIN_MENU, scene::GUIDE, true, true},
        {scene::MAIN_MENU, scene::GUIDE, false, false},
        {scene::VANTOR_SELECT, scene::VESS_FAMILY, true, true},
        {scene::VANTOR_SELECT, scene::VESS_FAMILY, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(code(c.from)) + " -> " + std::to_string(code(c.to)) +
                     (c.before ? " (shown before)" : " (hidden before)"));
        Shell s;
        s.startWithoutAds();
        Node* logo = s.node("Transisi/Logo_Loading");
        logo->setVisible(c.before);
        // Sets only the screen's code and makes no real change; the panels stay those of the main
        // menu, which is enough for a check on the logo.
        s.main().set_current_scene(code(c.from));
        s.main().select_vantor = "Tessik";
        s.request(c.to);
        // Read without running a frame, since the logo is set when "In" starts and not at the
        // swap.
        EXPECT_EQ(logo->visible(), c.after);
    }
}

TEST(ShellFlow, AHeroScreenThatCannotBeBuiltLeavesTheCarouselUp) {
    // Three ways to fail: a prefab that exists but cannot be built, a name that is no hero screen,
    // and no name at all. All three must end at the carousel with the request cleared.
    for (const char* who : {"Tessik", "Main", ""}) {
        SCOPED_TRACE(who);
        Shell s("scripted", /*brokenTessik=*/true);
        s.startWithoutAds();
        s.go(scene::VANTOR_SELECT);
        auto m = s.mark();
        s.enterHero(who, 0, 1);
        EXPECT_EQ(s.hero(), nullptr);
        ASSERT_NE(s.menu(), nullptr);
        EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
        EXPECT_EQ(s.main().next_scene, -1);
        EXPECT_EQ(s.main().select_vantor, "");
        EXPECT_TRUE(s.shown("Menu/Menu_Logo"));
        EXPECT_TRUE(s.shown("Navigasi/Back"));
        // The request had already faded the music out for the hero, so the failure has to fade it
        // in again or the carousel would stay silent.
        EXPECT_EQ(s.anims(m, kFader, "In"), 1) << "the music comes back";
        EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
        // And the user's developer hears why, once, as a line-0 error.
        auto errors = s.since(m, "error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0]["line"], 0);
        const std::string message = errors[0]["message"];
        if (std::string(who) == "Tessik") {
            EXPECT_NE(message.find("Tessik.json"), std::string::npos) << message;
            EXPECT_NE(message.find("Nope"), std::string::npos) << message;
        } else {
            EXPECT_NE(message.find("no hero screen"), std::string::npos) << message;
        }
    }
}

// ----- hero screens -----------------------------------------------------------------

TEST(ShellHeroes, TheCarouselReturnsAtTheHeroThatWasPlayed) {
    // Kordan's four suits share one hero screen and differ by the armor number: 0 to 3 hand over
    // "Kordan", "Taviro", "Lunmar" and "Zavek". Zavek also has a loading logo and a carousel place
    // of its own, 4 instead of 3.
    struct Case {
        const char* select;
        int armor;
        int vantor;
        const char* logo;
        const char* suit; // what the suit screen is handed, "" for the others
    } cases[] = {
        {"Orvane", 0, 2, "Texture/Menu/Loading_Orvane.png", ""},
        {"Tessik", 0, 1, "Texture/Menu/Loading_Tessik.png", ""},
        {"Another_Orvane", 0, 0, "Texture/Menu/Loading_Another_Orvane.png", ""},
        {"Kordan", 0, 3, "Texture/Menu/Loading_Kordan.png", "Kordan"},
        {"Kordan", 1, 3, "Texture/Menu/Loading_Kordan.png", "Taviro"},
        {"Kordan", 2, 3, "Texture/Menu/Loading_Kordan.png", "Lunmar"},
        {"Kordan", 3, 4, "Texture/Menu/Loading_Zavek.png", "Zavek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.select) + " suit " + std::to_string(c.armor));
        Shell s;
        s.startWithoutAds();
        s.go(scene::VANTOR_SELECT);

        auto m = s.mark();
        // Done step by step instead of through enterHero(), because the logo and the fade have to
        // be looked at between the request and the swap.
        s.main().select_vantor = c.select;
        s.main().Kordan_armor = c.armor;
        s.main().current_vantor = c.vantor;
        s.request(scene::GAME);
        EXPECT_EQ(s.h->get("Main/Transisi/Logo_Loading:picture"), c.logo);
        EXPECT_TRUE(s.shown("Transisi/Logo_Loading"));
        EXPECT_EQ(s.anims(m, kFader, "Out"), 1);
        s.coverNow();
        ASSERT_NE(s.hero(), nullptr);
        EXPECT_EQ(s.hero()->name(), c.select);
        // On the hero screen current_vantor is the suit's name; the shell's field with the same
        // name is a carousel number.
        EXPECT_EQ(s.h->get("@.current_vantor"), c.suit);
        EXPECT_EQ(s.menu(), nullptr) << "the menu is freed while a hero is up";
        EXPECT_EQ(s.main().current_scene, code(scene::GAME));
        EXPECT_FALSE(s.shown("Navigasi/Back"));
        EXPECT_EQ(s.anims(m, kCover, "Out"), 1) << "the hero uncovers; the shell's 'Out' goes on";
        s.wait(s.outLength());

        m = s.mark();
        s.h->run("back\nframes 1");
        // Back clears the choice of hero and suit but keeps the carousel number, because the menu
        // built at the swap starts from it. The logo has to be chosen before the clearing, or it
        // could not show the hero being left.
        EXPECT_EQ(s.main().select_vantor, "");
        EXPECT_EQ(s.main().Kordan_armor, 0);
        EXPECT_EQ(s.main().current_vantor, c.vantor);
        EXPECT_EQ(s.h->get("Main/Transisi/Logo_Loading:picture"), c.logo)
            << "the way back shows the logo of the hero being left";
        EXPECT_TRUE(s.shown("Transisi/Logo_Loading"));
        EXPECT_EQ(s.anims(m, kFader, "In"), 1);
        s.coverNow();
        ASSERT_NE(s.menu(), nullptr);
        EXPECT_EQ(s.menu()->vantor_at_start, c.vantor) << "the new menu started at the hero played";
        EXPECT_EQ(s.node("Game")->childCount(), 0u);
        // The new menu must go back into the old one's place among the root's children, directly
        // after Game, so that the order of the siblings stays the same after each hero.
        EXPECT_EQ(s.node("Menu")->indexInParent(), s.node("Game")->indexInParent() + 1);
        EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
        EXPECT_TRUE(s.shown("Menu/Menu_Logo"));
        EXPECT_TRUE(s.shown("Navigasi/Back"));
        EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
    }
}

TEST(ShellHeroes, LeavingAHeroStopsOnlyTheSoundsDirectlyUnderItsRoot) {
    for (const char* how : {"back", "cancel", "press Main/Navigasi/Back"}) {
        SCOPED_TRACE(how);
        Shell s;
        s.startWithoutAds();
        s.go(scene::VANTOR_SELECT);
        s.enterHero("Orvane", 0, 2);
        ASSERT_EQ(s.h->get("@/Audio1:playing"), true);
        auto m = s.mark();
        // One frame is enough: the sounds stop at the key press, while the hero is still there and
        // "In" has only begun.
        s.h->run(std::string(how) + "\nframes 1");
        std::vector<std::string> stopped;
        for (const auto& e : s.since(m, "sound_stop"))
            stopped.push_back(e["player"]);
        if (std::string(how).starts_with("press")) {
            // The back button is hidden on hero screens: the press finds nothing.
            EXPECT_TRUE(stopped.empty());
            EXPECT_EQ(s.main().next_scene, -1);
            continue;
        }
        EXPECT_EQ(stopped, std::vector<std::string>{"Main/Game/Orvane/Audio1"});
        EXPECT_EQ(s.main().next_scene, code(scene::VANTOR_SELECT));
        EXPECT_EQ(s.h->get("@/Temp_Audio_Box/Deep:playing"), true) << "it ends with the screen";
        EXPECT_EQ(s.anims(m, kCover, "In"), 1);
    }
}

TEST(ShellHeroes, EndogGoesToAnotherOrvaneAsTheMenuHoldsItWhenInFinishes) {
    struct Case {
        const char* select;
        // The menu's endog when the change is requested, its value from halfway through "In", and
        // what the hero receives. In the first row it turns from false to true on the way and true
        // is handed over, so the value at the request does not count. The last three rows show
        // that the other heroes get false even when the menu holds true.
        bool atRequest, whenCovered, handed;
    } cases[] = {
        {"Another_Orvane", false, true, true}, {"Another_Orvane", true, false, false},
        {"Another_Orvane", true, true, true},  {"Orvane", true, true, false},
        {"Tessik", true, true, false},         {"Kordan", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        Shell s;
        s.startWithoutAds();
        s.go(scene::VANTOR_SELECT);
        s.menu()->endog = c.atRequest;
        s.main().select_vantor = c.select;
        s.request(scene::GAME);
        s.wait(s.inLength() / 2);
        s.menu()->endog = c.whenCovered;
        s.coverNow();
        ASSERT_NE(s.hero(), nullptr);
        EXPECT_EQ(s.h->get("@.endog"), c.handed);
    }
}

// ----- back -----------------------------------------------------------------------------

TEST(ShellBack, MainMenuQuitsAtOnceAlsoWithAChangePending) {
    struct Case {
        const char* key;
        // With false, no consent report has come yet and the cover is still shut; back must quit
        // there too.
        bool uncovered;
        bool pending;
    } cases[] = {
        {"back", true, false},  {"cancel", true, false}, {"back", true, true},
        {"cancel", true, true}, {"back", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.pending ? " with a change pending" : ""));
        Shell s;
        if (c.uncovered) s.startWithoutAds();
        if (c.pending) {
            s.request(scene::SETTING);
            s.wait(s.inLength() / 2);
        }
        auto m = s.mark();
        // The run asks for five frames after the key, yet quitting must be logged once and the run
        // must end with 0.
        EXPECT_EQ(s.h->run(std::string(c.key) + "\nframes 5"), 0);
        EXPECT_TRUE(s.quit());
        EXPECT_EQ(s.since(m, "quit").size(), 1u);
        EXPECT_EQ(s.main().current_scene, code(scene::MAIN_MENU));
        EXPECT_EQ(s.menu()->played, 0) << "quitting plays no menu sound";
    }
}

TEST(ShellBack, EachScreenGoesBackWhereItShouldWithItsSoundAndMusic) {
    struct Case {
        scene from;
        // -1 means that back requests no change. CREDIT and GUIDE_TEXT lie over another screen and
        // close in place, so they have no cover, sound or music either.
        int next;       // what back requests
        bool cover;     // plays "In" on the cover
        int menuSounds; // through the menu's _play_audio
        int musicIn;    // "In" on the fader
    } cases[] = {
        {scene::VANTOR_SELECT, code(scene::MAIN_MENU), true, 1, 0},
        {scene::SETTING, code(scene::MAIN_MENU), true, 1, 0},
        {scene::GUIDE, code(scene::MAIN_MENU), true, 1, 1},
        {scene::VESS_FAMILY, code(scene::VANTOR_SELECT), true, 1, 1},
        {scene::GAME, code(scene::VANTOR_SELECT), true, 0, 1},
        {scene::CREDIT, -1, false, 0, 0},
        {scene::GUIDE_TEXT, -1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(vantorEnumTable(scene{}).nameOf(code(c.from))));
        Shell s;
        s.startWithoutAds();
        if (c.from == scene::GAME) {
            s.go(scene::VANTOR_SELECT);
            s.enterHero("Kordan", 2, 3);
        } else {
            // CREDIT and GUIDE_TEXT are not reached through the cover. The test goes to the screen
            // beneath them and then sets the code by hand, as the menu would.
            s.go(c.from == scene::CREDIT       ? scene::SETTING
                 : c.from == scene::GUIDE_TEXT ? scene::GUIDE
                                               : c.from);
            s.main().set_current_scene(code(c.from));
        }
        if (c.from == scene::CREDIT) s.node("Menu/Setting/Layout/Credit_Text")->show();
        // Filled in for every row, so that the end of the loop can tell cleared from untouched:
        // only the ways back to the carousel clear them.
        s.main().select_vantor = "Kordan";
        s.main().Kordan_armor = 2;
        auto m = s.mark();
        s.h->run("back\nframes 1");
        EXPECT_EQ(s.main().next_scene, c.next);
        EXPECT_EQ(s.anims(m, kCover, "In"), c.cover ? 1 : 0);
        EXPECT_EQ(s.anims(m, kFader, "In"), c.musicIn);
        EXPECT_EQ(s.anims(m, kFader, "Out"), 0);
        // While a hero is up the menu is freed and menu() returns nullptr, so its counters are
        // read for the other screens only.
        if (c.from != scene::GAME) {
            EXPECT_EQ(s.menu()->played, c.menuSounds);
            if (c.menuSounds) {
                EXPECT_EQ(s.menu()->last_audio, "AudioLib/Menu_In.mp3");
            }
        }
        bool toCarousel = c.next == code(scene::VANTOR_SELECT);
        EXPECT_EQ(s.main().select_vantor, toCarousel ? "" : "Kordan");
        EXPECT_EQ(s.main().Kordan_armor, toCarousel ? 0 : 2);
        // The hero was entered with place 3; the other rows never touch the number and keep the
        // shell's starting 2.
        EXPECT_EQ(s.main().current_vantor, c.from == scene::GAME ? 3 : 2);
    }
}

TEST(ShellBack, CreditAndGuidePagesCloseWithoutTransition) {
    Shell s;
    s.startWithoutAds();
    s.go(scene::SETTING);
    // The settings' Credit button, as the menu does it.
    s.main().set_current_scene(code(scene::CREDIT));
    s.node("Menu/Setting/Layout/Credit_Text")->show();
    auto m = s.mark();
    s.h->run("back\nframes 2");
    EXPECT_FALSE(s.shown("Menu/Setting/Layout/Credit_Text"));
    EXPECT_TRUE(s.shown("Menu/Setting"));
    EXPECT_EQ(s.main().current_scene, code(scene::SETTING));
    EXPECT_EQ(s.main().next_scene, -1);
    // No animation at all may start, neither on the cover nor on the music's fader.
    EXPECT_TRUE(s.since(m, "anim_started").empty());

    s.h->run("back");
    s.coverNow();
    s.go(scene::GUIDE);
    s.main().set_current_scene(code(scene::GUIDE_TEXT)); // a guide's pages
    m = s.mark();
    s.h->run("back\nframes 2");
    // Entering GUIDE through the cover does not call _show_guide, so this one call comes from
    // back. The fixture then reports GUIDE to the shell, which is why the code checked next is
    // right.
    EXPECT_EQ(s.menu()->guides, 1);
    EXPECT_EQ(s.menu()->last_guide, "Menu");
    EXPECT_EQ(s.main().current_scene, code(scene::GUIDE)) << "the guide list, not the main menu";
    EXPECT_TRUE(s.since(m, "anim_started").empty());

    // And back from the list is a real change, with the music back.
    s.h->run("back\nframes 1");
    EXPECT_EQ(s.anims(m, kCover, "In"), 1);
    EXPECT_EQ(s.anims(m, kFader, "In"), 1);
    s.coverNow();
    EXPECT_EQ(s.main().current_scene, code(scene::MAIN_MENU));
}

// ----- music ------------------------------------------------------------------------------

TEST(ShellMusic, TheFaderFollowsTheScreens) {
    struct Case {
        scene from, to;
        // Tested by its first character: "Out" expects one fade and the empty text none.
        const char* fade; // "Out", or "" for no fade
    } cases[] = {
        {scene::MAIN_MENU, scene::GUIDE, "Out"},
        {scene::VANTOR_SELECT, scene::VESS_FAMILY, "Out"},
        {scene::VANTOR_SELECT, scene::GAME, "Out"},
        {scene::MAIN_MENU, scene::VANTOR_SELECT, ""},
        {scene::MAIN_MENU, scene::SETTING, ""},
        {scene::SETTING, scene::MAIN_MENU, ""},
        {scene::VANTOR_SELECT, scene::MAIN_MENU, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(code(c.from)) + " -> " + std::to_string(code(c.to)));
        Shell s;
        s.startWithoutAds();
        s.main().set_current_scene(code(c.from));
        s.main().select_vantor = "Orvane";
        auto m = s.mark();
        s.request(c.to);
        // Waits past the swap, so a fade started there would be counted as well as one started
        // with "In".
        s.coverNow();
        EXPECT_EQ(s.anims(m, kFader, "Out"), *c.fade ? 1 : 0);
        EXPECT_EQ(s.anims(m, kFader, "In"), 0);
    }
}

TEST(ShellMusic, TheBackgroundMusicLoopsAndFadesOnItsVolume) {
    Shell s;
    s.startWithoutAds();
    // Gives the fade-in that began at boot time to end; before that the volume need not be at 0 dB
    // yet.
    s.wait(1);
    EXPECT_EQ(s.h->get("Main/BGM:volume_db"), 0.0);
    EXPECT_EQ(s.h->get("Main/BGM:stream"), "AudioLib/BGM_Menu.ogg");
    s.go(scene::GUIDE);
    s.wait(1);
    EXPECT_LE(s.h->get("Main/BGM:volume_db").get<double>(), -60.0);
    s.h->run("back");
    s.wait(1.2);
    EXPECT_EQ(s.h->get("Main/BGM:volume_db"), 0.0);
    // The music restarts whenever it ends.
    auto* bgm = s.node("BGM");
    // Looping rests on this single connection: the player's own "finished" signal calls its
    // "play". A second one would make the first check fail.
    ASSERT_EQ(bgm->connections().size(), 1u);
    EXPECT_EQ(bgm->connections()[0].signal, "finished");
    EXPECT_EQ(bgm->connections()[0].method, "play");
}

// ----- the interstitial ---------------------------------------------------------------

struct AdShell : Shell {
    // Consent given, an interstitial loaded, the user on a hero screen.
    AdShell() {
        // consent-ok makes the shell ask for an interstitial, which startWithoutAds() avoids. It
        // is therefore ready when the hero is left.
        h->run("ads consent-ok");
        wait(outLength() + 0.05);
        go(scene::VANTOR_SELECT);
        enterHero("Orvane", 0, 2);
    }
    // Stops just after the swap point. With an ad loaded the shell is then waiting under the shut
    // cover; without one, "Out" has already begun.
    void leave() {
        h->run("back");
        coverNow();
    }
};

TEST(ShellAds, LeavingAHeroWaitsForTheLoadedInterstitialToClose) {
    AdShell s;
    auto m = s.mark();
    s.leave();
    EXPECT_EQ(s.adsOps(m), std::vector<std::string>{"show"});
    EXPECT_TRUE(s.main().waitingForInterstitial());
    s.wait(3);
    // Meanwhile: the hero is gone, the new menu runs, the screen stays covered.
    EXPECT_EQ(s.hero(), nullptr);
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.menu()->vantor_at_start, 2);
    // The change is only half made: the hero has been replaced by a new menu, but the codes, the
    // panels and the cover change when the ad is closed.
    EXPECT_EQ(s.main().current_scene, code(scene::GAME));
    EXPECT_EQ(s.main().next_scene, code(scene::VANTOR_SELECT));
    EXPECT_FALSE(s.shown("Menu/Menu_Logo"));
    EXPECT_EQ(s.anims(m, kCover, "Out"), 0);
    EXPECT_TRUE(s.shown("Ads/House_Ad"));

    s.h->run("press Main/Ads/House_Ad/Close\nframes 1");
    EXPECT_FALSE(s.main().waitingForInterstitial());
    // Closing the ad refreshes the consent. In "scripted" mode no answer follows by itself, so no
    // new ad is loaded, and the second hero below is left without a wait.
    EXPECT_EQ(s.adsOps(m), (std::vector<std::string>{"show", "refresh_consent"}));
    EXPECT_FALSE(s.shown("Ads/House_Ad"));
    EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
    EXPECT_EQ(s.main().next_scene, -1);
    EXPECT_TRUE(s.shown("Menu/Menu_Logo"));
    EXPECT_EQ(s.anims(m, kCover, "Out"), 1);

    // The shown ad is used up and this refresh brings no report: the next
    // time the user leaves a hero, nothing is shown and nothing waits.
    s.wait(1);
    s.enterHero("Tessik", 0, 1);
    m = s.mark();
    s.leave();
    EXPECT_EQ(s.adsOps(m), std::vector<std::string>{});
    EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
    EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
}

TEST(ShellAds, BackWhileTheInterstitialIsUpOnlyNotesTheRequest) {
    AdShell s;
    s.main().select_vantor = "Orvane"; // as if chosen again; back clears it
    s.leave();
    ASSERT_TRUE(s.main().waitingForInterstitial());
    s.wait(1.5); // the music's fade from the first back is over
    // Set by hand to show that back still clears both fields during the wait, although it starts
    // no cover animation.
    s.main().select_vantor = "Tessik";
    s.main().Kordan_armor = 1;
    auto m = s.mark();
    s.h->run("back\nframes 1");
    EXPECT_EQ(s.main().next_scene, code(scene::VANTOR_SELECT));
    EXPECT_EQ(s.main().select_vantor, "");
    EXPECT_EQ(s.main().Kordan_armor, 0);
    EXPECT_EQ(s.anims(m, kFader, "In"), 1);
    EXPECT_EQ(s.anims(m, kCover, "In"), 0);
    // The hero was freed before the ad came up, so there is no sound left to stop.
    EXPECT_TRUE(s.since(m, "sound_stop").empty());
    EXPECT_EQ(s.menu()->played, 0);
    EXPECT_FALSE(s.quit());
    // This line closes the ad without a press on its button and must finish the pending change
    // just the same.
    s.h->run("ads close\nframes 1");
    EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
    EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
}

TEST(ShellAds, AConsentReportDuringTheWaitUncoversBeneathTheAd) {
    AdShell s;
    s.leave();
    // Marked after leave(), so the "Out" counted below is the one the report starts. The ad's own
    // wait is separate: the change to the carousel is completed only by closing it.
    auto m = s.mark();
    s.h->run("ads consent-ok\nframes 1");
    EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
    EXPECT_TRUE(s.main().waitingForInterstitial()) << "the ad still has to be closed";
    s.h->run("ads close\nframes 1");
    EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
}

TEST(ShellAds, WithoutALoadedInterstitialTheWayBackDoesNotWait) {
    for (const char* mode : {"scripted", "absent", "no-fill", "consent-fails"}) {
        SCOPED_TRACE(mode);
        Shell s(mode);
        // The other modes settle by themselves well within the 1.5 s that follow; "scripted" stays
        // silent until it is told. Only "no-fill" has asked for an ad, and it got none.
        if (std::string(mode) == "scripted") s.h->run("ads consent-fail");
        s.wait(1.5);
        s.go(scene::VANTOR_SELECT);
        s.enterHero("Orvane", 0, 2);
        auto m = s.mark();
        s.h->run("back");
        s.coverNow();
        auto ops = s.adsOps(m);
        // Counted by name and not compared with an empty list, because only a "show" would matter
        // here.
        EXPECT_EQ(std::count(ops.begin(), ops.end(), "show"), 0);
        EXPECT_FALSE(s.main().waitingForInterstitial());
        EXPECT_EQ(s.main().current_scene, code(scene::VANTOR_SELECT));
        EXPECT_EQ(s.anims(m, kCover, "Out"), 1);
        EXPECT_TRUE(s.shown("Menu/Menu_Logo"));
    }
}

TEST(ShellAds, TheConsentResetButtonOnlyResetsConsent) {
    Shell s;
    s.startWithoutAds();
    s.go(scene::SETTING);
    auto m = s.mark();
    s.h->run("press Main/Navigasi/Reset_Consent\nrelease\nframes 1");
    EXPECT_EQ(s.adsOps(m), std::vector<std::string>{"reset"});
    EXPECT_EQ(s.main().current_scene, code(scene::SETTING));
    // The button must not work like a change of screen: neither the cover nor the fader starts.
    EXPECT_TRUE(s.since(m, "anim_started").empty());
}

// ----- fields as the runner and the menu see them ---------------------------------------

TEST(ShellFields, ScreenCodesReadByNameAndEveryChangeIsReported) {
    Shell s;
    // The runner gives a screen code by its name. next_scene reads as the number -1 while nothing
    // is requested, since no screen has that code.
    EXPECT_EQ(s.h->get("Main.current_scene"), "MAIN_MENU");
    EXPECT_EQ(s.h->get("Main.next_scene"), -1);
    EXPECT_EQ(s.h->get("Main.current_vantor"), 2);
    EXPECT_EQ(s.h->get("Main.select_vantor"), "");
    EXPECT_EQ(s.h->get("Main.Kordan_armor"), 0);
    s.startWithoutAds();

    // A write from outside, by number or by name, goes through the setter.
    const auto& cls = s.main().scriptClass();
    auto m = s.mark();
    // Four writes, two reports: next_scene by number and current_scene by name each change
    // something, the repeated "CREDIT" changes nothing, and the unknown name is refused and leaves
    // "CREDIT" in place.
    cls.findField("next_scene")->set(s.main(), Value(code(scene::VANTOR_SELECT)));
    cls.findField("current_scene")->set(s.main(), Value("CREDIT"));
    cls.findField("current_scene")->set(s.main(), Value("CREDIT")); // no change, no report
    cls.findField("current_scene")->set(s.main(), Value("NOT_A_SCREEN"));
    auto reports = s.since(m, "scene");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["current"], "MAIN_MENU");
    EXPECT_EQ(reports[0]["next"], "VANTOR_SELECT");
    EXPECT_EQ(reports[1]["current"], "CREDIT");
    EXPECT_EQ(s.h->get("Main.current_scene"), "CREDIT");

    // A whole change reports the swap, then the request cleared.
    s.main().set_current_scene(code(scene::MAIN_MENU));
    // Marked after the code has been put back to MAIN_MENU, so that the report of that write is
    // not counted among the three.
    m = s.mark();
    s.request(scene::SETTING);
    s.coverNow();
    reports = s.since(m, "scene");
    // In this order: the request, the swap and the cleared request. current_scene changes while
    // next_scene is still set, so a listener sees the new screen before the request goes away.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]["next"], "SETTING");
    EXPECT_EQ(reports[1]["current"], "SETTING");
    EXPECT_EQ(reports[2]["next"], -1);
}

TEST(ShellFields, AnInNobodyAskedForOnlyUncovers) {
    Shell s;
    s.startWithoutAds();
    // Plays "In" without a target, so next_scene is still -1 when it finishes. The shell must then
    // leave the panels alone and just open the cover again, or the screen would stay shut.
    s.cover().play("In");
    s.coverNow();
    EXPECT_EQ(s.main().current_scene, code(scene::MAIN_MENU));
    EXPECT_TRUE(s.shown("Menu/Menu_Utama")) << "nothing was hidden";
    EXPECT_EQ(s.cover().currentAnimation(), "Out");
}

} // namespace
