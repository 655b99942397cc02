// The suit's camera stations and weapon choice: where a slide leads with
// each weapon and state, the sounds on the way, the rocket resets, the
// refused slides, and the two weapon buttons' cycles and activation sounds.

#include "tests/script/Kordan_Support.hpp"

#include "engine/audio/SoundPlayer.hpp"

using app::RV_73_CurrentState;
using kordan_test::Screen;
using vantor::Vec2;

namespace {

using S = RV_73_CurrentState;
// sounds() gives its entries as a source, a colon and the stream. The slide sounds come as
// one-shots, while the weapon buttons' activation sounds come from Audio1.
constexpr const char* kOn = "one-shot: AudioLib/Weapon_Equip.mp3";
constexpr const char* kOff = "one-shot: AudioLib/Weapon_Off.mp3";

// A finger moved right (positive) looks at the station on the left.
constexpr double kRight = 500, kLeft = -500;

// A transformed suit with these weapons chosen, its camera at `from`.
void prepare(Screen& s, int left, int right, bool ln38_attached, S gatling, int from) {
    // The suit is transformed before its fields are set by hand, and the camera goes last because
    // the station reached can depend on the weapon state: with the rocket out, asking for 4 gives
    // 3.
    s.transform();
    s.c().weapon = {left, right};
    s.c().LN_38_equip = ln38_attached;
    s.c()._RV_73_state_update(gatling);
    s.c().update_camera(from);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run after it.
    ASSERT_EQ(s.c().camera_position, from);
}

} // namespace

// Station 2 is the middle. Leaving it plays the equip sound and coming back plays the off sound,
// while a step between 5 and 6 or a slide against a bound is silent.
TEST(KordanSlide, WhereASlideLeads) {
    struct Case {
        const char* what;
        const char* key;
        // Places in the key's own weapon lists, -1 for none chosen. The same place can name
        // different weapons: right 0 is SB-29 for Kordan but RV-73 for Taviro.
        int left, right;
        // Matters with LN-38 on the left: attached, the slide from 2 leads to station 0, otherwise
        // to 1.
        bool ln38_attached;
        // Matters with RV-73 on the right: until it is opened its station is 4, and from then on
        // 5, with 6 one slide further.
        S gatling;
        int from;
        double dx;
        int to;
        const char* sound; // nullptr: none
    } cases[] = {
        {"no left weapon", "Kordan", -1, -1, false, S::BELUM_MASUKIN_KODE, 2, kRight, 2, nullptr},
        {"PV-47", "Kordan", 0, -1, false, S::BELUM_MASUKIN_KODE, 2, kRight, 1, kOn},
        {"PV-47 back", "Kordan", 0, -1, false, S::BELUM_MASUKIN_KODE, 1, kLeft, 2, kOff},
        {"PV-47 further", "Kordan", 0, -1, false, S::BELUM_MASUKIN_KODE, 1, kRight, 1, nullptr},
        {"DG-85", "Taviro", 2, -1, false, S::BELUM_MASUKIN_KODE, 2, kRight, 1, kOn},
        {"LN-38 away", "Kordan", 1, -1, false, S::BELUM_MASUKIN_KODE, 2, kRight, 1, kOn},
        {"LN-38 attached", "Kordan", 1, -1, true, S::BELUM_MASUKIN_KODE, 2, kRight, 0, kOn},
        {"LN-38 attached back", "Kordan", 1, -1, true, S::BELUM_MASUKIN_KODE, 0, kLeft, 2, kOff},
        {"LN-38 attached further", "Kordan", 1, -1, true, S::BELUM_MASUKIN_KODE, 0, kRight, 0,
         nullptr},
        {"no right weapon", "Kordan", 0, -1, false, S::BELUM_MASUKIN_KODE, 2, kLeft, 2, nullptr},
        {"SB-29", "Kordan", -1, 0, false, S::BELUM_MASUKIN_KODE, 2, kLeft, 4, kOn},
        {"Volgar", "Zavek", 0, 0, false, S::BELUM_MASUKIN_KODE, 2, kLeft, 4, kOn},
        {"Volgar back", "Zavek", 0, 0, false, S::BELUM_MASUKIN_KODE, 4, kRight, 2, kOff},
        {"Volgar further", "Zavek", 0, 0, false, S::BELUM_MASUKIN_KODE, 4, kLeft, 4, nullptr},
        {"RV-73 locked", "Taviro", -1, 0, false, S::BELUM_MASUKIN_KODE, 2, kLeft, 4, kOn},
        {"RV-73 unlocked", "Taviro", -1, 0, false, S::KODE_MASUK_BELUM_DIBUKA, 4, kRight, 2, kOff},
        {"RV-73 opened", "Taviro", -1, 0, false, S::UDAH_DIBUKA, 2, kLeft, 5, kOn},
        {"RV-73 opened back", "Taviro", -1, 0, false, S::UDAH_DIBUKA, 5, kRight, 2, kOff},
        {"RV-73 opened on", "Taviro", -1, 0, false, S::UDAH_DIBUKA, 5, kLeft, 6, nullptr},
        {"RV-73 opened from 6", "Taviro", -1, 0, false, S::UDAH_DIBUKA, 6, kRight, 5, nullptr},
        {"RV-73 opened past 6", "Taviro", -1, 0, false, S::UDAH_DIBUKA, 6, kLeft, 6, nullptr},
        {"RV-73 rocket attached", "Taviro", -1, 0, false, S::ROKET_DIPASANG, 2, kLeft, 5, kOn},
        {"RV-73 rocket fired", "Taviro", -1, 0, false, S::ROKET_DITEMBAK, 6, kRight, 5, nullptr},
        {"both sides, left", "Taviro", 0, 1, false, S::BELUM_MASUKIN_KODE, 2, kRight, 1, kOn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s(c.key);
        prepare(s, c.left, c.right, c.ln38_attached, c.gatling, c.from);
        // Marked after prepare, so that whatever the transformation and the camera placement
        // played is not counted as the slide's.
        auto m = s.mark();
        s.slide(c.dx);
        EXPECT_EQ(s.c().camera_position, c.to);
        const auto at = static_cast<std::size_t>(c.to);
        // The index alone could change while the view stayed behind, so the camera node is
        // compared with the station's entry in the control's list too.
        EXPECT_EQ(s.camera(), app::Kordan_Control::camera_position_list[at]);
        if (c.sound)
            EXPECT_EQ(s.sounds(m), std::vector<std::string>{c.sound});
        else
            EXPECT_TRUE(s.sounds(m).empty());
        // Holds for the refused slides as well: no press is left over to act on a later frame.
        EXPECT_FALSE(s.c().first_click.has_value());
    }
}

TEST(KordanSlide, TheRocketIsOutStationThreeOnlyAndNoSlide) {
    Screen s("Taviro");
    prepare(s, -1, 0, false, S::UDAH_DIBUKA, 5);
    s.c()._RV_73_state_update(S::ROKET_DIKELUARKAN);
    EXPECT_FALSE(s.shown("Belt/Weapon_Slide"));
    EXPECT_FALSE(s.shown("Belt/Weapon_Left"));
    // Station 4 is asked for and 3 is reached: while the rocket is out, the state overrides the
    // requested station.
    s.c().update_camera(4);
    EXPECT_EQ(s.c().camera_position, 3);
    // The strip is hidden in this state, so the handler is called directly. This tests that the
    // handler itself ignores the press, apart from the strip being hidden.
    s.c()._on_Weapon_Slide_button_down();
    EXPECT_FALSE(s.c().first_click.has_value()) << "no slide while the rocket is out";
}

TEST(KordanSlide, StationFiveClosesTheLidAgain) {
    for (S state : {S::UDAH_DIBUKA, S::ROKET_DIPASANG}) {
        // Reset A belongs to the opened gun with no rocket attached, reset B to the gun with its
        // rocket attached. Both close the lid and the switch, but B leaves the rocket where it is.
        const bool reset_a = state == S::UDAH_DIBUKA;
        SCOPED_TRACE(reset_a ? "rocket reset A" : "rocket reset B");
        Screen s("Taviro");
        prepare(s, -1, 0, false, state, 6);
        const std::string gun = "Weapon/Right/RV-73/";
        // The parts are put out of place by hand first, so that the checks below can tell a reset
        // from parts that never moved.
        s.at(gun + "Body_Up/Rocket_Lid_Mask")->setRotation(110);
        s.at(gun + "Body_Up/Rocket_Switch_Mask")->setRotation(45);
        s.at(gun + "Body_Up/Rocket_Mask")->setPosition({1103, -880});
        s.at(gun + "Button/Rocket")->show();
        s.at(gun + "Button/Rocket_Tutup")->show();
        s.at(gun + "Button/Rocket_Lid")->hide();
        s.slide(kRight);
        ASSERT_EQ(s.c().camera_position, 5);
        EXPECT_EQ(s.at(gun + "Body_Up/Rocket_Lid_Mask")->rotation(), 0);
        EXPECT_EQ(s.at(gun + "Body_Up/Rocket_Switch_Mask")->rotation(), 0);
        EXPECT_TRUE(s.shown(gun + "Button/Rocket_Lid"));
        EXPECT_FALSE(s.shown(gun + "Button/Rocket_Tutup"));
        // Reset A takes the rocket from -880 back to -738 and hides its button. Reset B must leave
        // both as set above, or an attached rocket would be lost on the way back from 6.
        EXPECT_EQ(s.at(gun + "Body_Up/Rocket_Mask")->position().y, reset_a ? -738 : -880);
        EXPECT_EQ(s.shown(gun + "Button/Rocket"), !reset_a);
    }
}

TEST(KordanSlide, MoreThanFourHundredUnitsOneStepPerPress) {
    Screen s("Kordan");
    prepare(s, 0, -1, false, S::BELUM_MASUKIN_KODE, 2);
    s.run("press @/Belt/Weapon_Slide\nframes 1\ndrag 400 0\nframes 2");
    EXPECT_EQ(s.c().camera_position, 2) << "exactly 400 is not enough";
    EXPECT_TRUE(s.c().first_click.has_value());
    // Drags add up within a press: 400 and 1 make 401, the first whole unit past the limit.
    s.run("drag 1 0\nframes 1");
    EXPECT_EQ(s.c().camera_position, 1);
    EXPECT_FALSE(s.c().first_click.has_value());
    // The drag left is the telling one. The sum is 400 + 1 + 1600 - 3000 = -999, far enough to
    // lead back to station 2 if the press could still step.
    s.run("drag 1600 0\nframes 1\ndrag -3000 0\nframes 1");
    EXPECT_EQ(s.c().camera_position, 1) << "one press, one step";
    s.release();
}

TEST(KordanSlide, RefusedWhileOffWhileTheClawIsOutAndWhileAnAnimationPlays) {
    Screen s("Kordan");
    // Before the transformation a press is remembered but moves nothing.
    s.c().weapon = {0, -1};
    // A left weapon is chosen and 900 is well past the limit, so the missing transformation is
    // what holds the camera at 2.
    s.run("press @/Belt/Weapon_Slide\nframes 1\ndrag 900 0\nframes 2");
    EXPECT_EQ(s.c().camera_position, 2);
    s.release();

    prepare(s, 0, 0, false, S::BELUM_MASUKIN_KODE, 2);
    s.c().HK_16_claw = true;
    s.slide(kRight);
    EXPECT_EQ(s.c().camera_position, 2);
    s.c().HK_16_claw = false;
    // Any animation on the screen's player will do to block the slide; the weapon stays chosen, as
    // the last slide shows.
    s.anim().play("Senjata_Kiri_Reset");
    s.slide(kRight);
    EXPECT_EQ(s.c().camera_position, 2);
    s.settle();
    // The same slide as the two refused ones, now with the claw in and the player at rest. That it
    // moves shows the refusals came from those two conditions.
    s.slide(kRight);
    EXPECT_EQ(s.c().camera_position, 1);
}

TEST(KordanSlide, EveryCameraUpdateReplacesTheCameraStopsTheLoopAndMovesTheStrip) {
    Screen s("Kordan");
    prepare(s, 0, -1, false, S::BELUM_MASUKIN_KODE, 1);
    // Zooming eases to the station's factor over 0.2 s.
    s.wait(0.25);
    EXPECT_NEAR(s.zoom().x, 1.01, 1e-9);
    // The strip moves by the same offset as the camera, which stands at (-2195, 534) here: (960,
    // 540) less 3155 and 6. It therefore keeps its place in the view.
    EXPECT_EQ(s.at("Belt/Weapon_Slide")->position(), (Vec2{-590 - 3155, -930 - 6}));

    // Against the bound: nudged views come back, the loop stops, no sound.
    s.at("Camera")->setPosition({-2100, 500});
    auto* loop = dynamic_cast<vantor::SoundPlayer*>(s.at("Audio2"));
    loop->setStream("AudioLib/Zavek_Robot_Loop.wav");
    loop->play(0);
    // Marked once the loop is running, so that its own start is not among the sounds checked
    // below.
    auto m = s.mark();
    // There is no station further left, so the index stays 1, yet the camera update still runs and
    // puts the nudged view right.
    s.slide(kRight);
    EXPECT_EQ(s.camera(), (Vec2{-2195, 534}));
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(s.sounds(m).empty());

    s.slide(kLeft);
    // Three frames are 0.05 s, well short of the 0.2 s the zoom takes from 1.01 down to 1.
    s.frames(3);
    EXPECT_GT(s.zoom().x, 1.0) << "still easing";
    s.wait(0.25);
    EXPECT_EQ(s.zoom(), (Vec2{1, 1}));
    EXPECT_EQ(s.at("Belt/Weapon_Slide")->position(), (Vec2{-590, -930}));
}

// ----- weapon buttons ------------------------------------------------------------------------

TEST(KordanWeapons, ButtonsCycleTheVariantsListsWithTheirSounds) {
    // Each list of presses runs one past the end of the variant's weapons to show the wrap to the
    // first. PV-47, LN-38 and RV-73 play a different sound the first time they are chosen, so they
    // sound different after the wrap.
    struct Case {
        const char* key;
        int side;
        std::vector<std::pair<const char*, const char*>> presses; // weapon, sound (or "")
    } cases[] = {
        {"Kordan",
         1,
         {{"SB-29", "AudioLib/SB-29_Aktif.mp3"},
          {"HK-16", "AudioLib/Kordan_Open_Weapon.wav"},
          {"Vortig_Accel", "AudioLib/DG-85_Aktif.mp3"},
          {"SB-29", "AudioLib/SB-29_Aktif.mp3"}}},
        {"Kordan",
         0,
         {{"PV-47", "AudioLib/PV-47_Aktif_Berizin.mp3"},
          {"LN-38", "AudioLib/LN-38_Aktif_Berizin.mp3"},
          {"PV-47", "AudioLib/PV-47_Aktif.mp3"},
          {"LN-38", "AudioLib/LN-38_Aktif.mp3"}}},
        {"Taviro",
         0,
         {{"PV-47", "AudioLib/PV-47_Aktif_Berizin.mp3"},
          {"LN-38", "AudioLib/LN-38_Aktif_Berizin.mp3"},
          {"DG-85", "AudioLib/DG-85_Aktif.mp3"},
          {"PV-47", "AudioLib/PV-47_Aktif.mp3"}}},
        {"Taviro",
         1,
         {{"RV-73", "AudioLib/RV-73_Aktif_Berizin.mp3"},
          {"SB-29", "AudioLib/SB-29_Aktif.mp3"},
          {"HK-16", "AudioLib/Kordan_Open_Weapon.wav"},
          {"Vortig_Accel", "AudioLib/DG-85_Aktif.mp3"},
          {"RV-73", "AudioLib/RV-73_Aktif.mp3"}}},
        {"Lunmar",
         1,
         {{"Vortig_Accel", "AudioLib/DG-85_Aktif.mp3"},
          {"Vortig_Accel", "AudioLib/DG-85_Aktif.mp3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.side == 0 ? " left" : " right"));
        Screen s(c.key);
        s.transform();
        const std::string holder = c.side == 0 ? "Weapon/Left/" : "Weapon/Right/";
        const char* reset = c.side == 0 ? "Senjata_Kiri_Reset" : "Senjata_Kanan_Reset";
        EXPECT_EQ(s.c().get_weapon_name(c.key, c.side), "Null");
        // One screen serves all the presses of a case, since the place in the list and the
        // first-use flags carry over from one press to the next.
        for (const auto& [weapon, sound] : c.presses) {
            SCOPED_TRACE(weapon);
            auto m = s.mark();
            s.press_weapon_button(c.side);
            EXPECT_EQ(s.c().get_weapon_name(c.key, c.side), weapon);
            EXPECT_EQ(s.sounds(m), std::vector<std::string>{std::string("Audio1: ") + sound});
            EXPECT_EQ(s.started(m), std::vector<std::string>{reset});
            // The holder's children are named after the weapons, and exactly the chosen one may
            // show. The substr drops the trailing slash to give the holder's own path.
            for (const auto& w : s.at(holder.substr(0, holder.size() - 1))->children())
                EXPECT_EQ(w->visible(), w->name() == weapon) << w->name();
            EXPECT_EQ(s.c().camera_position, 2) << "the buttons never move the camera";
            s.settle();
        }
    }
}

TEST(KordanWeapons, TheSideResetsRunAsTheirAnimationsStart) {
    Screen s("Taviro");
    s.transform();
    auto& k = s.c();
    // Both sides are put out of their reset state before the first press, so that each reset shows
    // what it restores and what it leaves to the other side.
    k.PV_47_ammo = 1;
    k.LN_38_summon = k.LN_38_pump = k.DG_85_blade = k.PV_47_ammo_click = true;
    k.HK_16_claw = true;
    k.SB_29_blade = k.vortig_accel_stick = true;
    k.volgar_ammo = 0;
    k.RV_73_ammo = 3;
    k._RV_73_state_update(S::UDAH_DIBUKA);
    s.press_weapon_button(0);
    // Checked before settle: the values must be back as soon as the animation starts, not when it
    // ends.
    EXPECT_EQ(k.PV_47_ammo, 72);
    EXPECT_FALSE(k.LN_38_summon || k.LN_38_pump || k.DG_85_blade || k.PV_47_ammo_click);
    EXPECT_TRUE(k.SB_29_blade) << "the left reset leaves the right hand alone";
    s.settle();
    s.press_weapon_button(1);
    EXPECT_FALSE(k.SB_29_blade || k.vortig_accel_stick);
    EXPECT_EQ(k.volgar_ammo, 4);
    EXPECT_EQ(k.RV_73_ammo, 120);
    // The gun opened above is locked again, so its station is 4 once more until it is reopened.
    EXPECT_EQ(s.h.get("@.RV_73_state"), "BELUM_MASUKIN_KODE");
    EXPECT_TRUE(k.HK_16_claw) << "the claw is left alone";
    EXPECT_TRUE(k.PV_47_izin) << "and so are the first-use flags";
}

TEST(KordanWeapons, NamesOfUnchosenSidesAndUnknownPlaces) {
    Screen s("Kordan");
    auto& k = s.c();
    EXPECT_EQ(k.get_weapon_name("Kordan", 0), "Null");
    // A third argument chooses that place as well as naming it, as the next line shows. The calls
    // after it read the stored 2.
    EXPECT_EQ(k.get_weapon_name("Kordan", 1, 2), "Vortig_Accel");
    EXPECT_EQ(k.weapon[1], 2);
    // Place 2 lies past the end of Lunmar's list, which gives "Null" just as an unchosen side or
    // an unknown key does.
    EXPECT_EQ(k.get_weapon_name("Lunmar", 1), "Null") << "Lunmar has one right weapon";
    EXPECT_EQ(k.get_weapon_name("Taviro", 1), "HK-16") << "the same place in another list";
    EXPECT_EQ(k.get_weapon_name("Someone", 1), "Null");
}
