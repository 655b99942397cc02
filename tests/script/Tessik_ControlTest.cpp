// The Tessik belt: the two ways to transform, the exceed change on the
// belt, the finishers with their swallowed releases, and the unform hold.

#include "tests/script/Tessik_Support.hpp"

#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Picture.hpp"

using tessik_test::Form;
using tessik_test::Screen;

namespace {

bool visible(const Screen& s, const char* path) {
    return s.at(path)->visible();
}

// The hands and the belt button say which form the suit is in.
void expect_dressed_for(const Screen& s, Form f) {
    // Every form other than NORMAL is checked as the exceed outfit, with the belt hidden and
    // Hand_Merah shown. This cannot tell EXCEED from UNFORM, so check henshin_form as well where
    // that matters.
    const bool normal = f == Form::NORMAL;
    EXPECT_EQ(visible(s, "Control/Sabuk"), normal);
    for (const char* side : {"Weapon/Weapon_Kiri/", "Weapon/Weapon_Kanan/"}) {
        EXPECT_EQ(visible(s, (std::string(side) + "Hand_Kuning").c_str()), normal) << side;
        EXPECT_EQ(visible(s, (std::string(side) + "Hand_Merah").c_str()), !normal) << side;
    }
}

} // namespace

TEST(TessikStart, ShowsTheStoredOutfitUncoversAndWritesNineDebugLines) {
    Screen s(1, "[background]\ntessik=6\n");
    EXPECT_EQ(dynamic_cast<vantor::Picture*>(s.at("Body_Baju"))->picture(),
              "Texture/Normal_Body/Baju_6.jpg");
    // The event list covers every animation player on the screen, so it is narrowed to the
    // transition's own player before its names are compared.
    std::vector<std::string> uncovered;
    for (auto& e : s.h.events("anim_started"))
        if (e["player"] == "Shell/Transisi/Transisi") uncovered.push_back(e["name"]);
    EXPECT_EQ(uncovered, std::vector<std::string>{"Out"});
    EXPECT_EQ(s.c().henshin_form, Form::UNFORM);
    EXPECT_EQ(s.c().camera_pos, 1);
    EXPECT_EQ(s.camera(), (vantor::Vec2{960, 540}));
    EXPECT_FALSE(visible(s, "Control/Sabuk"));
    EXPECT_FALSE(visible(s, "Hud/Hand_Attack"));

    // The whole text is compared, so the order of the lines, the space before each line break and
    // the last line break all count.
    EXPECT_EQ(s.h.get("@/Debug_Output/Console:text"), "Henshin Form : [ UNFORM ] \n"
                                                      "Exceed Ready : [ False ] \n"
                                                      "Hisatsu Ready : [ False ] \n"
                                                      "Hisatsu Hold : [ False ] \n"
                                                      "Cambuk : [ False ] \n"
                                                      "Kuku : [ False ] \n"
                                                      "Camera Position : [ (960, 540) ] \n"
                                                      "First Click Position : [ Null ] \n"
                                                      "Animation Is Playing : [ False ] \n");
    Screen plain;
    EXPECT_EQ(dynamic_cast<vantor::Picture*>(plain.at("Body_Baju"))->picture(),
              "Texture/Normal_Body/Baju_3.jpg"); // the setting's default
}

TEST(TessikDebug, TheTextFollowsThePressAndTheShowButtonFlipsTextAndPanelEachOnItsOwn) {
    Screen s;
    s.to_normal();
    // Only x is given; the press lands at y 300, which is what the debug text shows.
    s.press(700);
    std::string text = s.h.get("@/Debug_Output/Console:text");
    EXPECT_NE(text.find("Henshin Form : [ NORMAL ] \n"), std::string::npos) << text;
    EXPECT_NE(text.find("First Click Position : [ (700, 300) ] \n"), std::string::npos) << text;
    s.release();
    text = s.h.get("@/Debug_Output/Console:text");
    EXPECT_NE(text.find("First Click Position : [ Null ] \n"), std::string::npos) << text;
    // The release readied the finisher: its animation plays.
    EXPECT_NE(text.find("Animation Is Playing : [ True ] \n"), std::string::npos) << text;

    EXPECT_FALSE(visible(s, "Debug_Output/Console"));
    EXPECT_FALSE(visible(s, "Debug_Output/Control"));
    s.at("Debug_Output/Control")->setVisible(true); // the two are flipped, not set alike
    s.run("press @/Debug_Output/Show_Debug 2\nrelease 2\nframes 1");
    EXPECT_TRUE(visible(s, "Debug_Output/Console"));
    EXPECT_FALSE(visible(s, "Debug_Output/Control"));
}

TEST(TessikHenshin, ATapGivesTheNormalFormAHoldTheExceedFormWhoseReleaseIsSwallowed) {
    Screen tapped;
    // A mark is a point in the event log. What is asked for with it later covers only events after
    // it, so the sequences from the screen's opening stay out.
    auto m = tapped.mark();
    tapped.tap();
    EXPECT_EQ(tapped.started(m), std::vector<std::string>{"Henshin_Original"});
    EXPECT_EQ(tapped.c().henshin_form, Form::UNFORM) << "the form changes when it has finished";
    // The release has to stop the hold timer, or it would run out later and ask for the exceed
    // form although the finger is up.
    EXPECT_TRUE(tapped.timer("Henshin_Timer").isStopped());
    tapped.settle();
    EXPECT_EQ(tapped.c().henshin_form, Form::NORMAL);
    expect_dressed_for(tapped, Form::NORMAL);
    EXPECT_FALSE(tapped.c().hold_hisatsu);

    Screen held;
    m = held.mark();
    held.to_exceed();
    EXPECT_EQ(held.started(m), std::vector<std::string>{"Henshin_Exceed"});
    expect_dressed_for(held, Form::EXCEED);
    // The hold's own release came during the animation, so the first tap
    // after it readies nothing; the next one does.
    held.tap();
    EXPECT_FALSE(held.c().hisatsu_ready);
    EXPECT_FALSE(held.c().hold_hisatsu);
    EXPECT_FALSE(held.playing());
    held.tap();
    EXPECT_TRUE(held.c().hisatsu_ready);
    EXPECT_EQ(held.anim().currentAnimation(), "Hisatsu_Ready_Exceed");
}

TEST(TessikHenshin, ATapReleasedDuringAnAnimationLeavesTheHoldTimerRunning) {
    // Right after an unform the "RESET" sequence plays: a tap then starts
    // the hold timer, and its release, refused, does not stop it.
    Screen s;
    s.to_normal();
    s.hold(1.4);
    ASSERT_EQ(s.anim().currentAnimation(), "Unhenshin");
    // Goes frame by frame to stop inside "RESET", as settling would run right through it. The
    // limit of 300 frames ends the loop if the sequence never comes, and the assertions below then
    // report it.
    for (int i = 0; i < 300 && s.anim().currentAnimation() != "RESET"; ++i)
        s.run("frames 1");
    ASSERT_TRUE(s.playing());
    ASSERT_EQ(s.c().henshin_form, Form::UNFORM);
    auto m = s.mark();
    s.tap();
    EXPECT_FALSE(s.timer("Henshin_Timer").isStopped());
    // Long enough for the hold timer to run out with no finger down, which starts the exceed
    // change just as a real hold would.
    s.run("wait 0.9");
    EXPECT_EQ(s.started(m), std::vector<std::string>{"Henshin_Exceed"});
    // The flag waits for a release that has already happened, so it stays set for a later one to
    // clear.
    EXPECT_TRUE(s.c().hold_hisatsu);
}

TEST(TessikBelt, AHoldReadiesTheExceedChangeWithItsLoopAndTheNextPressMakesIt) {
    Screen s;
    s.to_normal();
    // Let go early: nothing.
    s.belt_down();
    s.run("wait 0.5");
    s.belt_up();
    // Together with the first wait this is 1.0 s since the press. A hold is ready by 0.85 s, so a
    // timer that the release had failed to stop would have shown itself by now.
    s.run("wait 0.5");
    EXPECT_FALSE(s.c().exceed_ready);
    EXPECT_FALSE(s.playing());

    auto m = s.mark();
    s.belt_down();
    s.run("wait 0.85");
    EXPECT_TRUE(s.c().exceed_ready);
    EXPECT_EQ(s.anim().currentAnimation(), "Change_Exceed_Ready");
    // Audio2 is one shared player that is given a different stream for each loop. The pointer
    // therefore stays good for the whole test, but the stream must be checked before its playing
    // state means anything.
    auto* loop = dynamic_cast<vantor::SoundPlayer*>(s.at("Audio2"));
    EXPECT_EQ(loop->stream(), "AudioLib/Tessik_Change_Exceed_Loop.mp3");
    EXPECT_TRUE(loop->isPlaying()) << "the animation starts the loop it was given";
    s.belt_up();
    s.settle();
    s.run("wait 1.5");
    EXPECT_TRUE(loop->isPlaying()) << "the loop goes on after its first round";

    // A belt press during an animation is refused and leaves the change ready.
    s.c().exceed_ready = true;
    s.tap(); // readies the finisher: an animation plays
    s.belt_down();
    s.belt_up();
    EXPECT_TRUE(s.c().exceed_ready);
    s.settle();

    // Both the finisher and the change are ready at this point; a press on the belt goes to the
    // change.
    s.belt_down();
    EXPECT_FALSE(s.c().exceed_ready);
    EXPECT_EQ(s.anim().currentAnimation(), "Change_Exceed");
    EXPECT_FALSE(loop->isPlaying());
    s.belt_up();
    s.settle();
    EXPECT_EQ(s.c().henshin_form, Form::EXCEED);
    expect_dressed_for(s, Form::EXCEED);
    // The mark was taken before the hold, so the list spans the whole story. The belt press
    // refused during "Hisatsu_Ready" has left no entry.
    EXPECT_EQ(s.started(m),
              (std::vector<std::string>{"Change_Exceed_Ready", "Hisatsu_Ready", "Change_Exceed"}));
}

TEST(TessikBelt, WithTheChangeReadyABodyPressDoesNothingButItsReleaseReadiesTheFinisher) {
    Screen s;
    s.to_normal();
    s.belt_down();
    s.run("wait 0.85");
    s.belt_up();
    s.settle();
    ASSERT_TRUE(s.c().exceed_ready);
    // The ready change keeps the press from being remembered and from starting the unform hold.
    // The release does not depend on a remembered press, so it still readies the finisher.
    s.press();
    EXPECT_TRUE(s.timer("Unform_Timer").isStopped());
    EXPECT_FALSE(s.c().first_click.has_value());
    s.release();
    EXPECT_TRUE(s.c().hisatsu_ready);
    EXPECT_EQ(s.anim().currentAnimation(), "Hisatsu_Ready");
}

TEST(TessikHisatsu, EachFormReadiesOnARelaseAndReleasesOnTheNextPress) {
    struct Case {
        bool exceed;
        const char* ready;
        const char* attack;
    };
    for (const Case& k : {Case{false, "Hisatsu_Ready", "Hisatsu_Attack"},
                          Case{true, "Hisatsu_Ready_Exceed", "Hisatsu_Attack_Exceed"}}) {
        SCOPED_TRACE(k.attack);
        Screen s;
        if (k.exceed) {
            s.to_exceed();
            // The hold that gave the exceed form left hold_hisatsu set. One tap uses it up, so
            // that the next release can ready the finisher as in the normal form.
            s.tap(); // swallowed
        } else {
            s.to_normal();
        }
        // Marked after the transformation, so that only the two finisher sequences are in the list
        // at the end.
        auto m = s.mark();
        s.press();
        EXPECT_FALSE(s.timer("Unform_Timer").isStopped()) << "a press that is not ready may unform";
        s.release();
        EXPECT_TRUE(s.timer("Unform_Timer").isStopped());
        EXPECT_TRUE(s.c().hisatsu_ready);
        s.settle();
        // Pressing again while ready releases it; no unform hold starts.
        s.press();
        EXPECT_EQ(s.anim().currentAnimation(), k.attack);
        EXPECT_TRUE(s.timer("Unform_Timer").isStopped());
        s.release();
        // The release of the attacking press arrives while the attack plays. It must neither clear
        // the flag nor ready a second finisher.
        EXPECT_TRUE(s.c().hisatsu_ready) << "cleared when the attack has finished";
        s.settle();
        EXPECT_FALSE(s.c().hisatsu_ready);
        EXPECT_FALSE(s.c().first_click.has_value());
        EXPECT_EQ(s.started(m), (std::vector<std::string>{k.ready, k.attack}));
        // The finisher leaves the outfit as it was: the belt shows in the normal form and stays
        // hidden in the exceed form.
        EXPECT_EQ(visible(s, "Control/Sabuk"), !k.exceed);
    }
}

TEST(TessikHisatsu, TheExceedFinisherRunsTheTentaclesLoopAndTheRandomBuzzUntilItStrikes) {
    Screen s;
    s.to_exceed();
    s.tap();
    // The first tap only clears the flag left by the transforming hold; this second one readies
    // the finisher.
    s.tap();
    auto* loop = dynamic_cast<vantor::SoundPlayer*>(s.at("Audio2"));
    EXPECT_EQ(loop->stream(), "AudioLib/Tessik_Tentacle_Loop.mp3");
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(s.c().rand_geter) << "the screen's sequence switches it on";
    s.settle();
    // Settling ends the animation, not the buzz: the timer goes on starting itself again while
    // rand_geter is set.
    EXPECT_FALSE(s.timer("Rand_Vibrate_Timer").isStopped());
    // The press strikes at once, which stops the loop and clears rand_geter, the flag that keeps
    // the buzz going.
    s.tap();
    EXPECT_FALSE(s.c().rand_geter);
    EXPECT_FALSE(loop->isPlaying());
}

TEST(TessikHisatsu, TheWhipKeepsTheNormalFinisherBackAndAHoldReleaseIsSwallowedOnce) {
    Screen s;
    s.to_normal();
    s.hand_tap();
    s.settle();
    ASSERT_TRUE(s.c().pecut);
    // In the normal form a release readies nothing while the whip is out, and no sequence starts
    // either.
    s.tap();
    EXPECT_FALSE(s.c().hisatsu_ready);
    EXPECT_FALSE(s.playing());

    // With the swallow flag set (as a swipe leaves it), one release only clears it.
    s.hand_tap();
    s.settle();
    s.c().hold_hisatsu = true;
    s.tap();
    EXPECT_FALSE(s.c().hold_hisatsu);
    EXPECT_FALSE(s.c().hisatsu_ready);
    // The flag was good for one release only, so this tap readies the finisher, now that the whip
    // is away.
    s.tap();
    EXPECT_TRUE(s.c().hisatsu_ready);
}

TEST(TessikUnform, AHoldInTheBodyViewChangesBackAndOnlyTheFormIsReset) {
    for (bool exceed : {false, true}) {
        SCOPED_TRACE(exceed ? "exceed" : "normal");
        Screen s;
        if (exceed)
            s.to_exceed();
        else
            s.to_normal();
        // The flag is set by hand, without the whip's sequence, to see whether the unform touches
        // it. It should still be set at the end.
        s.c().pecut = true;
        s.c().exceed_ready = false;
        auto m = s.mark();
        s.press();
        s.run("wait 1.3");
        // The timer running out forgets the press, so the finger still on the screen can no longer
        // swipe the view.
        EXPECT_FALSE(s.c().first_click.has_value());
        s.release();
        s.settle();
        // "RESET" follows each unform by itself and has to end as well before the screen is at
        // rest.
        EXPECT_EQ(s.started(m),
                  (std::vector<std::string>{exceed ? "Unhenshin_Exceed" : "Unhenshin", "RESET"}));
        EXPECT_EQ(s.c().henshin_form, Form::UNFORM);
        EXPECT_TRUE(s.c().pecut) << "the whip's flag outlives the suit";
        // to_exceed leaves this flag set, and the release here comes while the unform plays, so it
        // is not used up. In the normal round it was never set.
        EXPECT_EQ(s.c().hold_hisatsu, exceed);
        EXPECT_FALSE(visible(s, "Control/Sabuk"));
        EXPECT_FALSE(visible(s, "Hud/Hand_Attack"));
        EXPECT_EQ(s.h.get("@/Body_Baju:opacity"), 1.0);
        // And the next tap transforms again.
        s.tap();
        // In the exceed round hold_hisatsu is still set here, so this also shows that the flag
        // does not hold back a transformation.
        EXPECT_EQ(s.anim().currentAnimation(), "Henshin_Original");
    }
}
