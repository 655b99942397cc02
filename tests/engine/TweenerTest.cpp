/*
 * Checks the values a tweener gives to element properties frame by frame, and the frame in which
 * it reports that all its interpolations are done. Each test builds the same stage, sets
 * interpolations up with interpolate(), and lets start() set them going; frames of 1/60 s then
 * move the values. The recorder's journal shows the completion signal with its frame, so a signal
 * that comes twice, early or late is noticed.
 */
#include "Recorder.hpp"

#include "engine/anim/Tweener.hpp"

#include <gtest/gtest.h>

using namespace vantor;
using namespace vantor::testing;

namespace {

// Both rectangles begin at rotation 7, which differs from the explicit start values used below, so
// an untouched property can be told from one already set to its start.
const char* kStage = R"({"root": {"name": "Root", "script": "Recorder", "children": [
    {"name": "A", "kind": "Rect", "rotation": 7},
    {"name": "B", "kind": "Rect", "rotation": 7},
    {"name": "Tw", "kind": "Tweener"}]},
  "connections": [{"from": "Tw", "signal": "tween_all_completed", "method": "mark", "binds": ["done"]}]})";

// Dereferences the element it looks up, so the path must name one that has not been freed.
double rotationOf(Stage& s, const char* path) {
    return s.at(path)->rotation();
}

// 0 to 100 over one second, read a quarter, half and three quarters in.
struct EaseCase {
    TweenCurve curve;
    TweenEase ease;
    double at25, at50, at75;
};

void PrintTo(const EaseCase& c, std::ostream* o) {
    *o << vantorEnumTable(TweenCurve{}).nameOf(int(c.curve)) << "_"
       << vantorEnumTable(TweenEase{}).nameOf(int(c.ease)) << " (" << c.at25 << ", " << c.at50
       << ", " << c.at75 << ")";
}

// With t the part of the time gone and p the power (2, 4 or 5), IN gives 100 * t^p and OUT gives
// 100 * (1 - (1 - t)^p). For QUAD at a quarter that is 100 * 0.0625 = 6.25 and 100 * (1 - 0.5625)
// = 43.75. LINEAR is the same both ways.
const EaseCase kEases[] = {
    {TweenCurve::LINEAR, TweenEase::IN, 25, 50, 75},
    {TweenCurve::LINEAR, TweenEase::OUT, 25, 50, 75},
    {TweenCurve::QUAD, TweenEase::IN, 6.25, 25, 56.25},
    {TweenCurve::QUAD, TweenEase::OUT, 43.75, 75, 93.75},
    {TweenCurve::QUART, TweenEase::IN, 0.390625, 6.25, 31.640625},
    {TweenCurve::QUART, TweenEase::OUT, 68.359375, 93.75, 99.609375},
    {TweenCurve::QUINT, TweenEase::IN, 0.09765625, 3.125, 23.73046875},
    {TweenCurve::QUINT, TweenEase::OUT, 76.26953125, 96.875, 99.90234375},
};

class TweenEasing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEasing, ValuesAtSamplePointsAndExactlyTheEndAtTheEnd) {
    const auto& c = GetParam();
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", 0.0, 100.0, 1.0, c.curve, c.ease);
    tw->start();
    s.frames(15);
    EXPECT_NEAR(rotationOf(s, "A"), c.at25, 1e-6);
    s.frames(15);
    EXPECT_NEAR(rotationOf(s, "A"), c.at50, 1e-6);
    s.frames(15);
    EXPECT_NEAR(rotationOf(s, "A"), c.at75, 1e-6);
    s.frames(15);
    // Compared exactly, unlike the samples before it: the last step must set the end value itself,
    // not one computed from summed frame times.
    EXPECT_EQ(rotationOf(s, "A"), 100.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"60 done"}));
    EXPECT_FALSE(tw->isActive());
}

// The name is built from curve and ease, so a second row with the same pair would clash with the
// first.
INSTANTIATE_TEST_SUITE_P(Tweener, TweenEasing, ::testing::ValuesIn(kEases), [](const auto& tp) {
    return std::string(vantorEnumTable(TweenCurve{}).nameOf(int(tp.param.curve))) + "_" +
           std::string(vantorEnumTable(TweenEase{}).nameOf(int(tp.param.ease)));
});

TEST(Tweener, NothingMovesBeforeStart) {
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", 0.0, 100.0, 0.5);
    // Time before start() must not count: the half second begins at frame 60 and ends at 90.
    s.frames(60);
    EXPECT_EQ(rotationOf(s, "A"), 7.0);
    EXPECT_FALSE(tw->isActive());
    tw->start();
    EXPECT_TRUE(tw->isActive());
    s.frames(30);
    EXPECT_EQ(rotationOf(s, "A"), 100.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"90 done"}));
}

TEST(Tweener, DelayHoldsThePropertyThenStartsFromItsValueThen) {
    // No "from": the interpolation starts from the value the property has
    // when its delay is over, not when it was set up.
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", Value{}, 100.0, 0.5, TweenCurve::LINEAR, TweenEase::IN,
                    0.5);
    tw->start();
    s.frames(20);
    EXPECT_EQ(rotationOf(s, "A"), 7.0);
    // Changed while the delay still runs. The interpolation must then go from 40 to 100, which
    // makes 70 halfway; a start value taken at setup would give 53.5.
    s.at("A")->setRotation(40);
    s.frames(10);
    EXPECT_NEAR(rotationOf(s, "A"), 40.0, 1e-6);
    s.frames(15);
    EXPECT_NEAR(rotationOf(s, "A"), 70.0, 1e-6);
    s.frames(15);
    EXPECT_EQ(rotationOf(s, "A"), 100.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"60 done"}));
}

TEST(Tweener, StopFreezesAndStartGoesOnFromThere) {
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", 0.0, 100.0, 1.0);
    tw->start();
    s.frames(30);
    // The half second already played is kept, so the rest takes 30 more frames after the restart
    // at frame 60 and the end comes at 90.
    tw->stop();
    EXPECT_FALSE(tw->isActive());
    s.frames(30);
    EXPECT_NEAR(rotationOf(s, "A"), 50.0, 1e-6);
    EXPECT_TRUE(journal().empty());
    tw->start();
    s.frames(15);
    EXPECT_NEAR(rotationOf(s, "A"), 75.0, 1e-6);
    s.frames(15);
    EXPECT_EQ(rotationOf(s, "A"), 100.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"90 done"}));
}

TEST(Tweener, SameElementAndPropertyReplacesOthersAddUp) {
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", 0.0, 100.0, 1.0);
    tw->interpolate(s.at("A"), "opacity", 1.0, 0.0, 1.0);
    tw->interpolate(s.at("B"), "rotation", 0.0, 10.0, 1.0);
    EXPECT_EQ(tw->pending(), 3u);
    tw->start();
    // Replaced while running, the new interpolation needs no second start(). It goes from 50 to 0
    // in 30 frames and is at 25 after 15 of them, where the old one would have been at 75. The
    // count stays at 3 because the element and property are the same.
    s.frames(30);
    // Halfway, A's rotation gets a new interpolation back to 0 from where it is.
    tw->interpolate(s.at("A"), "rotation", Value{}, 0.0, 0.5);
    EXPECT_EQ(tw->pending(), 3u);
    s.frames(15);
    EXPECT_NEAR(rotationOf(s, "A"), 25.0, 1e-6)
        << "the old interpolation must not fight the new one";
    EXPECT_NEAR(s.at("A")->opacity(), 0.25, 1e-6);
    EXPECT_NEAR(rotationOf(s, "B"), 7.5, 1e-6);
    s.frames(15);
    EXPECT_EQ(rotationOf(s, "A"), 0.0);
    EXPECT_EQ(rotationOf(s, "B"), 10.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"60 done"}));
}

TEST(Tweener, CompletionComesOnceWhenTheLongestEnds) {
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", 0.0, 100.0, 0.5);
    // The delay of 0.5 s and the duration of 0.25 s add up to 45 frames, while A is done after 30.
    // At frame 44 the tweener must therefore still be active with A already at its end.
    tw->interpolate(s.at("B"), "rotation", 0.0, 100.0, 0.25, TweenCurve::QUAD, TweenEase::OUT, 0.5);
    tw->start();
    s.frames(44);
    EXPECT_TRUE(tw->isActive());
    EXPECT_EQ(rotationOf(s, "A"), 100.0);
    EXPECT_TRUE(journal().empty());
    // Runs far past the end to show that the signal does not come again.
    s.frames(60);
    EXPECT_EQ(journal(), (std::vector<std::string>{"45 done"}));
    EXPECT_FALSE(tw->isActive());
}

TEST(Tweener, ATargetFreedMidTweenIsDroppedAndTheRestFinish) {
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    tw->interpolate(s.at("A"), "rotation", 0.0, 100.0, 1.0);
    tw->interpolate(s.at("B"), "rotation", 0.0, 100.0, 1.0);
    tw->start();
    s.frames(10);
    // The element goes away while its interpolation is unfinished. That interpolation must be
    // dropped: kept as pending, it would hold back the completion that B brings at frame 60.
    s.at("A")->queueFree();
    s.frames(1);
    ASSERT_EQ(s.at("A"), nullptr);
    s.frames(20);
    EXPECT_EQ(tw->pending(), 1u);
    EXPECT_TRUE(journal().empty());
    s.frames(29);
    EXPECT_EQ(rotationOf(s, "B"), 100.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"60 done"}));
}

TEST(Tweener, StartAndStopByNameFromConnections) {
    // The kind's operations are reachable by name, as a prefab's connection
    // or a call key would use them.
    Stage s(kStage);
    auto* tw = s.as<Tweener>("Tw");
    // The property name may reach into a point: only x is given an interpolation here.
    tw->interpolate(s.at("A"), "position.x", 0.0, 60.0, 1.0);
    ASSERT_TRUE(tw->invoke("start", {}));
    s.frames(30);
    ASSERT_TRUE(tw->invoke("stop", {}));
    // Without the stop these frames would carry x on to 60, so 30 shows that it took effect.
    s.frames(30);
    EXPECT_NEAR(s.at("A")->position().x, 30.0, 1e-6);
    EXPECT_EQ(tw->getProperty("active")->asBool(), false);
}

} // namespace
