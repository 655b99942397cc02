// The menu's start, the main menu's buttons and the lightning.

#include "tests/script/MenuFixture.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"

#include <algorithm>
#include <set>

using menutest::MenuTest;
using menutest::Panel;
using menutest::Recording_Shell;

VANTOR_REGISTER_SCRIPT(Recording_Shell) {
    using S = Recording_Shell;
    ::vantor::ScriptBinder<S>(reg, "Recording_Shell")
        .field(
            "current_scene", ::vantor::ValueType::Int,
            [](const S& s) { return ::vantor::Value(s.current_scene); },
            [](S& s, const ::vantor::Value& v) {
                s.current_scene = static_cast<int>(v.asInt());
                s.record("current_scene", s.current_scene);
            })
        .field(
            "next_scene", ::vantor::ValueType::Int,
            [](const S& s) { return ::vantor::Value(s.next_scene); },
            [](S& s, const ::vantor::Value& v) {
                s.next_scene = static_cast<int>(v.asInt());
                s.record("next_scene", s.next_scene);
            })
        .field("current_vantor", &S::current_vantor)
        .field("select_vantor", &S::select_vantor)
        .field("Kordan_armor", &S::Kordan_armor);
}

namespace {

constexpr int kMainMenu = 0, kVantorSelect = 1, kSetting = 2, kGuide = 3;

TEST_F(MenuTest, FreshMenuStartsOnOrvaneWithItsCameraAndStartAnimation) {
    frames(1);
    EXPECT_DOUBLE_EQ(stripX(), -1690);
    EXPECT_DOUBLE_EQ(menu()->current_logo_pos, -1690);
    EXPECT_EQ(menu()->current_vantor, 2);
    EXPECT_EQ(menu()->current_Kordan, 0);
    EXPECT_FALSE(menu()->endog);
    EXPECT_EQ(menu()->first_click, 0);
    EXPECT_EQ(h->tree().currentCamera(), at("Camera"));
    EXPECT_EQ(started("Main/Menu/Reset"), std::vector<std::string>{"Start"});
    // Starting writes nothing into the shell: no screen is requested.
    EXPECT_TRUE(shell().writes.empty());
}

// The shell writes the hero that was played into a rebuilt menu before it
// is attached; the strip starts there, at the uneven logo positions.
TEST_F(MenuTest, RebuiltMenuStartsAtTheHeroThatWasPlayed) {
    for (int hero = 0; hero < 5; ++hero) {
        SCOPED_TRACE(hero);
        auto made = h->tree().instantiate("Scene/Menu");
        ASSERT_TRUE(made) << made.error();
        auto* script = (*made)->script();
        script->scriptClass().findField("current_vantor")->set(*script, ::vantor::Value(hero));
        root()->removeChild(menuNode());
        root()->addChild(std::move(*made), root()->find("Game")->indexInParent() + 1);
        frames(1);
        EXPECT_DOUBLE_EQ(stripX(), app::Menu::logo_pos[static_cast<std::size_t>(hero)]);
        EXPECT_DOUBLE_EQ(menu()->current_logo_pos,
                         app::Menu::logo_pos[static_cast<std::size_t>(hero)]);
        EXPECT_EQ(menu()->current_vantor, hero);
        EXPECT_EQ(menu()->current_Kordan, 0);
    }
}

// Each main-menu button requests its screen first, then makes its sound,
// then covers the screen.
TEST_F(MenuTest, MainMenuButtonsRequestTheirScreenThenSoundThenCover) {
    struct Case {
        const char* button;
        int target;
    };
    for (const Case c :
         {Case{"Start", kVantorSelect}, Case{"Setting", kSetting}, Case{"Guide", kGuide}}) {
        SCOPED_TRACE(c.button);
        boot();
        run("wait 1.5"); // the buttons rise into place with "Start"
        run(std::string("press Main/Menu/Menu_Utama/Frame/") + c.button +
            "\nframes 1\nrelease\nframes 1");
        ASSERT_EQ(shell().writes.size(), 1u);
        EXPECT_EQ(shell().writes[0].field, "next_scene");
        EXPECT_EQ(shell().writes[0].value, c.target);
        EXPECT_EQ(shell().writes[0].sounds_before, 0u);
        EXPECT_FALSE(shell().writes[0].cover_started);
        EXPECT_EQ(sounds(), std::vector<std::string>{"AudioLib/Menu_In.mp3"});
        EXPECT_EQ(started("Main/Transisi/Transisi"), std::vector<std::string>{"In"});
        EXPECT_EQ(shell().current_scene, kMainMenu);
    }
}

// The settings screen sits over the main menu with its title and buttons
// hidden: nothing of the main menu may still take a touch there.
TEST_F(MenuTest, MainMenuButtonsTakeNoTouchUnderTheSettings) {
    show(Panel::Setting);
    run("wait 1.5");
    for (const char* b : {"Start", "Setting", "Guide"}) {
        auto* button = at(std::string("Menu_Utama/Frame/") + b);
        double x, y, w, hh;
        ASSERT_TRUE(::vantor::SceneTree::screenRect(*button, x, y, w, hh));
        EXPECT_NE(h->tree().buttonAt({x + w / 2, y + hh / 2}), button) << b;
    }
}

// One of the seven flashes, drawn evenly, then a fresh pause of 0.5 to 2 s;
// it goes on whichever panel is up.
TEST_F(MenuTest, LightningPlaysAllSevenFlashesWithPausesOfHalfASecondToTwo) {
    show(Panel::Carousel);
    run("wait 60");
    std::vector<double> times;
    std::set<std::string> names;
    for (auto& e : h->events("anim_started"))
        if (e["player"] == "Main/Menu/Bledek_Animation") {
            times.push_back(e["t"].get<double>());
            names.insert(e["name"].get<std::string>());
        }
    ASSERT_GE(times.size(), 30u);
    std::set<std::string> all;
    for (int k = 1; k <= 7; ++k)
        all.insert("Bledek_" + std::to_string(k));
    EXPECT_EQ(names, all);
    double shortest = 10, longest = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        shortest = std::min(shortest, times[i] - times[i - 1]);
        longest = std::max(longest, times[i] - times[i - 1]);
    }
    const double frame = 1.0 / 60;
    EXPECT_GE(shortest, 0.5 - 1e-9);
    EXPECT_LE(longest, 2.0 + frame + 1e-9);
    // The pauses really spread over the range, not stuck at one end.
    EXPECT_LT(shortest, 0.7);
    EXPECT_GT(longest, 1.8);
}

// A flash never outlasts the shortest pause, so a new one never cuts an old
// one off half-lit; and each ends dark.
TEST_F(MenuTest, EveryFlashEndsDarkBeforeTheNextCanStart) {
    auto* player = dynamic_cast<::vantor::AnimationPlayer*>(at("Bledek_Animation"));
    ASSERT_NE(player, nullptr);
    for (int k = 1; k <= 7; ++k) {
        const auto* a = player->animation("Bledek_" + std::to_string(k));
        ASSERT_NE(a, nullptr) << k;
        EXPECT_LT(a->length, 0.5) << k;
        for (const auto& track : a->tracks) {
            if (track.type == ::vantor::Animation::Track::Type::Property &&
                track.property == "opacity") {
                EXPECT_DOUBLE_EQ(track.values.back().value.asReal(), 0.0) << k << " " << track.path;
            }
        }
    }
}

} // namespace
