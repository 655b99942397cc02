// The RV-73 gatling's rocket: the safety switch and the lid, the rocket
// pulled out and carried to its dock, the finishing shot, and the camera
// that puts the lid back when it returns to the opened gun.

#include "tests/script/Kordan_Gatling_Support.hpp"

#include "engine/anim/Timer.hpp"

#include <string>

using namespace gatling_test;

namespace {

// The gun opened, at station 5, magazine seated.
struct Opened : Gun {
    // A failed ASSERT in to_gun() or open() returns from that helper alone, not from this
    // constructor or the test, so the steps after it still run; when a test here fails, look at
    // the first message.
    Opened() {
        to_gun();
        open();
    }
};

} // namespace

// ----- the switch and the lid ------------------------------------------------------------------

TEST(GatlingLid, TheSwitchSpringsBackBelowThirtyStaysUpToFortyThreeAndOpensPastIt) {
    struct Case {
        double dragged_down;
        double rests_at; // the switch, once everything has settled
        bool opens;
    };
    // One unit of finger travel turns the switch by one degree, so the drags are also angles: 29
    // falls back to 0, 30 and 43 stay where they were left, and 44 passes the mark and comes to
    // rest at 45, not at 44.
    const Case cases[] = {{29, 0, false}, {30, 30, false}, {43, 43, false}, {44, 45, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dragged_down);
        Opened g;
        const auto from = g.mark();
        g.press("Rocket_Lid");
        g.drag(0, k.dragged_down);
        // Past 43° the drag ends by itself, before the finger is lifted.
        EXPECT_EQ(g.c().RV_73_hold, k.opens ? H::NOTHING : H::ROCKET_LID);
        EXPECT_EQ(g.c().first_click_Vec2.has_value(), !k.opens);
        EXPECT_EQ(g.handle("Rocket_Lid"), !k.opens);
        g.release();
        g.frames(15);
        EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Switch_Mask"), k.rests_at);
        EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Lid_Mask"), k.opens ? 110 : 0);
        // Opening lifts the rocket by 142, from -738 to -880, since y grows downward.
        EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").y, k.opens ? -880 : -738);
        EXPECT_EQ(g.handle("Rocket"), k.opens);
        EXPECT_EQ(g.handle("Rocket_Tutup"), k.opens);
        EXPECT_EQ(g.count(from, "AudioLib/DG-85_Aktif.mp3"), k.opens ? 1 : 0);
    }
}

TEST(GatlingLid, TheSwitchRefusesAPressWhileTheMagazineIsOut) {
    Opened g;
    g.empty_and_drop();
    g.press("Rocket_Lid");
    EXPECT_EQ(g.c().RV_73_hold, H::NOTHING);
    // A drag of 60 is what open_lid() uses to throw the switch, so the missing magazine is what
    // keeps it at 0 here.
    g.drag(0, 60);
    EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Switch_Mask"), 0);
    g.release();
    EXPECT_TRUE(g.handle("Rocket_Lid"));
}

TEST(GatlingLid, ALidLetGoAtSixtyClosesAndOneAboveSpringsOpenAgain) {
    struct Case {
        double dragged_left;
        bool closes;
    };
    // The lid starts at 110 and loses one degree per unit dragged left: 50 leaves 60, which
    // closes, while 49 leaves 61, which springs back.
    const Case cases[] = {{50, true}, {49, false}, {200, true}, {5, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dragged_left);
        Opened g;
        g.open_lid();
        // Taken after open_lid(), because opening plays DG-85_Aktif.mp3 too and would spoil the
        // count of that sound below.
        const auto from = g.mark();
        g.press("Rocket_Tutup");
        EXPECT_EQ(g.c().RV_73_hold, H::ROCKET_TUTUP);
        g.drag(-k.dragged_left, 0);
        // The rocket goes down with the lid.
        EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Lid_Mask"), std::max(0.0, 110 - k.dragged_left));
        // Dragging 200 stops the lid at 0 rather than -90, yet the rocket goes on down to -680,
        // below its bay at -738; letting go then brings it back up to -738.
        EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").y, std::min(-600.0, -880 + k.dragged_left));
        g.release();
        g.frames(15);
        EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Lid_Mask"), k.closes ? 0 : 110);
        EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Switch_Mask"), k.closes ? 0 : 45);
        EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").y, k.closes ? -738 : -880);
        EXPECT_EQ(g.count(from, "AudioLib/PV47 & LN38 Empy.mp3"), k.closes ? 1 : 0);
        EXPECT_EQ(g.count(from, "AudioLib/DG-85_Aktif.mp3"), k.closes ? 0 : 1);
        EXPECT_EQ(g.handle("Rocket_Lid"), k.closes);
        EXPECT_EQ(g.handle("Rocket_Tutup"), !k.closes);
        EXPECT_EQ(g.handle("Rocket"), !k.closes);
    }
}

TEST(GatlingLid, TheLidCloseHandleTakesAPressOnlyWhenTheLidIsFullyOpen) {
    Opened g;
    g.open_lid();
    // Set by hand to one degree short of the full 110, as a lid still swinging would stand, with
    // the handle itself already showing.
    g.gun("Body_Up/Rocket_Lid_Mask")->setRotation(109);
    g.press("Rocket_Tutup");
    EXPECT_EQ(g.c().RV_73_hold, H::NOTHING);
    g.release();
}

// ----- the rocket -----------------------------------------------------------------------------

TEST(GatlingRocket, PulledUpByMoreThan320ItComesOutAndTheCameraGoesToIt) {
    struct Case {
        double pulled;
        bool out;
    };
    // The limit is strict: from -880, a pull of 320 ends at -1200 and falls back, and 321 ends at
    // -1201 and comes out.
    const Case cases[] = {{320, false}, {321, true}, {100, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pulled);
        Opened g;
        g.open_lid();
        g.press("Rocket");
        g.drag(0, -k.pulled);
        EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").y, -880 - k.pulled);
        g.release();
        g.frames(20);
        auto& c = g.c();
        if (!k.out) {
            EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").y, -880);
            EXPECT_EQ(c.RV_73_state, S::UDAH_DIBUKA);
            continue;
        }
        EXPECT_EQ(c.RV_73_state, S::ROKET_DIKELUARKAN);
        EXPECT_EQ(c.camera_position, 3);
        EXPECT_EQ(g.pos("Body_Up/Rocket_Mask"), (Vec2{-6200, -1066}));
        EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Mask"), -90);
        EXPECT_FALSE(g.shown(Gun::part("Gatling/Gatling_Up")));
        EXPECT_TRUE(g.shown(Gun::part("Gatling/Gatling_Addon_Mask2")));
        EXPECT_TRUE(g.shown(Gun::part("Scope_Mask")));
        // Only the carry handle; no slide and no weapon buttons until it is on.
        EXPECT_TRUE(g.handle("Rocket_Summon"));
        for (const char* b : {"Belt/Weapon_Slide", "Belt/Weapon_Left", "Belt/Weapon_Right"})
            EXPECT_FALSE(g.shown(b)) << b;
        // The slide button is hidden, so a touch could not reach it; calling its handler directly
        // shows that the handler itself refuses too, leaving first_click empty.
        c._on_Weapon_Slide_button_down();
        EXPECT_FALSE(c.first_click.has_value());
    }
}

TEST(GatlingRocket, CarriedPastItsMarkItLocksOnAndTheCameraReturnsToTheGun) {
    struct Case {
        double let_go_at;
        bool attached;
    };
    // The mark at x -5100 must be passed, not just reached: -5099 attaches and -5100 does not. A
    // rocket let go beyond the dock, at -4925, is drawn back to the same -5030.
    const Case cases[] = {{-5100, false}, {-5099, true}, {-6000, false}, {-4925, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.let_go_at);
        Opened g;
        g.rocket_out();
        auto& c = g.c();
        // Placed by hand and released without a press, so the result rests on the position alone
        // and each limit can be hit exactly.
        g.gun("Body_Up/Rocket_Mask")->setPosition({k.let_go_at, -1066});
        c._on_RV_73_Rocket_Summon_button_up();
        g.frames(10);
        if (!k.attached) {
            EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").x, -6200);
            EXPECT_EQ(c.RV_73_state, S::ROKET_DIKELUARKAN);
            EXPECT_EQ(c.camera_position, 3);
            continue;
        }
        EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").x, -5030);
        EXPECT_FALSE(g.shown(Gun::part("Body_Up/Rocket_Mask")));
        EXPECT_EQ(c.RV_73_state, S::ROKET_DIPASANG);
        EXPECT_EQ(c.camera_position, 5);
        EXPECT_TRUE(g.handle("Trigger"));
        EXPECT_TRUE(g.handle("Rocket_Lid"));
    }
}

TEST(GatlingRocket, ACarryLetGoAfterAnUnformAttachesNothing) {
    Opened g;
    g.rocket_out();
    g.press("Rocket_Summon");
    // rocket_on() attaches the rocket with a drag of 300 and the same 20 frames, so this carry
    // would be far enough to lock on if the suit were still running.
    g.drag(400, 0);
    g.frames(20);
    g.c()._on_Battery_Timer_timeout();
    // The finger lifts after the timeout has put the gun back to BELUM_MASUKIN_KODE; a release
    // that looked at position alone would overwrite that with ROKET_DIPASANG.
    g.release();
    EXPECT_EQ(g.c().RV_73_state, S::BELUM_MASUKIN_KODE);
}

// ----- the finishing shot
// --------------------------------------------------------------------------

TEST(GatlingHisatsu, TheRocketFiresOnceHoldsTheBatteryAndThenTheGunFiresAsBefore) {
    Opened g;
    g.rocket_on();
    auto& c = g.c();
    auto from = g.mark();
    g.press("Trigger");
    EXPECT_EQ(g.started(from), (std::vector<std::string>{"RV-73_Hisatsu"}));
    EXPECT_NE(g.gun("Spark_Point")->find("RV-73_Rocket_Spark"), nullptr);
    // The rocket in the body goes back to its bay, out of sight.
    EXPECT_EQ(g.pos("Body_Up/Rocket_Mask"), (Vec2{1103, -738}));
    EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Mask"), 0);
    EXPECT_FALSE(g.shown(Gun::part("Body_Up/Rocket_Mask")));
    EXPECT_TRUE(g.battery().paused());
    g.release();
    // Read with the timer paused; the same value must still be there after settle(), so the whole
    // shot costs no battery time.
    const double held = g.battery().timeLeft();

    // A second press while it plays is refused.
    from = g.mark();
    g.frames(30);
    g.tap("Trigger");
    EXPECT_TRUE(g.started(from).empty());
    // Each round buzzes once, so zero rounds shows that the press did not fall through to ordinary
    // firing.
    EXPECT_EQ(g.rounds(from), 0);
    g.settle();
    EXPECT_DOUBLE_EQ(g.battery().timeLeft(), held);

    EXPECT_EQ(c.RV_73_state, S::ROKET_DITEMBAK);
    EXPECT_EQ(c.camera_position, 5);
    EXPECT_EQ(g.camera(), (Vec2{6255, 422}));
    for (const char* b : {"Belt/Weapon_Slide", "Belt/Weapon_Left", "Belt/Weapon_Right"})
        EXPECT_TRUE(g.shown(b)) << b;
    from = g.mark();
    g.tap("Trigger");
    EXPECT_EQ(g.rounds(from), 1);
    // The lid opens again, but no rocket comes back.
    g.open_lid();
    EXPECT_FALSE(g.handle("Rocket"));
}

// ----- the camera
// ---------------------------------------------------------------------------------

TEST(GatlingCamera, BackFromStationSixTheOpenedGunHasItsLidSwitchAndRocketPutAway) {
    Opened g;
    g.open_lid();
    g.slide(-500);
    EXPECT_EQ(g.c().camera_position, 6);
    // Still open while looking away.
    EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Lid_Mask"), 110);
    g.slide(500);
    EXPECT_EQ(g.c().camera_position, 5);
    // Read directly after the slide with no further wait: by the time the camera is back, the
    // parts must already be at rest.
    EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Lid_Mask"), 0);
    EXPECT_DOUBLE_EQ(g.turn("Body_Up/Rocket_Switch_Mask"), 0);
    EXPECT_DOUBLE_EQ(g.pos("Body_Up/Rocket_Mask").y, -738);
    EXPECT_TRUE(g.handle("Rocket_Lid"));
    EXPECT_FALSE(g.handle("Rocket"));
    EXPECT_FALSE(g.handle("Rocket_Tutup"));
}
