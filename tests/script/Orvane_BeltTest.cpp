// The Orvane belt: summon, transformations, the six forms, the burn change,
// unform and its full reset, and the debug text.

#include "Orvane_Support.hpp"

#include "engine/scene/Button.hpp"

using orvane_test::kCentre;
using orvane_test::kLeft;
using orvane_test::kRight;
using orvane_test::Screen;

namespace {

// The body picture for outfit 5, the default when a test gives its Screen no settings text.
constexpr const char* kOutfit5 = "Texture/Normal_Body/Baju_5.jpg";

// Every field back at its start value.
void expect_start_state(const app::Orvane_Control& c) {
    // Used both for a fresh screen and after an unform, so a field the reset forgets shows up
    // here. The form tells the stage: -3 before the summon, -2 while the belt is being summoned,
    // -1 while it waits, and 0 to 5 once transformed.
    EXPECT_FALSE(c.henshin);
    EXPECT_EQ(c.form, -3);
    EXPECT_EQ(c.next_form, std::nullopt);
    EXPECT_EQ(c.next_body, std::nullopt);
    EXPECT_FALSE(c.burn_mode);
    EXPECT_EQ(c.senjata, 0);
    EXPECT_FALSE(c.narik_senjata);
    EXPECT_EQ(c.besaran_slide, std::nullopt);
    EXPECT_FALSE(c.change_burn);
    EXPECT_EQ(c.storm_muter_speed, 300);
    EXPECT_FALSE(c.vantor_kick_ready);
    EXPECT_FALSE(c.storm_hisatsu);
    EXPECT_FALSE(c.storm_hisatsu_ready);
    EXPECT_FALSE(c.storm_slash);
    EXPECT_EQ(c.burn_slash, 0);
    EXPECT_FALSE(c.burn_slash_sisi);
    EXPECT_EQ(c.first_click, std::nullopt);
}

} // namespace

TEST(OrvaneStart, OutfitFromTheSettingsAllFieldsAtStartAndTheDebugText) {
    // Uses outfit 2 because the default is 5: the body picture then proves that the stored setting
    // was used.
    Screen s("[background]\norvane=2\n");
    expect_start_state(s.c());
    EXPECT_EQ(s.picture("Body"), "Texture/Normal_Body/Baju_2.jpg");
    EXPECT_EQ(s.label(), "False | False | -3");
    EXPECT_TRUE(s.at("Sabuk/Summon_Sabuk")->visible());
    EXPECT_FALSE(s.at("Sabuk/Body_Button_Left")->visible());
    EXPECT_FALSE(s.at("Sabuk/Body_Button_Right")->visible());
    // The fields read by name, none as null.
    EXPECT_EQ(s.h.get("@.next_body"), nullptr);
    EXPECT_EQ(s.h.get("@.first_click"), nullptr);
    EXPECT_EQ(s.h.get("@.storm_muter_speed"), 300);
}

// ----- summon --------------------------------------------------------------------------

TEST(OrvaneSummon, ATapGivesTheGroundBeltAtTheReleaseAndTheHoldTimeOutLaterDoesNothing) {
    Screen s;
    s.down("Sabuk/Summon_Sabuk");
    EXPECT_EQ(s.c().form, -3) << "nothing yet while the finger is down";
    // The mark is set after the press and before the release, so the animation found after it can
    // only have been started by letting go.
    auto m = s.mark();
    s.up();
    EXPECT_EQ(s.c().form, -2);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Summon_Sabuk"}));
    EXPECT_EQ(s.picture("Body/Sabuk"), "Texture/Orvane/Sabuk_Orvane_Ground.png");
    EXPECT_EQ(s.picture("Body/Lampu_Kiri"), "Texture/Orvane/Lamp_Left.png");
    EXPECT_EQ(s.sound("Audio2").stream(),
              std::optional<std::string>("AudioLib/Orvane_Henshin_2_Wiuwiu.wav"));
    EXPECT_TRUE(s.at("Sabuk/Body_Button_Left")->visible());
    EXPECT_FALSE(s.at("Sabuk/Summon_Sabuk")->visible());
    // The hold test below gets its shine belt within 0.25 s, so 0.3 s is enough for the hold time
    // to pass. The tap has already decided by then, and the belt must not turn into the shine one.
    s.wait(0.3); // the hold timer has run out meanwhile
    EXPECT_FALSE(s.c().burn_mode);
    EXPECT_EQ(s.picture("Body/Sabuk"), "Texture/Orvane/Sabuk_Orvane_Ground.png");
    s.settle();
    EXPECT_EQ(s.c().form, -1);
    EXPECT_TRUE(s.sound("Audio2").isPlaying()) << "the summon starts the waiting hum";
    EXPECT_TRUE(s.sound("Audio2").isLooping());
}

TEST(OrvaneSummon, AHoldGivesTheShineBeltWhileTheFingerIsDownAndTheReleaseDoesNothing) {
    Screen s;
    auto m = s.mark();
    s.down("Sabuk/Summon_Sabuk");
    // Long enough for the hold time to run out with the finger still down. The checks before up()
    // show that the time-out itself does the summon and does not wait for the release.
    s.wait(0.25);
    EXPECT_TRUE(s.c().burn_mode);
    EXPECT_EQ(s.c().form, -2);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Summon_Sabuk_Burn"}));
    EXPECT_EQ(s.picture("Body/Sabuk"), "Texture/Orvane/Sabuk_Orvane_Shine.png");
    EXPECT_EQ(s.picture("Body/Sabuk_Whirl_Lampu"), "Texture/Orvane/Lamp_Shine_Light.jpg");
    EXPECT_EQ(s.picture("Body/Lampu_Kiri"), "none") << "the shine belt has no side lamps";
    s.up();
    // Still one animation: the release after a hold must not start the ground summon on top of the
    // shine one.
    EXPECT_EQ(s.started(m).size(), 1u);
    s.settle();
    EXPECT_EQ(s.c().form, -1);
}

// ----- the ground belt's decision ----------------------------------------------------------

struct BeltCase {
    // One timeline of the two side buttons. A press time of -1 means that the button is never
    // pressed, and the expected form -1 means that the belt goes on waiting.
    const char* name;
    // Side buttons: press and release times in seconds after the first press;
    // a release of -1 keeps the button held past the decision.
    double left_down, left_up, right_down, right_up;
    const char* animation; // "" for none
    int form;
};
// The case's own name in failure messages, not its bytes.
void PrintTo(const BeltCase& c, std::ostream* os) {
    *os << c.name;
}

class OrvaneGroundBelt : public ::testing::TestWithParam<BeltCase> {};

// What counts is which buttons are down when the timer runs out, not which were pressed first or
// at all. A button let go before that drops out of the decision.
TEST_P(OrvaneGroundBelt, TheButtonsHeldAtTheTimeOutDecide) {
    const BeltCase& k = GetParam();
    Screen s;
    s.tap_summon();
    auto m = s.mark();
    // Step through 0.6 s a frame at a time, pressing and releasing on time.
    for (int f = 0; f <= 36; ++f) {
        // Frames are a sixtieth of a second, so 0.1 s falls on frame 6, 0.15 s on frame 9 and 0.25
        // s on frame 15. The small tolerance makes up for rounding in the division. A time in the
        // table that is not a whole number of frames would match no frame and its event would be
        // skipped.
        const double t = f / 60.0;
        auto at = [&](double when) { return when >= 0 && std::abs(t - when) < 1e-6; };
        // The events go in before the frame is run, so they take effect in that frame. The left
        // button uses finger 1 and the right one finger 2, which lets each be released without the
        // other.
        if (at(k.left_down)) s.run("press @/Sabuk/Body_Button_Left 1");
        if (at(k.right_down)) s.run("press @/Sabuk/Body_Button_Right 2");
        if (at(k.left_up)) s.run("release 1");
        if (at(k.right_up)) s.run("release 2");
        s.frames(1);
    }
    // Lets go of whatever is still held, but only after the 37 frames of the loop, when the
    // decision has been made.
    s.run("release 1\nrelease 2\nframes 1");
    const auto anims = s.started(m);
    if (*k.animation)
        EXPECT_EQ(anims, (std::vector<std::string>{k.animation}));
    else
        EXPECT_TRUE(anims.empty()) << anims.front();
    s.settle();
    EXPECT_EQ(s.c().form, k.form);
    // henshin must agree with the form: true from form 0 upwards and false while the belt still
    // waits at -1.
    EXPECT_EQ(s.c().henshin, k.form >= 0);
}

// Traced for BothThenLeftLetGo: both go down at 0 s, the left is released at 0.2 s on frame 12,
// and the right alone is held at the time-out, which gives Storm, form 2. The last release in the
// table is at 0.25 s. A timer shorter than that would decide while both are still down and break
// BothThenRightLetGo.
INSTANTIATE_TEST_SUITE_P(
    Orvane, OrvaneGroundBelt,
    ::testing::Values(BeltCase{"LeftTappedBeforeTheTimeOut", 0, 0.1, -1, -1, "", -1},
                      BeltCase{"LeftHeld", 0, -1, -1, -1, "Henshin_Flame", 1},
                      BeltCase{"RightHeld", -1, -1, 0, -1, "Henshin_Storm", 2},
                      BeltCase{"LeftThenRightBeforeTheTimeOut", 0, -1, 0.15, -1, "Henshin_Ground",
                               0},
                      BeltCase{"BothThenLeftLetGo", 0, 0.2, 0, -1, "Henshin_Storm", 2},
                      BeltCase{"BothThenRightLetGo", 0, -1, 0.05, 0.25, "Henshin_Flame", 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OrvaneHenshin, TheFanfareStartsTheWaitingHumStopsAndTheBodyChangesAtTheEvent) {
    Screen s;
    s.tap_summon();
    auto m = s.mark();
    s.down("Sabuk/Body_Button_Left", kLeft);
    // Stops between the time-out and the animation's body event. The target waits in next_body
    // while form and picture still show the old state, and after settle both have moved on and the
    // target is cleared.
    s.wait(0.5);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Henshin_Flame.wav"), 1);
    EXPECT_FALSE(s.sound("Audio2").isPlaying());
    EXPECT_EQ(s.c().next_body, std::optional<std::string>("Texture/Orvane/Orvane_Flame.jpg"));
    EXPECT_EQ(s.c().form, -1) << "the form changes with the body, not at the time-out";
    EXPECT_EQ(s.picture("Body"), kOutfit5);
    s.up(kLeft);
    s.settle();
    EXPECT_EQ(s.picture("Body"), "Texture/Orvane/Orvane_Flame.jpg");
    EXPECT_EQ(s.c().next_body, std::nullopt);
    EXPECT_EQ(s.c().next_form, std::nullopt);
    // The end of the transformation shows the centre and top buttons and
    // releases the summoned belt; the side lamps stay.
    EXPECT_TRUE(s.at("Sabuk/Body_Button_Center")->visible());
    EXPECT_TRUE(s.at("Sabuk/Body_Button_Up")->visible());
    EXPECT_EQ(s.picture("Body/Sabuk"), "none");
    EXPECT_EQ(s.picture("Body/Sabuk_Whirl_Lampu"), "none");
    EXPECT_EQ(s.picture("Body/Lampu_Kiri"), "Texture/Orvane/Lamp_Left.png");
}

// ----- the shine belt --------------------------------------------------------------------

TEST(OrvaneShineBelt, OneButtonOnlyClicksAndThePairTransformsAtOnce) {
    Screen s;
    s.hold_summon();
    auto m = s.mark();
    s.down("Sabuk/Body_Button_Left", kLeft);
    // Longer than the 0.5 s in which a held button transforms the ground belt, so a timer started
    // by mistake would have shown its effect.
    s.wait(0.6);
    EXPECT_TRUE(s.started(m).empty()) << "no single-button transformation";
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Click.wav"), 1);
    EXPECT_TRUE(s.timer("Sabuk/Multi_Click_Timer").isStopped()) << "no timer on the shine belt";
    // No wait follows this press: the pair must start the transformation at once, without a
    // time-out.
    s.down("Sabuk/Body_Button_Right", kRight);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Henshin_Shine"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Click.wav"), 2);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Henshin_Burn.mp3"), 1);
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "Texture/Orvane/Lamp_Shine.png");
    EXPECT_TRUE(s.c().henshin);
    // The pair again while it plays: the same steps, the animation goes on.
    s.up(kRight);
    // The repeated press finds Henshin_Shine already playing, and the list must still hold one
    // entry, so the animation is not started over.
    s.down("Sabuk/Body_Button_Right", kRight);
    EXPECT_EQ(s.started(m).size(), 1u);
    s.up(kLeft);
    s.up(kRight);
    s.settle();
    EXPECT_EQ(s.c().form, 4);
    EXPECT_EQ(s.picture("Body"), "Texture/Orvane/Orvane_Burn.jpg");
}

TEST(OrvaneShineBelt, WhileAudio1StillSoundsTheBurnGoesWithoutItsSoundAndTheHumGoesOn) {
    Screen s;
    s.hold_summon();
    // Puts another sound on Audio1 by hand, so that the player is busy when the pair is pressed.
    // The transformation must start all the same, but without taking the player over and without
    // stopping the hum on Audio2.
    s.sound("Audio1").setStream(std::string("AudioLib/Orvane_Deform.wav"));
    s.sound("Audio1").play(0.0);
    auto m = s.mark();
    s.down("Sabuk/Body_Button_Left", kLeft);
    s.down("Sabuk/Body_Button_Right", kRight);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Henshin_Shine"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Henshin_Burn.mp3"), 0);
    EXPECT_TRUE(s.sound("Audio2").isPlaying());
}

// ----- changes between forms -----------------------------------------------------------

TEST(OrvaneChange, LettingGoBeforeTheTimeOutCancelsAndASecondPressGivesNoClick) {
    Screen s;
    s.reach(0);
    // Runs once for each button as the first to be let go. Either release must cancel the change,
    // although the other button is still held and stays down past the time at which the decision
    // would have come.
    for (bool let_go_left : {true, false}) {
        auto m = s.mark();
        s.down("Sabuk/Body_Button_Left", kLeft);
        s.down("Sabuk/Body_Button_Right", kRight);
        EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Click.wav"), 1)
            << "the second press while the timer runs is ignored, click included";
        s.up(let_go_left ? kLeft : kRight);
        EXPECT_TRUE(s.timer("Sabuk/Multi_Click_Timer").isStopped());
        // The wait comes before the second release on purpose: the remaining button is held beyond
        // the time-out, so a timer still running would start Change_Flame or Change_Storm here.
        s.wait(0.5);
        s.up(let_go_left ? kRight : kLeft);
        EXPECT_TRUE(s.started(m).empty());
        EXPECT_EQ(s.c().form, 0);
    }
}

// A change starting from one form, with the side buttons to hold and what they must give. Where no
// animation is expected, from and to are the same form.
struct ChangeCase {
    const char* name;
    int from;
    bool left, right;
    const char* animation; // "" for none
    int to;
};
// The case's own name in failure messages, not its bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class OrvaneForms : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(OrvaneForms, EveryFormAndButtonGroup) {
    const ChangeCase& k = GetParam();
    Screen s;
    s.reach(k.from);
    auto m = s.mark();
    s.hold_sides(k.left, k.right);
    const auto anims = s.started(m);
    if (*k.animation)
        EXPECT_EQ(anims, (std::vector<std::string>{k.animation}));
    else
        EXPECT_TRUE(anims.empty()) << anims.front();
    EXPECT_EQ(s.c().form, k.to);
    // A target left in next_body after the change would mean that the body event was not carried
    // through.
    EXPECT_EQ(s.c().next_body, std::nullopt);
}

// All six forms against left, right and both. In forms 0 to 3 one button gives Flame or Storm, and
// nothing if that form is already on; both give Trinity, or Ground when already in Trinity. Forms
// 4 and 5 react only to the pair, which swaps one for the other, so single buttons cannot lead
// back to the lower forms.
INSTANTIATE_TEST_SUITE_P(
    Orvane, OrvaneForms,
    ::testing::Values(ChangeCase{"GroundLeft", 0, true, false, "Change_Flame", 1},
                      ChangeCase{"GroundRight", 0, false, true, "Change_Storm", 2},
                      ChangeCase{"GroundBoth", 0, true, true, "Change_Trinity", 3},
                      ChangeCase{"FlameLeft", 1, true, false, "", 1},
                      ChangeCase{"FlameRight", 1, false, true, "Change_Storm", 2},
                      ChangeCase{"FlameBoth", 1, true, true, "Change_Trinity", 3},
                      ChangeCase{"StormLeft", 2, true, false, "Change_Flame", 1},
                      ChangeCase{"StormRight", 2, false, true, "", 2},
                      ChangeCase{"StormBoth", 2, true, true, "Change_Trinity", 3},
                      ChangeCase{"TrinityLeft", 3, true, false, "Change_Flame", 1},
                      ChangeCase{"TrinityRight", 3, false, true, "Change_Storm", 2},
                      ChangeCase{"TrinityBoth", 3, true, true, "Change_Ground", 0},
                      ChangeCase{"BurnLeft", 4, true, false, "", 4},
                      ChangeCase{"BurnRight", 4, false, true, "", 4},
                      ChangeCase{"BurnBoth", 4, true, true, "Change_Shine", 5},
                      ChangeCase{"ShineLeft", 5, true, false, "", 5},
                      ChangeCase{"ShineRight", 5, false, true, "", 5},
                      ChangeCase{"ShineBoth", 5, true, true, "Change_Burn", 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OrvaneChange, TrinityShowsTheGroundBodyAndTheWhirlHoldsTheTarget) {
    Screen s;
    // Starts from Flame, whose body picture differs, so the ground body seen afterwards must come
    // from the change to Trinity.
    s.reach(1);
    s.hold_sides(true, true);
    EXPECT_EQ(s.c().form, 3);
    EXPECT_EQ(s.picture("Body"), "Texture/Orvane/Orvane_Ground.jpg");
    EXPECT_EQ(s.picture("Body/Body_Whirl"), "Texture/Orvane/Orvane_Ground.jpg");
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "none") << "released when the change ends";
}

TEST(OrvaneChange, AChangeBetweenForms0To3PutsTheWeaponAway) {
    Screen s;
    s.reach(1);
    s.draw();
    // Makes sure a weapon is really drawn, since the later check for 0 would otherwise pass
    // without anything having been put away. The code is cleared and the pictures are released,
    // which is why both are checked.
    ASSERT_EQ(s.c().senjata, 1);
    EXPECT_EQ(s.picture("Senjata/Flame_Sword"), "Texture/Orvane/Sword_Main1.jpg");
    s.hold_sides(false, true);
    EXPECT_EQ(s.c().form, 2);
    EXPECT_EQ(s.c().senjata, 0);
    EXPECT_EQ(s.picture("Senjata/Flame_Sword"), "none");
    EXPECT_EQ(s.picture("Senjata/Flame_Sword/Tanduk1"), "none");
}

TEST(OrvaneChange, ADualSwordDrawnInBurnBecomesTheShineSwordsAndBack) {
    Screen s;
    s.reach(4);
    s.draw();
    // The weapon code goes with the form here: 4 is the joined sword in Burn and 5 the two
    // separate ones in Shine. The change turns one into the other and swaps which models are
    // visible, unlike a change between forms 0 to 3, which clears the code.
    ASSERT_EQ(s.c().senjata, 4);
    EXPECT_TRUE(s.at("Senjata/Dual_Sword/Model/Dual")->visible());
    EXPECT_FALSE(s.at("Senjata/Dual_Sword/Model/Kiri")->visible());
    s.hold_sides(true, true);
    EXPECT_EQ(s.c().form, 5);
    EXPECT_EQ(s.c().senjata, 5) << "the change keeps the weapon in Burn and Shine";
    EXPECT_TRUE(s.at("Senjata/Dual_Sword/Model/Kiri")->visible());
    EXPECT_TRUE(s.at("Senjata/Dual_Sword/Model/Kanan")->visible());
    EXPECT_FALSE(s.at("Senjata/Dual_Sword/Model/Dual")->visible());
    // The shine effect's pictures are gone when its animation has ended.
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Background_Glow"), "none");
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Pecahan/Pecah_7"), "none");
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Retakan/Retak_4"), "none");
    s.hold_sides(true, true);
    EXPECT_EQ(s.c().form, 4);
    EXPECT_EQ(s.c().senjata, 4);
    EXPECT_TRUE(s.at("Senjata/Dual_Sword/Model/Dual")->visible());
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "Texture/Orvane/Lamp_Shine.png")
        << "the change back to Burn leaves the shine lamp";
}

TEST(OrvaneChange, TheShineChangeSwapsTheGlowAtItsEvent) {
    Screen s;
    s.reach(4);
    s.down("Sabuk/Body_Button_Left", kLeft);
    s.down("Sabuk/Body_Button_Right", kRight);
    // Far enough for the time-out to have started Change_Shine, but before the event that swaps
    // the glow. The further 1.8 s pass that event while the animation still holds its pictures;
    // once it has ended they would read as none.
    s.wait(0.45);
    ASSERT_EQ(s.anim().currentAnimation(), "Change_Shine");
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Background_Glow"),
              "Texture/Orvane/Orvane_Burn_Glow.jpg");
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Pecahan/Pecah_3"), "Texture/Orvane/Retak3.png");
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Retakan/Retak_2"), "Texture/Ani/Crack2.png");
    s.wait(1.8);
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Background_Glow"),
              "Texture/Orvane/Orvane_Shine_Glow.jpg");
}

// ----- the burn change -------------------------------------------------------------------

TEST(OrvaneBurnChange, TheCentreArmsOnlyIfStillHeldAtItsTimeOut) {
    Screen s;
    s.reach(0);
    // Held for 0.7 s and then watched for another 0.5 s. The total of 1.2 s is more than the 1.1 s
    // that arms the change below, so a timer left running after the release would have armed it by
    // now.
    s.hold_centre(0.7);
    s.wait(0.5);
    EXPECT_FALSE(s.c().change_burn) << "let go before the time-out";
    auto m = s.mark();
    s.down("Sabuk/Body_Button_Center", kCentre);
    s.wait(1.1);
    EXPECT_TRUE(s.c().change_burn);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Change_Burn_From_Ground_1"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Henshin_1.wav"), 1);
    EXPECT_EQ(s.picture("Body/Sabuk"), "Texture/Orvane/Sabuk_Orvane_Shine.png");
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Gigi_Sabuk"),
              "Texture/Orvane/Sabuk_Orvane_Shine_Giginya.png");
    EXPECT_EQ(s.picture("Body/Lampu_Kiri"), "none");
    s.up(kCentre);
    s.settle();
    EXPECT_EQ(s.c().form, 0);
    EXPECT_TRUE(s.c().change_burn) << "the release keeps it armed";
}

TEST(OrvaneBurnChange, OnceArmedSinglesDoNothingTheTopTapChargesNothingAndBothGiveBurn) {
    Screen s;
    s.reach(0);
    // Arms the change and lets the first animation finish, so that the presses below meet the
    // armed state and not a running animation.
    s.hold_centre(1.1);
    s.settle();
    ASSERT_TRUE(s.c().change_burn);
    auto m = s.mark();
    // Left alone, right alone and a tap on the top button each have an effect in unarmed Ground:
    // Change_Flame, Change_Storm and a charged kick. While armed, none of them may start anything.
    s.hold_sides(true, false);
    s.hold_sides(false, true);
    s.tap("Sabuk/Body_Button_Up");
    s.settle();
    EXPECT_TRUE(s.started(m).empty());
    EXPECT_FALSE(s.c().vantor_kick_ready);
    // A second arming does not start.
    s.down("Sabuk/Body_Button_Center", kCentre);
    EXPECT_TRUE(s.timer("Sabuk/Body_Button_Center/Timer").isStopped());
    s.up(kCentre);

    // A new mark leaves out the earlier presses, so the list must hold the second half of the burn
    // change and nothing else.
    m = s.mark();
    s.hold_sides(true, true);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Change_Burn_From_Ground_2"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Henshin_Burn.mp3"), 1);
    EXPECT_EQ(s.c().form, 4);
    EXPECT_TRUE(s.c().burn_mode);
    EXPECT_FALSE(s.c().change_burn);
    EXPECT_EQ(s.picture("Body"), "Texture/Orvane/Orvane_Burn.jpg");
    EXPECT_EQ(s.picture("Body/Sabuk"), "none");
    // The shine belt and its teeth were put up by the arming, so this is where they have to be
    // released again.
    EXPECT_EQ(s.picture("FX/Shining/Shine_Transform/Gigi_Sabuk"), "none");
}

TEST(OrvaneBurnChange, TheUnformStillWorksWhileArmedAndDisarms) {
    Screen s;
    s.reach(0);
    s.hold_centre(1.1);
    s.settle();
    // Only the tap on the top button is blocked while armed. The hold must still get through to
    // the unform, and the check of the start state covers change_burn as well.
    s.down("Sabuk/Body_Button_Up");
    s.wait(1.1);
    s.up();
    s.settle();
    expect_start_state(s.c());
}

// ----- unform and the full reset ------------------------------------------------------------

struct UnformCase {
    const char* name;
    int form;
    const char* sound;
};
// The case's own name in failure messages, not its bytes.
void PrintTo(const UnformCase& c, std::ostream* os) {
    *os << c.name;
}

class OrvaneUnform : public ::testing::TestWithParam<UnformCase> {};

TEST_P(OrvaneUnform, TheSoundAndTheFullReset) {
    const UnformCase& k = GetParam();
    Screen s;
    s.reach(k.form);
    auto m = s.mark();
    s.down("Sabuk/Body_Button_Up");
    // Held past the unform time-out. The animation and its sound must already be there before the
    // finger is lifted, so the release plays no part in them.
    s.wait(1.1);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Unhenshin"}));
    EXPECT_EQ(s.count_sound(m, k.sound), 1);
    s.up();
    s.settle();
    expect_start_state(s.c());
    EXPECT_EQ(s.picture("Body"), kOutfit5);
    EXPECT_EQ(s.picture("Body/Lampu_Kiri"), "none");
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "none");
    EXPECT_FALSE(s.at("Sabuk/Body_Button_Left")->visible());
    EXPECT_TRUE(s.at("Sabuk/Summon_Sabuk")->visible());
    EXPECT_EQ(s.label(), "False | False | -3");
    // A new summon at once.
    s.tap_summon();
    EXPECT_EQ(s.c().form, -1);
}

// Of the four forms tested, only Burn has a sound of its own. Shine is listed to show that it
// shares the common one, although it is reached through Burn.
INSTANTIATE_TEST_SUITE_P(Orvane, OrvaneUnform,
                         ::testing::Values(UnformCase{"Ground", 0, "AudioLib/Orvane_Deform.wav"},
                                           UnformCase{"Trinity", 3, "AudioLib/Orvane_Deform.wav"},
                                           UnformCase{"Burn", 4, "AudioLib/Burning_Unform.mp3"},
                                           UnformCase{"Shine", 5, "AudioLib/Orvane_Deform.wav"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OrvaneUnform, TheOutfitIsReadAtTheTimeOutAndTheDrawnDualSwordGoesAtTheReset) {
    Screen s;
    s.reach(5);
    s.draw();
    ASSERT_EQ(s.c().senjata, 5);
    vantor::Node* option = s.h.tree().autoload("Option");
    ASSERT_NE(option, nullptr);
    // Changed after the screen has started and the form been reached. Outfit 7 can appear at the
    // end only if the setting is read again at the unform, since a value kept from the start would
    // give picture 5.
    ASSERT_EQ(option->setField("orvane_bg", 7), vantor::SetStatus::Ok);
    s.down("Sabuk/Body_Button_Up");
    s.wait(1.1);
    // The Unhenshin animation is running at this point and the drawn swords still have their code.
    // It becomes 0 at the reset, together with the release of the pictures.
    EXPECT_EQ(s.c().senjata, 5) << "an unform from Shine keeps the code until the reset";
    s.up();
    s.settle();
    EXPECT_EQ(s.picture("Body"), "Texture/Normal_Body/Baju_7.jpg");
    EXPECT_EQ(s.picture("Senjata/Dual_Sword/Model/Kiri"), "none");
    EXPECT_EQ(s.c().senjata, 0);
}

TEST(OrvaneUnform, NoUnformFromTheWaitingBelt) {
    Screen s;
    s.reach(0);
    s.down("Sabuk/Body_Button_Up");
    // Goes through a whole transformation and its unform before the new summon, so the waiting
    // belt is tested with a used screen and not a fresh one.
    s.wait(1.1);
    s.up();
    s.settle();
    s.tap_summon();
    ASSERT_EQ(s.c().form, -1);
    // The screen hides the top button with the unform; its handlers still do
    // nothing lasting here, since no transformation has started.
    auto m = s.mark();
    // Calls the handlers directly, because a press through the screen would not reach a hidden
    // button. The wait between them is as long as the one that unforms a transformed hero, and
    // first_click must be empty again after the release.
    s.c()._on_Body_Button_Up_button_down();
    s.wait(1.1);
    s.c()._on_Body_Button_Up_button_up();
    s.frames(1);
    EXPECT_TRUE(s.started(m).empty());
    EXPECT_EQ(s.c().form, -1);
    EXPECT_EQ(s.c().first_click, std::nullopt);
}

TEST(OrvaneKick, WhileChargedTheSideButtonsChangeNothingAndTheTopButtonReleases) {
    Screen s;
    s.reach(0);
    // A short tap charges the kick, where a long hold of the same button would unform. The settle
    // after it keeps the charging animation out of the marked list.
    s.tap("Sabuk/Body_Button_Up");
    ASSERT_TRUE(s.c().vantor_kick_ready);
    s.settle();
    auto m = s.mark();
    // In plain Ground these two holds would give Change_Trinity and Change_Flame, so the empty
    // list shows that it is the charge that blocks them.
    s.hold_sides(true, true);
    s.hold_sides(true, false);
    EXPECT_TRUE(s.started(m).empty());
    EXPECT_EQ(s.c().form, 0);
    // The top button releases the kick instead of starting an unform hold.
    s.down("Sabuk/Body_Button_Up");
    // Checked while the finger is still down: the press releases the kick and clears the charge at
    // once. The unform timer has to stay stopped, or keeping the finger there would unform the
    // hero during the kick.
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Vantor_Kick_Ground"}));
    EXPECT_TRUE(s.timer("Sabuk/Body_Button_Up/Unhenshin_Timer").isStopped());
    EXPECT_FALSE(s.c().vantor_kick_ready);
    s.up();
    s.settle();
    // The list still counts from the mark set before the side buttons, so these are all the
    // animations since then, in order: the kick and then the one that closes the horn.
    EXPECT_EQ(s.started(m),
              (std::vector<std::string>{"Vantor_Kick_Ground", "Buka_Tanduk_Flame_Sword_Tutup"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Horn.wav"), 1);
    EXPECT_EQ(s.c().form, 0);
}

TEST(OrvaneDebug, TheTextFollowsThePlayerTheChargeAndTheForm) {
    Screen s;
    s.reach(3);
    EXPECT_EQ(s.label(), "False | False | 3");
    // The tap starts an animation and charges the kick together, so both flags turn True at once
    // while the form stays 3. No settle comes before the check, since the text has to be read
    // while the animation plays.
    s.tap("Sabuk/Body_Button_Up");
    EXPECT_EQ(s.label(), "True | True | 3");
}
