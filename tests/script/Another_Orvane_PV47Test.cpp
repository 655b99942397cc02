// The PV-47 of the Another Orvane pistol view: the trigger and its rounds,
// and the magazine that follows the finger and drops past its mark.

#include "tests/script/Another_Orvane_Support.hpp"

using ao_test::Screen;
using vantor::Vec2;

namespace {
// These names are compared letter for letter with the stream in the sound log, so they must match
// the asset names exactly, spaces and capitals included.
const char* kShot = "AudioLib/Kordan_Handgun.wav";
const char* kEmpty = "AudioLib/PV47 & LN38 Empy.mp3";
const char* kSlideOut = "AudioLib/PV47 Magazine Slide out.mp3";
const char* kSlideIn = "AudioLib/PV47 MAGAZINE & RV GRENADE SLIDE IN.mp3";
const char* kDrop = "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3";
// The magazine's place in the pistol; the drag keeps this height and moves x only.
const Vec2 kMagIn{520, -283};

// Press and release each get a frame of their own, so one call is one complete pull and the next
// press is a new one.
void pull_trigger(Screen& s) {
    s.run("press @/Senjata/PV-47/Trigger\nframes 1\nrelease\nframes 1");
}
// Leaves the finger down; the caller drags it or releases it.
void grab(Screen& s) {
    s.run("press @/Senjata/PV-47/Reload\nframes 1");
}
vantor::Node* magazine(Screen& s) {
    return s.at("Senjata/PV-47/Ammo_Layer_Mask");
}

// Counts started animations by a piece of the player's path, so that effects created while the
// game runs are found under their holder whatever their own names are.
int effects_started(Screen& s, std::size_t from, const std::string& where) {
    int n = 0;
    for (auto& e : s.since(from, "anim_started"))
        if (e["player"].get<std::string>().find(where) != std::string::npos) ++n;
    return n;
}
int casings_started(Screen& s, std::size_t from) {
    return effects_started(s, from, "/Wadah_Pelor/Pelor_PV-47/");
}
int sparks_started(Screen& s, std::size_t from) {
    return effects_started(s, from, "/Spark_Point/PV-47_Spark/");
}
} // namespace

TEST(AnotherOrvanePistol, SeventyTwoRoundsThenTheEmptyClick) {
    Screen s;
    s.to_pistol();
    auto m = s.mark();
    for (int i = 0; i < 72; ++i)
        pull_trigger(s);
    EXPECT_EQ(s.c().PV_47_ammo, 0);
    EXPECT_EQ(s.count_sound(m, kShot), 72);
    EXPECT_EQ(casings_started(s, m), 72);
    EXPECT_EQ(sparks_started(s, m), 72);
    auto buzz = s.since(m, "vibrate");
    // The count is asserted first so that reading the first entry cannot run off an empty list.
    ASSERT_EQ(buzz.size(), 72u);
    EXPECT_EQ(buzz[0]["ms"], 100);

    // A new mark keeps the 72 shots out of the counts for the pull on an empty pistol.
    auto m73 = s.mark();
    pull_trigger(s);
    EXPECT_EQ(s.count_sound(m73, kEmpty), 1);
    EXPECT_EQ(s.count_sound(m73, kShot), 0);
    EXPECT_EQ(casings_started(s, m73), 0);
    EXPECT_TRUE(s.since(m73, "vibrate").empty());
    EXPECT_EQ(sparks_started(s, m73), 0);

    // Casings and muzzle sparks have all removed themselves.
    s.run("wait 1.5");
    // The holders must be empty again, or effects would pile up with every shot fired.
    EXPECT_EQ(s.at("Senjata/PV-47/Wadah_Pelor")->childCount(), 0u);
    EXPECT_EQ(s.at("Senjata/PV-47/Spark_Point")->childCount(), 0u);
}

TEST(AnotherOrvanePistol, TheTriggerTurnsInAndBack) {
    Screen s;
    s.to_pistol();
    s.run("press @/Senjata/PV-47/Trigger\nframes 5");
    EXPECT_DOUBLE_EQ(s.at("Senjata/PV-47/Trigger")->rotation(), -25.0);
    s.run("release\nframes 5");
    EXPECT_DOUBLE_EQ(s.at("Senjata/PV-47/Trigger")->rotation(), 0.0);
}

TEST(AnotherOrvanePistol, TheMagazineFollowsTheFingerRightwardOnly) {
    Screen s;
    s.to_pistol();
    grab(s);
    EXPECT_TRUE(s.c().PV_47_ammo_click);
    // Half of the remaining way in one frame at 60 a second.
    s.run("drag 200 0\nframes 1");
    // The magazine starts at 520 and the finger asks for 720, so one frame covers half of 200 and
    // gives 620. After 60 more halvings the rest is far below the tolerance.
    EXPECT_NEAR(magazine(s)->position().x, 620, 1e-9);
    EXPECT_NEAR(magazine(s)->position().y, -283, 1e-9);
    s.run("frames 60");
    EXPECT_NEAR(magazine(s)->position().x, 720, 1e-6);
    // Left of its place in the pistol it never goes.
    s.run("drag -700 0\nframes 60");
    EXPECT_EQ(magazine(s)->position().x, 520);
    // Nor past 3000 to the right.
    s.run("drag 4000 0\nframes 90");
    EXPECT_EQ(magazine(s)->position().x, 3000);
}

TEST(AnotherOrvanePistol, ReleasedUpTo977ItGoesBackBeyondItDrops) {
    struct Case {
        double x;
        bool drops;
    };
    // The two places lie on either side of the limit: 977 itself still goes back, half a unit more
    // drops.
    for (Case k : {Case{977.0, false}, Case{977.5, true}}) {
        Screen s;
        s.to_pistol();
        grab(s);
        s.run("wait 0.35"); // the grab's turn has ended
        // Put it exactly there; the release is handled before the next
        // per-frame drag could move it.
        magazine(s)->setPosition({k.x, -283});
        // Marked after the grab, so its slide-out sound is not counted and the release must
        // account for exactly one sound.
        auto m = s.mark();
        s.run("release\nframes 1");
        EXPECT_FALSE(s.c().PV_47_ammo_click);
        EXPECT_EQ(s.c().first_click, 0);
        EXPECT_EQ(s.c().PV_47_ammo_equip, !k.drops) << k.x;
        EXPECT_EQ(s.at("Senjata/PV-47/Reload")->visible(), !k.drops) << k.x;
        auto sounds = s.since(m, "sound");
        ASSERT_EQ(sounds.size(), 1u) << k.x;
        EXPECT_EQ(sounds[0]["stream"], k.drops ? kDrop : kSlideIn);
        if (k.drops) {
            EXPECT_EQ(sounds[0]["from"], 0.28);
        }
        s.run("wait 0.4");
        // Both outcomes are movements that take time, so they are checked at their end. The
        // parentheses keep the comma inside Vec2 from splitting the macro's arguments.
        EXPECT_EQ(magazine(s)->position(), k.drops ? (Vec2{2000, 1400}) : kMagIn) << k.x;
        EXPECT_DOUBLE_EQ(magazine(s)->rotation(), k.drops ? 50.0 : 0.0);
    }
}

TEST(AnotherOrvanePistol, AfterADropEveryShotIsEmptyUntilTheScreenGoes) {
    Screen s;
    s.to_pistol();
    grab(s);
    // 520 + 800 = 1320 is well past 977, and 40 frames of halving bring the magazine practically
    // there before the release.
    s.run("drag 800 0\nframes 40\nrelease\nframes 1");
    ASSERT_FALSE(s.c().PV_47_ammo_equip);
    auto m = s.mark();
    for (int i = 0; i < 3; ++i)
        pull_trigger(s);
    // Pulls without a magazine make the empty click and spend no rounds.
    EXPECT_EQ(s.c().PV_47_ammo, 72);
    EXPECT_EQ(s.count_sound(m, kEmpty), 3);
    EXPECT_EQ(casings_started(s, m), 0);
    // The grab button is gone with it.
    s.run("frames 1");
    EXPECT_FALSE(s.at("Senjata/PV-47/Reload")->visible());
}

TEST(AnotherOrvanePistol, ATapOnReloadSlidesOutAndBackIn) {
    Screen s;
    s.to_pistol();
    auto m = s.mark();
    s.run("press @/Senjata/PV-47/Reload\nframes 2\nrelease\nframes 20");
    auto sounds = s.since(m, "sound");
    // Exactly two sounds, out first and then in: a short touch goes through the whole grab and
    // return.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]["stream"], kSlideOut);
    EXPECT_EQ(sounds[1]["stream"], kSlideIn);
    EXPECT_TRUE(s.c().PV_47_ammo_equip);
    EXPECT_EQ(magazine(s)->position(), kMagIn);
}

TEST(AnotherOrvanePistol, TheReloadGrabAnswersOnlyAwayFromHome) {
    Screen s;
    s.transform();
    // The signal is sent directly, so it is the handler's own refusal that is tested and not
    // whether a touch can reach the button.
    s.at("Senjata/PV-47/Reload")->emit("button_down");
    EXPECT_FALSE(s.c().PV_47_ammo_click);
    EXPECT_EQ(s.c().first_click, 0);
}

TEST(AnotherOrvanePistol, OnlyTheEndOfUnformRefillsTheRounds) {
    Screen s;
    s.to_pistol();
    for (int i = 0; i < 5; ++i)
        pull_trigger(s);
    // Back home, charge and release the finisher: still 67.
    s.press(1500);
    // 1500 - 1000 = 500 carries the view home; the two taps after it charge and then release the
    // finisher.
    s.move(1000);
    s.release();
    s.tap();
    s.settle();
    s.tap();
    s.settle();
    // 72 less the five shots: neither the swipe nor the finisher gives rounds back.
    EXPECT_EQ(s.c().PV_47_ammo, 67);
    s.press(960);
    s.run("wait 1.2");
    s.release();
    s.settle();
    EXPECT_EQ(s.c().PV_47_ammo, 72);
    EXPECT_TRUE(s.c().PV_47_ammo_equip) << "the magazine state is not touched";
}
