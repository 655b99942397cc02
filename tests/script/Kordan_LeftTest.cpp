// The suit's left hand through the screen: the PV-47's 72 rounds and its
// magazine, the LN-38's summon, pump and finishing shots, the shared trigger
// and the DG-85, and the drags that share one press position.

#include "tests/script/Kordan_Support.hpp"

#include "engine/audio/SoundPlayer.hpp"

namespace {

using kordan_test::Screen;

constexpr const char* kPistol = "Weapon/Left/PV-47/";
constexpr const char* kMag = "Weapon/Left/PV-47/Ammo_Layer_Mask";
constexpr const char* kReload = "Weapon/Left/PV-47/PV_47_Reload";
constexpr const char* kPistolTrigger = "Weapon/Left/PV-47/PV_47_Trigger";
constexpr const char* kLauncher = "Weapon/Left/LN-38/LN-38";
constexpr const char* kPump = "Weapon/Left/LN-38/LN-38/Pump_Mask";
// The launcher's trigger button bears the PV-47's name too; tests below work both weapons through
// the same _on_PV_47_Trigger handlers.
constexpr const char* kLauncherTrigger = "Weapon/Left/LN-38/PV_47_Trigger";
constexpr const char* kShot = "AudioLib/Kordan_Handgun.wav";
constexpr const char* kClick = "AudioLib/PV47 & LN38 Empy.mp3";
constexpr const char* kDrop = "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3";
constexpr const char* kSlideIn = "AudioLib/PV47 MAGAZINE & RV GRENADE SLIDE IN.mp3";

/// Pulls the magazine out by `dx` and lets go.
void pull_magazine(Screen& s, double dx) {
    s.press(kReload);
    s.drag(dx);
    s.release();
    s.wait(0.3);
}

// ----- the PV-47 ----------------------------------------------------------------------------

TEST(KordanPistol, SeventyTwoRoundsThenClicksUntilADroppedMagazineIsPushedBack) {
    Screen s;
    s.to_weapon(0, "PV-47");
    auto from = s.mark();
    s.taps(kPistolTrigger, 72);
    EXPECT_EQ(s.c().PV_47_ammo, 0);
    EXPECT_EQ(s.count_sound(from, kShot), 72);
    EXPECT_EQ(s.count_effects(from, std::string(kPistol) + "Wadah_Pelor"), 72);
    EXPECT_EQ(s.count_effects(from, std::string(kPistol) + "Spark_Point"), 72);
    // The parentheses matter: this is 72 buzzes of 100 each, whereas braces would make a list of
    // the two numbers 72 and 100.
    EXPECT_EQ(s.vibrations(from), std::vector<int>(72, 100));

    // An empty gun only clicks: no flash, no casing, no buzz.
    from = s.mark();
    s.taps(kPistolTrigger, 2);
    EXPECT_EQ(s.count_sound(from, kClick), 2);
    EXPECT_EQ(s.count_sound(from, kShot), 0);
    EXPECT_EQ(s.count_effects(from, std::string(kPistol) + "Spark_Point"), 0);
    EXPECT_TRUE(s.vibrations(from).empty());

    // Out, dropped, and pushed back in: full again.
    pull_magazine(s, 600);
    ASSERT_FALSE(s.c().PV_47_ammo_equip);
    s.press(kReload);
    // The press has called the dropped magazine back toward x 1000; 200 to the left aims it at
    // about 800, short of the 977 mark, so letting go seats it.
    s.drag(-200);
    s.release();
    s.wait(0.2);
    EXPECT_TRUE(s.c().PV_47_ammo_equip);
    EXPECT_EQ(s.c().PV_47_ammo, 72);
    EXPECT_EQ(s.pos(kMag), (vantor::Vec2{520, -283}));
    from = s.mark();
    s.taps(kPistolTrigger, 72);
    EXPECT_EQ(s.count_sound(from, kShot), 72);
}

TEST(KordanPistol, AShotWithTheMagazineOutOnlyClicks) {
    Screen s;
    s.to_weapon(0, "PV-47");
    pull_magazine(s, 600);
    const auto from = s.mark();
    s.taps(kPistolTrigger, 1);
    EXPECT_EQ(s.c().PV_47_ammo, 72);
    EXPECT_EQ(s.count_sound(from, kClick), 1);
    EXPECT_TRUE(s.vibrations(from).empty());
}

// Where the magazine is let go decides: out past x 977 it drops, short of
// that it goes back in, and only a magazine that was out comes back full.
struct Release_Case {
    const char* name;
    double pull;
    bool drops;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Release_Case; without it a failing case would be printed as raw bytes.
void PrintTo(const Release_Case& c, std::ostream* os) {
    *os << c.name;
}

class KordanMagazineRelease : public ::testing::TestWithParam<Release_Case> {};

TEST_P(KordanMagazineRelease, DropsOnlyPastTheMark) {
    const auto& p = GetParam();
    Screen s;
    s.to_weapon(0, "PV-47");
    // Five rounds are spent first so that a refill would show: 72 less 5 is 67, and a full
    // magazine could not tell a refill from none.
    s.taps(kPistolTrigger, 5);
    auto from = s.mark();
    s.press(kReload);
    EXPECT_EQ(s.count_sound(from, "AudioLib/PV47 Magazine Slide out.mp3"), 1);
    s.drag(p.pull);
    // The lane ends at x 2000: the pull of 1800 would otherwise carry the magazine from 520 to
    // 2320.
    EXPECT_LE(s.pos(kMag).x, 2000);
    // Moved past the slide-out sound, since the lists below are compared whole and must hold
    // nothing but what the release plays.
    from = s.mark();
    s.release();
    s.wait(0.3);
    EXPECT_EQ(s.c().PV_47_ammo_equip, !p.drops);
    EXPECT_EQ(s.c().PV_47_ammo, 67) << "no refill from a pull";
    if (p.drops) {
        EXPECT_EQ(s.pos(kMag), (vantor::Vec2{2000, 1400}));
        EXPECT_DOUBLE_EQ(s.rotation(kMag), 50);
        // The drop goes through the Audio1 player while the slide-in is a one-shot; the difference
        // matters because a drop on Audio1 cuts off a voice already playing there.
        EXPECT_EQ(s.sounds(from), std::vector<std::string>{std::string("Audio1: ") + kDrop});
    } else {
        EXPECT_EQ(s.pos(kMag), (vantor::Vec2{520, -283}));
        EXPECT_DOUBLE_EQ(s.rotation(kMag), 0);
        EXPECT_EQ(s.sounds(from), std::vector<std::string>{std::string("one-shot: ") + kSlideIn});
    }
}

// From the slot at x 520, a pull of 457 ends at 977 and goes back in, and 458 ends at 978 and
// drops. The lambda's result becomes part of the test name, so each case needs a unique name of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Pulls, KordanMagazineRelease,
                         ::testing::Values(Release_Case{"HalfWay", 300, false},
                                           Release_Case{"JustShort", 457, false},
                                           Release_Case{"JustPast", 458, true},
                                           Release_Case{"FarBeyondTheLane", 1800, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(KordanPistol, ADroppedMagazineComesBackLevelAndDropsAgainWhenLetGoFarOut) {
    Screen s;
    s.to_weapon(0, "PV-47");
    pull_magazine(s, 600);
    s.press(kReload);
    s.frames(1);
    // Level with its slot at once, and on its way to 480 units out.
    EXPECT_DOUBLE_EQ(s.pos(kMag).y, -283);
    EXPECT_DOUBLE_EQ(s.rotation(kMag), 0);
    s.frames(20);
    // The slot at 520 plus 480 gives 1000. That is already past the 977 mark, so the magazine must
    // be pushed inward before release to be seated.
    EXPECT_NEAR(s.pos(kMag).x, 1000, 1);
    s.drag(400);
    const auto from = s.mark();
    s.release();
    s.wait(0.3);
    EXPECT_FALSE(s.c().PV_47_ammo_equip);
    EXPECT_EQ(s.pos(kMag), (vantor::Vec2{2000, 1400}));
    EXPECT_EQ(s.count_sound(from, kDrop), 1);
}

TEST(KordanPistol, TheDropSoundStartsLateAndCutsOffTheActivationVoice) {
    Screen s;
    s.transform();
    s.choose(0, "PV-47");
    auto* voice = dynamic_cast<vantor::SoundPlayer*>(s.at("Audio1"));
    ASSERT_TRUE(voice->isPlaying()) << "the first-use voice is still speaking";
    s.slide(500);
    s.press(kReload);
    s.drag(600, 0, 8);
    // Checked again right before the release: if the voice had ended by itself, there would be
    // nothing for the drop to cut off and the sound_stop check would mean nothing.
    ASSERT_TRUE(voice->isPlaying());
    const auto from = s.mark();
    s.release();
    const auto stops = s.since(from, "sound_stop");
    // No wait follows the release, so the stop and the new sound must both come at once. The size
    // is asserted before stops[0] is read, which would be undefined on an empty list.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(stops[0]["player"].get<std::string>().ends_with("/Audio1"));
    const auto started = s.since(from, "sound");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["stream"], kDrop);
    EXPECT_DOUBLE_EQ(started[0]["from"].get<double>(), 0.28);
}

TEST(KordanPistol, AMagazineLetGoWhileTheSuitIsOffMakesNoSound) {
    Screen s;
    // The handlers are called directly, since no transform has been made and the refusal has to
    // come from the code behind the button.
    s.c()._on_PV_47_Reload_button_down();
    s.frames(5);
    EXPECT_EQ(s.pos(kMag), (vantor::Vec2{520, -283})) << "no drag while the suit is off";
    const auto from = s.mark();
    s.c()._on_PV_47_Reload_button_up();
    s.frames(1);
    EXPECT_TRUE(s.sounds(from).empty());
    EXPECT_TRUE(s.c().PV_47_ammo_equip);
}

// ----- the LN-38 ------------------------------------------------------------------------------

struct Summon_Case {
    const char* name;
    double pull; // the launcher follows the finger from x -750
    bool locks;
};
void PrintTo(const Summon_Case& c, std::ostream* os) {
    *os << c.name;
}

class KordanSummon : public ::testing::TestWithParam<Summon_Case> {};

TEST_P(KordanSummon, LocksOnlyPastTheMarkAndThenTheCameraJumpsOut) {
    const auto& p = GetParam();
    Screen s;
    s.to_weapon(0, "LN-38");
    ASSERT_EQ(s.c().camera_position, 1);
    s.press("Weapon/Left/LN-38/LN-38_Summon/LN_38_Summon");
    s.drag(p.pull, 0, 40);
    // The mark goes before the release because locking, and the sound with it, happens there;
    // LN_38_equip is then read without a further wait.
    const auto from = s.mark();
    s.release();
    EXPECT_EQ(s.c().LN_38_equip, p.locks);
    EXPECT_EQ(s.shown("Weapon/Left/LN-38/LN-38_Summon"), !p.locks);
    if (p.locks) {
        s.frames(4);
        EXPECT_DOUBLE_EQ(s.pos(kLauncher).x, -244) << "snapped on in 0.05 s";
        EXPECT_EQ(s.c().camera_position, 0);
        EXPECT_EQ(s.camera(), (vantor::Vec2{-3110, 651}));
        EXPECT_EQ(s.count_sound(from, "AudioLib/RV-73_Setup_02.mp3"), 1);
    } else {
        s.wait(0.4);
        // Together the two reads bound the length of the return: at 0.4 s it is still under way
        // and at 0.55 s it has ended at -2000.
        EXPECT_GT(s.pos(kLauncher).x, -2000) << "still on its way back";
        s.wait(0.15);
        EXPECT_DOUBLE_EQ(s.pos(kLauncher).x, -2000);
        EXPECT_EQ(s.c().camera_position, 1);
        EXPECT_EQ(s.count_sound(from, "AudioLib/RV-73_Setup_02.mp3"), 0);
    }
}

// From -750, a pull of 450 ends at -300 and does not lock, while 460 ends at -290 and does.
INSTANTIATE_TEST_SUITE_P(Pulls, KordanSummon,
                         ::testing::Values(Summon_Case{"Short", 300, false},
                                           Summon_Case{"ToTheMark", 450, false},
                                           Summon_Case{"PastTheMark", 460, true},
                                           Summon_Case{"AllTheWay", 1200, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The launcher attached and the camera at station 0.
void attach_launcher(Screen& s) {
    s.to_weapon(0, "LN-38");
    s.press("Weapon/Left/LN-38/LN-38_Summon/LN_38_Summon");
    s.drag(600);
    s.release();
    s.frames(5);
    ASSERT_TRUE(s.c().LN_38_equip);
}

// The default stroke of 420 is enough to load a shell; 370 is not, as AShortStrokeLoadsNothing
// shows. The wait at the end lets the pump rack back home, which takes 0.1 s.
void pump_stroke(Screen& s, double dx = 420) {
    s.press("Weapon/Left/LN-38/LN-38/Pump_Mask/LN_38_Pump");
    s.drag(dx);
    s.release();
    s.wait(0.15);
}

TEST(KordanLauncher, ThreeStrokesAndShotsThenTheFourthStrokeLoadsNothing) {
    Screen s;
    attach_launcher(s);
    auto from = s.mark();
    for (int shell = 3; shell >= 1; --shell) {
        pump_stroke(s);
        EXPECT_TRUE(s.c().LN_38_ready);
        // The shell leaves the count on the stroke, not on the shot: the first pass goes from 3 to
        // 2 before the trigger is touched.
        EXPECT_EQ(s.c().LN_38_ammo, shell - 1);
        EXPECT_DOUBLE_EQ(s.pos(kPump).x, -1350) << "racked back home in 0.1 s";
        s.tap(kLauncherTrigger);
        EXPECT_FALSE(s.c().LN_38_ready);
        // The trigger does nothing while a sequence plays, so the shot must end before the next
        // pass can fire.
        s.settle();
    }
    auto shots = s.started(from);
    // Other sequences may have started as well. The prefix keeps both kinds of shot, so the count
    // holds whichever of them was played.
    std::erase_if(shots, [](const std::string& a) { return !a.starts_with("LN-38_Hisatsu_"); });
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(s.count_sound(from, "AudioLib/LN-38_Reload_1.mp3"), 3);
    EXPECT_EQ(s.count_effects(from, "Weapon/Left/LN-38/LN-38/Spark_Point"), 3);

    from = s.mark();
    pump_stroke(s);
    EXPECT_FALSE(s.c().LN_38_ready);
    EXPECT_EQ(s.count_sound(from, "AudioLib/LN-38_Reload_1.mp3"), 0);
    EXPECT_EQ(s.count_sound(from, "AudioLib/LN-38_Reload_2.mp3"), 1) << "every stroke racks";
    s.tap(kLauncherTrigger);
    EXPECT_EQ(s.count_sound(from, kClick), 1);
    EXPECT_TRUE(s.started(from).empty());
}

TEST(KordanLauncher, ASecondStrokeBeforeTheShotLoadsNothing) {
    Screen s;
    attach_launcher(s);
    pump_stroke(s);
    const auto from = s.mark();
    pump_stroke(s);
    EXPECT_TRUE(s.c().LN_38_ready);
    // Down by one from 3, though two strokes were made: while a shell is ready, a stroke takes no
    // other from the count.
    EXPECT_EQ(s.c().LN_38_ammo, 2);
    EXPECT_EQ(s.count_sound(from, "AudioLib/LN-38_Reload_1.mp3"), 0);
}

TEST(KordanLauncher, AShortStrokeLoadsNothing) {
    Screen s;
    attach_launcher(s);
    pump_stroke(s, 370); // the pump stops short of x -780
    EXPECT_FALSE(s.c().LN_38_ready);
    EXPECT_EQ(s.c().LN_38_ammo, 3);
}

TEST(KordanLauncher, TheTriggerWithoutALoadedShell) {
    Screen s;
    s.to_weapon(0, "LN-38");
    auto from = s.mark();
    s.tap(kLauncherTrigger);
    EXPECT_EQ(s.sounds(from), std::vector<std::string>{"one-shot: AudioLib/PV-47 UNAKTIF.mp3"});

    // A second screen with its own marks, so from is taken anew; the first one never had its
    // launcher attached and plays a different sound.
    Screen attached;
    attach_launcher(attached);
    from = attached.mark();
    attached.tap(kLauncherTrigger);
    EXPECT_EQ(attached.sounds(from), std::vector<std::string>{std::string("one-shot: ") + kClick});
}

TEST(KordanLauncher, TheHeavyShotHoldsTheBatteryAndTheClusterShotDoesNot) {
    for (const char* shot : {"LN-38_Hisatsu_0", "LN-38_Hisatsu_1"}) {
        SCOPED_TRACE(shot);
        Screen s;
        attach_launcher(s);
        // Played by name, so the test picks the shot itself and does not depend on which one the
        // trigger would choose.
        s.anim().play(shot);
        const double left = s.battery().timeLeft();
        s.wait(1.0);
        // The heavy shot must leave the timer exactly where it was; for the other, one second of
        // waiting has to cost more than 0.9 s, which allows a little slack.
        if (std::string(shot) == "LN-38_Hisatsu_0")
            EXPECT_DOUBLE_EQ(s.battery().timeLeft(), left);
        else
            EXPECT_LT(s.battery().timeLeft(), left - 0.9);
        EXPECT_EQ(s.camera(), (vantor::Vec2{-3110, 651})) << "a shot moves no station";
    }
}

// Letting go of the trigger while the heavy shot plays folds its lamp away;
// nothing else does.
TEST(KordanLauncher, OnlyTheHeavyShotHidesTheTriggerPartOnRelease) {
    struct Case {
        const char* playing;
        bool hidden;
    };
    for (const Case& k :
         {Case{"LN-38_Hisatsu_0", true}, Case{"LN-38_Hisatsu_1", false}, Case{"", false}}) {
        SCOPED_TRACE(k.playing);
        Screen s;
        attach_launcher(s);
        if (*k.playing) s.anim().play(k.playing);
        s.c()._on_PV_47_Trigger_button_up();
        EXPECT_EQ(s.shown("Weapon/Left/LN-38/Trigger/Trigger"), !k.hidden);
        s.settle();
        EXPECT_TRUE(s.shown("Weapon/Left/LN-38/Trigger/Trigger")) << "back once the shot is over";
    }
}

TEST(KordanLauncher, TheTriggerWaitsWhileAnySequencePlays) {
    Screen s;
    attach_launcher(s);
    pump_stroke(s);
    // RESET is not a shot, yet it holds the trigger back too: what counts is that a sequence is
    // running, not which one.
    s.anim().play("RESET");
    const auto from = s.mark();
    s.c()._on_PV_47_Trigger_button_down();
    EXPECT_TRUE(s.c().LN_38_ready) << "the shell stays loaded";
    EXPECT_TRUE(s.sounds(from).empty());
}

// ----- the shared trigger and the DG-85
// ------------------------------------------------------------

TEST(KordanSharedTrigger, WithTheKnifeChosenOnlyTheTwoTriggerPicturesMove) {
    Screen s("Taviro");
    s.to_weapon(0, "DG-85");
    const auto from = s.mark();
    // Called directly because the handler is shared: with the DG-85 in hand it still turns the
    // trigger of both other weapons but must not fire either.
    s.c()._on_PV_47_Trigger_button_down();
    s.wait(0.1);
    EXPECT_DOUBLE_EQ(s.rotation("Weapon/Left/PV-47/Trigger"), -25);
    EXPECT_DOUBLE_EQ(s.rotation("Weapon/Left/LN-38/Trigger"), -25);
    EXPECT_TRUE(s.sounds(from).empty());
    EXPECT_TRUE(s.vibrations(from).empty());
    EXPECT_TRUE(s.started(from).empty());
    EXPECT_EQ(s.c().PV_47_ammo, 72);
    s.c()._on_PV_47_Trigger_button_up();
    s.wait(0.1);
    EXPECT_DOUBLE_EQ(s.rotation("Weapon/Left/PV-47/Trigger"), 0);
    EXPECT_DOUBLE_EQ(s.rotation("Weapon/Left/LN-38/Trigger"), 0);
}

TEST(KordanKnife, TheTriggerFlicksTheBladeAndOnlyABladeOutStrikes) {
    Screen s("Taviro");
    s.to_weapon(0, "DG-85");
    const std::string blade = "Weapon/Left/DG-85/Blade_Mask/Blade";
    const std::string shaft = "Weapon/Left/DG-85/DG_85_Batang";

    auto from = s.mark();
    s.tap(shaft);
    EXPECT_TRUE(s.sounds(from).empty()) << "the blade is in";

    s.tap("Weapon/Left/DG-85/DG_85_Trigger");
    EXPECT_TRUE(s.c().DG_85_blade);
    // DG_85_blade changes with the tap itself, while the blade needs this wait to slide out from x
    // 2172 to 900.
    s.wait(0.12);
    EXPECT_DOUBLE_EQ(s.pos(blade).x, 900);
    from = s.mark();
    s.tap(shaft);
    EXPECT_EQ(s.sounds(from), std::vector<std::string>{"one-shot: AudioLib/DG-85_Attack.mp3"});
    EXPECT_EQ(s.vibrations(from), std::vector<int>{100});
    EXPECT_EQ(s.count_effects(from, "Weapon/Left/DG-85/Spark_Point"), 1);

    from = s.mark();
    s.tap("Weapon/Left/DG-85/DG_85_Trigger");
    EXPECT_FALSE(s.c().DG_85_blade);
    EXPECT_EQ(s.sounds(from),
              std::vector<std::string>{"one-shot: AudioLib/Orvane_Take_Weapon_3.mp3"});
    s.wait(0.12);
    EXPECT_DOUBLE_EQ(s.pos(blade).x, 2172);
}

// ----- drags sharing one press position ---------------------------------------------------------

TEST(KordanLeftDrags, ASecondHandleTakesOverThePressAndEitherReleaseEndsBoth) {
    Screen s;
    s.to_weapon(0, "PV-47");
    s.press(kReload);
    s.drag(200, 0, 10);
    const double x = s.pos(kMag).x;
    // Another handle pressed and let go (a second finger's work).
    s.c()._on_LN_38_Summon_button_down();
    // This release clears first_click_Vec2, which the drags share, but not PV_47_ammo_click, so
    // the magazine is left flagged as held with no press to measure from.
    s.c()._on_LN_38_Summon_button_up();
    ASSERT_FALSE(s.c().first_click_Vec2.has_value());
    ASSERT_TRUE(s.c().PV_47_ammo_click);
    s.drag(300, 0, 10);
    EXPECT_DOUBLE_EQ(s.pos(kMag).x, x) << "a drag without its press stays put";
    s.release();
}

TEST(KordanLeftDrags, FlagsSetWithoutAPressPositionMoveNothing) {
    Screen s;
    s.to_weapon(0, "PV-47");
    auto& c = s.c();
    // Three drags are flagged as active at once with no press position; each has to check
    // first_click_Vec2 before using it, as an empty optional holds no start point to measure from.
    c.PV_47_ammo_click = c.LN_38_pump = c.LN_38_summon = true;
    c.first_click_Vec2.reset();
    const auto mag = s.pos(kMag), pump = s.pos(kPump), launcher = s.pos(kLauncher);
    s.run("touch 300 300\nframes 10\nmove 1500 800\nframes 10\nrelease\nframes 1");
    EXPECT_EQ(s.pos(kMag), mag);
    EXPECT_EQ(s.pos(kPump), pump);
    EXPECT_EQ(s.pos(kLauncher), launcher);
    EXPECT_FALSE(c.LN_38_ready);
}

} // namespace
