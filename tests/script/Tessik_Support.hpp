#pragma once
// The Tessik screen mounted headless under a small stand-in shell
// (tests/prefabs/Scene/Test_Tessik.json), driven by runner lines.

#include "script/Tessik_Control.hpp"
#include "tests/script/Hero_Screen.hpp"

#include <string>
#include <vector>

namespace tessik_test {

using hero_test::Harness;
using Form = app::Tessik_Control::form;

/// Where the body is pressed: the chest, clear of the belt button over the
/// waist and of the hand button in the lower right corner.
constexpr int kChestY = 300;
constexpr double kLeftView = -4948, kHomeX = 960, kRightView = 7408;

class Screen : public hero_test::Hero_Screen<app::Tessik_Control> {
  public:
    explicit Screen(std::uint64_t seed = 1, const std::string& settings = {})
        : Hero_Screen(hero_test::options("Test_Tessik", seed, settings)) {
        run("frames 1");
    }

    // --- the body, by screen x at chest height --------------------------------------
    void press(double x = 960) {
        run("touch " + std::to_string(x) + " " + std::to_string(kChestY) + "\nframes 1");
    }
    void move(double x) {
        run("move " + std::to_string(x) + " " + std::to_string(kChestY) + "\nframes 1");
    }
    void release() { run("release\nframes 1"); }
    void tap(double x = 960) {
        press(x);
        release();
    }
    /// Pressed at `from`, dragged to `to` and let go.
    void swipe(double from, double to) {
        press(from);
        move(to);
        release();
    }
    void hold(double seconds) {
        press();
        run("wait " + std::to_string(seconds));
        release();
    }

    // --- the belt and the hand button (finger 1, so the body's finger stays free) ----
    void belt_down() { run("press @/Control/Sabuk 1\nframes 1"); }
    void belt_up() { run("release 1\nframes 1"); }
    void hand_down() { run("press @/Hud/Hand_Attack 1\nframes 1"); }
    void hand_up() { run("release 1\nframes 1"); }
    void hand_tap() {
        hand_down();
        hand_up();
    }
    void hand_hold() {
        hand_down();
        run("wait 0.6");
        hand_up();
    }

    /// Tapped into the normal form, or held into the exceed form, at rest.
    void to_normal() {
        tap();
        settle();
        ASSERT_EQ(c().henshin_form, Form::NORMAL);
    }
    void to_exceed() {
        hold(1.0);
        settle();
        ASSERT_EQ(c().henshin_form, Form::EXCEED);
        // The release of that hold was swallowed; the flag waits for the next.
        ASSERT_TRUE(c().hold_hisatsu);
    }

    // --- what happened since a mark ---------------------------------------------------
    /// The sounds started, by stream.
    std::vector<std::string> sounds(std::size_t from) const {
        std::vector<std::string> s;
        for (auto& e : since(from, "sound"))
            s.push_back(e["stream"]);
        return s;
    }
    std::vector<int> buzzes(std::size_t from) const {
        std::vector<int> ms;
        for (auto& e : since(from, "vibrate"))
            ms.push_back(e["ms"]);
        return ms;
    }
};

} // namespace tessik_test
