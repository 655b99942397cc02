// The marks on the suit's weapons that point at a trigger, a blade or the
// pod: each goes with the first shot, strike or missile instead of pulsing
// through every one, a second use does not bring it back for a moment, and
// a new weapon for that hand brings it back.

#include "tests/script/Kordan_Gatling_Support.hpp"

namespace {

using kordan_test::Screen;

struct Mark {
    const char* suit;
    int side;
    const char* weapon;
    const char* ready; // pressed once before the first use, or nullptr
    const char* use;
    const char* mark;
};

const Mark kMarks[] = {
    {"Kordan", 0, "PV-47", nullptr, "Weapon/Left/PV-47/PV_47_Trigger",
     "Weapon/Left/PV-47/Hint_Trigger_Mark"},
    {"Taviro", 0, "DG-85", "Weapon/Left/DG-85/DG_85_Trigger", "Weapon/Left/DG-85/DG_85_Batang",
     "Weapon/Left/DG-85/Hint_Strike_Mark"},
    {"Kordan", 1, "Vortig_Accel", "Weapon/Right/Vortig_Accel/Vortig_Accel_Trigger",
     "Weapon/Right/Vortig_Accel/Vortig_Accel_Body", "Weapon/Right/Vortig_Accel/Hint_Strike_Mark"},
    {"Zavek", 1, "Volgar", nullptr, "Weapon/Right/Volgar/Volgar_Rocket_Launch",
     "Weapon/Right/Volgar/Hint_Box_Mark"},
};

TEST(KordanMarks, AWeaponsMarkGoesWithItsFirstUseAndComesBackWithTheNextWeapon) {
    for (const Mark& m : kMarks) {
        SCOPED_TRACE(m.weapon);
        Screen s(m.suit);
        s.to_weapon(m.side, m.weapon);
        if (m.ready) {
            s.tap(m.ready);
            s.wait(0.3);
        }
        ASSERT_NE(s.at(m.mark), nullptr);
        EXPECT_DOUBLE_EQ(s.at(m.mark)->opacity(), 1.0) << "before the first use";

        s.tap(m.use);
        s.wait(0.5);
        EXPECT_DOUBLE_EQ(s.at(m.mark)->opacity(), 0.0) << "after the first use";
        s.tap(m.use);
        EXPECT_DOUBLE_EQ(s.at(m.mark)->opacity(), 0.0) << "a second use leaves it away";

        // The Zavek suit keeps its weapons; the others take the next one and
        // come back to this one, whose parts are at rest again.
        if (std::string(m.suit) == "Zavek") continue;
        s.slide(m.side == 0 ? -500 : 500);
        s.press_weapon_button(m.side);
        s.settle();
        EXPECT_DOUBLE_EQ(s.at(m.mark)->opacity(), 1.0) << "with a new weapon";
    }
}

TEST(KordanMarks, TheGatlingsTriggerRingGoesWithTheFirstRound) {
    gatling_test::Gun g;
    g.to_gun();
    g.open();
    const std::string ring = gatling_test::Gun::part("Button/Trigger/Hint_Mark");
    EXPECT_DOUBLE_EQ(g.at(ring)->opacity(), 1.0);
    g.tap("Trigger");
    g.wait(0.3);
    EXPECT_DOUBLE_EQ(g.at(ring)->opacity(), 0.0);
}

} // namespace
