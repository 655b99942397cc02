#pragma once
// The Orvane screen mounted headless under a small stand-in shell
// (tests/prefabs/Scene/Test_Orvane.json), driven by runner lines, with short
// ways to reach each form.

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/App.hpp"
#include "script/Orvane_Control.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orvane_test {

using vantor::testing::Harness;
using vantor::testing::HarnessOptions;

inline HarnessOptions options(const std::string& settings) {
    HarnessOptions o;
    o.root = "Test_Orvane";
    o.seed = 1;
    o.assets = std::filesystem::path(VANTOR_TEST_DATA) / "prefabs";
    if (!settings.empty()) {
        o.dataDir = vantor::testing::freshTempDir("orvane-settings");
        std::ofstream(*o.dataDir / "config.cfg") << settings;
    }
    return o;
}

// Fingers: 0 is the pointer (summon, swipes, the top and weapon buttons);
// the side and centre buttons get their own, as a hand on a belt would.
constexpr int kLeft = 1, kRight = 2, kCentre = 3;

// A place at home, and in every view, where only the swipe surface is.
constexpr int kOpenX = 300, kOpenY = 200;

class Screen {
  public:
    explicit Screen(const std::string& settings = {})
        : h(options(settings), vantor::app::appHooks()) {
        EXPECT_EQ(h.bootError, "");
        run("frames 1");
    }

    void run(const std::string& lines) { ASSERT_EQ(h.run(lines), 0) << h.output(); }
    void frames(int n) { run("frames " + std::to_string(n)); }
    void wait(double s) { run("wait " + std::to_string(s)); }

    vantor::Node* screen() const {
        vantor::Node* game = h.app->tree().root()->find("Game");
        return game ? game->child(0) : nullptr;
    }
    app::Orvane_Control& c() const {
        return *dynamic_cast<app::Orvane_Control*>(screen()->script());
    }
    vantor::Node* at(const std::string& path) const { return screen()->find(path); }
    template <class T> T& as(const std::string& path) const {
        auto* n = dynamic_cast<T*>(at(path));
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    vantor::AnimationPlayer& anim() const { return as<vantor::AnimationPlayer>("AnimationPlayer"); }
    bool playing() const { return anim().isPlaying(); }
    std::string picture(const std::string& path) const {
        const auto& p = as<vantor::Picture>(path).picture();
        return p ? *p : std::string("none");
    }
    double camera_x() const { return at("Camera")->position().x; }
    vantor::Timer& timer(const std::string& path) const { return as<vantor::Timer>(path); }
    vantor::SoundPlayer& sound(const std::string& path) const {
        return as<vantor::SoundPlayer>(path);
    }
    std::string label() const { return as<vantor::Label>("Debug_Output/Label").text(); }

    /// Frames until the screen's animation player rests.
    void settle(double max_seconds = 8) {
        for (int i = 0; i < max_seconds * 60 && playing(); ++i)
            frames(1);
        ASSERT_FALSE(playing()) << anim().currentAnimation();
    }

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

    std::size_t mark() const { return h.events().size(); }
    std::vector<nlohmann::json> since(std::size_t from, const std::string& ev) const {
        std::vector<nlohmann::json> sel;
        auto all = h.events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i]["ev"] == ev) sel.push_back(all[i]);
        return sel;
    }
    /// The animations the screen's own player started since `from`.
    std::vector<std::string> started(std::size_t from) const {
        std::vector<std::string> names;
        for (auto& e : since(from, "anim_started"))
            if (e["player"].get<std::string>().ends_with("Orvane/AnimationPlayer"))
                names.push_back(e["name"]);
        return names;
    }
    /// The sounds started since `from`, one-shots included.
    std::vector<std::string> sounds(std::size_t from) const {
        std::vector<std::string> names;
        for (auto& e : since(from, "sound"))
            names.push_back(e["stream"]);
        return names;
    }
    int count_sound(std::size_t from, const std::string& stream) const {
        int n = 0;
        for (auto& s : sounds(from))
            n += s == stream;
        return n;
    }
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

    mutable Harness h;
};

} // namespace orvane_test
