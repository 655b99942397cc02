// The suit's layout debug panel: its show and mode buttons, the state text,
// the highlight that follows the camera, and the arrows' steps.

#include "tests/script/Kordan_Support.hpp"

using kordan_test::Screen;
using vantor::Vec2;

namespace {

// Ends in a slash, so that the name of a child can be added directly. The checks on the panel
// itself spell out the path without it.
const std::string kPanel = "Debug_Output/Debug_Tools/";

std::string text(Screen& s, const std::string& label) {
    return s.h.get("@/" + kPanel + "Console/" + label + ":text").get<std::string>();
}

// Goes through a real press on the button and lets one frame pass before the release. A disabled
// arrow is tested by calling its handler instead, since that passes by the button.
void arrow(Screen& s, const std::string& group, const std::string& name) {
    s.run("press @/" + kPanel + "Arrow/" + group + "/" + name + "\nframes 1");
    s.release();
}

} // namespace

TEST(KordanDebug, EveryShowingAndHidingFlipsTheMode) {
    Screen s;
    EXPECT_FALSE(s.shown("Debug_Output/Debug_Tools"));
    s.run("press @/Debug_Output/Show_Debug_Tool\nframes 1");
    s.release();
    EXPECT_TRUE(s.shown("Debug_Output/Debug_Tools"));
    EXPECT_TRUE(s.c().ganti_posisi_debug);
    EXPECT_EQ(s.h.get("@/" + kPanel + "Set_Position/Caption:text"), "Ganti Posisi");

    s.run("press @/" + kPanel + "Set_Position\nframes 1");
    s.release();
    EXPECT_FALSE(s.c().ganti_posisi_debug);
    s.run("press @/Debug_Output/Show_Debug_Tool\nframes 1");
    s.release();
    EXPECT_FALSE(s.shown("Debug_Output/Debug_Tools"));
    EXPECT_FALSE(s.c().current_weapon_highlight);
    s.run("press @/Debug_Output/Show_Debug_Tool\nframes 1");
    s.release();
    // The mode flips four times: showing makes it true, the mode button false, hiding true and
    // showing false again. The panel therefore comes back in scale mode, although the mode button
    // was not touched in between.
    EXPECT_FALSE(s.c().ganti_posisi_debug);
    EXPECT_EQ(s.h.get("@/" + kPanel + "Set_Position/Caption:text"), "Ganti Skala");
}

TEST(KordanDebug, TheStateTextInThirteenLines) {
    Screen s("Lunmar");
    s.c()._on_Show_Debug_Tool_button_down();
    // The touch gives the pointer a known place, and the frames let the text be written anew. The
    // suit is still off, so the battery reads 0 / 0, and the values of a slide read Null until one
    // begins.
    s.run("touch 700 300\nframes 1\nrelease\nframes 1");
    EXPECT_EQ(text(s, "Console_Log_Up"), "Current Vantor | [ Lunmar ]\n"
                                         "Henshin | [ False ]\n"
                                         "Unform | [ False ]\n"
                                         "Battery | [ 0 ] / [ 0 ]\n"
                                         "Unform Timer | [ 0 ]\n"
                                         "Camera Position | [ 2 ] [ (960, 540) ]\n"
                                         "Mouse Position | [ (700, 300) ]\n"
                                         "First Click (Camera Slide) | [ Null ]\n"
                                         "First Click (Weapon Slide) | [ Null ]\n"
                                         "Camera Slide Value | [ Null ]\n"
                                         "Weapon Slide Value | [ Null ]\n"
                                         "Weapon Set | [ Null ] - [ Null ]\n"
                                         "RV-73 State | [ BELUM_MASUKIN_KODE ]\n");

    // Transformed, mid-slide, with a weapon: the values follow.
    s.transform();
    s.press_weapon_button(1);
    s.settle();
    // The drag is not released until the text has been read, because the slide values are there
    // only while a slide is under way. It starts at x = 960 and moves by -150, the two numbers
    // expected below.
    s.run("press @/Belt/Weapon_Slide\nframes 1\ndrag -150 0\nframes 1");
    const std::string t = text(s, "Console_Log_Up");
    EXPECT_NE(t.find("Henshin | [ True ]\n"), std::string::npos);
    // The first number is the seconds left, cut to a whole number, and the second the meter: 324 /
    // 325 is about 0.997. Only "0.99" is compared, as the later digits depend on how many frames
    // have run.
    EXPECT_NE(t.find("Battery | [ 324 ] / [ 0.99"), std::string::npos) << t;
    EXPECT_NE(t.find("First Click (Camera Slide) | [ 960 ]\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Camera Slide Value | [ -150 ]\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Weapon Set | [ Null ] - [ Vortig_Accel ]\n"), std::string::npos) << t;
    s.release();
}

TEST(KordanDebug, TheHighlightFollowsTheStation) {
    struct Case {
        int station;
        // Zavek's weapons stand at stations 1 and 4. At the other five there is nothing of its own
        // to adjust, so the highlight falls back to the camera.
        const char* highlighted;
    } cases[] = {{0, "Camera"}, {1, "PV-47"},  {2, "Camera"}, {3, "Camera"},
                 {4, "Volgar"}, {5, "Camera"}, {6, "Camera"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        Screen s("Zavek");
        s.c()._on_Show_Debug_Tool_button_down();
        // The station is written directly, without a slide: the highlight follows this number and
        // not the place where the camera really is.
        s.c().camera_position = c.station;
        s.frames();
        EXPECT_EQ(s.c().current_weapon_highlight_name, c.highlighted);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the name. The figures after "Position" are left open.
        EXPECT_EQ(
            text(s, "Console_Log").rfind(std::string(c.highlighted) + " \n \n Position | ", 0), 0u);
    }
}

TEST(KordanDebug, NoWeaponAtItsStationHighlightsNothing) {
    Screen s("Kordan");
    s.c()._on_Show_Debug_Tool_button_down();
    s.c().camera_position = 1;
    s.frames();
    EXPECT_EQ(s.c().current_weapon_highlight_name, "Peureup");
    EXPECT_EQ(text(s, "Console_Log"), "Peureup");
    EXPECT_EQ(s.h.get("@/" + kPanel + "Arrow/UpDown/Up_Debug:disabled"), true);
    const Vec2 before = s.camera();
    // The handler is called past the disabled button. Even then, with nothing highlighted, it must
    // not fall back to moving the camera.
    s.c()._on_Left2_Debug_button_down();
    EXPECT_EQ(s.camera(), before);

    s.c().camera_position = 2;
    s.frames();
    EXPECT_EQ(s.h.get("@/" + kPanel + "Arrow/UpDown/Up_Debug:disabled"), false);
}

TEST(KordanDebug, ArrowsZoomTheCameraAndMoveOrScaleAWeapon) {
    Screen s("Kordan");
    s.c()._on_Show_Debug_Tool_button_down(); // position mode
    s.c()._on_Set_Position_button_down();    // scale mode
    s.frames();
    EXPECT_EQ(text(s, "Console_Log"), "Camera \n \n Position | (960, 540) \n Zoom | (1, 1)");
    arrow(s, "UpDown", "Up_Debug");
    EXPECT_EQ(s.zoom(), (Vec2{1.01, 1.01}));
    arrow(s, "UpDown", "Down2_Debug");
    // The plain arrows step by 0.01 and those with a 2 by 0.05, so the zoom goes 1 + 0.01 - 0.05 =
    // 0.96. The camera changes on both axes at once, unlike a weapon, which is scaled one axis at
    // a time.
    EXPECT_NEAR(s.zoom().x, 0.96, 1e-12);
    EXPECT_NEAR(s.zoom().y, 0.96, 1e-12);

    // At the pistol's station, in position mode, the arrows move the pistol.
    s.transform();
    s.press_weapon_button(0);
    s.settle();
    s.slide(500);
    ASSERT_EQ(s.c().camera_position, 1);
    s.c()._on_Set_Position_button_down();
    s.frames();
    EXPECT_EQ(text(s, "Console_Log").rfind("PV-47 \n", 0), 0u);
    const Vec2 pistol = s.at("Weapon/Left/PV-47")->position();
    s.c()._on_Left2_Debug_button_down();
    s.c()._on_Up_Debug_button_down();
    // The big step to the left gives -5 and the small step up gives -1, as y grows downwards on
    // the screen.
    EXPECT_EQ(s.at("Weapon/Left/PV-47")->position(), (pistol + Vec2{-5, -1}));
    // In scale mode one axis at a time.
    s.c()._on_Set_Position_button_down();
    s.c()._on_Right2_Debug_button_down();
    s.c()._on_Down_Debug_button_down();
    EXPECT_NEAR(s.at("Weapon/Left/PV-47")->scale().x, 1.05, 1e-12);
    EXPECT_NEAR(s.at("Weapon/Left/PV-47")->scale().y, 0.99, 1e-12);
    s.frames();
    EXPECT_NE(text(s, "Console_Log").find(" Scale | (1.05, 0.99)"), std::string::npos);
}

TEST(KordanDebug, ASlideAfterANudgePutsTheCameraBack) {
    Screen s("Kordan");
    s.transform();
    s.press_weapon_button(1);
    s.settle();
    s.c()._on_Show_Debug_Tool_button_down();
    s.frames();
    s.c()._on_Right2_Debug_button_down();
    s.c()._on_Down2_Debug_button_down();
    // One big step to the right and one down add 5 to each axis. The slides then go to the
    // stations' own coordinates; had they moved on from the nudged place, the camera would stand 5
    // off at both stops.
    EXPECT_EQ(s.camera(), (Vec2{965, 545}));
    s.slide(-500);
    EXPECT_EQ(s.camera(), (Vec2{6000, 540}));
    s.slide(500);
    EXPECT_EQ(s.camera(), (Vec2{960, 540}));
}
