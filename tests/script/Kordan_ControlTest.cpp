// The suit screen's core: the start by suit key, the transformation, the
// battery meter, the three kinds of unform and the Zavek suit's robot mode.

#include "tests/script/Kordan_Support.hpp"

#include "engine/audio/SoundPlayer.hpp"

using kordan_test::Screen;
using vantor::Vec2;

namespace {

// The camera's resting point at station 2. The start, time-out and robot tests compare with it
// exactly, so a return home has to land on these coordinates and not merely near them.
const Vec2 kHome{960, 540};

// Matches a whole log entry, channel prefix included, so "Audio1: x" and "one-shot: x" count as
// different sounds even when the file is the same.
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

// ----- start ------------------------------------------------------------------------------

TEST(KordanStart, EachKeyGetsItsBatteryBodyAndWeapons) {
    // The suits differ in capacity, and Zavek alone starts armed: its {0, 0} stands for the PV-47
    // on the left and the Volgar on the right, while -1 means that no weapon is chosen on that
    // side.
    struct Case {
        const char* key;
        int capacity;
        std::vector<int> weapon;
    } cases[] = {
        {"Kordan", 360, {-1, -1}},
        {"Taviro", 390, {-1, -1}},
        {"Lunmar", 325, {-1, -1}},
        {"Zavek", 450, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Screen s(c.key);
        EXPECT_EQ(s.c().battery_capacity, c.capacity);
        EXPECT_EQ(s.h.get("@.weapon"), nlohmann::json(c.weapon));
        EXPECT_EQ(s.h.get("@/Body:picture"), std::string("Texture/Kordan/") + c.key + "_Body.jpg");
        const bool zavek = std::string(c.key) == "Zavek";
        EXPECT_EQ(s.shown("Weapon/Left/PV-47"), zavek);
        EXPECT_EQ(s.shown("Weapon/Right/Volgar"), zavek);
        for (const char* other :
             {"Weapon/Left/LN-38", "Weapon/Left/DG-85", "Weapon/Right/RV-73", "Weapon/Right/SB-29",
              "Weapon/Right/HK-16", "Weapon/Right/Vortig_Accel"})
            EXPECT_FALSE(s.shown(other)) << other;
        // The belt belongs to a suit that is on, so it stays hidden here. The transformation tests
        // below see it appear.
        for (const char* hidden : {"Belt/Weapon_Slide", "Belt/Weapon_Left", "Belt/Weapon_Right"})
            EXPECT_FALSE(s.shown(hidden)) << hidden;
        // The gatling starts locked, showing its code buttons only.
        EXPECT_EQ(s.h.get("@.RV_73_state"), "BELUM_MASUKIN_KODE");
        EXPECT_TRUE(s.shown("Weapon/Right/RV-73/Button/Button_Enter"));
        EXPECT_FALSE(s.shown("Weapon/Right/RV-73/Button/Trigger"));
        auto out = s.h.events("anim_started");
        // Searches the whole log for this pair of player and name, so the check doesn't depend on
        // how many other animations start with the screen, or in what order.
        EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const auto& e) {
            return e["player"] == "Shell/Transisi/Transisi" && e["name"] == "Out";
        })) << "the screen uncovers itself";
        EXPECT_EQ(s.camera(), kHome);
        EXPECT_EQ(s.battery().timeLeft(), 0);
    }
}

// ----- transformation and the meter ---------------------------------------------------------

TEST(KordanHenshin, TheBatteryButtonTransformsAndTheMeterDrains) {
    Screen s("Taviro");
    // Marked before the first tap, so the list read later covers both taps. A single "Henshin" in
    // it proves that the second tap did not start the transformation over.
    auto m = s.mark();
    s.tap_battery();
    EXPECT_EQ(s.anim().currentAnimation(), "Henshin");
    s.wait(1.0);
    s.tap_battery(); // during "Henshin": nothing, not even a hold
    EXPECT_TRUE(s.hold_timer().isStopped());
    s.settle();
    EXPECT_EQ(s.started(m), std::vector<std::string>{"Henshin"});
    EXPECT_TRUE(s.c().udah_henshin);
    EXPECT_TRUE(s.shown("Belt/Weapon_Slide"));
    EXPECT_TRUE(s.shown("Belt/Weapon_Left"));
    EXPECT_TRUE(s.shown("Belt/Weapon_Right"));
    // The battery starts full at the end of the transformation, not at the tap: counting from the
    // tap, the wait of 1 s above would already have brought it to 389 or less. The tolerance
    // covers the last few frames.
    EXPECT_NEAR(s.battery().timeLeft(), 390, 0.05);

    s.wait(39);
    // The meter shows the share of the capacity that is left: after 39 s, 351 / 390 = 0.9. The
    // first check ties it closely to the timer, the second to the number worked out by hand, with
    // room for the frames that ran before the wait.
    EXPECT_NEAR(s.meter(), s.battery().timeLeft() / 390, 1e-9);
    EXPECT_NEAR(s.meter(), 0.9, 0.001);
    EXPECT_EQ(s.meter("Glow"), s.meter());
}

// Zavek's two weapons are fixed, so the side buttons have nothing to choose and stay hidden. The
// slide button still appears, because the camera can move between the stations with this suit too.
TEST(KordanHenshin, ZavekNeverShowsTheWeaponButtons) {
    Screen s("Zavek");
    s.transform();
    EXPECT_TRUE(s.shown("Belt/Weapon_Slide"));
    EXPECT_FALSE(s.shown("Belt/Weapon_Left"));
    EXPECT_FALSE(s.shown("Belt/Weapon_Right"));
    EXPECT_NEAR(s.battery().timeLeft(), 450, 0.05);
}

TEST(KordanHenshin, ReleasingBeforeTheHoldTimeLeavesTheSuitOn) {
    Screen s;
    s.transform();
    // The hold time is read from the timer, so it can be tuned without touching this test. The
    // bounds stop the test early if the waits below would lose their meaning; at the shortest hold
    // of 0.4 s the release comes after 0.3 s.
    const double hold = s.hold_timer().waitTime();
    ASSERT_GE(hold, 0.4);
    ASSERT_LE(hold, 2.0);
    s.press_battery();
    s.wait(hold - 0.1);
    s.release();
    // The release came 0.1 s early, so this wait ends 0.4 s past the moment the hold would have
    // fired. A timer left running by the release would show up here as an unform.
    s.wait(0.5);
    EXPECT_TRUE(s.c().udah_henshin);
    EXPECT_TRUE(s.anim().currentAnimation().empty());

    // Held to the end, it unforms.
    s.press_battery();
    // The button is still down when the flags are checked: the unform comes from the hold running
    // out, not from the release that follows.
    s.wait(hold + 0.05);
    EXPECT_FALSE(s.c().udah_henshin);
    EXPECT_TRUE(s.c().unhenshin);
    s.release();
}

// Each finisher is played directly on the animation player, without the gestures that lead up to
// it. What is tested is the tie between the running animation and the battery, whatever weapon is
// in hand.
TEST(KordanBattery, TheMeterHoldsDuringTwoFinishersAndDrainsDuringTheThird) {
    struct Case {
        const char* finisher;
        bool holds;
    } cases[] = {{"LN-38_Hisatsu_0", true}, {"RV-73_Hisatsu", true}, {"LN-38_Hisatsu_1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finisher);
        Screen s("Taviro");
        s.transform();
        const double before = s.battery().timeLeft();
        s.anim().play(c.finisher);
        s.wait(1.0);
        if (c.holds) {
            // A held battery must not lose even one frame, so no tolerance is given. A single
            // frame of drain, about 0.017 s, would already fail.
            EXPECT_DOUBLE_EQ(s.battery().timeLeft(), before);
        } else {
            EXPECT_NEAR(s.battery().timeLeft(), before - 1.0, 0.05);
        }
        s.settle();
        // It runs again after the finisher's end.
        const double after = s.battery().timeLeft();
        s.wait(0.5);
        EXPECT_NEAR(s.battery().timeLeft(), after - 0.5, 0.02);
        // The rocket finisher must also leave the gatling in ROKET_DITEMBAK. The gun was never
        // unlocked here, so the change has to follow from the animation alone and not from the
        // state before it.
        if (std::string(c.finisher) == "RV-73_Hisatsu") {
            EXPECT_EQ(s.h.get("@.RV_73_state"), "ROKET_DITEMBAK");
        }
    }
}

TEST(KordanBattery, AFinisherCutOffByAnotherAnimationLetsTheBatteryRunOn) {
    // A cut-off animation reports no end; the battery must not stay held
    // for good (nor through the next transformation).
    Screen s("Kordan");
    s.transform();
    s.anim().play("LN-38_Hisatsu_0");
    s.wait(0.3);
    const double held = s.battery().timeLeft();
    s.press_weapon_button(0); // plays "Senjata_Kiri_Reset" over it
    s.wait(1.0);
    // A battery still on hold would show no loss at all. After 1 s it must have lost more than 0.9
    // s, which leaves a tenth of a second for the cut-off to be noticed.
    EXPECT_LT(s.battery().timeLeft(), held - 0.9);
    EXPECT_FALSE(s.battery().paused());
}

// ----- unform -----------------------------------------------------------------------------------

TEST(KordanUnform, AForceUnformChoosesByTheBatteryLeft) {
    // The border lies at 60 % of the capacity, and a battery exactly on it still gets the plain
    // force unform: 360 × 0.6 = 216, and 234 and 195 are the same share of 390 and 325. Above it
    // Kordan plays its own animation and Taviro and Lunmar share one. Zavek gets the plain unform
    // both nearly full and nearly empty.
    struct Case {
        const char* key;
        double left;
        const char* anim;
    } cases[] = {
        {"Kordan", 216.0, "Unhenshin_Force"},
        {"Kordan", 216.02, "Unhenshin_Carekan_Kordan"},
        {"Kordan", 359.0, "Unhenshin_Carekan_Kordan"},
        {"Taviro", 234.0, "Unhenshin_Force"},
        {"Taviro", 234.5, "Unhenshin_Carekan_Taviro"},
        {"Lunmar", 195.0, "Unhenshin_Force"},
        {"Lunmar", 300.0, "Unhenshin_Carekan_Taviro"},
        {"Zavek", 449.0, "Unhenshin_Force"},
        {"Zavek", 10.0, "Unhenshin_Force"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.left));
        Screen s(c.key);
        s.transform();
        s.battery().start(c.left); // the time left; the capacity stays the suit's
        auto m = s.mark();
        // The handler is called directly, because a real hold would drain the battery on the way:
        // a start at 216.02 would have slipped below the border long before the hold ended.
        s.c()._on_Unform_Timer_timeout();
        EXPECT_EQ(s.started(m).front(), c.anim);
    }
}

TEST(KordanUnform, ATimeOutAtHomeAndAtAWeapon) {
    struct Case {
        const char* key;
        bool at_weapon;
        const char* anim;
    } cases[] = {
        {"Kordan", false, "Unhenshin"},
        {"Kordan", true, "Unhenshin_Weapon"},
        {"Zavek", false, "Unhenshin"},
        {"Zavek", true, "Unhenshin_Weapon_Zavek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.at_weapon ? " at a weapon" : " at home"));
        Screen s(c.key);
        s.transform();
        if (c.at_weapon) {
            // Kordan has to choose a right-hand weapon before the slide, while Zavek is armed from
            // the start. The assertion on station 4 keeps the "at a weapon" rows from running at
            // home unnoticed.
            if (std::string(c.key) != "Zavek") {
                s.press_weapon_button(1);
                s.settle();
            }
            s.slide(-500);
            ASSERT_EQ(s.c().camera_position, 4);
        }
        // With 0.05 s left, the wait of 0.1 s lets the battery run out by itself, so the whole
        // path from the timer to the unform is covered and not just its handler.
        s.battery().start(0.05);
        auto m = s.mark();
        s.wait(0.1);
        EXPECT_EQ(s.started(m).front(), c.anim);
        // Home in the same step, with the weapon-off sound only when it moved.
        EXPECT_EQ(s.c().camera_position, 2);
        EXPECT_EQ(s.camera(), kHome);
        EXPECT_EQ(contains(s.sounds(m), "one-shot: AudioLib/Weapon_Off.mp3"), c.at_weapon);
    }
}

// Ammo, flags and scene nodes are first set by hand to values that a fresh suit doesn't have. Only
// then can the checks after the time-out tell a reset from a value that never changed.
TEST(KordanUnform, PutsTheWeaponsBackAndTheMeterFadesAndStays) {
    Screen s("Taviro");
    s.transform();
    s.press_weapon_button(0); // the PV-47, so that a weapon stands until the end
    s.settle();
    auto& k = s.c();
    k.PV_47_ammo = 3;
    k.PV_47_ammo_equip = false;
    k.PV_47_izin = k.LN_38_izin = k.RV_73_izin = true;
    k.LN_38_ammo = 0;
    k.LN_38_ready = k.LN_38_equip = true;
    k.SB_29_blade = k.HK_16_claw = k.DG_85_blade = k.vortig_accel_stick = true;
    k.volgar_ammo = 1;
    k.RV_73_ammo = 5;
    k.RV_73_number = {2, 1};
    k.PV_47_ammo_click = true; // a drag flag: left alone
    // Like the drag flag above, this is about what the finger is doing and not about the weapon,
    // so the unform must leave it alone: ROCKET is still expected afterwards.
    k.RV_73_hold = app::RV_73_HoldState::ROCKET;
    k._RV_73_state_update(app::RV_73_CurrentState::UDAH_DIBUKA);
    s.at("Weapon/Left/PV-47/Ammo_Layer_Mask")->setPosition({2000, 1400});
    s.at("Weapon/Left/LN-38/LN-38")->setPosition({-244, 0});
    s.at("Weapon/Left/LN-38/LN-38_Summon")->hide();
    s.at("Weapon/Right/SB-29/Blade_Mask")->setRotation(0);
    s.at("Weapon/Left/DG-85/Blade_Mask/Blade")->setPosition({900, 0});
    s.at("Weapon/Right/Vortig_Accel/Stick")->setPosition({-2012, 0});
    s.at("Weapon/Right/HK-16/Claw")->setPosition({-2300, 0});
    s.at("Weapon/Right/RV-73/Body_Up/Rocket_Mask")->setPosition({-5030, -1066});
    const double meter_before = s.meter();

    s.battery().start(0.02);
    // Three frames, about 0.05 s, outlast the battery's 0.02 s but not the unform. The checks that
    // follow therefore see the middle of it: most values are back already, while the chosen weapon
    // still stands and the meter is still falling.
    s.frames(3);
    EXPECT_TRUE(k.unhenshin);
    EXPECT_FALSE(k.udah_henshin);
    EXPECT_EQ(s.h.get("@.weapon"), nlohmann::json({-1, -1}));
    EXPECT_EQ(k.PV_47_ammo, 72);
    EXPECT_TRUE(k.PV_47_ammo_equip);
    EXPECT_FALSE(k.PV_47_izin || k.LN_38_izin || k.RV_73_izin);
    EXPECT_EQ(k.LN_38_ammo, 3);
    EXPECT_FALSE(k.LN_38_ready || k.LN_38_equip);
    EXPECT_FALSE(k.SB_29_blade || k.HK_16_claw || k.DG_85_blade || k.vortig_accel_stick);
    EXPECT_EQ(k.volgar_ammo, 4);
    EXPECT_EQ(k.RV_73_ammo, 120);
    EXPECT_TRUE(k.RV_73_number.empty());
    EXPECT_EQ(s.h.get("@.RV_73_state"), "BELUM_MASUKIN_KODE");
    EXPECT_TRUE(k.PV_47_ammo_click);
    EXPECT_EQ(s.h.get("@.RV_73_hold"), "ROCKET");
    EXPECT_EQ(s.at("Weapon/Left/PV-47/Ammo_Layer_Mask")->position(), (Vec2{520, -283}));
    EXPECT_EQ(s.at("Weapon/Left/LN-38/LN-38")->position().x, -2000);
    EXPECT_TRUE(s.shown("Weapon/Left/LN-38/LN-38_Summon"));
    EXPECT_EQ(s.at("Weapon/Right/SB-29/Blade_Mask")->rotation(), -180);
    EXPECT_EQ(s.at("Weapon/Left/DG-85/Blade_Mask/Blade")->position().x, 2172);
    EXPECT_EQ(s.at("Weapon/Right/Vortig_Accel/Stick")->position().x, -1112);
    for (const char* b : {"Belt/Weapon_Slide", "Belt/Weapon_Left", "Belt/Weapon_Right"})
        EXPECT_FALSE(s.shown(b)) << b;
    EXPECT_TRUE(s.battery().isStopped());
    // The meter falls toward 0 while the unform plays.
    EXPECT_LT(s.meter(), meter_before);
    EXPECT_GT(s.meter(), 0);
    EXPECT_TRUE(s.shown("Weapon/Left/PV-47")) << "the chosen weapon stays until the end";

    // The claw is pulled home and the rocket stowed by tweens of 0.1 s.
    s.wait(0.15);
    EXPECT_EQ(s.at("Weapon/Right/HK-16/Claw")->position(), (Vec2{-1290, 0}));
    EXPECT_EQ(s.at("Weapon/Right/RV-73/Body_Up/Rocket_Mask")->position(), (Vec2{1103, -738}));

    auto m = s.mark();
    s.settle();
    // The mark was set in mid-unform, so the list holds only what follows it: one RESET. The flag
    // falls and the PV-47 disappears only by this point.
    EXPECT_EQ(s.started(m), std::vector<std::string>{"RESET"});
    EXPECT_FALSE(k.unhenshin);
    EXPECT_FALSE(s.shown("Weapon/Left/PV-47"));
    const double kept = s.meter();
    EXPECT_LT(kept, 0.001);
    s.wait(1);
    EXPECT_EQ(s.meter(), kept) << "the meter keeps its value until the next transformation";
    s.tap_battery();
    s.settle(3.5);
    s.frames();
    EXPECT_NEAR(s.meter(), 1.0, 0.001);
}

TEST(KordanUnform, ZavekKeepsItsWeaponsThroughEveryUnform) {
    Screen s("Zavek");
    s.transform();
    s.press_battery();
    s.wait(s.hold_timer().waitTime() + 0.05);
    s.release();
    EXPECT_EQ(s.anim().currentAnimation(), "Unhenshin_Force");
    // The other suits fall back to {-1, -1} at this moment. Zavek goes back to its own start value
    // {0, 0}, since it has no side buttons with which to choose its weapons again.
    EXPECT_EQ(s.h.get("@.weapon"), nlohmann::json({0, 0}));
    s.settle();
    EXPECT_TRUE(s.shown("Weapon/Left/PV-47"));
    EXPECT_TRUE(s.shown("Weapon/Right/Volgar"));
    EXPECT_FALSE(s.shown("Weapon/Right/RV-73"));
}

TEST(KordanUnform, AHoldBegunJustBeforeTheTimeOutEndsInTheForceUnform) {
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released in time" : "held on");
        Screen s("Kordan");
        s.transform();
        // The battery ends after 0.3 s and the hold needs at least 0.4 s, as the hold test above
        // requires. The time-out therefore always comes first, with the hold still counting
        // underneath.
        s.battery().start(0.3);
        auto m = s.mark();
        s.press_battery();
        s.wait(0.4);
        EXPECT_EQ(s.anim().currentAnimation(), "Unhenshin");
        if (released) s.release();
        // Counted from the press, 0.4 s plus the full hold time have now passed. A hold that the
        // release failed to stop would have fired by now and added a second unform to the list.
        s.wait(s.hold_timer().waitTime());
        if (released) {
            EXPECT_EQ(s.started(m), std::vector<std::string>{"Unhenshin"});
        } else {
            // With the battery stopped (0 s left) the second unform is the
            // plain force unform, replacing the first.
            EXPECT_EQ(s.started(m), (std::vector<std::string>{"Unhenshin", "Unhenshin_Force"}));
            s.release();
        }
        s.settle();
        EXPECT_FALSE(s.c().unhenshin);
        EXPECT_FALSE(s.c().udah_henshin);
    }
}

TEST(KordanUnform, FirstUseSoundsPlayAgainAfterAnUnform) {
    Screen s("Taviro");
    // Transforms, chooses once on the given side and expects the first-use sound. The mark is set
    // after the transformation, so that its own sounds can't satisfy the check.
    auto first = [&](int side, const std::string& sound) {
        s.transform();
        auto m = s.mark();
        s.press_weapon_button(side);
        EXPECT_TRUE(contains(s.sounds(m), "Audio1: " + sound)) << sound;
        s.settle();
    };
    first(0, "AudioLib/PV-47_Aktif_Berizin.mp3");
    auto m = s.mark();
    // The left side has three weapons, so three presses go round once and end at the PV-47 again.
    // There is no settling in between: each press must count even while the change before it is
    // still playing.
    s.press_weapon_button(0);
    s.press_weapon_button(0);
    s.press_weapon_button(0); // PV-47 again, the second time
    EXPECT_TRUE(contains(s.sounds(m), "Audio1: AudioLib/PV-47_Aktif.mp3"));
    EXPECT_FALSE(contains(s.sounds(m), "Audio1: AudioLib/PV-47_Aktif_Berizin.mp3"));
    s.c()._on_Battery_Timer_timeout();
    s.settle();
    first(0, "AudioLib/PV-47_Aktif_Berizin.mp3");
}

// ----- robot mode
// ---------------------------------------------------------------------------------

TEST(KordanRobot, BothWeaponsEmptyTurnTheZavekSuitIntoItsRobot) {
    Screen s("Zavek");
    s.transform();
    auto& k = s.c();
    // One weapon empty is not enough.
    k.PV_47_ammo = 0;
    k.Zavek_ngerobot();
    EXPECT_FALSE(k.Zavek_Robot);
    k.PV_47_ammo = 5;
    // Each weapon is emptied while the other is still loaded. A condition that asked for either
    // one instead of both would turn the suit into the robot at one of these two calls.
    k.volgar_ammo = 0;
    k.Zavek_ngerobot();
    EXPECT_FALSE(k.Zavek_Robot);

    k.PV_47_ammo = 0;
    auto m = s.mark();
    k.Zavek_ngerobot();
    EXPECT_TRUE(k.Zavek_Robot);
    EXPECT_EQ(s.anim().currentAnimation(), "Zavek_Robot_1");
    EXPECT_EQ(s.h.get("@/Audio2:stream"), "AudioLib/Zavek_Robot_Loop.wav");
    // The battery is stopped, not left to run out. That is why the meter can stand at 0 below
    // without a time-out, and why the suit stays on until a slide or a hold ends the robot mode.
    EXPECT_TRUE(s.battery().isStopped());
    s.settle();
    EXPECT_TRUE(contains(s.sounds(m), "Audio2: AudioLib/Zavek_Robot_Loop.wav"))
        << "the animation starts the loop";
    EXPECT_EQ(s.meter(), 0.0);
    EXPECT_TRUE(k.udah_henshin) << "no time-out follows";

    // The next slide moves the camera, then unforms into the suit.
    m = s.mark();
    s.slide(-500);
    EXPECT_EQ(s.started(m).front(), "Unhenshin_Weapon_Zavek_ngarobot");
    EXPECT_TRUE(k.Zavek_Robot_Unform);
    EXPECT_EQ(k.camera_position, 2);
    auto heard = s.sounds(m);
    ASSERT_GE(heard.size(), 2u);
    // The order is checked, not just the presence: first the sound of the camera leaving for a
    // weapon, then the one of being sent home. Both belong to the same slide, which is why the
    // camera is back at station 2 and never rests at 4.
    EXPECT_EQ(heard[0], "one-shot: AudioLib/Zavek_Weapon_On.mp3");
    EXPECT_EQ(heard[1], "one-shot: AudioLib/Zavek_Weapon_Off.mp3");
    EXPECT_FALSE(s.h.get("@/Audio2:playing").get<bool>());
    m = s.mark();
    s.settle();
    // Full events are read here instead of the list of sound names, because the place in the file
    // matters too: playback has to begin at 0.41 s, not at the start.
    auto drop = s.since(m, "sound");
    ASSERT_FALSE(drop.empty());
    EXPECT_EQ(drop[0]["stream"], "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3");
    EXPECT_EQ(drop[0]["from"], 0.41);
    EXPECT_EQ(k.PV_47_ammo, 72);
    EXPECT_EQ(k.volgar_ammo, 4);

    // From now on the suit transforms as the robot, with a full battery.
    m = s.mark();
    s.transform();
    EXPECT_EQ(s.started(m).front(), "Henshin_Robot");
    EXPECT_NEAR(s.battery().timeLeft(), 450, 0.05);
    // Both weapons are emptied once more, the very condition that started the robot before. The
    // robot mode comes only once per screen, so nothing may happen, and the next slide stops at
    // station 4 like an ordinary one.
    k.PV_47_ammo = 0;
    k.volgar_ammo = 0;
    k.Zavek_ngerobot();
    EXPECT_FALSE(s.anim().currentAnimation() == "Zavek_Robot_1") << "once only";
    s.slide(-500);
    EXPECT_EQ(k.camera_position, 4) << "no second robot unform";
}

TEST(KordanRobot, AForceUnformInRobotModeBecomesTheRobotUnform) {
    Screen s("Zavek");
    s.transform();
    s.c().PV_47_ammo = 0;
    s.c().volgar_ammo = 0;
    s.c().Zavek_ngerobot();
    s.settle();
    auto m = s.mark();
    s.press_battery();
    s.wait(s.hold_timer().waitTime() + 0.05);
    s.release();
    // Both names are expected, in this order: the hold starts the force unform as usual, and the
    // robot unform then replaces it. Turned round, the plain unform would be the one left playing.
    EXPECT_EQ(s.started(m),
              (std::vector<std::string>{"Unhenshin_Force", "Unhenshin_Weapon_Zavek_ngarobot"}));
    EXPECT_TRUE(s.c().Zavek_Robot_Unform);
    EXPECT_EQ(s.camera(), kHome);
    m = s.mark();
    s.settle();
    EXPECT_EQ(s.started(m), std::vector<std::string>{"RESET"});
    EXPECT_TRUE(contains(s.sounds(m), "one-shot: AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3"));
}

TEST(KordanRobot, OtherSuitsNeverTurnIntoTheRobot) {
    Screen s("Kordan");
    s.transform();
    s.c().PV_47_ammo = 0;
    s.c().volgar_ammo = 0;
    // The ammo is just as empty as in the Zavek test, so nothing but the suit key can hold the
    // robot back here.
    s.c().Zavek_ngerobot();
    EXPECT_FALSE(s.c().Zavek_Robot);
    EXPECT_TRUE(s.anim().currentAnimation().empty());
}
