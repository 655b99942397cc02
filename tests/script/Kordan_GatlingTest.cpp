// The RV-73 gatling, from its code to the fire: the code entry, the opening
// by drags, automatic fire and the magazine.

#include "tests/script/Kordan_Gatling_Support.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"

#include <algorithm>
#include <vector>

using namespace gatling_test;

namespace {

// Finds an entry anywhere in the list, for the checks where the order and whatever else was played
// make no difference.
bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The keys of the locked gun. They are checked together, because a code that is taken switches off
// all four and a wrong one leaves all four in use.
const std::vector<std::string> kCodeButtons{"Button_1", "Button_2", "Button_3", "Button_Enter"};

} // namespace

// ----- the code ---------------------------------------------------------------------------------

TEST(GatlingCode, EnterJudgesEveryDigitSinceItWasLastLetGo) {
    struct Case {
        const char* name;
        std::vector<int> digits;
        bool taken;
    };
    // The entry is compared as a whole. 2, 1, 3, 1 fails although it begins with the code, and 3,
    // 2, 1, 3 fails although it ends with it, so neither the first nor the last three digits are
    // enough.
    const Case cases[] = {
        {"the code", {2, 1, 3}, true},   {"a fourth digit after it", {2, 1, 3, 1}, false},
        {"nothing", {}, false},          {"the right digits in another order", {1, 2, 3}, false},
        {"two of three", {2, 1}, false}, {"the code after a wrong start", {3, 2, 1, 3}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Gun g;
        g.to_gun();
        const auto from = g.mark();
        for (int d : k.digits)
            g.tap("Button_" + std::to_string(d));
        EXPECT_EQ(g.count(from, "AudioLib/Kordan_Press_Button.wav"),
                  static_cast<int>(k.digits.size()));
        g.press("Button_Enter");
        EXPECT_TRUE(g.shown(Gun::part("Tombol_Pencet/Enter")));
        const auto played = g.started(from);
        EXPECT_TRUE(has(played, k.taken ? "RV-73_Correct_Number" : "RV-73_Wrong_Number"));
        EXPECT_FALSE(has(played, k.taken ? "RV-73_Wrong_Number" : "RV-73_Correct_Number"));
        // The verdict has already been given at the press. By the end of the release the lamp is
        // out and the digits are cleared, whether the code was right or wrong.
        g.release();
        EXPECT_FALSE(g.shown(Gun::part("Tombol_Pencet/Enter")));
        EXPECT_TRUE(g.c().RV_73_number.empty());
        for (const auto& b : kCodeButtons)
            EXPECT_EQ(g.handle(b), !k.taken) << b;
        g.settle();
        EXPECT_EQ(g.c().RV_73_state, k.taken ? S::KODE_MASUK_BELUM_DIBUKA : S::BELUM_MASUKIN_KODE);
        if (!k.taken) {
            // A wrong entry starts a fresh one.
            g.unlock();
        }
    }
}

TEST(GatlingCode, AKeyLightsWhileHeldAndTheTakenCodeLoadsTheOpeningSound) {
    Gun g;
    g.to_gun();
    g.press("Button_2");
    EXPECT_TRUE(g.shown(Gun::part("Tombol_Pencet/2")));
    g.release();
    EXPECT_FALSE(g.shown(Gun::part("Tombol_Pencet/2")));
    EXPECT_EQ(g.c().RV_73_number, (std::vector<int>{2}));
    const auto from = g.mark();
    // The 2 entered above is still in the list, so only 1 and 3 are missing. Letting go of a digit
    // puts out its light but does not take the digit back.
    g.type({1, 3});
    g.tap("Button_Enter");
    g.settle();
    // The animation starts the sound the controller loaded.
    EXPECT_TRUE(has(g.sounds(from), "Audio2: AudioLib/Kordan_Open_Weapon.wav"));
    EXPECT_TRUE(g.handle("Body_Up"));
    EXPECT_FALSE(g.handle("Gatling_Ammo"));
}

// ----- opening -----------------------------------------------------------------------------------

TEST(GatlingOpening, TheBodyAndTheBarrelSnapOpenOnlyPastTheirMarks) {
    struct Case {
        const char* name;
        bool body; // the body handle, else the barrel's
        double at; // its x, or the barrel's turn, when let go
        double snaps_to;
    };
    // A handle let go exactly on its mark still falls shut: 1300 goes back to 90 and 1300.5 on to
    // 1430. The barrel does the same around 90 degrees, with 0 and 180 as its ends.
    const Case cases[] = {
        {"body at 1300", true, 1300, 90},
        {"body just past 1300", true, 1300.5, 1430},
        {"body at 0", true, 0, 90},
        {"barrel at 90", false, 90, 0},
        {"barrel just past 90", false, 90.5, 180},
        {"barrel at 179", false, 179, 180},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Gun g;
        g.to_gun();
        g.unlock();
        auto& c = g.c();
        if (k.body) {
            g.gun("Body_Up")->setPosition({k.at, 300});
            c._on_RV_73_Body_Up_button_up();
        } else {
            // The barrel can be worked only with the body open, so the body is first put at its
            // open end.
            g.gun("Body_Up")->setPosition({1430, 530});
            g.gun("Gatling/Gatling_Up")->setRotation(k.at);
            c._on_RV_73_Gatling_Ammo_button_up();
        }
        // Four frames are about 0.067 s of the 0.1 s movement, so the part is still on its way.
        // Three more make about 0.117 s, just past its end.
        g.frames(4);
        // Under way, then there after 0.1 s.
        const double mid = k.body ? g.pos("Body_Up").x : g.turn("Gatling/Gatling_Up");
        EXPECT_NE(mid, k.snaps_to);
        g.frames(3);
        if (k.body) {
            const Vec2 end = k.snaps_to == 90 ? Vec2{90, 33.3} : Vec2{1430, 530};
            EXPECT_NEAR(g.pos("Body_Up").x, end.x, 1e-9);
            EXPECT_NEAR(g.pos("Body_Up").y, end.y, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(g.turn("Gatling/Gatling_Up"), k.snaps_to);
            // The lower part fades in with the turn: 0 degrees gives 0, 90 gives 0.5 and 180 gives
            // 1.
            EXPECT_DOUBLE_EQ(g.gun("Gatling/Gatling_Up/Gatling_Down_Mask")->opacity(),
                             k.snaps_to / 180);
        }
    }
}

TEST(GatlingOpening, TheBarrelRefusesAPressWhileTheBodyIsStillSliding) {
    Gun g;
    g.to_gun();
    g.unlock();
    g.press("Body_Up");
    g.drag(700, 0);
    EXPECT_DOUBLE_EQ(g.pos("Body_Up").x, 1430); // 90 + 2 × 700, kept at its end
    g.release();
    // The release snaps it there in 0.1 s; a press meanwhile is refused.
    g.gun("Body_Up")->setPosition({1400, 519});
    g.press("Gatling_Ammo");
    EXPECT_EQ(g.c().RV_73_hold, H::NOTHING);
    // The refused press left the hold at NOTHING, so this drag has nothing to turn, although it is
    // long enough to open the barrel.
    g.drag(-1400, 0);
    EXPECT_DOUBLE_EQ(g.turn("Gatling/Gatling_Up"), 0);
    g.release();
    g.frames(8);
    g.press("Gatling_Ammo");
    EXPECT_EQ(g.c().RV_73_hold, H::GATLING_AMMO);
    // Seven pixels to the left turn the barrel by one degree, so 630 make 90. At that rate a full
    // turn takes 1260, which the drags of 1400 in this file exceed.
    g.drag(-630, 0);
    EXPECT_DOUBLE_EQ(g.turn("Gatling/Gatling_Up"), 90);
    EXPECT_DOUBLE_EQ(g.gun("Gatling/Gatling_Up/Gatling_Down_Mask")->opacity(), 0.5);
}

TEST(GatlingOpening, EachStepHasItsSoundAndTheOpenedGunIsSeenFromStationFive) {
    Gun g;
    g.to_gun();
    g.unlock();
    auto from = g.mark();
    g.press("Body_Up");
    g.drag(700, 0);
    g.release();
    g.frames(8);
    EXPECT_EQ(g.count(from, "AudioLib/RV-73_Setup_01.mp3"), 1);
    EXPECT_FALSE(g.shown(Gun::part("Tombol_Pencet/4"))); // the lock lamp goes out
    EXPECT_TRUE(g.handle("Gatling_Ammo"));
    // Opening the body alone doesn't move the camera. It goes on to station 5, with its own view
    // of the gun, only once the barrel is open as well.
    EXPECT_EQ(g.c().camera_position, 4);
    from = g.mark();
    g.press("Gatling_Ammo");
    g.drag(-1400, 0);
    g.release();
    EXPECT_EQ(g.count(from, "AudioLib/RV-73_Setup_02.mp3"), 1);
    EXPECT_EQ(g.c().RV_73_state, S::UDAH_DIBUKA);
    EXPECT_EQ(g.c().camera_position, 5);
    EXPECT_EQ(g.camera(), (Vec2{6255, 422}));
    // The opened gun shows its trigger and the switch handle, lid and switch closed.
    for (const char* b : {"Trigger", "Rocket_Lid"})
        EXPECT_TRUE(g.handle(b)) << b;
    // The Gatling_Ammo handle is off while the magazine sits in the gun. It comes back once an
    // empty one has been dropped, as the fire tests show.
    for (const char* b : {"Gatling_Ammo", "Rocket", "Rocket_Tutup", "Body_Up"})
        EXPECT_FALSE(g.handle(b)) << b;
}

TEST(GatlingOpening, WithTheSuitOffTheHandlesMoveOnButTheGunStaysShutAndSilent) {
    Gun g;
    g.to_gun();
    g.unlock();
    auto& c = g.c();
    // Only the flag is cleared. A real unform would lock the gun again, and the test would no
    // longer reach the handlers in the unlocked state.
    c.udah_henshin = false;
    const auto from = g.mark();
    g.gun("Body_Up")->setPosition({1429, 526});
    // With the barrel already turned, letting go of the body would open the gun if the suit were
    // on, as the next test shows. Only the missing suit can keep it shut here.
    g.gun("Gatling/Gatling_Up")->setRotation(180);
    c._on_RV_73_Body_Up_button_up();
    g.frames(8);
    g.gun("Gatling/Gatling_Up")->setRotation(120);
    c._on_RV_73_Gatling_Ammo_button_up();
    g.frames(8);
    EXPECT_EQ(c.RV_73_state, S::KODE_MASUK_BELUM_DIBUKA);
    EXPECT_TRUE(g.sounds(from).empty());
    EXPECT_EQ(c.camera_position, 4);
    EXPECT_FALSE(g.handle("Body_Up"));
    EXPECT_FALSE(g.handle("Gatling_Ammo"));
}

TEST(GatlingOpening, AGunLeftOpenFromBeforeOpensAgainWithATapOnTheBody) {
    Gun g;
    g.to_gun();
    g.unlock();
    // Body and barrel still open while the code was needed again.
    g.gun("Body_Up")->setPosition({1430, 530});
    g.gun("Gatling/Gatling_Up")->setRotation(180);
    // The tap moves nothing, but the release looks at where the parts stand. It finds body and
    // barrel at their open ends and opens the gun at once, without the two drags.
    g.tap("Body_Up"); // the press is refused, the release still decides
    EXPECT_EQ(g.c().RV_73_hold, H::NOTHING);
    EXPECT_EQ(g.c().RV_73_state, S::UDAH_DIBUKA);
    EXPECT_EQ(g.c().camera_position, 5);
}

// ----- the fire
// -----------------------------------------------------------------------------------

TEST(GatlingFire, ATapFiresOneRoundAndAHoldOneMorePerInterval) {
    struct Case {
        int held_frames;
        int rounds;
    };
    // The interval is 0.05 s: three frames.
    const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {30, 11}, {60, 21}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.held_frames);
        Gun g;
        g.to_gun();
        g.open();
        const auto from = g.mark();
        g.press("Trigger");
        if (k.held_frames > 1) g.frames(k.held_frames - 1);
        g.release();
        // Ten frames are more than three intervals, so a loop that went on after the release would
        // be seen in the count of rounds.
        g.frames(10);
        EXPECT_EQ(g.rounds(from), k.rounds);
        EXPECT_EQ(g.c().RV_73_ammo, 120 - k.rounds);
        EXPECT_EQ(g.count(from, "AudioLib/RV-73_Shot.wav"), k.rounds);
        const auto played = g.started(from);
        EXPECT_EQ(played.front(), "RV-73_Shoot_Start");
        EXPECT_EQ(played.back(), "RV-73_Shoot_Stop");
        EXPECT_TRUE(has(g.sounds(from), "Audio2: AudioLib/Kordan_Machine_Gun_2.wav"));
        EXPECT_TRUE(dynamic_cast<vantor::Timer*>(g.gun("Ammo/Ammo_Loop"))->isStopped());
    }
}

TEST(GatlingFire, AHundredAndTwentyRoundsEmptyTheGunAndTheNextPressDropsTheMagazine) {
    Gun g;
    g.to_gun();
    g.open();
    auto from = g.mark();
    g.press("Trigger");
    // The first round goes off at once and the other 119 need 119 × 0.05 = 5.95 s. The rest of the
    // 6.5 s would allow further rounds, so the count also proves that the fire stops at 0.
    g.wait(6.5);
    EXPECT_EQ(g.rounds(from), 120);
    EXPECT_EQ(g.c().RV_73_ammo, 0);
    // The last round stopped the fire by itself; the release adds nothing.
    EXPECT_EQ(g.started(from).back(), "RV-73_Shoot_Stop");
    const auto before_release = g.mark();
    g.release();
    EXPECT_TRUE(g.started(before_release).empty());

    from = g.mark();
    g.tap("Trigger");
    EXPECT_EQ(g.rounds(from), 0);
    EXPECT_TRUE(has(g.sounds(from), "Audio1: AudioLib/Kordan_Machine_Gun_Empty.mp3"));
    EXPECT_EQ(g.count(from, "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3"), 1);
    EXPECT_TRUE(g.handle("Gatling_Ammo"));
    g.frames(13);
    EXPECT_DOUBLE_EQ(g.pos("Ammo").y, 2000);

    // Out already: only the dry click.
    from = g.mark();
    g.tap("Trigger");
    EXPECT_EQ(g.count(from, "AudioLib/Kordan_Machine_Gun_Empty.mp3"), 1);
    EXPECT_EQ(g.count(from, "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3"), 0);
}

TEST(GatlingFire, TheFireEndsAtTheFirstIntervalAfterTheSuitIsOff) {
    Gun g;
    g.to_gun();
    g.open();
    g.press("Trigger");
    g.frames(9);
    g.c()._on_Battery_Timer_timeout(); // the battery runs out mid-fire
    // Marked after the time-out, so the rounds fired before it don't count. The 12 frames make
    // four intervals, in which a loop still running would take rounds from the magazine that was
    // just refilled.
    const auto from = g.mark();
    g.frames(12);
    EXPECT_EQ(g.rounds(from), 0);
    EXPECT_EQ(g.c().RV_73_ammo, 120); // the unform refilled it
    EXPECT_EQ(g.c().RV_73_state, S::BELUM_MASUKIN_KODE);
    g.release();
}

// ----- the magazine
// ---------------------------------------------------------------------------------

TEST(GatlingMagazine, ItSeatsOnlyWhenPushedUpPastItsMark) {
    struct Case {
        double let_go_at;
        bool seats;
    };
    // Up means a smaller y, so the magazine has to get above -500 to seat. At exactly -500 it
    // still drops back to 2000; at -500.5 it is drawn on to its seat at -615 and the 120 rounds
    // are back.
    const Case cases[] = {{-500, false}, {-499, false}, {-500.5, true}, {-615, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.let_go_at);
        Gun g;
        g.to_gun();
        g.open();
        g.empty_and_drop();
        const auto from = g.mark();
        g.gun("Ammo")->setPosition({2100, k.let_go_at});
        g.c()._on_RV_73_Gatling_Ammo_button_up();
        g.frames(14);
        EXPECT_DOUBLE_EQ(g.pos("Ammo").y, k.seats ? -615 : 2000);
        EXPECT_EQ(g.c().RV_73_ammo, k.seats ? 120 : 0);
        EXPECT_EQ(g.count(from, "AudioLib/RV-73 Reload.mp3"), k.seats ? 1 : 0);
        EXPECT_EQ(g.handle("Gatling_Ammo"), !k.seats);
    }
}

TEST(GatlingMagazine, APushUpwardBringsItBackFromBelowAndTheGunFiresAgain) {
    Gun g;
    g.to_gun();
    g.open();
    g.empty_and_drop();
    g.press("Gatling_Ammo");
    g.frames(20);
    // At the hand: it comes up to -400, out of its well.
    EXPECT_NEAR(g.pos("Ammo").y, -400, 1);
    g.drag(0, -200);
    g.frames(20);
    // Checked before the release: once pushed past its mark, the magazine goes into its seat by
    // itself while the finger is still down.
    EXPECT_DOUBLE_EQ(g.pos("Ammo").y, -615);
    g.release();
    EXPECT_EQ(g.c().RV_73_ammo, 120);
    const auto from = g.mark();
    g.tap("Trigger");
    // Proves that the reload did more than set the counter: the trigger fires again after the dry
    // click and the drop.
    EXPECT_EQ(g.rounds(from), 1);
}
