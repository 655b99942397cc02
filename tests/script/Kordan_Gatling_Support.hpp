#pragma once
// The RV-73 gatling on a Taviro suit: the suit screen of Kordan_Support.hpp
// with the gun chosen and the steps that bring it to each state through its
// real handles.

#include "tests/script/Kordan_Support.hpp"

#include <initializer_list>
#include <string>

namespace gatling_test {

using S = app::RV_73_CurrentState;
using H = app::RV_73_HoldState;
using vantor::Vec2;

class Gun : public kordan_test::Screen {
  public:
    explicit Gun(const std::string& key = "Taviro") : Screen(key) {}

    static std::string part(const std::string& path) { return "Weapon/Right/RV-73/" + path; }
    vantor::Node* gun(const std::string& path) const { return at(part(path)); }
    Vec2 pos(const std::string& path) const { return gun(path)->position(); }
    double turn(const std::string& path) const { return gun(path)->rotation(); }
    bool handle(const std::string& name) const { return shown(part("Button/" + name)); }

    // A finger on one of the gun's handles (the touch lands where the
    // handle is on the screen and goes to whatever button is on top there).
    void press(const std::string& handle_name) {
        run("press @/" + part("Button/" + handle_name) + "\nframes 1");
    }
    void drag(double dx, double dy) {
        run("drag " + std::to_string(dx) + " " + std::to_string(dy) + "\nframes 1");
    }
    void tap(const std::string& handle_name) {
        press(handle_name);
        release();
    }

    /// Transformed with the RV-73 chosen, at station 4.
    void to_gun() {
        transform();
        for (int i = 0; i < 5 && c().weapon_name(1) != "RV-73"; ++i) {
            press_weapon_button(1);
            settle();
        }
        ASSERT_EQ(c().weapon_name(1), "RV-73");
        slide(-500);
        ASSERT_EQ(c().camera_position, 4);
    }
    void type(std::initializer_list<int> digits) {
        for (int d : digits)
            tap("Button_" + std::to_string(d));
    }
    /// The code taken and its animation over: the body handle shows.
    void unlock() {
        type({2, 1, 3});
        tap("Button_Enter");
        settle();
        ASSERT_EQ(c().RV_73_state, S::KODE_MASUK_BELUM_DIBUKA);
    }
    /// Body slid forward, barrel swung over: opened, at station 5.
    void open() {
        unlock();
        press("Body_Up");
        drag(700, 0);
        release();
        frames(8);
        press("Gatling_Ammo");
        drag(-700, 0);
        drag(-700, 0);
        release();
        frames(8);
        ASSERT_EQ(c().RV_73_state, S::UDAH_DIBUKA);
    }
    /// Every round fired and the magazine dropped by the next press.
    void empty_and_drop() {
        press("Trigger");
        wait(6.5);
        release();
        ASSERT_EQ(c().RV_73_ammo, 0);
        tap("Trigger");
        frames(15);
    }
    /// The switch thrown past its mark: the lid open, the rocket lifted.
    void open_lid() {
        press("Rocket_Lid");
        drag(0, 60);
        release();
        frames(15);
        ASSERT_TRUE(handle("Rocket_Tutup"));
    }
    /// The rocket pulled out: station 3.
    void rocket_out() {
        open_lid();
        press("Rocket");
        drag(0, -400);
        release();
        frames(25);
        ASSERT_EQ(c().RV_73_state, S::ROKET_DIKELUARKAN);
    }
    /// The rocket carried over and attached: station 5.
    void rocket_on() {
        rocket_out();
        press("Rocket_Summon");
        drag(300, 0);
        frames(20);
        release();
        frames(2);
        ASSERT_EQ(c().RV_73_state, S::ROKET_DIPASANG);
    }

    /// Rounds fired since `from`: each one buzzes once.
    int rounds(std::size_t from) const { return static_cast<int>(since(from, "vibrate").size()); }
    int count(std::size_t from, const std::string& sound) const {
        int n = 0;
        for (const std::string& s : sounds(from))
            if (s.ends_with(": " + sound)) ++n;
        return n;
    }
};

} // namespace gatling_test
