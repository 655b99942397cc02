// The Another Orvane belt: summon, henshin, charge and finisher, the unform
// hold, and the swipe to the hidden pistol view.

#include "tests/script/Another_Orvane_Support.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/scene/Picture.hpp"

using ao_test::Screen;
using vantor::Vec2;

namespace {
// Camera centres, compared exactly; to_pistol in the support header repeats the pistol one, so the
// two must change together.
const Vec2 kHome{960, 540};
const Vec2 kPistol{-2195, 534};
} // namespace

// Two screens are mounted: one with the bonus and outfit 3 in its settings, one plain with no
// stored settings, which shows the default outfit 8.
TEST(AnotherOrvaneStart, ShowsTheStoredOutfitUncoversAndShowsThePistolOnlyWithTheBonus) {
    Screen s(true, 1, "[background]\nanother_orvane=3\n");
    auto* body = dynamic_cast<vantor::Picture*>(s.at("Body/Normal"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->picture(), "Texture/Normal_Body/Baju_3.jpg");
    // No mark is taken, so the list starts with the mounting itself and its first entry must be
    // the opening transition at frame 0.
    auto out = s.h.events("anim_started");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0]["player"], "Shell/Transisi/Transisi");
    EXPECT_EQ(out[0]["name"], "Out");
    EXPECT_EQ(out[0]["frame"], 0);
    EXPECT_TRUE(s.at("Senjata/PV-47")->visible());
    EXPECT_EQ(s.camera(), kHome);

    Screen plain(false);
    EXPECT_FALSE(plain.at("Senjata/PV-47")->visible());
    EXPECT_EQ(dynamic_cast<vantor::Picture*>(plain.at("Body/Normal"))->picture(),
              "Texture/Normal_Body/Baju_8.jpg"); // the setting's default
}

TEST(AnotherOrvaneStart, WithNoTransitionAboveItStillFinishesItsStart) {
    // Uses the harness directly, because Screen can only mount its two own stages and both differ
    // from this bare one.
    ao_test::Harness h(ao_test::options("Test_Another_Orvane_Bare"), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    ASSERT_EQ(h.run("frames 2"), 0) << h.output();
    EXPECT_EQ(h.get("@/Senjata/PV-47:visible"), true);
    EXPECT_TRUE(h.events("anim_started").empty());
}

// The mark is taken before the first tap, so the list checked at the end holds every animation of
// the cycle in order.
TEST(AnotherOrvaneBelt, OneButtonRunsTheWholeCycle) {
    Screen s;
    auto m = s.mark();
    s.tap();
    // The flag is already set while the summoning still plays; settle then waits it out, since a
    // tap during it would be dropped.
    EXPECT_TRUE(s.c().ready_sabuk);
    s.settle();
    s.tap();
    EXPECT_TRUE(s.c().henshin);
    EXPECT_FALSE(s.c().ready_sabuk);
    s.settle();

    // A tap while transformed charges on release; the charge sound is given
    // to Audio2 and the animation starts it.
    s.press(960);
    // The press alone has started nothing: the last animation on record is still the
    // transformation.
    EXPECT_EQ(s.started(m).back(), "Henshin");
    s.release();
    EXPECT_EQ(s.anim().currentAnimation(), "Hisatsu_Charge");
    EXPECT_EQ(s.h.get("@/Audio2:stream"), "AudioLib/Another_Orvane_Charge.wav");
    EXPECT_EQ(s.h.get("@/Audio2:playing"), true);
    // Charging has begun but is not complete; the flag turns true only once the charge animation
    // has ended, as the check after settle shows.
    EXPECT_FALSE(s.c().ready_hisatsu);
    s.settle();
    EXPECT_TRUE(s.c().ready_hisatsu);

    // The next press releases the finisher; its animation lands the kick spark.
    s.tap();
    EXPECT_EQ(s.anim().currentAnimation(), "Hisatsu");
    // Far enough into the finisher for the spark to exist, and short of its end, where it has
    // removed itself again.
    s.run("wait 1.1");
    ASSERT_EQ(s.at("FX/Spark")->childCount(), 1u);
    EXPECT_EQ(s.at("FX/Spark")->child(0)->name(), "Spark_Another_Kick");
    s.settle();
    EXPECT_FALSE(s.c().ready_hisatsu);
    EXPECT_EQ(s.at("FX/Spark")->childCount(), 0u) << "the spark removes itself";

    // Holding unforms; its end plays RESET and refills the pistol.
    s.c().PV_47_ammo = 10;
    s.press(960);
    // The hold fires somewhere between 0.5 s and 1.1 s, as the hold test below pins down, so 1.2 s
    // is past it.
    s.run("wait 1.2");
    EXPECT_EQ(s.anim().currentAnimation(), "Unform");
    s.release();
    s.settle();
    EXPECT_FALSE(s.c().henshin);
    EXPECT_EQ(s.c().PV_47_ammo, 72);
    EXPECT_EQ(s.c().drag_length, 0);
    // A second "Hisatsu_Charge" here would mean that the release after the long hold was taken for
    // a tap.
    std::vector<std::string> want = {"Summon_Sabuk", "Henshin", "Hisatsu_Charge",
                                     "Hisatsu",      "Unform",  "RESET"};
    EXPECT_EQ(s.started(m), want);
    EXPECT_EQ(s.h.get("@/Body/Sabuk:opacity"), 0.0);
    EXPECT_EQ(s.h.get("@/Body/Normal:opacity"), 1.0);

    // The belt is gone: the next tap summons it again.
    s.tap();
    EXPECT_EQ(s.anim().currentAnimation(), "Summon_Sabuk");
}

TEST(AnotherOrvaneBelt, PressesDuringAnAnimationAreDroppedButTheirReleaseStillCharges) {
    Screen s;
    s.tap();
    s.tap(); // during "Summon_Sabuk": dropped, not queued
    s.settle();
    EXPECT_FALSE(s.c().henshin);
    EXPECT_TRUE(s.c().ready_sabuk);

    s.tap();
    // Marked after the tap that transforms, so "Henshin" itself is not in the list and only the
    // late release can add to it.
    auto m = s.mark();
    s.press(960); // during "Henshin": starts nothing, not even the hold
    EXPECT_TRUE(dynamic_cast<vantor::Timer*>(s.at("Control/Unform"))->isStopped());
    s.settle();
    s.release(); // after it: this release charges
    EXPECT_EQ(s.started(m), std::vector<std::string>{"Hisatsu_Charge"});
}

TEST(AnotherOrvaneBelt, AHoldLongEnoughUnformsAndItsReleaseChargesNothing) {
    Screen s;
    s.transform();
    auto m = s.mark();
    s.press(960);
    s.run("wait 0.5");
    // After half a second the hold is still pending; another 0.6 s brings it to about 1.1 s and
    // unforms.
    EXPECT_TRUE(s.anim().currentAnimation().empty()) << "not yet";
    s.run("wait 0.6");
    s.release();
    s.settle();
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Unform", "RESET"}));
}

TEST(AnotherOrvaneSwipe, StepsOnlyPastFourHundredUnitsAndOncePerPress) {
    Screen s;
    s.transform();
    s.press(300);
    s.move(700);
    EXPECT_EQ(s.camera(), kHome) << "exactly 400 is not enough";
    // The length is the press position minus the current one: 300 - 700 = -400. One unit more,
    // -401, makes the step.
    EXPECT_EQ(s.c().drag_length, -400);
    s.move(701);
    EXPECT_EQ(s.camera(), kPistol);
    EXPECT_EQ(s.c().first_click, 0);
    // Both values are cleared by the step, so the rest of this press has nothing left to measure
    // from.
    EXPECT_EQ(s.c().drag_length, 0);
    // Going on in the same press, and even all the way back, makes no
    // second step.
    s.move(2000);
    s.move(-500);
    EXPECT_EQ(s.camera(), kPistol);
    s.release();
    EXPECT_FALSE(s.c().hold_button);
}

TEST(AnotherOrvaneSwipe, ToThePistolAndBackOnceOnly) {
    Screen s;
    s.transform();
    auto m = s.mark();
    s.press(300);
    s.move(800);
    EXPECT_EQ(s.camera(), kPistol);
    // The view change plays the equip sound once, although several frames pass with the finger
    // still down.
    EXPECT_EQ(s.count_sound(m, "AudioLib/Weapon_Equip.mp3"), 1);
    s.release();
    EXPECT_TRUE(s.started(m).empty()) << "the swipe's release is swallowed";

    // The belt does not answer in the pistol view; the body only measures.
    s.tap(1500);
    EXPECT_TRUE(s.started(m).empty());

    m = s.mark();
    s.press(1500);
    // 1500 - 1099 = 401, just past the limit in the other direction, which leads home.
    s.move(1099);
    EXPECT_EQ(s.camera(), kHome);
    // Coming home spends the bonus, which is why the last swipe of this test goes nowhere.
    EXPECT_FALSE(s.c().endog);
    auto back = s.since(m, "sound");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]["stream"], "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3");
    EXPECT_EQ(back[0]["from"], 0.41);
    s.release();
    EXPECT_TRUE(s.started(m).empty());
    EXPECT_TRUE(s.at("Senjata/PV-47")->visible()) << "the pistol keeps its visibility";
    EXPECT_NE(
        s.h.get("@/Debug_Output/Console:text").get<std::string>().find("Endog : [ False ] \n"),
        std::string::npos);

    // Nothing brings the bonus back.
    s.press(300);
    // A length of -1200 would be plenty for a step, so only the spent bonus can be holding it
    // back.
    s.move(1500);
    EXPECT_EQ(s.camera(), kHome);
}

TEST(AnotherOrvaneSwipe, WithoutTheBonusSwipesDoNothing) {
    Screen s(false);
    s.transform();
    s.press(300);
    // 300 - 1900 = -1600 is far past the limit, so distance is not what keeps the camera home.
    s.move(1900);
    EXPECT_EQ(s.camera(), kHome);
    EXPECT_FALSE(s.c().hold_button);
    // Nothing swallowed the press, so its release is a plain tap.
    auto m = s.mark();
    s.release();
    EXPECT_EQ(s.started(m), std::vector<std::string>{"Hisatsu_Charge"});
}

TEST(AnotherOrvaneSwipe, AHoldThatTurnsIntoASwipeNeitherUnformsNorCharges) {
    Screen s;
    s.transform();
    auto m = s.mark();
    s.press(300);
    // The same timer is looked at before and after the swipe; it must be running first, or finding
    // it stopped later would prove nothing.
    auto* hold = dynamic_cast<vantor::Timer*>(s.at("Control/Unform"));
    EXPECT_FALSE(hold->isStopped()) << "the press started the unform hold";
    s.run("wait 0.3");
    s.move(900);
    EXPECT_EQ(s.camera(), kPistol);
    EXPECT_TRUE(hold->isStopped());
    // Much longer than the hold needs, so a timer still running behind the swipe would unform
    // here.
    s.run("wait 1.5");
    s.release();
    s.run("wait 0.5");
    EXPECT_TRUE(s.started(m).empty());
    EXPECT_TRUE(s.c().henshin);
    EXPECT_FALSE(s.c().hold_button);
}

// Each case gets a fresh screen, is brought into its state by setup, and then makes the same
// 900-unit swipe, which would step if nothing forbade it.
TEST(AnotherOrvaneSwipe, RefusedWhileChargedBusyUntransformedOrHoldingTheMagazine) {
    struct Case {
        const char* name;
        void (*setup)(Screen&);
    };
    const Case cases[] = {
        {"belt summoned, not transformed",
         [](Screen& s) {
             s.tap();
             s.settle();
         }},
        {"charged",
         [](Screen& s) {
             s.transform();
             s.tap();
             s.settle();
             ASSERT_TRUE(s.c().ready_hisatsu);
         }},
        {"charging",
         [](Screen& s) {
             s.transform();
             s.tap();
             // There is no settle before this, so the charge animation is still playing when the
             // swipe comes.
             ASSERT_TRUE(s.anim().isPlaying());
         }},
        {"magazine held",
         [](Screen& s) {
             s.transform();
             // Set by hand, because the Reload grab does not answer in the home view and touches
             // alone could not bring this state about there.
             s.c().PV_47_ammo_click = true;
         }},
    };
    for (const Case& k : cases) {
        Screen s;
        k.setup(s);
        s.press(300);
        s.move(1200);
        EXPECT_EQ(s.camera(), kHome) << k.name;
        EXPECT_FALSE(s.c().hold_button) << k.name;
    }
}

TEST(AnotherOrvaneSwipe, APressAtPointerXZeroIsNotRemembered) {
    Screen s;
    s.transform();
    s.press(0);
    // Zero also stands for "no press to measure from", so a press at exactly 0 looks like none and
    // the 900-unit move after it counts for nothing.
    EXPECT_EQ(s.c().first_click, 0);
    s.move(900);
    EXPECT_EQ(s.camera(), kHome);
    EXPECT_EQ(s.c().drag_length, 0);
}

TEST(AnotherOrvaneDebug, NineLinesInThePlainValueForm) {
    Screen s;
    s.run("frames 1");
    EXPECT_EQ(s.h.get("@/Debug_Output/Console:text"), "Henshin : [ False ] \n"
                                                      "Ready Sabuk : [ False ] \n"
                                                      "Ready Hisatsu : [ False ] \n"
                                                      "Animation Is Playing : [ False ] \n"
                                                      "First Click: [ 0 ] \n"
                                                      "Drag Length: [ 0 ] \n"
                                                      "Ammo Click: [ False ] \n"
                                                      "Ammo Equip: [ True ] \n"
                                                      "Endog : [ True ] \n");
    // The overlay is hidden in this test, yet its text is complete, so the text can be read
    // without showing it.
    EXPECT_FALSE(s.at("Debug_Output")->visible()) << "written while hidden too";

    s.transform();
    s.press(300);
    // 300 - 650.5 = -350.5 stays under the limit, so no step clears the numbers before the text
    // shows them.
    s.move(650.5);
    s.run("frames 1"); // the text is written before the swipe is measured
    EXPECT_EQ(s.h.get("@/Debug_Output/Console:text"), "Henshin : [ True ] \n"
                                                      "Ready Sabuk : [ False ] \n"
                                                      "Ready Hisatsu : [ False ] \n"
                                                      "Animation Is Playing : [ False ] \n"
                                                      "First Click: [ 300 ] \n"
                                                      "Drag Length: [ -350.5 ] \n"
                                                      "Ammo Click: [ False ] \n"
                                                      "Ammo Equip: [ True ] \n"
                                                      "Endog : [ True ] \n");
}
