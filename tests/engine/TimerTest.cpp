/*
 * Checks in which frame a timer times out, stepping a stage by 1/60 s at a time. The table cases
 * start, stop, pause or restart a timer between frames and compare the list of frames in which the
 * timeout signal came. The remaining tests read the timer's state directly, drive timers by name
 * through JSON connections and a recorder's journal, and free a timer just before it is due.
 */
#include "Recorder.hpp"

#include "engine/anim/Timer.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace vantor;
using namespace vantor::testing;

namespace {

// A timer whose time-outs are counted by frame. `before(timer, n)` runs
// between frames, when n frames have run; frames are 1/60 s.
struct TimerCase {
    // Also used as the test's name, so it has to be unique and free of spaces and punctuation.
    const char* name;
    double waitTime;
    std::function<void(Timer&, int)> before;
    std::vector<int> timeouts;
    int frames = 150;
};

// Test names and failure messages show the case, not its bytes.
void PrintTo(const TimerCase& c, std::ostream* o) {
    *o << c.name << " (wait " << c.waitTime << " s, " << c.timeouts.size() << " time-outs in "
       << c.frames << " frames)";
}

// The expected frame is the number of frames run at the start plus the wait times 60, rounded up;
// frames spent paused are added on top.
const TimerCase kTimers[] = {
    {"StartUsesItsWaitTime",
     0.5,
     [](Timer& t, int n) {
         if (n == 0) t.start();
     },
     {30}},
    {"OneSecondIsSixtyFrames",
     1.0,
     [](Timer& t, int n) {
         if (n == 0) t.start();
     },
     {60}},
    {"TwoSecondsOfSummedStepsLoseNoFrame",
     2.0,
     [](Timer& t, int n) {
         // 1/60 has no exact binary form, so 120 summed steps may land a hair off 2.0. The
         // time-out must still come in frame 120, not in 121.
         if (n == 0) t.start();
     },
     {120}},
    {"ATenthIsSixFrames",
     0.1,
     [](Timer& t, int n) {
         if (n == 0) t.start();
     },
     {6}},
    {"BetweenFramesTimesOutAtTheNextOne",
     0.51,
     [](Timer& t, int n) {
         // 0.51 s is 30.6 frames: after 30 frames there is still time left, and frame 31 is the
         // first to reach it.
         if (n == 0) t.start();
     },
     {31}},
    {"StartWithSecondsSetsTheTime",
     5.0,
     [](Timer& t, int n) {
         if (n == 0) t.start(0.25);
     },
     {15}},
    {"RestartWhileRunningStartsOver",
     0.5,
     [](Timer& t, int n) {
         // The second start drops the 20 frames already counted, so the time-out comes at 20 + 30
         // = 50 and none comes at 30.
         if (n == 0 || n == 20) t.start();
     },
     {50}},
    {"StartAgainAfterTheTimeOut",
     0.5,
     [](Timer& t, int n) {
         if (n == 0 || n == 40) t.start();
     },
     {30, 70}},
    {"StopCancels",
     0.5,
     [](Timer& t, int n) {
         if (n == 0) t.start();
         if (n == 10) t.stop();
     },
     {}},
    {"PausedTimeDoesNotCount",
     0.5,
     [](Timer& t, int n) {
         if (n == 0) t.start();
         if (n == 10) t.setPaused(true);
         // Ten frames counted before the pause leave 20 to go, so resuming at 30 gives 50.
         if (n == 30) t.setPaused(false);
     },
     {50}},
    {"PausedBeforeStartWaitsForResume",
     0.5,
     [](Timer& t, int n) {
         if (n == 0) {
             // The pause outlasts the start: the full 30 frames are only counted from the resume
             // at 100, which gives 130.
             t.setPaused(true);
             t.start();
         }
         if (n == 100) t.setPaused(false);
     },
     {130}},
    {"NeverStartedNeverTimesOut", 0.5, [](Timer&, int) {}, {}},
};

class TimerTimeouts : public ::testing::TestWithParam<TimerCase> {};

// The handler reads the tree's frame count while a frame is running, when that frame is already
// included. A time-out in the first frame would thus be recorded as 1.
TEST_P(TimerTimeouts, AtTheFrameTheTimeIsReached) {
    const auto& c = GetParam();
    Stage s(R"({"root": {"name": "Root", "children": [{"name": "T", "kind": "Timer"}]}})");
    auto* t = s.as<Timer>("T");
    ASSERT_NE(t, nullptr);
    t->setWaitTime(c.waitTime);
    std::vector<int> seen;
    t->connect("timeout",
               [&](std::span<const Value>) { seen.push_back(int(s.tree.frameCount())); });
    for (int n = 0; n < c.frames; ++n) {
        // Called before the frame with n frames already run, so a start at n = 0 has the very
        // first frame counted.
        c.before(*t, n);
        s.tree.frame(1.0 / 60.0);
    }
    EXPECT_EQ(seen, c.timeouts);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerTimeouts, ::testing::ValuesIn(kTimers),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Timer, TimeLeftIsZeroWhenStoppedAndFrozenWhilePaused) {
    Stage s(
        R"({"root": {"name": "Root", "children": [{"name": "T", "kind": "Timer", "wait_time": 0.5}]}})");
    auto* t = s.as<Timer>("T");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isStopped());
    EXPECT_EQ(t->timeLeft(), 0.0);

    t->start();
    EXPECT_FALSE(t->isStopped());
    // No frame has run yet, so the full wait time is left; after frames have been summed the
    // comparison needs a tolerance.
    EXPECT_DOUBLE_EQ(t->timeLeft(), 0.5);
    s.frames(15);
    EXPECT_NEAR(t->timeLeft(), 0.25, 1e-9);
    t->setPaused(true);
    s.frames(15);
    EXPECT_NEAR(t->timeLeft(), 0.25, 1e-9);
    EXPECT_FALSE(t->isStopped()) << "a paused timer is still running";
    t->setPaused(false);

    t->stop();
    EXPECT_TRUE(t->isStopped());
    EXPECT_EQ(t->timeLeft(), 0.0);
    EXPECT_EQ(t->getProperty("time_left")->asReal(), 0.0);
    EXPECT_EQ(t->getProperty("stopped")->asBool(), true);

    // 0.2 s is 12 frames, so the timer is checked just after its time-out. The seconds passed here
    // also replace the prefab's wait time of 0.5, as the last check shows.
    t->start(0.2);
    s.frames(12);
    EXPECT_TRUE(t->isStopped()) << "one-shot: stopped after its time-out";
    EXPECT_EQ(t->timeLeft(), 0.0);
    EXPECT_DOUBLE_EQ(t->waitTime(), 0.2);
}

TEST(Timer, AutostartAndOperationsByNameFromAPrefab) {
    // An autostarting timer starts as the screen starts; one restarted from
    // its own time-out handler runs again; start(seconds) by name sets the
    // wait time; stop by name cancels.
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Auto", "kind": "Timer", "wait_time": 0.25, "autostart": true},
        {"name": "Again", "kind": "Timer", "wait_time": 0.5, "autostart": true},
        {"name": "Named", "kind": "Timer"}]},
      "connections": [
        {"from": "Auto", "signal": "timeout", "method": "mark", "binds": ["auto"]},
        {"from": "Again", "signal": "timeout", "method": "mark", "binds": ["again"]},
        {"from": "Again", "signal": "timeout", "to": "Again", "method": "start"},
        {"from": "Named", "signal": "timeout", "method": "mark", "binds": ["named"]}]})");
    auto* named = s.at("Named");
    ASSERT_TRUE(named->invoke("start", std::vector<Value>{Value(0.1)}));
    s.frames(100);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"6 named", "15 auto", "30 again", "60 again", "90 again"}));
    EXPECT_DOUBLE_EQ(static_cast<Timer*>(named)->waitTime(), 0.1);

    // Again restarted itself at frame 90 and is due at 120. The 60 frames after the stop run to
    // 160, so a timer still going would have added entries at 120 and 150.
    ASSERT_TRUE(s.at("Again")->invoke("stop", {}));
    s.frames(60);
    EXPECT_EQ(journal().size(), 5u);
}

TEST(Timer, ATimerInAFreedSubtreeNeverTimesOut) {
    // The recorder sits on Root, outside the freed group, so it would still be there to write down
    // a time-out.
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Group", "children": [{"name": "T", "kind": "Timer", "wait_time": 0.5, "autostart": true}]}]},
      "connections": [{"from": "Group/T", "signal": "timeout", "method": "mark", "binds": ["timeout"]}]})");
    s.frames(29);
    // Freed in the very frame it would time out: the free waits for the
    // frame's end, but the subtree already gets no events.
    s.at("Group")->queueFree();
    s.frames(1);
    EXPECT_EQ(s.at("Group"), nullptr);
    s.frames(60);
    EXPECT_TRUE(journal().empty()) << ::testing::PrintToString(journal());
}

} // namespace
