// The Tessik views and hands: the swipe between the three stations, the
// whip and the claws, the strikes, the random buzz and the camera nudges.

#include "tests/script/Tessik_Support.hpp"

#include "engine/audio/SoundPlayer.hpp"

using tessik_test::Form;
using tessik_test::kHomeX;
using tessik_test::kLeftView;
using tessik_test::kRightView;
using tessik_test::Screen;
using vantor::Vec2;

namespace {

// Sounds of a step to either hand view and of the step back to the body. Both hands share the
// first one.
constexpr const char* kToHand = "AudioLib/Tessik_To_Hand.mp3";
constexpr const char* kToBody = "AudioLib/Tessik_To_Body.mp3";

// The body button and the effects stand where the station puts them.
void expect_followers_at(const Screen& s, double camera_x) {
    // The body button sits at -606 and the effects at 0 while the camera is at 960, and both shift
    // by as much as the station does. Pass the station's x: a nudged camera does not move them.
    EXPECT_EQ(s.at("Control/Body")->position().x, -606 + (camera_x - 960));
    EXPECT_EQ(s.at("FX")->position().x, camera_x - 960);
}

} // namespace

TEST(TessikSwipe, StepsPastFourHundredUnitsEitherWayWithItsSoundAndSwallowsTheRelease) {
    struct Case {
        const char* what;
        double from, to;
        int station;
        double camera_x;
        const char* sound;
    };
    // The distance must be more than 400: 500 to 900 is exactly 400 and stays, 500 to 901 is 401
    // and steps. Dragging to the right leads to station 0 and dragging to the left to station 2,
    // with the body at 1 between them.
    const Case cases[] = {
        {"exactly 400 to the right", 500, 900, 1, kHomeX, nullptr},
        {"exactly 400 to the left", 1400, 1000, 1, kHomeX, nullptr},
        {"401 to the right: the left hand", 500, 901, 0, kLeftView, kToHand},
        {"401 to the left: the right hand", 1401, 1000, 2, kRightView, kToHand},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Screen s;
        s.to_normal();
        auto m = s.mark();
        s.press(k.from);
        s.move(k.to);
        // The step is made by the move itself, so the station, camera and followers are checked
        // while the finger is still down.
        EXPECT_EQ(s.c().camera_pos, k.station);
        EXPECT_EQ(s.camera(), (Vec2{k.camera_x, 540}));
        expect_followers_at(s, k.camera_x);
        s.release();
        EXPECT_FALSE(s.c().hold_hisatsu);
        if (k.sound) {
            EXPECT_FALSE(s.c().hisatsu_ready) << "the release only clears the swallow flag";
            EXPECT_EQ(s.sounds(m), std::vector<std::string>{k.sound});
            // And the way back to the body.
            auto back = s.mark();
            // The same two points the other way round are again 401 units apart, just enough for
            // the step back.
            s.swipe(k.to, k.from);
            EXPECT_EQ(s.c().camera_pos, 1);
            EXPECT_EQ(s.sounds(back), std::vector<std::string>{kToBody});
            expect_followers_at(s, kHomeX);
        } else {
            // Only the step sound is counted here, not the full list, because this release goes on
            // to ready the finisher.
            EXPECT_EQ(s.count_sound(m, kToHand), 0);
            EXPECT_TRUE(s.c().hisatsu_ready) << "a short drag is a tap";
        }
    }
}

TEST(TessikSwipe, OnePressStepsOnceAndPastTheLastStationCanStillSwipeBack) {
    Screen s;
    s.to_normal();
    // 500 units to the right, so the view is at the left hand, the last station on that side.
    s.swipe(500, 1000);
    ASSERT_EQ(s.c().camera_pos, 0);
    // Further right from the left hand: nothing, and the press stays remembered...
    s.press(300);
    s.move(1900);
    EXPECT_EQ(s.c().camera_pos, 0);
    ASSERT_TRUE(s.c().first_click.has_value());
    EXPECT_EQ(s.c().first_click->x, 300);
    // ...so moving back past 400 to the left of the press steps to the body.
    s.move(-101 + 1);
    EXPECT_EQ(s.c().camera_pos, 0) << "399 to the left of the press";
    // The distance is taken from the press at 300, not from the farthest point at 1900: 300 -
    // (-101) is 401, one more than the limit.
    s.move(-101);
    EXPECT_EQ(s.c().camera_pos, 1);
    EXPECT_FALSE(s.c().first_click.has_value());
    // A step clears the press, so going on does not step again.
    s.move(-1500);
    EXPECT_EQ(s.c().camera_pos, 1);
    s.release();
}

TEST(TessikSwipe, TheWhipOrAReadyFinisherHoldsTheView) {
    Screen whip;
    whip.to_normal();
    whip.hand_tap();
    whip.settle();
    ASSERT_TRUE(whip.c().pecut);
    // A drag of 700 units would be plenty for a step, so it is the whip alone that keeps the view
    // in place.
    whip.swipe(500, 1200);
    EXPECT_EQ(whip.c().camera_pos, 1);

    Screen ready;
    ready.to_normal();
    ready.tap();
    ready.settle();
    ASSERT_TRUE(ready.c().hisatsu_ready);
    auto m = ready.mark();
    ready.press(500); // releases the finisher; the drag then moves nothing
    ready.move(1200);
    EXPECT_EQ(ready.c().camera_pos, 1);
    EXPECT_EQ(ready.count_sound(m, kToHand), 0);
    ready.release();
}

TEST(TessikSwipe, AHandViewNeitherUnformsNorReadiesAndTheUnformHoldStopsAtTheStep) {
    Screen s;
    s.to_normal();
    s.press(500);
    EXPECT_FALSE(s.timer("Unform_Timer").isStopped());
    s.move(1000);
    EXPECT_TRUE(s.timer("Unform_Timer").isStopped()) << "the step stops the hold";
    s.release();
    // This press is made in the left hand's view, where the unform timer must not start at all.
    s.press(960);
    EXPECT_TRUE(s.timer("Unform_Timer").isStopped());
    // Longer than the 1.3 s that is enough to unform in the body view, so a hold that had started
    // would have changed the form.
    s.run("wait 1.4");
    s.release();
    EXPECT_EQ(s.c().henshin_form, Form::NORMAL);
    EXPECT_FALSE(s.c().hisatsu_ready);
    EXPECT_FALSE(s.playing());
}

TEST(TessikNudge, TheDebugButtonsMoveOnlyTheCameraUntilTheNextStep) {
    Screen s;
    s.to_normal();
    const struct {
        const char* button;
        Vec2 by;
    } nudges[] = {{"Left1", {-1, 0}}, {"Left2", {-5, 0}}, {"Right1", {1, 0}}, {"Right2", {5, 0}},
                  {"Up1", {0, -1}},   {"Up2", {0, -5}},   {"Down1", {0, 1}},  {"Down2", {0, 5}}};
    // The nudge buttons sit in the debug panel, which is hidden at the start, so it is shown
    // first.
    s.run("press @/Debug_Output/Show_Debug 2\nrelease 2\nframes 1");
    // The expected position is carried from one nudge to the next. The eight cancel out, -1 - 5 +
    // 1 + 5 on each axis, so the camera is back at 960, 540 after the loop.
    Vec2 at = s.camera();
    for (const auto& n : nudges) {
        SCOPED_TRACE(n.button);
        s.run(std::string("press @/Debug_Output/Control/") + n.button + " 2\nrelease 2\nframes 1");
        at = at + n.by;
        EXPECT_EQ(s.camera(), at);
    }
    // One more nudge leaves the camera 5 units off its station, at 965, for the checks that
    // follow.
    s.run("press @/Debug_Output/Control/Right2 2\nrelease 2\nframes 1");
    EXPECT_EQ(s.camera(), (Vec2{965, 540}));
    EXPECT_EQ(s.c().camera_pos, 1);
    expect_followers_at(s, kHomeX);
    s.swipe(500, 1000);
    // A step sets the camera to the station's own position instead of adding to the current one,
    // so the 5 units are gone.
    EXPECT_EQ(s.camera(), (Vec2{kLeftView, 540}));
}

TEST(TessikWhip, ATapBringsItOutWithItsLoopAndTheNextTapPutsItAwayEvenMidSequence) {
    Screen s;
    s.to_normal();
    auto m = s.mark();
    s.hand_tap();
    EXPECT_TRUE(s.c().pecut);
    auto* loop = dynamic_cast<vantor::SoundPlayer*>(s.at("Audio2"));
    EXPECT_EQ(loop->stream(), "AudioLib/Tessik_Whip_Loop.mp3");
    EXPECT_TRUE(loop->isPlaying());
    // The release stops the hold timer, so a tap cannot also bring out the claws later.
    EXPECT_TRUE(s.timer("Weapon_Timer").isStopped());
    // Putting it away does not wait for "Summon_Pecut" to end.
    s.hand_tap();
    EXPECT_FALSE(s.c().pecut);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Summon_Pecut", "Tarik_Pecut"}));
    // Bringing it out again waits for the sequence.
    s.hand_tap();
    // "Tarik_Pecut" is still playing, so this tap is refused. Only putting the whip away may cut
    // into a running sequence.
    EXPECT_FALSE(s.c().pecut);
    s.settle();
    s.hand_tap();
    EXPECT_TRUE(s.c().pecut);
    // Held with the whip out: no claws.
    s.settle();
    s.hand_down();
    EXPECT_TRUE(s.timer("Weapon_Timer").isStopped());
}

TEST(TessikClaws, AHoldBringsThemOutTheirReleaseDoesNothingAndAChangeOfViewTakesThemIn) {
    Screen s;
    s.to_normal();
    auto m = s.mark();
    s.hand_hold();
    EXPECT_TRUE(s.c().kuku);
    EXPECT_FALSE(s.c().pecut) << "the hold's release brings no whip";
    EXPECT_EQ(s.started(m), std::vector<std::string>{"Summon_Kuku"});
    s.settle();

    // A strike: the claw sound, one unit of buzz, a spark on each hand.
    m = s.mark();
    s.hand_tap();
    EXPECT_EQ(s.sounds(m), std::vector<std::string>{"AudioLib/Tessik_Claw_Attack.mp3"});
    // One unit of buzz is 100 ms.
    EXPECT_EQ(s.buzzes(m), std::vector<int>{100});
    EXPECT_EQ(s.at("Weapon/Weapon_Kiri/Spark")->childCount(), 1u);
    EXPECT_EQ(s.at("Weapon/Weapon_Kanan/Spark")->childCount(), 1u);
    s.run("wait 0.7");
    EXPECT_EQ(s.at("Weapon/Weapon_Kiri/Spark")->childCount(), 0u) << "the spark removes itself";

    // Normal-form strikes wait for the sequence.
    s.tap(); // readies the finisher
    m = s.mark();
    s.hand_tap();
    EXPECT_TRUE(s.buzzes(m).empty());
    s.settle();
    // The finisher has to be released and finished before the swipe below, since a ready one holds
    // the view.
    s.tap(); // and releases it
    s.settle();

    m = s.mark();
    s.swipe(500, 1000);
    EXPECT_FALSE(s.c().kuku);
    EXPECT_EQ(s.started(m), std::vector<std::string>{"Tarik_Kuku"});
    // The order counts: the step's sound comes first, then the claws going in.
    EXPECT_EQ(s.sounds(m), (std::vector<std::string>{"AudioLib/Tessik_To_Hand.mp3",
                                                     "AudioLib/Tessik_Deform.wav"}));
}

TEST(TessikClaws, EveryExceedPressStrikesEvenDuringASequence) {
    Screen s;
    s.to_exceed();
    // to_exceed has left the hold timer's work done, so this new press starts the unform hold.
    s.press(); // held: the unform plays, the body finger stays down
    s.run("wait 1.3");
    ASSERT_EQ(s.anim().currentAnimation(), "Unhenshin_Exceed");
    auto m = s.mark();
    for (int i = 0; i < 3; ++i)
        s.hand_tap();
    EXPECT_EQ(s.count_sound(m, "AudioLib/Tessik_Claw_Attack.mp3"), 3);
    EXPECT_EQ(s.buzzes(m), (std::vector<int>{100, 100, 100}));
    // Each strike adds a spark of its own and none replaces an earlier one. The three taps are
    // over before the first spark removes itself.
    EXPECT_EQ(s.at("Weapon/Weapon_Kiri/Spark")->childCount(), 3u);
    EXPECT_EQ(s.at("Weapon/Weapon_Kanan/Spark")->childCount(), 3u);
    EXPECT_FALSE(s.c().kuku) << "the exceed claws need no summoning";
}

TEST(TessikRandomBuzz, PausesOfATenthToOneSecondAndBurstsOfOneOrTwoUnits) {
    // The fixed seed gives the same draws on every run, so the counts below cannot pass one time
    // and fail the next.
    Screen s(7);
    s.c().rand_geter = true;
    auto m = s.mark();
    // With the flag set by hand, one call starts the chain without a finisher. From then on each
    // time-out draws the next pause.
    s.c().rand_vibrate();
    std::vector<double> pauses{s.timer("Rand_Vibrate_Timer").timeLeft()};
    for (int i = 0; i < 40; ++i) {
        // Waits out the pause just read; the extra millisecond keeps rounding from ending the wait
        // a hair before the timer does.
        s.run("wait " + std::to_string(pauses.back() + 0.001));
        pauses.push_back(s.timer("Rand_Vibrate_Timer").timeLeft());
    }
    auto ms = s.buzzes(m);
    ASSERT_GE(ms.size(), 40u);
    int ones = 0, twos = 0;
    for (int v : ms) {
        EXPECT_TRUE(v == 100 || v == 200) << v;
        (v == 100 ? ones : twos) += 1;
    }
    // Loose bounds for 40 or more bursts: an even draw gives about 20 of each kind, and a draw
    // stuck on one kind fails.
    EXPECT_GT(ones, 8);
    EXPECT_GT(twos, 8);
    for (double p : pauses) {
        // A pause is read up to a frame after its timer started, so the shortest, 0.1 s, may show
        // as little as about 0.083 s.
        EXPECT_GE(p, 0.1 - 1.0 / 60);
        EXPECT_LE(p, 1.0);
    }

    // Switched off, the chain ends at its next time-out.
    s.c().rand_geter = false;
    // Longer than the longest pause of 1.0 s, so the time-out already pending is sure to have
    // come.
    s.run("wait 1.1");
    EXPECT_TRUE(s.timer("Rand_Vibrate_Timer").isStopped());
}

TEST(TessikRandomBuzz, WithVibrationOffTheChainRunsOnInSilence) {
    Screen s(7, "[system]\nvibration=false\n");
    s.c().rand_geter = true;
    auto m = s.mark();
    s.c().rand_vibrate();
    for (int i = 0; i < 5; ++i) {
        // Asserted on every round because the next wait is worked out from this timer's remaining
        // time.
        ASSERT_FALSE(s.timer("Rand_Vibrate_Timer").isStopped());
        s.run("wait " + std::to_string(s.timer("Rand_Vibrate_Timer").timeLeft() + 0.001));
    }
    EXPECT_FALSE(s.timer("Rand_Vibrate_Timer").isStopped());
    // The setting silences the buzz alone; the timer has to keep going as it does with vibration
    // on.
    EXPECT_TRUE(s.buzzes(m).empty());
}

TEST(TessikRandomBuzz, ASeededRunRepeatsItsPausesAndBursts) {
    // Each call builds a new screen with the same seed, so the runs share no state. The frame in
    // each pair stands for the pauses and the length for the bursts.
    auto story = [] {
        Screen s(11);
        s.c().rand_geter = true;
        auto m = s.mark();
        s.c().rand_vibrate();
        s.run("wait 4");
        std::vector<std::pair<int, int>> out;
        for (auto& e : s.since(m, "vibrate"))
            out.emplace_back(e["frame"], e["ms"]);
        return out;
    };
    auto a = story();
    // Two empty runs would also be equal, so the comparison means something only once there are
    // bursts in them.
    EXPECT_GT(a.size(), 3u);
    EXPECT_EQ(a, story());
}
