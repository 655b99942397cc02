// The hint marks and the slide's recoil, on the Another Orvane screen that uses them.

#include "Another_Orvane_Support.hpp"

using ao_test::Screen;

namespace {

double opacity(const Screen& s, const std::string& path) {
    return s.at(path)->opacity();
}

} // namespace

TEST(Hint, TheBeltsTapMarkShowsBeforeTheSummonAndNeverAgain) {
    Screen s;
    EXPECT_GT(opacity(s, "Body/Hint_Tap"), 0.5) << "shown at once on a fresh screen";
    s.tap();
    s.run("frames 30");
    EXPECT_EQ(opacity(s, "Body/Hint_Tap"), 0.0) << "faded within half a second of the summon";
    // Through a whole round and back to no belt, the conditions hold again: it stays away.
    s.settle();
    s.tap();
    s.settle();
    s.press(960);
    s.run("wait 1.2");
    s.release();
    s.settle();
    ASSERT_FALSE(s.c().henshin);
    s.run("frames 40");
    EXPECT_EQ(opacity(s, "Body/Hint_Tap"), 0.0);
}

TEST(Hint, TheHoldRingFillsWithTheUnformHoldAndAQuickTapShowsNothing) {
    Screen s;
    s.transform();
    auto* fill = s.at("Body/Hint_Hold/Fill");
    const double full = 1.0; // the fill's own scale in the screen
    s.press(960);
    s.run("frames 6"); // a tenth of a second: still a tap
    EXPECT_EQ(opacity(s, "Body/Hint_Hold"), 0.0);
    s.run("wait 0.3");
    EXPECT_GT(opacity(s, "Body/Hint_Hold"), 0.1);
    const double mid = fill->scale().x;
    EXPECT_GT(mid, 0.3 * full);
    EXPECT_LT(mid, 0.7 * full);
    s.run("wait 0.5"); // the hold runs out: the unform starts and the ring goes
    s.run("frames 30");
    EXPECT_EQ(opacity(s, "Body/Hint_Hold"), 0.0);
    s.release();
    s.settle();
    ASSERT_FALSE(s.c().henshin);
    // It comes back at the next hold: it shows progress, not a one-time tip.
    s.transform();
    s.press(960);
    s.run("wait 0.5");
    EXPECT_GT(opacity(s, "Body/Hint_Hold"), 0.1);
    s.release(); // early: this release charges the finisher instead
    s.run("frames 30");
    EXPECT_EQ(opacity(s, "Body/Hint_Hold"), 0.0) << "gone once the finger lifts";
}

TEST(Hint, ThePistolsChevronGoesAtTheFirstGrabAndTheSwipeChevronOnlyWithTheBonus) {
    Screen s;
    s.transform();
    s.run("frames 20");
    EXPECT_GT(opacity(s, "Body/Hint_Swipe"), 0.5);
    s.to_pistol();
    EXPECT_GT(opacity(s, "Senjata/PV-47/Hint"), 0.5);
    s.run("press @/Senjata/PV-47/Reload\nframes 20");
    EXPECT_EQ(opacity(s, "Senjata/PV-47/Hint"), 0.0);
    s.run("release\nframes 40");
    EXPECT_EQ(opacity(s, "Senjata/PV-47/Hint"), 0.0) << "put back, it has been used all the same";

    Screen plain(false);
    plain.transform();
    plain.run("frames 30");
    EXPECT_EQ(opacity(plain, "Body/Hint_Swipe"), 0.0) << "no bonus, no chevron";
}

TEST(Hint, MarksNeverTakeATouch) {
    // Every hint is a picture under the body button; a press on one reaches the button.
    Screen s;
    const auto before = s.mark();
    s.run("press @/Body/Hint_Tap\nrelease\nframes 2");
    EXPECT_EQ(s.started(before), (std::vector<std::string>{"Summon_Sabuk"}));
}

TEST(EffectCue, TheSlideKicksBackAtEachShotAndNotOnAnEmptyClick) {
    Screen s;
    s.to_pistol();
    auto* slide = s.at("Senjata/PV-47/Slide");
    const vantor::Vec2 rest = slide->position();
    s.run("press @/Senjata/PV-47/Trigger\nframes 2");
    EXPECT_GT(slide->position().y, rest.y + 10) << "back along the barrel (down the screen)";
    s.run("release\nframes 12");
    EXPECT_EQ(slide->position(), rest);

    // Dropped magazine: the trigger clicks empty and the slide stays.
    s.run("press @/Senjata/PV-47/Reload\ndrag 700 0\nframes 40\nrelease\nframes 20");
    ASSERT_FALSE(s.c().PV_47_ammo_equip);
    s.run("press @/Senjata/PV-47/Trigger\nframes 2");
    EXPECT_EQ(slide->position(), rest);
}
