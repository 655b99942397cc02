// Orvane's weapons: the draws and their releases, the slides between home and
// the weapon views, the kick and punch finishers, the flame sword, the storm
// halberd and the two dual swords.

#include "Orvane_Support.hpp"

#include "engine/scene/Button.hpp"

#include <cmath>

using orvane_test::kCentre;
using orvane_test::Screen;

namespace {

// Camera x of the home view, compared exactly after slides. Screen::swipe also puts its finger
// down at 960, but that is a place on the stage and not a camera position.
constexpr double kHome = 960;

/// Reaches the form, draws its weapon (both halves in Trinity) and lets the
/// release play out.
void armed(Screen& s, int form) {
    // The ASSERT in Screen::reach returns from reach alone, so after a failed reach this goes on
    // drawing and the check at the end reports a second failure.
    s.reach(form);
    s.draw();
    // In Trinity the first draw leaves senjata at 1 and the second brings it to 3, so the check
    // against form holds for the two-part weapon as well.
    if (form == 3) s.draw();
    ASSERT_EQ(s.c().senjata, form) << "form " << form;
}

/// Armed in the form, then a slide of `right` units on the open stage:
/// where the camera stands after it.
double armed_and_slid(Screen& s, int form, double right) {
    // A function that returns a value cannot hold a gtest ASSERT, so the fatal check sits in
    // armed. Callers that depend on the view assert on the returned camera x themselves.
    armed(s, form);
    s.swipe(right);
    return s.camera_x();
}

/// The positions of the effects attached under a holder, by name.
std::vector<vantor::Vec2> effects_at(Screen& s, const std::string& holder,
                                     const std::string& name) {
    // Matches the whole name, where Screen::effects_under matches a prefix, and does not skip
    // nodes queued for freeing. The order is that of the children, and a missing holder gives an
    // empty list.
    std::vector<vantor::Vec2> at;
    vantor::Node* h = s.at(holder);
    for (std::size_t i = 0; h && i < h->childCount(); ++i)
        if (h->child(i)->name() == name) at.push_back(h->child(i)->position());
    return at;
}

} // namespace

// ----- draws --------------------------------------------------------------------------

struct DrawCase {
    // Also becomes the last part of the test's name through the generator lambda, so it must be
    // unique in the table and made of letters, digits or underscores.
    const char* name;
    int form;
    double hold;         // seconds the centre button is held
    const char* release; // the release animation
};
// The case's own name in failure messages, not its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameterised cases run as Orvane/OrvaneDraw, while the plain TESTs further down run as
// OrvaneDraw. A filter of OrvaneDraw.* therefore picks up the plain ones and misses the table.
class OrvaneDraw : public ::testing::TestWithParam<DrawCase> {};

// Forms 1 and 2 have a Fast and a Hold release, chosen by how long the button was down; forms 4
// and 5 end in the same Cabut release either way. Form 3 is not in the table because its weapon
// comes in two halves.
TEST_P(OrvaneDraw, TheReleaseDependsOnWhetherTheDrawStillPlays) {
    const DrawCase& k = GetParam();
    Screen s;
    s.reach(k.form);
    auto m = s.mark();
    s.hold_centre(k.hold);
    // Shine shares Burn's draw and differs in the release: ShineFast expects Senjata_Form_4, then
    // Senjata_Form_5_Cabut.
    const std::vector<std::string> draw = {k.form >= 4 ? "Senjata_Form_4"
                                                       : "Senjata_Form_" + std::to_string(k.form)};
    auto expected = draw;
    expected.push_back(k.release);
    // Compared before settle, so the release has to start by the single frame that runs after the
    // finger lifts. Comparing the whole list also catches any extra sequence.
    EXPECT_EQ(s.started(m), expected);
    EXPECT_EQ(s.c().senjata, k.form);
    EXPECT_FALSE(s.c().narik_senjata);
    s.settle();
    // Once the release has played out, the pictures used for drawing must be gone. The single
    // weapons and the dual swords use different nodes and different draw sounds, hence the two
    // branches.
    if (k.form <= 2) {
        EXPECT_EQ(s.picture("Senjata/Sword"), "none");
        EXPECT_EQ(s.picture("Senjata/Mask"), "none");
        EXPECT_EQ(s.at("Body/Lampu_Tengah")->opacity(), 0.0);
        EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Narik_Senjata.wav"), 1);
    } else {
        EXPECT_EQ(s.picture("Senjata/Dual_Sword/Summon/Pedang"), "none");
        EXPECT_EQ(s.picture("Senjata/Dual_Sword/Summon/Lampu2/Lampu3"), "none");
        EXPECT_EQ(s.picture("Senjata/Dual_Sword/Model/Dual"), "Texture/Orvane/Shine_Sword_2.jpg");
        EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Take_Weapon_2.wav"), 1);
    }
}

// Each form appears with a short and a long hold, so a change in the timing rule shows up in one
// row of a pair while the other still passes.
INSTANTIATE_TEST_SUITE_P(Orvane, OrvaneDraw,
                         ::testing::Values(DrawCase{"FlameFast", 1, 0.3, "Senjata_Form_1_Fast"},
                                           DrawCase{"FlameHold", 1, 1.5, "Senjata_Form_1_Hold"},
                                           DrawCase{"StormFast", 2, 0.3, "Senjata_Form_2_Fast"},
                                           DrawCase{"StormHold", 2, 1.5, "Senjata_Form_2_Hold"},
                                           DrawCase{"BurnFast", 4, 0.3, "Senjata_Form_4_Cabut"},
                                           DrawCase{"BurnHold", 4, 2.0, "Senjata_Form_4_Cabut"},
                                           DrawCase{"ShineFast", 5, 0.3, "Senjata_Form_5_Cabut"},
                                           DrawCase{"ShineHold", 5, 2.0, "Senjata_Form_5_Cabut"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OrvaneDraw, TrinityDrawsInTwoHalvesWithTheFlameSwordViewBetween) {
    Screen s;
    s.reach(3);
    auto m = s.mark();
    s.down("Sabuk/Body_Button_Center", kCentre);
    // senjata takes three values across the two draws: 10 while the first press is held, 1 once it
    // is released, and 3 from the second press on.
    EXPECT_EQ(s.c().senjata, 10);
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "Texture/Orvane/Lamp_Flame.png");
    s.up(kCentre);
    EXPECT_EQ(s.c().senjata, 1);
    s.settle();
    // Trinity has its own draw sequence for each half but borrows the releases of the single
    // weapons: Flame's here, Storm's for the second half. The short press gives Fast, and the 1.5
    // s hold further down gives Hold.
    EXPECT_EQ(s.started(m),
              (std::vector<std::string>{"Senjata_Form_3_Flame", "Senjata_Form_1_Fast"}));
    // The second half's hilt and lamp came when the first release ended.
    EXPECT_EQ(s.picture("Senjata/Sword"), "Texture/Orvane/Sword2.png");
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "Texture/Orvane/Lamp_Storm.png");

    // Between the halves a finger moving right shows the flame sword, and back.
    s.swipe(401);
    EXPECT_EQ(s.camera_x(), app::Orvane_Control::kFlameView);
    s.swipe(-401);
    EXPECT_EQ(s.camera_x(), kHome);
    s.swipe(-401);
    EXPECT_EQ(s.camera_x(), kHome) << "no halberd yet";

    // A new mark, so that the list below holds the second half alone.
    m = s.mark();
    s.hold_centre(1.5);
    EXPECT_EQ(s.c().senjata, 3);
    EXPECT_EQ(s.picture("Body/Lampu_Tengah"), "none");
    s.settle();
    EXPECT_EQ(s.started(m),
              (std::vector<std::string>{"Senjata_Form_3_Storm", "Senjata_Form_2_Hold"}));
    EXPECT_EQ(s.picture("Senjata/Storm_Sword"), "Texture/Orvane/Sword_Main2.jpg");

    m = s.mark();
    s.draw();
    EXPECT_TRUE(s.started(m).empty()) << "a third press draws nothing";
    EXPECT_EQ(s.c().senjata, 3);
}

TEST(OrvaneDraw, ASecondPressWithTheWeaponOutAndAnyPressInGroundDrawNothing) {
    // Every form gets a fresh Screen, since reach counts on starting from the beginning. Trinity
    // is left out because its second press does draw; its third press is checked in the test
    // above.
    for (int form : {1, 2, 4, 5}) {
        SCOPED_TRACE(form);
        Screen s;
        armed(s, form);
        auto m = s.mark();
        s.draw();
        EXPECT_TRUE(s.started(m).empty());
        EXPECT_FALSE(s.c().narik_senjata);
    }
    Screen s;
    s.reach(0);
    auto m = s.mark();
    s.draw();
    EXPECT_TRUE(s.started(m).empty());
    EXPECT_EQ(s.c().senjata, 0);
}

// ----- slides and views ------------------------------------------------------------------

TEST(OrvaneViews, FourHundredIsNotEnoughAndOneSlideMakesOneStep) {
    Screen s;
    armed(s, 1);
    // The threshold is strict: 400 units leave the camera at home, and the 401 used throughout
    // this file is the smallest whole slide that makes a step.
    s.swipe(400);
    EXPECT_EQ(s.camera_x(), kHome);
    EXPECT_EQ(s.c().besaran_slide, std::nullopt) << "the release clears the slide";

    auto m = s.mark();
    s.touch(960);
    s.move(1361);
    // Checked with the finger still down: the step is made during the move and does not wait for
    // the release.
    EXPECT_EQ(s.camera_x(), app::Orvane_Control::kFlameView);
    EXPECT_EQ(s.c().first_click, std::nullopt) << "the slide ends at the step";
    // The slide is start minus current position, 960 - 1361 = -401, so a finger moving right gives
    // a negative value.
    EXPECT_EQ(s.c().besaran_slide, std::optional<double>(-401));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Take_Weapon.wav"), 1);
    // The effect layers have come along in the same frame.
    EXPECT_EQ(s.at("FX/Explode")->position().x, app::Orvane_Control::kFlameView);
    EXPECT_EQ(s.at("FX/Shining/Shine_Transform/Sun")->position().x,
              app::Orvane_Control::kFlameView);
    // On to 2000 units and back the other way in the same slide: no further step.
    s.move(1900);
    s.move(100);
    // From 1900 to 100 the finger travels 1800 units, far past the threshold, yet nothing happens:
    // first_click was cleared by the step, and a new slide needs a new touch.
    EXPECT_EQ(s.camera_x(), app::Orvane_Control::kFlameView);
    s.up();
    // The way home has a sound of its own, different from the one played on the way out, so it is
    // counted from a new mark.
    m = s.mark();
    s.swipe(-401);
    EXPECT_EQ(s.camera_x(), kHome);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Take_Weapon_3.mp3"), 1);
}

struct ViewCase {
    const char* name;
    int form;
    double right; // how far the finger moves to the right from home
    // Written as plain numbers where other tests use the constants of Orvane_Control, so moving a
    // view means editing this table too.
    double view;  // where that leads (960: nowhere)
    // Has the opposite sign to right. Rows whose view is 960 return before it is read, which is
    // why they can hold 0.
    double back;  // the slide that leads home again
};
// The case's own name in failure messages, not its bytes.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class OrvaneViewTable : public ::testing::TestWithParam<ViewCase> {};

// Goes out from home, tries the same direction once more, then comes back. For ShineRight that is
// 401 to -5018, 401 again with no effect, and -401 to 960.
TEST_P(OrvaneViewTable, EachWeaponHasItsViewsAndAWayHome) {
    const ViewCase& k = GetParam();
    Screen s;
    // Ground has no weapon, so only the form is reached here; the NoWeapon row then shows that a
    // slide leads nowhere.
    if (k.form == 0)
        s.reach(0);
    else
        armed(s, k.form);
    s.swipe(k.right);
    EXPECT_EQ(s.camera_x(), k.view);
    if (k.view == kHome) return;
    // The other way from a view leads nowhere but home.
    s.swipe(-k.back);
    EXPECT_EQ(s.camera_x(), k.view);
    s.swipe(k.back);
    EXPECT_EQ(s.camera_x(), kHome);
}

// Flame and Burn have a view for a finger moving right, Storm for one moving left, Trinity and
// Shine for both. The two views of a form are not neighbours: the way from one to the other goes
// through home.
INSTANTIATE_TEST_SUITE_P(Orvane, OrvaneViewTable,
                         ::testing::Values(ViewCase{"FlameRight", 1, 401, -2204, -401},
                                           ViewCase{"FlameLeft", 1, -401, kHome, 0},
                                           ViewCase{"StormLeft", 2, -401, 8979, 401},
                                           ViewCase{"StormRight", 2, 401, kHome, 0},
                                           ViewCase{"TrinityRight", 3, 401, -2204, -401},
                                           ViewCase{"TrinityLeft", 3, -401, 8979, 401},
                                           ViewCase{"BurnRight", 4, 401, -6029, -401},
                                           ViewCase{"BurnLeft", 4, -401, kHome, 0},
                                           ViewCase{"ShineRight", 5, 401, -5018, -401},
                                           ViewCase{"ShineLeft", 5, -401, 6857, 401},
                                           ViewCase{"NoWeapon", 0, 401, kHome, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OrvaneViews, ASlideFromTheTopButtonPastTheThresholdCancelsTheUnformHold) {
    // With the flame sword the finger moving left has no view; with no weapon
    // no slide has one. Either way the slide ends and the unform is off.
    for (int form : {1, 0}) {
        SCOPED_TRACE(form);
        Screen s;
        if (form)
            armed(s, form);
        else
            s.reach(form);
        auto m = s.mark();
        s.down("Sabuk/Body_Button_Up");
        ASSERT_FALSE(s.timer("Sabuk/Body_Button_Up/Unhenshin_Timer").isStopped());
        // The button decides where the press lands, so the start is read back from the control and
        // the move is made relative to it. That keeps the slide at exactly 401 wherever the button
        // sits.
        const double x = s.c().first_click.value_or(0);
        s.move(x - 401, 580);
        EXPECT_TRUE(s.timer("Sabuk/Body_Button_Up/Unhenshin_Timer").isStopped());
        EXPECT_EQ(s.c().first_click, std::nullopt);
        EXPECT_EQ(s.camera_x(), kHome);
        // The finger stays down after the slide, so a hold timer that was still running or had
        // been restarted would have time to act before the checks below.
        s.wait(1.2);
        s.up();
        s.settle();
        EXPECT_TRUE(s.started(m).empty());
        // Matters most in the Ground run, where a plain tap on this button charges the kick:
        // lifting after a long slide must not count as a tap.
        EXPECT_FALSE(s.c().vantor_kick_ready);
        EXPECT_EQ(s.c().form, form);
    }
}

// ----- kick and punch ---------------------------------------------------------------------------

struct KickCase {
    const char* name;
    int form;
    const char* charge; // "" for none
    // The stream expected on Audio2 while the charge is held.
    const char* loop;
    const char* strike;
};
// The case's own name in failure messages, not its bytes.
void PrintTo(const KickCase& c, std::ostream* os) {
    *os << c.name;
}

class OrvaneKick : public ::testing::TestWithParam<KickCase> {};

// One button does both jobs. The first tap starts the charge and sets vantor_kick_ready; once the
// charge sequence has ended, the next press starts the strike and clears the flag.
TEST_P(OrvaneKick, ATapChargesAndTheNextPressReleasesOnceTheChargeHasPlayed) {
    const KickCase& k = GetParam();
    Screen s;
    s.reach(k.form);
    auto m = s.mark();
    s.tap("Sabuk/Body_Button_Up");
    // Flame and Storm have no finisher on this button, so for them the test ends after showing
    // that a tap plays nothing and leaves the flag off.
    if (!*k.charge) {
        s.settle();
        EXPECT_TRUE(s.started(m).empty());
        EXPECT_FALSE(s.c().vantor_kick_ready);
        return;
    }
    EXPECT_EQ(s.started(m), (std::vector<std::string>{k.charge}));
    EXPECT_TRUE(s.c().vantor_kick_ready);
    EXPECT_EQ(s.sound("Audio2").stream(), std::optional<std::string>(k.loop));
    EXPECT_TRUE(s.sound("Audio2").isPlaying()) << "the charge starts its loop";
    EXPECT_EQ(s.count_sound(m, "AudioLib/Vantor_Punch_Start_Loop.mp3"), k.form == 4 ? 1 : 0);
    // A press while the charge plays is dropped.
    s.tap("Sabuk/Body_Button_Up");
    EXPECT_EQ(s.started(m).size(), 1u);
    EXPECT_TRUE(s.c().vantor_kick_ready);
    s.settle();
    // Pressed without lifting, because the strike starts on the press, whereas the charge is
    // decided when the finger lifts. The mark is still the first one, so the list shows charge and
    // strike in order.
    s.down("Sabuk/Body_Button_Up");
    EXPECT_EQ(s.started(m), (std::vector<std::string>{k.charge, k.strike}));
    EXPECT_FALSE(s.c().vantor_kick_ready);
    EXPECT_EQ(s.c().first_click, std::nullopt) << "the release press starts no slide";
    s.up();
    s.settle();
    EXPECT_EQ(s.c().form, k.form);
}

// Trinity uses Ground's charge and strike unchanged. Shine has sequences of its own but Ground's
// loop sound, and Burn punches instead of kicking.
INSTANTIATE_TEST_SUITE_P(
    Orvane, OrvaneKick,
    ::testing::Values(KickCase{"Ground", 0, "Vantor_Kick_Charge",
                               "AudioLib/Vantor_Kick_Charge_Loop.wav", "Vantor_Kick_Ground"},
                      KickCase{"Trinity", 3, "Vantor_Kick_Charge",
                               "AudioLib/Vantor_Kick_Charge_Loop.wav", "Vantor_Kick_Ground"},
                      KickCase{"Burn", 4, "Vantor_Punch_Charge", "AudioLib/Vantor_Punch_Loop.wav",
                               "Vantor_Punch_Burn"},
                      KickCase{"Shine", 5, "Vantor_Kick_Shine_Charge",
                               "AudioLib/Vantor_Kick_Charge_Loop.wav", "Vantor_Kick_Shine_Strike"},
                      KickCase{"Flame", 1, "", "", ""}, KickCase{"Storm", 2, "", "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OrvaneKick, OnlyAFingerThatMovedLessThan200Charges) {
    // 199 still counts as a tap and 200 no longer does. 350 falls between the two limits: too far
    // for a charge, too short for a slide of more than 400.
    for (double moved : {199.0, 200.0, 350.0}) {
        SCOPED_TRACE(moved);
        Screen s;
        s.reach(0);
        s.down("Sabuk/Body_Button_Up");
        const double x = s.c().first_click.value_or(0);
        s.move(x + moved, 580);
        s.up();
        EXPECT_EQ(s.c().vantor_kick_ready, moved < 200);
        EXPECT_EQ(s.camera_x(), kHome);
    }
}

TEST(OrvaneKick, TheShineKickThrowsItsSparksAtTheBlow) {
    Screen s;
    s.reach(5);
    s.tap("Sabuk/Body_Button_Up");
    // The charge has to play out first, since a press during it is dropped and the second tap
    // would then bring no strike.
    s.settle();
    s.tap("Sabuk/Body_Button_Up");
    s.wait(1.4);
    EXPECT_EQ(s.effects_under("FX/Shining", "Spark_Shine_Kick"), 3);
    s.settle();
    s.wait(1.0);
    EXPECT_EQ(s.effects_under("FX/Shining", "Spark_Shine_Kick"), 0) << "they remove themselves";
}

// ----- the flame sword ----------------------------------------------------------------------

TEST(OrvaneFlameSword, TheHiltSlashesUntilTheLampArmsItThenReleasesTheFinisher) {
    Screen s;
    ASSERT_EQ(armed_and_slid(s, 1, 401), app::Orvane_Control::kFlameView);
    auto m = s.mark();
    s.tap("Button_Flame_Sword_Gagang");
    // Unarmed, the hilt slashes: a sound, one vibration, one spark and the glow. The glow runs on
    // an AnimationPlayer of its own, so it does not appear among the started sequences.
    EXPECT_EQ(s.count_sound(m, "AudioLib/Flame_Saber_Attack.mp3"), 1);
    EXPECT_EQ(s.vibrations(m), 1);
    auto sparks = effects_at(s, "Senjata/Flame_Sword", "Spark");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].x, -1426);
    EXPECT_TRUE(s.as<vantor::AnimationPlayer>("Senjata/Flame_Sword/Glow/Glow").isPlaying());
    EXPECT_TRUE(s.started(m).empty()) << "a slash is no sequence of the hero's";

    m = s.mark();
    s.tap("Button_Flame_Sword_Lamp");
    // Despite its name the flag is shared: the lamp sets it for the flame sword, and a full spin
    // sets it for the halberd. While it is set, a touch on the stage starts no slide.
    EXPECT_TRUE(s.c().storm_hisatsu_ready);
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Buka_Tanduk_Flame_Sword"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Horn.wav"), 1);
    s.settle();
    s.tap("Button_Flame_Sword_Lamp");
    EXPECT_EQ(s.started(m).size(), 1u) << "armed, the lamp does nothing";
    s.touch(960);
    EXPECT_EQ(s.c().first_click, std::nullopt) << "no slide while armed";
    s.move(400);
    s.up();
    EXPECT_EQ(s.camera_x(), app::Orvane_Control::kFlameView);

    m = s.mark();
    s.tap("Button_Flame_Sword_Gagang");
    EXPECT_FALSE(s.c().storm_hisatsu_ready);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Flame_Saber_Attack.mp3"), 0);
    s.settle();
    // The finisher is followed by the sequence that closes the horn, and settle runs through both.
    // The horn sound counted below belongs to this second part, as the mark was taken after the
    // opening.
    EXPECT_EQ(s.started(m),
              (std::vector<std::string>{"Flame_Hisatsu", "Buka_Tanduk_Flame_Sword_Tutup"}));
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Horn.wav"), 1);
}

// ----- the storm halberd ----------------------------------------------------------------------

class OrvaneHalberd : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no halberd test runs from the
    // wrong view.
    void SetUp() override {
        ASSERT_EQ(armed_and_slid(s, 2, -401), app::Orvane_Control::kStormView);
    }
    // The smoke sound's volume doubles as the charge meter: a release at -15 dB or above leaves
    // the halberd charged, one below does not, and -40 dB is rest.
    double volume() { return s.sound("Storm_Haseup").volumeDb(); }
    Screen s;
};

TEST_F(OrvaneHalberd, TapsSlashRightThenLeftInTurn) {
    auto m = s.mark();
    for (int i = 0; i < 3; ++i)
        s.tap("Button_Storm_Sword");
    EXPECT_EQ(s.count_sound(m, "AudioLib/Storm_Helberd_Attack.mp3"), 3);
    EXPECT_EQ(s.vibrations(m), 3);
    const auto sparks = effects_at(s, "Senjata/Storm_Sword", "Spark");
    ASSERT_EQ(sparks.size(), 3u);
    EXPECT_EQ(sparks[0].x, 1900);
    EXPECT_EQ(sparks[1].x, -1900);
    EXPECT_EQ(sparks[2].x, 1900);
    // The flag flips with the side: after right, left, right it is true. The two checks after it
    // show that short taps neither spin nor charge.
    EXPECT_TRUE(s.c().storm_slash);
    EXPECT_FALSE(s.c().storm_hisatsu_ready);
    EXPECT_FALSE(s.c().storm_hisatsu);
}

TEST_F(OrvaneHalberd, AShortSpinLeavesNoChargeAndResetsTheSpeed) {
    s.down("Button_Storm_Sword");
    // Long enough to turn the press into a spin and raise the speed above its base of 300, but too
    // short for the meter to reach -15 dB.
    s.wait(0.7);
    EXPECT_TRUE(s.c().storm_hisatsu);
    EXPECT_TRUE(s.as<vantor::ParticleEmitter>("Senjata/Haseup").emitting());
    EXPECT_GT(s.c().storm_muter_speed, 300);
    EXPECT_EQ(s.sound("Audio2").stream(),
              std::optional<std::string>("AudioLib/Storm_Hisatsu_Charge.wav"));
    auto m = s.mark();
    s.up();
    EXPECT_LT(volume(), -15);
    EXPECT_FALSE(s.c().storm_hisatsu_ready);
    EXPECT_FALSE(s.c().storm_hisatsu);
    EXPECT_FALSE(s.as<vantor::ParticleEmitter>("Senjata/Haseup").emitting());
    EXPECT_EQ(s.c().storm_muter_speed, 300);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Storm_Helberd_Attack.mp3"), 0) << "a spin is no slash";
    EXPECT_EQ(s.count_sound(m, "AudioLib/Sword_2.wav"), 0);
    // The meter falls back to rest, and the smoke sound stops there.
    s.wait(2.0);
    EXPECT_LE(volume(), -40);
    EXPECT_FALSE(s.sound("Storm_Haseup").isPlaying());
}

TEST_F(OrvaneHalberd, ALongSpinChargesAndTheNextPressIsTheFinisher) {
    auto m = s.mark();
    s.down("Button_Storm_Sword");
    // The rotation wraps to 0 once it passes 360 degrees.
    double last = 0;
    bool wrapped = false;
    // 150 frames are 2.5 s at 60 frames a second. A drop of more than 100 degrees from one frame
    // to the next is taken as the wrap, which tells it apart from ordinary small changes.
    for (int f = 0; f < 150; ++f) {
        s.frames(1);
        const double r = s.at("Senjata/Storm_Sword")->rotation();
        EXPECT_LE(r, 360.0);
        wrapped = wrapped || r < last - 100;
        last = r;
    }
    EXPECT_TRUE(wrapped);
    // The charge sound went round while it spun.
    EXPECT_EQ(s.count_sound(m, "AudioLib/Storm_Hisatsu_Charge.wav"), 2);
    EXPECT_GE(volume(), -15);
    s.up();
    EXPECT_TRUE(s.c().storm_hisatsu_ready);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Sword_2.wav"), 1);
    const double speed = s.c().storm_muter_speed;
    EXPECT_GE(speed, 500) << "a full spin reaches the top speed";
    // The speed grows by 400 / 60, about 6.67, each frame, so from 300 it needs some 30 frames to
    // reach 500. Growth stops after the frame that reaches the limit, so the last step may
    // overshoot to just under 506.67; 1e-9 allows for rounding.
    EXPECT_LT(speed, 500 + 400.0 / 60 + 1e-9) << "and may pass it by one step only";
    // Charged: the smoke and its sound hold, the halberd eases back upright.
    const double rest = s.at("Senjata/Storm_Sword")->rotation();
    s.wait(1.0);
    // Less than a hundredth of the angle at release may remain after one second, for example under
    // 2 degrees from 200. The small addend keeps the check valid if the halberd was already
    // upright.
    EXPECT_LT(std::abs(s.at("Senjata/Storm_Sword")->rotation()), std::abs(rest) * 0.01 + 1e-9);
    EXPECT_GE(volume(), -15);
    EXPECT_TRUE(s.as<vantor::ParticleEmitter>("Senjata/Haseup").emitting());
    EXPECT_EQ(s.c().storm_muter_speed, speed);
    s.touch(960);
    EXPECT_EQ(s.c().first_click, std::nullopt) << "no slide while charged";
    s.up();

    m = s.mark();
    s.down("Button_Storm_Sword");
    EXPECT_EQ(s.started(m), (std::vector<std::string>{"Storm_Hisatsu"}));
    EXPECT_TRUE(s.as<vantor::AnimationPlayer>("Senjata/Storm_Sword/Glow_Hisatsu/Glow").isPlaying());
    EXPECT_FALSE(s.c().storm_hisatsu_ready);
    EXPECT_EQ(s.c().storm_muter_speed, 300);
    EXPECT_FALSE(s.as<vantor::ParticleEmitter>("Senjata/Haseup").emitting());
    // -20 dB at the press; the fade has taken its first step in that frame.
    EXPECT_NEAR(volume(), -20, 50.0 / 60 + 1e-9);
    s.up();
    s.wait(0.45);
    EXPECT_LE(volume(), -40) << "the fade takes 0.4 s from -20 dB";
}

TEST_F(OrvaneHalberd, Audio2FinishedOnlyLoopsTheChargeSound) {
    s.sound("Audio2").setStream(std::string("AudioLib/Vantor_Punch_Start_Loop.mp3"));
    s.sound("Audio2").play(0.0);
    // Marked after play, so the start made by the test itself is not counted and a count above 0
    // would mean a restart.
    auto m = s.mark();
    s.wait(1.2);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Vantor_Punch_Start_Loop.mp3"), 0);
    EXPECT_FALSE(s.sound("Audio2").isPlaying());
}

// ----- the dual swords ---------------------------------------------------------------------

TEST(OrvaneBurnSword, AHoldChargesTenSlashesAndTheTenthPutsTheFlamesOut) {
    Screen s;
    ASSERT_EQ(armed_and_slid(s, 4, 401), app::Orvane_Control::kBurnView);
    auto m = s.mark();
    s.tap("Dual_Sword_Burn_Button");
    EXPECT_EQ(s.count_sound(m, "AudioLib/Orvane_Burn_Attack.mp3"), 1) << "a plain slash";
    auto sparks = effects_at(s, "Senjata/Dual_Sword/Model/Dual", "Spark");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0], (vantor::Vec2{1006, -134})) << "the first on the right";

    m = s.mark();
    s.down("Dual_Sword_Burn_Button");
    s.wait(0.7);
    // The counter starts one above the ten slashes because lifting the finger that charged it
    // takes one off without a slash: 11 while held, 10 after the release.
    EXPECT_EQ(s.c().burn_slash, 11);
    EXPECT_TRUE(s.as<vantor::ParticleEmitter>("Senjata/Dual_Sword/Model/Dual/Api_Kiri").emitting());
    EXPECT_EQ(s.count_sound(m, "AudioLib/Vantor_Punch_Start_Loop.mp3"), 1);
    EXPECT_TRUE(s.sound("Audio2").isLooping());
    // The plain slash's spark may still be there, so the release is compared with the number
    // before it and not with zero.
    const auto before = effects_at(s, "Senjata/Dual_Sword/Model/Dual", "Spark").size();
    s.up();
    EXPECT_EQ(s.c().burn_slash, 10);
    EXPECT_EQ(effects_at(s, "Senjata/Dual_Sword/Model/Dual", "Spark").size(), before)
        << "the charging release is silent";
    EXPECT_EQ(s.vibrations(m), 0);

    // During the combo no hold timer starts and no slide either.
    s.down("Dual_Sword_Burn_Button");
    EXPECT_TRUE(s.timer("Senjata/Dual_Sword/Model/Dual/Burn_Hisatsu").isStopped());
    s.up();
    s.touch(960);
    EXPECT_EQ(s.c().first_click, std::nullopt);
    s.up();
    // The press and release above was the first charged slash, so nine more taps bring the counter
    // from 9 to 0. The mark dates from the hold, which keeps the plain slash out of both counts of
    // 10.
    for (int i = 0; i < 9; ++i)
        s.tap("Dual_Sword_Burn_Button");
    EXPECT_EQ(s.count_sound(m, "AudioLib/Burn_Calibur_Attack.mp3"), 10);
    EXPECT_EQ(s.vibrations(m), 10);
    EXPECT_EQ(s.c().burn_slash, 0);
    EXPECT_FALSE(
        s.as<vantor::ParticleEmitter>("Senjata/Dual_Sword/Model/Dual/Api_Kiri").emitting());
    EXPECT_FALSE(
        s.as<vantor::ParticleEmitter>("Senjata/Dual_Sword/Model/Dual/Api_Kanan").emitting());
    EXPECT_FALSE(s.sound("Audio2").isPlaying());
    // Eleven sparks, their sides alternating across plain and charged slashes.
    sparks = effects_at(s, "Senjata/Dual_Sword/Model/Dual", "Spark");
    EXPECT_GE(sparks.size(), 1u); // the first ones may have gone already
    EXPECT_TRUE(s.c().burn_slash_sisi) << "eleven slashes from the right: the next on the left";
    // And a new hold charges again.
    s.down("Dual_Sword_Burn_Button");
    s.wait(0.7);
    EXPECT_EQ(s.c().burn_slash, 11);
}

TEST(OrvaneShineSwords, EveryPressSendsTwoEchoesAlsoWhileAnAnimationPlays) {
    Screen s;
    ASSERT_EQ(armed_and_slid(s, 5, 401), app::Orvane_Control::kShineLeftView);
    auto m = s.mark();
    s.tap("Dual_Sword_Shine_Button");
    s.tap("Dual_Sword_Shine_Button");
    // Each press adds one echo to either sword, so two presses give two under each holder.
    EXPECT_EQ(s.effects_under("Senjata/Dual_Sword/Model/Kiri", "Echo_Kiri"), 2);
    EXPECT_EQ(s.effects_under("Senjata/Dual_Sword/Model/Kanan", "Echo_Kanan"), 2);
    EXPECT_EQ(s.count_sound(m, "AudioLib/Shine_Calibur_Attack.mp3"), 2);
    EXPECT_EQ(s.vibrations(m), 2);
    // Two swipes, because one slide makes one step: the first leads from the left view to home,
    // the second on to the right view.
    s.swipe(-401);
    s.swipe(-401);
    ASSERT_EQ(s.camera_x(), app::Orvane_Control::kShineRightView);
    s.c().play_audio("AudioLib/Orvane_Horn.wav");
    // Started directly on the player so that the next tap falls while a sequence is running; the
    // swords must still answer it.
    s.anim().play("Buka_Tanduk_Flame_Sword_Tutup");
    m = s.mark();
    s.tap("Dual_Sword_Shine_Button");
    EXPECT_EQ(s.count_sound(m, "AudioLib/Shine_Calibur_Attack.mp3"), 1);
    s.wait(1.0);
    EXPECT_EQ(s.effects_under("Senjata/Dual_Sword/Model/Kiri", "Echo_Kiri"), 0)
        << "echoes remove themselves";
}

TEST(OrvaneVibration, WithVibrationOffNoHitVibratesAndOnEachIs100ms) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        Screen s(on ? "" : "[system]\nvibration=false\n");
        armed_and_slid(s, 5, 401);
        auto m = s.mark();
        s.tap("Dual_Sword_Shine_Button");
        const auto buzz = s.since(m, "vibrate");
        if (on) {
            // Fatal, because the next line reads the first entry and must not run on an empty
            // list.
            ASSERT_EQ(buzz.size(), 1u);
            EXPECT_EQ(buzz[0]["ms"], 100);
        } else {
            EXPECT_TRUE(buzz.empty());
        }
    }
}
