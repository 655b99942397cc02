// The suit's right hand through the screen: the SB-29 that opens once and
// then slashes, the HK-16's claw on its string, the Volgar's four missiles,
// the Vortig_Accel's stick, and the Zavek suit's robot mode reached from the
// last round of either weapon.

#include "tests/script/Kordan_Support.hpp"

namespace {

using kordan_test::Screen;

// These paths start at the screen's root, and Screen::press puts "@/" in front of them. Sound
// names such as kClick are bare stream names, while Screen::sounds() returns "<player>: <stream>",
// so a comparison has to add "one-shot: " itself.
constexpr const char* kSword = "Weapon/Right/SB-29/SB_29_Body_Hold";
constexpr const char* kClaw = "Weapon/Right/HK-16/HK_16_Body";
constexpr const char* kLaunch = "Weapon/Right/Volgar/Volgar_Rocket_Launch";
constexpr const char* kBatonTrigger = "Weapon/Right/Vortig_Accel/Vortig_Accel_Trigger";
constexpr const char* kBatonBody = "Weapon/Right/Vortig_Accel/Vortig_Accel_Body";
constexpr const char* kClick = "AudioLib/PV47 & LN38 Empy.mp3";

// ----- SB-29 --------------------------------------------------------------------------------

TEST(KordanSword, OpensOnceInEightTenthsAndSlashesOnlyWhenFullyOpen) {
    Screen s;
    s.to_weapon(1, "SB-29");
    const std::string blade = "Weapon/Right/SB-29/Blade_Mask";
    // Taken after the weapon is chosen, so the sounds of transforming and of cycling the weapons
    // stay out of the exact comparison below.
    auto from = s.mark();
    s.tap(kSword);
    EXPECT_TRUE(s.c().SB_29_blade);
    EXPECT_EQ(s.sounds(from),
              std::vector<std::string>{"one-shot: AudioLib/Kordan_SB-29_Ready.wav"});

    // Presses while it swings open are dropped.
    from = s.mark();
    // Two waits of 0.3 s and two short taps keep both presses inside the opening; the third wait
    // takes the total past 0.9 s, when the blade must rest at 0.
    s.wait(0.3);
    s.tap(kSword);
    s.wait(0.3);
    s.tap(kSword);
    // The blade turns up to 0 from below, so a negative angle means it is still opening.
    EXPECT_LT(s.rotation(blade), 0);
    EXPECT_TRUE(s.sounds(from).empty());
    EXPECT_TRUE(s.vibrations(from).empty());

    s.wait(0.3);
    EXPECT_DOUBLE_EQ(s.rotation(blade), 0);
    EXPECT_DOUBLE_EQ(s.at(blade + "/Mask")->opacity(), 0);
    from = s.mark();
    s.taps(kSword, 2);
    EXPECT_EQ(s.count_sound(from, "AudioLib/Kordan_SB_Slash.mp3"), 2);
    EXPECT_EQ(s.vibrations(from), (std::vector<int>{100, 100}));
    EXPECT_EQ(s.count_effects(from, "Weapon/Right/SB-29/Spark_Point"), 2);
    EXPECT_TRUE(s.c().SB_29_blade) << "the sword cannot be folded by hand";
}

// ----- HK-16 --------------------------------------------------------------------------------

TEST(KordanClaw, PullsBackAtAnyMomentButShootsOnlyOnceTheStringRests) {
    Screen s;
    s.to_weapon(1, "HK-16");
    // This player tells which way the claw moves: "Keluar" while it goes out, "Masuk" while it is
    // reeled in. The flag HK_16_claw alone would not separate a claw on its way back from one at
    // rest.
    auto& string = *dynamic_cast<vantor::AnimationPlayer*>(
        s.at("Weapon/Right/HK-16/Claw/String/String_Getar"));

    s.tap(kClaw);
    EXPECT_TRUE(s.c().HK_16_claw);
    EXPECT_EQ(string.currentAnimation(), "Keluar");

    // While it flies out, a press reels it straight back.
    s.tap(kClaw);
    EXPECT_FALSE(s.c().HK_16_claw);
    EXPECT_EQ(string.currentAnimation(), "Masuk");

    // While it comes back, a press is ignored.
    s.tap(kClaw);
    EXPECT_FALSE(s.c().HK_16_claw);
    EXPECT_EQ(string.currentAnimation(), "Masuk");

    // Long enough for "Masuk" to end. The assertion makes sure the next tap meets a string at
    // rest, the one state in which the claw may shoot again.
    s.wait(0.6);
    ASSERT_FALSE(string.isPlaying());
    s.tap(kClaw);
    EXPECT_TRUE(s.c().HK_16_claw);
    EXPECT_EQ(string.currentAnimation(), "Keluar");
}

TEST(KordanClaw, WhileTheClawIsOutTheViewStays) {
    Screen s;
    s.to_weapon(1, "HK-16");
    s.tap(kClaw);
    s.wait(1.0);
    // From the right hand's station this slide normally leads home. With the claw out the camera
    // must stay at 4; the same slide after reeling in goes through.
    s.slide(500);
    EXPECT_EQ(s.c().camera_position, 4);
    s.tap(kClaw);
    s.wait(0.6);
    s.slide(500);
    EXPECT_EQ(s.c().camera_position, app::Kordan_Control::kHomeStation);
}

// ----- Volgar -------------------------------------------------------------------------------

TEST(KordanPod, FourMissilesFromTheLastTubeToTheFirstThenClicks) {
    Screen s("Zavek");
    s.transform();
    s.slide(-500);
    ASSERT_EQ(s.c().camera_position, 4);
    auto from = s.mark();
    s.taps(kLaunch, 4);
    std::vector<std::string> launched;
    for (auto& e : s.since(from, "anim_started"))
        if (e["name"] == "Launch") {
            // "Rocket_" has seven characters and the tube's digit is the eighth, so substr(…, 8)
            // cuts "Rocket_4" out of the player's path. A tube number of two digits would lose its
            // second one.
            const std::string p = e["player"];
            launched.push_back(p.substr(p.find("Rocket_"), 8));
        }
    EXPECT_EQ(launched, (std::vector<std::string>{"Rocket_4", "Rocket_3", "Rocket_2", "Rocket_1"}));
    EXPECT_EQ(s.vibrations(from), (std::vector<int>{300, 300, 300, 300}));
    EXPECT_EQ(s.count_sound(from, "AudioLib/Zavek_Missle.wav"), 4);
    EXPECT_EQ(s.c().volgar_ammo, 0);

    from = s.mark();
    s.tap(kLaunch);
    EXPECT_EQ(s.sounds(from), std::vector<std::string>{std::string("one-shot: ") + kClick});
    EXPECT_TRUE(s.vibrations(from).empty());
    EXPECT_FALSE(s.c().Zavek_Robot) << "the pistol still has rounds";
}

// Robot mode needs both weapons spent; whichever goes last brings it.
TEST(KordanRobot, TheLastRoundOfEitherWeaponTurnsTheZavekSuitRobot) {
    for (bool pistol_last : {true, false}) {
        SCOPED_TRACE(pistol_last ? "pistol last" : "pod last");
        Screen s("Zavek");
        s.transform();
        // Both helpers start and end at the home station, so they can run in either order. Each
        // slides to its weapon, fires and slides back.
        auto spend_pistol = [&](int rounds) {
            s.slide(500);
            s.taps("Weapon/Left/PV-47/PV_47_Trigger", rounds);
            s.slide(-500);
        };
        auto spend_pod = [&](int missiles) {
            s.slide(-500);
            s.taps(kLaunch, missiles);
            s.slide(500);
        };
        if (pistol_last) {
            // Either branch leaves one shot in all: four missiles and 71 of 72 rounds, or 72
            // rounds and three of four missiles. The suit must not have changed yet, and the next
            // tap has to change it.
            spend_pod(4);
            spend_pistol(71);
        } else {
            spend_pistol(72);
            spend_pod(3);
        }
        ASSERT_FALSE(s.c().Zavek_Robot);
        const auto from = s.mark();
        if (pistol_last) {
            s.slide(500);
            s.tap("Weapon/Left/PV-47/PV_47_Trigger");
        } else {
            s.slide(-500);
            s.tap(kLaunch);
        }
        EXPECT_TRUE(s.c().Zavek_Robot);
        // The robot animation has to be the last one started since the mark, so nothing the final
        // shot starts may follow it.
        EXPECT_EQ(s.started(from).back(), "Zavek_Robot_1");
        EXPECT_TRUE(s.battery().isStopped());
    }
}

TEST(KordanRobot, AReloadedPistolKeepsTheSuitOutOfIt) {
    Screen s("Zavek");
    s.transform();
    s.slide(500);
    s.taps("Weapon/Left/PV-47/PV_47_Trigger", 72);
    // The reload takes two drags of the same part, 600 one way and, 0.3 s later, 200 the other.
    // The count is checked only after both.
    s.press("Weapon/Left/PV-47/PV_47_Reload");
    s.drag(600);
    s.release();
    s.wait(0.3);
    s.press("Weapon/Left/PV-47/PV_47_Reload");
    s.drag(-200);
    s.release();
    ASSERT_EQ(s.c().PV_47_ammo, 72);
    // The first slide goes from the pistol's station to home, the second from home to the pod's.
    s.slide(-500);
    s.slide(-500);
    s.taps(kLaunch, 4);
    EXPECT_FALSE(s.c().Zavek_Robot);
}

// ----- Vortig_Accel -------------------------------------------------------------------------

TEST(KordanBaton, EachTriggerPressSnapsTheStickWhileTheTriggerTurnsOverATenth) {
    Screen s;
    s.to_weapon(1, "Vortig_Accel");
    const std::string stick = "Weapon/Right/Vortig_Accel/Stick";
    const std::string trigger = "Weapon/Right/Vortig_Accel/Trigger";
    // The stick starts in, so x = -2012 is out and x = -1112 is in. The third step repeats the
    // first to show that the trigger toggles.
    struct Step {
        double x;
        const char* sound;
    };
    for (const Step& step : {Step{-2012, "AudioLib/Orvane_Take_Weapon.wav"},
                             Step{-1112, "AudioLib/Orvane_Take_Weapon_3.mp3"},
                             Step{-2012, "AudioLib/Orvane_Take_Weapon.wav"}}) {
        const auto from = s.mark();
        // press() runs a single frame: the stick has already jumped, while the trigger is still
        // between 0 and -15.5. Waiting 0.12 s outlasts its turn of a tenth.
        s.press(kBatonTrigger);
        EXPECT_DOUBLE_EQ(s.pos(stick).x, step.x) << "at once";
        EXPECT_GT(s.rotation(trigger), -15.5) << "still turning";
        EXPECT_LT(s.rotation(trigger), 0);
        s.wait(0.12);
        EXPECT_DOUBLE_EQ(s.rotation(trigger), -15.5);
        EXPECT_EQ(s.sounds(from), std::vector<std::string>{std::string("one-shot: ") + step.sound});
        s.release();
        s.wait(0.12);
        EXPECT_DOUBLE_EQ(s.rotation(trigger), 0);
    }
}

TEST(KordanBaton, TheBodyStrikesWithTheStickOutAndOnlyKnocksWithItIn) {
    Screen s;
    s.to_weapon(1, "Vortig_Accel");
    auto from = s.mark();
    // No trigger press has come before this, so the stick is still in: another sound and no
    // vibration.
    s.tap(kBatonBody);
    EXPECT_EQ(s.sounds(from),
              std::vector<std::string>{"one-shot: AudioLib/Vortig CS close att.mp3"});
    EXPECT_TRUE(s.vibrations(from).empty());

    s.tap(kBatonTrigger);
    from = s.mark();
    s.tap(kBatonBody);
    EXPECT_EQ(s.sounds(from),
              std::vector<std::string>{"one-shot: AudioLib/Vortig CS Open att.mp3"});
    EXPECT_EQ(s.vibrations(from), std::vector<int>{100});
    // The spark is attached under the stick, so the count looks there and not under the weapon's
    // root.
    EXPECT_EQ(s.count_effects(from, "Weapon/Right/Vortig_Accel/Stick/Spark_Point"), 1);
}

} // namespace
