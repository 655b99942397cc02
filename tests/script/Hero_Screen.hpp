#pragma once
// What the hero screens' test support shares: a hero screen mounted headless
// under a small stand-in shell (tests/prefabs/Scene/Test_*.json), driven by
// runner lines, and what it did since a mark. Each hero's support derives
// from it and adds the ways that hero's screen is reached and read.

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/App.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hero_test {

using vantor::testing::Harness;
using vantor::testing::HarnessOptions;

/// The stand-in shell `root` from tests/prefabs; `settings`, when given, is
/// the config file in a fresh data folder of its own.
inline HarnessOptions options(const std::string& root, std::uint64_t seed = 1,
                              const std::string& settings = {}) {
    HarnessOptions o;
    o.root = root;
    o.seed = seed;
    o.assets = std::filesystem::path(VANTOR_TEST_DATA) / "prefabs";
    if (!settings.empty()) {
        o.dataDir = vantor::testing::freshTempDir(root + "-settings");
        std::ofstream(*o.dataDir / "config.cfg") << settings;
    }
    return o;
}

/// The screen under the shell's Game, its controller a `Control`. The
/// derived support runs the first frame once the screen is in place.
template <class Control> class Hero_Screen {
  public:
    explicit Hero_Screen(const HarnessOptions& o) : h(o, vantor::app::appHooks()) {
        EXPECT_EQ(h.bootError, "");
    }

    void run(const std::string& lines) { ASSERT_EQ(h.run(lines), 0) << h.output(); }
    void frames(int n = 1) { run("frames " + std::to_string(n)); }
    void wait(double s) { run("wait " + std::to_string(s)); }

    vantor::Node* screen() const {
        vantor::Node* game = h.app->tree().root()->find("Game");
        return game ? game->child(0) : nullptr;
    }
    Control& c() const { return *dynamic_cast<Control*>(screen()->script()); }
    vantor::Node* at(const std::string& path) const { return screen()->find(path); }
    template <class T> T& as(const std::string& path) const {
        auto* n = dynamic_cast<T*>(at(path));
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    vantor::AnimationPlayer& anim() const { return as<vantor::AnimationPlayer>("AnimationPlayer"); }
    bool playing() const { return anim().isPlaying(); }
    vantor::Timer& timer(const std::string& path) const { return as<vantor::Timer>(path); }
    vantor::Vec2 camera() const { return at("Camera")->position(); }

    /// Frames until the screen's animation player rests.
    void settle(double max_seconds = 8) {
        for (int i = 0; i < max_seconds * 60 && playing(); ++i)
            frames();
        ASSERT_FALSE(playing()) << anim().currentAnimation();
    }

    // ----- what happened since a mark ---------------------------------------------------

    std::size_t mark() const { return h.mark(); }
    std::vector<nlohmann::json> since(std::size_t from, const std::string& ev) const {
        return h.events_since(from, ev);
    }
    /// The animations the screen's own player started.
    std::vector<std::string> started(std::size_t from) const {
        const std::string own = anim().path();
        std::vector<std::string> names;
        for (auto& e : since(from, "anim_started"))
            if (e["player"] == own) names.push_back(e["name"]);
        return names;
    }
    /// How many times `stream` started, on any player, one-shots included.
    int count_sound(std::size_t from, const std::string& stream) const {
        int n = 0;
        for (auto& e : since(from, "sound"))
            n += e["stream"] == stream;
        return n;
    }

    mutable Harness h;
};

} // namespace hero_test
