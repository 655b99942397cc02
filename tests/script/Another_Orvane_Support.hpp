#pragma once
// The Another Orvane screen mounted headless under a small stand-in shell
// (tests/prefabs/Scene/Test_Another_Orvane*.json), driven by runner lines.

#include "script/Another_Orvane_Control.hpp"
#include "tests/script/Hero_Screen.hpp"

#include <string>

namespace ao_test {

using hero_test::Harness;
using hero_test::options;

/// Screen x of the body button's presses; the button spans both views.
constexpr int kBodyY = 560;

class Screen : public hero_test::Hero_Screen<app::Another_Orvane_Control> {
  public:
    explicit Screen(bool endog = true, std::uint64_t seed = 1, const std::string& settings = {})
        : Hero_Screen(options(endog ? "Test_Another_Orvane" : "Test_Another_Orvane_Plain", seed,
                              settings)) {
        run("frames 1");
    }

    void press(double x, int finger = 0) {
        run("touch " + std::to_string(x) + " " + std::to_string(kBodyY) + " " +
            std::to_string(finger) + "\nframes 1");
    }
    void move(double x) {
        run("move " + std::to_string(x) + " " + std::to_string(kBodyY) + "\nframes 1");
    }
    void release(int finger = 0) { run("release " + std::to_string(finger) + "\nframes 1"); }
    void tap(double x = 960) {
        press(x);
        release();
    }

    /// Summoned and transformed, at rest.
    void transform() {
        tap();
        settle();
        tap();
        settle();
        ASSERT_TRUE(c().henshin);
    }
    /// Transformed, in the pistol view, finger lifted.
    void to_pistol() {
        transform();
        press(300);
        move(1000);
        release();
        ASSERT_EQ(camera(), (vantor::Vec2{-2195, 534}));
    }
};

} // namespace ao_test
