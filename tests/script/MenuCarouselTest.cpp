// The hero carousel: scale ramp, following the finger, clamping, the
// highlight, the snap, choosing a hero and the hidden long press.

#include "tests/script/MenuFixture.hpp"

#include "engine/anim/Timer.hpp"

#include <cmath>

using menutest::MenuTest;
using menutest::Panel;

namespace {

constexpr int kGame = 5, kVessFamily = 6;

class CarouselTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        show(Panel::Carousel);
        frames(1);
    }
    // A finger down on the carousel at (x, 520), then one frame.
    void down(double x) { run("touch " + std::to_string(x) + " 520\nframes 1"); }
    void moveTo(double x) { run("move " + std::to_string(x) + " 520\nframes 1"); }
    void up() { run("release\nframes 1"); }
    void tap() {
        down(960);
        up();
    }
    std::vector<double> scales() {
        std::vector<double> s;
        for (const auto& c : at("Menu_Logo/Logo/Button_Scroll")->children())
            s.push_back(c->scale().x);
        return s;
    }
    void rebuildAt(int hero) {
        auto made = h->tree().instantiate("Scene/Menu");
        ASSERT_TRUE(made) << made.error();
        auto* script = (*made)->script();
        script->scriptClass().findField("current_vantor")->set(*script, ::vantor::Value(hero));
        root()->removeChild(menuNode());
        root()->addChild(std::move(*made), root()->find("Game")->indexInParent() + 1);
        show(Panel::Carousel);
        frames(1);
    }
};

TEST_F(CarouselTest, StripHoldsExactlyFiveLogosInHeroOrder) {
    auto* strip = at("Menu_Logo/Logo/Button_Scroll");
    ASSERT_EQ(strip->childCount(), 5u);
    const char* names[] = {"Another_Orvane", "Tessik", "Orvane", "Kordan", "Zavek"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(strip->child(i)->name(), names[i]);
        // Logo i stands in the middle of the screen when the strip is at entry i.
        EXPECT_DOUBLE_EQ(app::Menu::logo_pos[i] + strip->child(i)->position().x, 960) << i;
    }
}

// Scale 1.2 in the centre, 0.8 from 800 units away, a straight ramp between,
// measured from each logo's own uneven position.
TEST_F(CarouselTest, LogoScaleRampsFromTheCentreAndClamps) {
    struct Case {
        double x;
        std::array<double, 5> scale;
    };
    const Case cases[] = {
        {-1690, {0.8, 0.8, 1.2, 0.8, 0.8}},
        {510, {1.2, 0.8, 0.8, 0.8, 0.8}},
        {-3890, {0.8, 0.8, 0.8, 0.8, 1.2}},
        {-1290, {0.8, 1.2 - 700 * 0.0005, 1.0, 0.8, 0.8}},
        {-890, {0.8, 1.2 - 300 * 0.0005, 0.8, 0.8, 0.8}}, // exactly 800 from Orvane
        {-2245, {0.8, 0.8, 1.2 - 555 * 0.0005, 1.2 - 555 * 0.0005, 0.8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto* strip = at("Menu_Logo/Logo/Button_Scroll");
        strip->setPosition({c.x, strip->position().y});
        frames(1);
        auto s = scales();
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(s[i], c.scale[i], 1e-12) << i;
        EXPECT_DOUBLE_EQ(at("Menu_Logo/Logo/Button_Scroll/Orvane")->scale().y, s[2]);
    }
}

// The finger moves the strip one to one, and the highlight follows it with
// boundaries every 1100 units from 510, not at the logos' midpoints.
TEST_F(CarouselTest, HighlightBoundariesFallEvery1100Units) {
    struct Case {
        double x;
        int hero;
    };
    const Case cases[] = {
        {510, 0},   {-39.5, 0},   {-40, 1},   {-1139.5, 1}, {-1140, 2}, {-2239.5, 2},
        {-2240, 3}, {-3339.5, 3}, {-3340, 4}, {-3890, 4},   {-2245, 3}, {-3345, 4},
    };
    down(960);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Strip = -1690 - (960 - pointer).
        moveTo(c.x + 2650);
        EXPECT_DOUBLE_EQ(stripX(), c.x);
        EXPECT_EQ(menu()->current_vantor, c.hero);
        EXPECT_EQ(app::Menu::highlight_at(c.x), c.hero);
    }
}

TEST_F(CarouselTest, DraggingPastEitherEndHoldsTheStripAtTheEnd) {
    down(960);
    moveTo(960 + 5000);
    EXPECT_DOUBLE_EQ(stripX(), 510);
    EXPECT_EQ(menu()->current_vantor, 0);
    moveTo(960 - 5000);
    EXPECT_DOUBLE_EQ(stripX(), -3890);
    EXPECT_EQ(menu()->current_vantor, 4);
}

// 30 units is still a tap; 31 is a slide even when the finger comes back.
TEST_F(CarouselTest, ThirtyUnitsIsATapAndThirtyOneASlide) {
    struct Case {
        double dx;
        bool slide;
    };
    for (const Case c : {Case{30, false}, Case{-30, false}, Case{31, true}, Case{-31, true}}) {
        SCOPED_TRACE(c.dx);
        boot();
        show(Panel::Carousel);
        frames(1);
        down(960);
        moveTo(960 + c.dx);
        EXPECT_EQ(menu()->logo_is_slide, c.slide);
        EXPECT_DOUBLE_EQ(stripX(), -1690 + c.dx);
        moveTo(960);
        EXPECT_EQ(menu()->logo_is_slide, c.slide);
        up();
        EXPECT_FALSE(menu()->logo_is_slide);
        EXPECT_EQ(menu()->first_click, 0);
        if (c.slide) {
            EXPECT_EQ(shell().next_scene, -1);
            EXPECT_TRUE(sounds().empty());
            EXPECT_TRUE(started("Main/Transisi/Transisi").empty());
        } else {
            EXPECT_EQ(shell().next_scene, kGame);
            EXPECT_EQ(shell().select_vantor, "Orvane");
        }
    }
}

// After a slide the strip eases onto the highlighted hero in 0.5 s with a
// quartic ease-out.
TEST_F(CarouselTest, ReleaseAfterASlideSnapsInHalfASecondQuarticOut) {
    struct Case {
        double release_at;
        int hero;
    };
    for (const Case c : {Case{-2000, 2}, Case{-2300, 3}, Case{-100, 1}, Case{400, 0}}) {
        SCOPED_TRACE(c.release_at);
        boot();
        show(Panel::Carousel);
        frames(1);
        down(960);
        moveTo(c.release_at + 2650);
        up(); // the snap's first frame
        const double to = app::Menu::logo_pos[static_cast<std::size_t>(c.hero)];
        const double span = to - c.release_at;
        frames(14); // 0.25 s in: half the time, 15/16 of the way
        EXPECT_NEAR(stripX(), c.release_at + span * (1 - std::pow(0.5, 4)), 1e-6);
        frames(15);
        EXPECT_DOUBLE_EQ(stripX(), to);
        EXPECT_EQ(menu()->current_vantor, c.hero);
        frames(30);
        EXPECT_DOUBLE_EQ(stripX(), to);
        EXPECT_EQ(shell().next_scene, -1);
        EXPECT_TRUE(sounds().empty());
    }
}

// A press during a snap stops the strip where it is; a tap there chooses
// the hero the highlight gives for that spot.
TEST_F(CarouselTest, PressDuringASnapStopsItWhereItIs) {
    down(960);
    moveTo(-2300 + 2650);
    up();
    frames(3);
    const double mid = stripX();
    ASSERT_LT(mid, -2300);
    ASSERT_GT(mid, -2800);
    down(960);
    frames(20);
    EXPECT_DOUBLE_EQ(stripX(), mid);
    EXPECT_DOUBLE_EQ(menu()->current_logo_pos, mid);
    up();
    frames(30);
    // The tap does not snap: the strip stays where the press left it.
    EXPECT_DOUBLE_EQ(stripX(), mid);
    EXPECT_EQ(shell().select_vantor, "Kordan");
    EXPECT_EQ(shell().next_scene, kVessFamily);
}

// A tap chooses the hero under the highlight: its sound, the shell's
// selection, the screen and the cover; the suit family first opens its gate.
TEST_F(CarouselTest, TapChoosesTheHeroUnderTheHighlight) {
    struct Case {
        int hero;
        const char* sound;
        const char* select;
        int armor;
        int next;
    };
    const Case cases[] = {
        {0, "AudioLib/Menu_Tessik_Select.mp3", "Another_Orvane", 0, kGame},
        {1, "AudioLib/Menu_Tessik_Select.mp3", "Tessik", 0, kGame},
        {2, "AudioLib/Menu_Orvane_Select.mp3", "Orvane", 0, kGame},
        {3, "AudioLib/Menu_Kordan_Open.mp3", "Kordan", 0, kVessFamily},
        {4, "AudioLib/Menu_Zavek_Select.mp3", "Kordan", 3, kGame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        boot();
        rebuildAt(c.hero);
        tap();
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(shell().select_vantor, c.select);
        EXPECT_EQ(shell().current_vantor, c.hero);
        EXPECT_EQ(shell().Kordan_armor, c.armor);
        EXPECT_EQ(shell().next_scene, c.next);
        ASSERT_EQ(shell().writes.size(), 1u);
        EXPECT_FALSE(shell().writes[0].cover_started);
        EXPECT_EQ(started("Main/Transisi/Transisi"), std::vector<std::string>{"In"});
        EXPECT_EQ(started("Main/Menu/Pager_Kordan").size(), c.hero == 3 ? 1u : 0u);
        frames(40);
        EXPECT_DOUBLE_EQ(stripX(), app::Menu::logo_pos[static_cast<std::size_t>(c.hero)]);
    }
}

// Held past the long-press timer, the press turns the bonus on; a tap keeps
// it for the shell to hand to the hero screen, a slide clears it.
TEST_F(CarouselTest, LongPressTurnsTheBonusOnAndOnlyASlideClearsIt) {
    auto* timer = dynamic_cast<::vantor::Timer*>(at("Menu_Logo/Endog_Timer"));
    ASSERT_NE(timer, nullptr);
    const double hold = timer->waitTime();
    ASSERT_GE(hold, 1.0);
    ASSERT_LE(hold, 3.0);

    // A short tap: the timer stops at the release and never fires later.
    rebuildAt(0);
    down(960);
    up();
    run("wait " + std::to_string(hold + 1));
    EXPECT_FALSE(menu()->endog);

    // Held without sliding, on Another Orvane: on at the time-out, kept by the tap.
    boot();
    rebuildAt(0);
    down(960);
    run("wait " + std::to_string(hold - 0.1));
    EXPECT_FALSE(menu()->endog);
    run("wait 0.2");
    EXPECT_TRUE(menu()->endog);
    up();
    EXPECT_TRUE(menu()->endog);
    EXPECT_EQ(shell().select_vantor, "Another_Orvane");
    run("wait 1");
    EXPECT_TRUE(menu()->endog);

    // Held past the time-out while sliding: on, then cleared by the release.
    boot();
    show(Panel::Carousel);
    frames(1);
    down(960);
    moveTo(1200);
    run("wait " + std::to_string(hold + 0.1));
    EXPECT_TRUE(menu()->endog);
    up();
    EXPECT_FALSE(menu()->endog);
    EXPECT_EQ(shell().next_scene, -1);
}

// A tap leaves the bonus as it finds it: on from an earlier long press.
TEST_F(CarouselTest, TapLeavesTheBonusAsItFindsIt) {
    menu()->endog = true;
    tap();
    EXPECT_TRUE(menu()->endog);
}

} // namespace
