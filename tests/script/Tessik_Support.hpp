#pragma once
// The Tessik screen mounted headless under a small stand-in shell
// (tests/prefabs/Scene/Test_Tessik.json), driven by runner lines.

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/App.hpp"
#include "script/Tessik_Control.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessik_test {

using vantor::testing::Harness;
using vantor::testing::HarnessOptions;
using Form = app::Tessik_Control::form;

/// Where the body is pressed: the chest, clear of the belt button over the
/// waist and of the hand button in the lower right corner.
constexpr int kChestY = 300;
constexpr double kLeftView = -4948, kHomeX = 960, kRightView = 7408;

inline HarnessOptions options(std::uint64_t seed, const std::string& settings) {
    HarnessOptions o;
    o.root = "Test_Tessik";
    o.seed = seed;
    o.assets = std::filesystem::path(VANTOR_TEST_DATA) / "prefabs";
    if (!settings.empty()) {
        o.dataDir = vantor::testing::freshTempDir("tessik-settings");
        std::ofstream(*o.dataDir / "config.cfg") << settings;
    }
    return o;
}

class Screen {
  public:
    explicit Screen(std::uint64_t seed = 1, const std::string& settings = {})
        : h(options(seed, settings), vantor::app::appHooks()) {
        EXPECT_EQ(h.bootError, "");
        run("frames 1");
    }

    void run(const std::string& lines) { ASSERT_EQ(h.run(lines), 0) << h.output(); }

    vantor::Node* screen() const { return h.app->tree().root()->find("Game")->child(0); }
    app::Tessik_Control& c() const {
        return *dynamic_cast<app::Tessik_Control*>(screen()->script());
    }
    vantor::Node* at(const std::string& path) const { return screen()->find(path); }
    vantor::AnimationPlayer& anim() const {
        return *dynamic_cast<vantor::AnimationPlayer*>(at("AnimationPlayer"));
    }
    vantor::Timer& timer(const std::string& name) const {
        return *dynamic_cast<vantor::Timer*>(at(name));
    }
    vantor::Vec2 camera() const { return at("Camera")->position(); }
    bool playing() const { return anim().isPlaying(); }

    /// Frames until the screen's animation player rests.
    void settle(double max_seconds = 8) {
        for (int i = 0; i < max_seconds * 60 && anim().isPlaying(); ++i)
            run("frames 1");
        ASSERT_FALSE(anim().isPlaying()) << anim().currentAnimation();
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
    std::size_t mark() const { return h.mark(); }
    std::vector<nlohmann::json> since(std::size_t from, const std::string& ev) const {
        return h.events_since(from, ev);
    }
    /// The sounds started, by stream.
    std::vector<std::string> sounds(std::size_t from) const {
        std::vector<std::string> s;
        for (auto& e : since(from, "sound"))
            s.push_back(e["stream"]);
        return s;
    }
    int count_sounds(std::size_t from, const std::string& stream) const {
        int n = 0;
        for (auto& s : sounds(from))
            if (s == stream) ++n;
        return n;
    }
    std::vector<int> buzzes(std::size_t from) const {
        std::vector<int> ms;
        for (auto& e : since(from, "vibrate"))
            ms.push_back(e["ms"]);
        return ms;
    }
    /// The sequences started on the screen's own player.
    std::vector<std::string> started(std::size_t from) const {
        std::vector<std::string> names;
        for (auto& e : since(from, "anim_started"))
            if (e["player"] == "Shell/Game/Tessik/AnimationPlayer") names.push_back(e["name"]);
        return names;
    }

    mutable Harness h;
};

} // namespace tessik_test
