// The monkey finds what breaks and says how to see it again: on a small
// screen whose controller breaks a promise, or lets a counter leave its
// range, after a few presses, the run stops there, its replay script breaks
// the same way on a fresh app, and the cut-down script does too.

#include "engine/runner/Monkey.hpp"
#include "engine/scene/Script.hpp"

#include "../support/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using vantor::Monkey;

// Breaks its promise at the second press of its button, or, with the promise
// off, lets its counter leave the range it declares (0 to 2) at the third.
class Fragile_Counter : public vantor::Script {
  public:
    int presses = 0;
    bool promise = true;
    void hit() { ++presses; }
    std::string brokenInvariant() const override {
        return promise && presses >= 2 ? "pressed twice" : "";
    }
};

const bool kRegistered = [] {
    vantor::ScriptBinder<Fragile_Counter>(vantor::ScriptRegistry::global(), "Fragile_Counter")
        .method("hit", &Fragile_Counter::hit)
        .field("promise", &Fragile_Counter::promise)
        .field("presses", &Fragile_Counter::presses)
        .range(0, 2);
    return true;
}();

std::filesystem::path stage(bool promise) {
    auto dir = vantor::testing::freshTempDir("monkey-stage");
    std::filesystem::create_directories(dir / "Scene");
    std::ofstream(dir / "Scene" / "Fragile.json")
        << R"({"root": {"name": "Fragile", "script": "Fragile_Counter", "fields": {"promise": )"
        << (promise ? "true" : "false") << R"(}, "children": [
             {"name": "Hit", "kind": "Button", "position": [960, 540], "size": [1800, 1000]}]},
           "connections": [{"from": "Hit", "signal": "button_down", "method": "hit"}]})";
    return dir;
}

std::size_t events(const std::vector<std::string>& lines) {
    return std::size_t(std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("# event"); }));
}

TEST(Monkey, WhatBreaksStopsTheRunAndReplaysFromItsScript) {
    ASSERT_TRUE(kRegistered);
    struct Case {
        bool promise;
        const char* says;
        std::size_t presses;
    } cases[] = {
        {true, "Fragile (Fragile_Counter): pressed twice", 2},
        {false, "Fragile.presses is 3, outside 0 to 2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        vantor::RunOptions o;
        o.root = "Scene/Fragile";
        o.assets = stage(c.promise);
        o.ads = "absent";
        Monkey monkey(o, {});
        auto report = monkey.run(7, 5000);
        ASSERT_TRUE(report.failed) << "after " << report.events << " events";
        EXPECT_EQ(report.failure, c.says);
        EXPECT_GE(report.failedEvent, c.presses);
        EXPECT_EQ(events(report.replay), report.failedEvent) << "one session, every event";
        EXPECT_EQ(monkey.replay(report.sessionSeed, report.replay), c.says);

        auto minimal = monkey.minimise(report);
        EXPECT_LE(events(minimal), events(report.replay));
        EXPECT_GE(events(minimal), c.presses) << "a press an event at the most";
        EXPECT_EQ(monkey.replay(report.sessionSeed, minimal), c.says);
    }
}

TEST(Monkey, ARunThatHoldsCountsItsEventsFramesAndScreens) {
    vantor::RunOptions o;
    o.root = "Scene/Fragile";
    o.assets = stage(true);
    o.ads = "absent";
    Monkey monkey(o, {});
    // One event presses once at the most: promise and range hold.
    auto report = monkey.run(11, 1);
    EXPECT_FALSE(report.failed) << report.failure;
    EXPECT_EQ(report.events, 1u);
    EXPECT_GT(report.frames, 0u);
    EXPECT_EQ(report.sessions, 1u);
    EXPECT_EQ(report.screens.size(), 1u);
    EXPECT_EQ(report.screens.begin()->first, "Fragile");
}

} // namespace
