#pragma once
// The Orvane screen mounted headless under a small stand-in shell
// (tests/prefabs/Scene/Test_Orvane.json), driven by runner lines, with short
// ways to reach each form.

#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Picture.hpp"
#include "script/Orvane_Control.hpp"
#include "tests/script/Hero_Screen.hpp"

#include <string>
#include <vector>

namespace orvane_test {

using hero_test::Harness;
using hero_test::options;

// Fingers: 0 is the pointer (summon, swipes, the top and weapon buttons);
// the side and centre buttons get their own, as a hand on a belt would.
constexpr int kLeft = 1, kRight = 2, kCentre = 3;

// A place at home, and in every view, where only the swipe surface is.
constexpr int kOpenX = 300, kOpenY = 200;

class Screen : public hero_test::Hero_Screen<app::Orvane_Control> {
  public:
    explicit Screen(const std::string& settings = {})
        : Hero_Screen(options("Test_Orvane", 1, settings)) {
        run("frames 1");
    }

    std::string picture(const std::string& path) const {
        const auto& p = as<vantor::Picture>(path).picture();
        return p ? *p : std::string("none");
    }
    double camera_x() const { return camera().x; }
    vantor::SoundPlayer& sound(const std::string& path) const {
        return as<vantor::SoundPlayer>(path);
    }
    std::string label() const { return as<vantor::Label>("Debug_Output/Label").text(); }

    // ----- fingers ---------------------------------------------------------------------

    void down(const std::string& path, int finger = 0) {
        run("press @/" + path + " " + std::to_string(finger) + "\nframes 1");
    }
    void up(int finger = 0) { run("release " + std::to_string(finger) + "\nframes 1"); }
    void tap(const std::string& path, int finger = 0) {
        down(path, finger);
        up(finger);
    }
    void touch(double x, double y = kOpenY, int finger = 0) {
        run("touch " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(finger) +
            "\nframes 1");
    }
    void move(double x, double y = kOpenY, int finger = 0) {
        run("move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(finger) +
            "\nframes 1");
    }
    /// A swipe on the open stage: the finger moves `right` units (negative: to the left).
    void swipe(double right) {
        touch(960);
        move(960 + right);
        up();
    }

    // ----- the belt -----------------------------------------------------------------------

    void tap_summon() {
        tap("Sabuk/Summon_Sabuk");
        settle();
    }
    void hold_summon() {
        down("Sabuk/Summon_Sabuk");
        wait(0.3);
        up();
        settle();
    }
    /// Holds the named side buttons through the decision time-out, then lets go
    /// and waits until the change has played.
    void hold_sides(bool left, bool right) {
        if (left) down("Sabuk/Body_Button_Left", kLeft);
        if (right) down("Sabuk/Body_Button_Right", kRight);
        wait(0.5);
        if (left) up(kLeft);
        if (right) up(kRight);
        settle();
    }
    /// Reaches a form from the start: 0 Ground, 1 Flame, 2 Storm, 3 Trinity,
    /// 4 Burn (from the shine belt), 5 Shine.
    void reach(int form) {
        if (form == 4 || form == 5) {
            hold_summon();
            down("Sabuk/Body_Button_Left", kLeft);
            down("Sabuk/Body_Button_Right", kRight);
            up(kLeft);
            up(kRight);
            settle();
            if (form == 5) hold_sides(true, true);
        } else {
            tap_summon();
            hold_sides(form != 2, form != 1);
            if (form == 3) hold_sides(true, true);
        }
        ASSERT_EQ(c().form, form);
    }
    /// Holds the centre button for `seconds`, then lets go.
    void hold_centre(double seconds) {
        down("Sabuk/Body_Button_Center", kCentre);
        wait(seconds);
        up(kCentre);
    }
    void draw() {
        hold_centre(0.1);
        settle();
    }

    // ----- what happened -------------------------------------------------------------------

    int vibrations(std::size_t from) const { return int(since(from, "vibrate").size()); }
    /// Children of a holder whose name starts with `prefix` (effects attached there).
    int effects_under(const std::string& path, const std::string& prefix) const {
        int n = 0;
        vantor::Node* holder = at(path);
        for (std::size_t i = 0; holder && i < holder->childCount(); ++i)
            n += holder->child(i)->name().starts_with(prefix) &&
                 !holder->child(i)->isQueuedForFree();
        return n;
    }
};

} // namespace orvane_test
