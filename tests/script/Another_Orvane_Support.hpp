#pragma once
// The Another Orvane screen mounted headless under a small stand-in shell
// (tests/prefabs/Scene/Test_Another_Orvane*.json), driven by runner lines.

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Another_Orvane_Control.hpp"
#include "script/App.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ao_test {

using vantor::testing::Harness;
using vantor::testing::HarnessOptions;

inline HarnessOptions options(const std::string& root, std::uint64_t seed = 1,
                              const std::string& settings = {}) {
    HarnessOptions o;
    o.root = root;
    o.seed = seed;
    o.assets = std::filesystem::path(VANTOR_TEST_DATA) / "prefabs";
    if (!settings.empty()) {
        o.dataDir = vantor::testing::freshTempDir("ao-settings");
        std::ofstream(*o.dataDir / "config.cfg") << settings;
    }
    return o;
}

/// Screen x of the body button's presses; the button spans both views.
constexpr int kBodyY = 560;

class Screen {
  public:
    explicit Screen(bool endog = true, std::uint64_t seed = 1, const std::string& settings = {})
        : h(options(endog ? "Test_Another_Orvane" : "Test_Another_Orvane_Plain", seed, settings),
            vantor::app::appHooks()) {
        EXPECT_EQ(h.bootError, "");
        run("frames 1");
    }

    void run(const std::string& lines) { ASSERT_EQ(h.run(lines), 0) << h.output(); }

    vantor::Node* screen() const {
        vantor::Node* game = h.app->tree().root()->find("Game");
        return game ? game->child(0) : nullptr;
    }
    app::Another_Orvane_Control& c() const {
        return *dynamic_cast<app::Another_Orvane_Control*>(screen()->script());
    }
    vantor::Node* at(const std::string& path) const { return screen()->find(path); }
    vantor::AnimationPlayer& anim() const {
        return *dynamic_cast<vantor::AnimationPlayer*>(at("AnimationPlayer"));
    }
    vantor::Vec2 camera() const { return at("Camera")->position(); }

    /// Frames until the screen's animation player rests.
    void settle(double max_seconds = 8) {
        for (int i = 0; i < max_seconds * 60 && anim().isPlaying(); ++i)
            run("frames 1");
        ASSERT_FALSE(anim().isPlaying()) << anim().currentAnimation();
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

    /// Events printed from now on.
    std::size_t mark() const { return h.events().size(); }
    std::vector<nlohmann::json> since(std::size_t from, const std::string& ev) const {
        std::vector<nlohmann::json> sel;
        auto all = h.events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i]["ev"] == ev) sel.push_back(all[i]);
        return sel;
    }
    int count_sounds(std::size_t from, const std::string& stream) const {
        int n = 0;
        for (auto& e : since(from, "sound"))
            if (e["stream"] == stream) ++n;
        return n;
    }
    std::vector<std::string> started(std::size_t from) const {
        std::vector<std::string> names;
        for (auto& e : since(from, "anim_started"))
            if (e["player"].get<std::string>().ends_with("Another_Orvane/AnimationPlayer"))
                names.push_back(e["name"]);
        return names;
    }

    mutable Harness h;
};

} // namespace ao_test
