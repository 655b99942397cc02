/*
 * Plays small animation lists on a staged scene and checks the player's reports, the frames in
 * which call keys fire, and what property tracks write. Story cases send a line of steps through
 * runSteps and compare the journal, where the Recorder script leaves entries that begin with a
 * frame number. Track cases play one track for some frames and read a property back. The remaining
 * tests drive the player directly for laps, autoplay, typed call arguments and script fields.
 * Expected journals hold a test's own entries alone, so the journal has to be empty when its Stage
 * is set up.
 */
#include "Recorder.hpp"

#include "engine/anim/AnimationPlayer.hpp"

#include <gtest/gtest.h>

#include <sstream>

using namespace vantor;
using namespace vantor::testing;

namespace {

// A Recorder root with a Rect to move and a player whose start and finish
// reports go to the recorder. `anims` is the player's animation list.
std::string stageWith(const std::string& anims) {
    // The text is cut open right after the "animations" key, so `anims` must be a complete JSON
    // array, brackets included. Track paths in these lists start from Root: "." reaches the
    // Recorder and "Box" the Rect beside the player.
    return R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Box", "kind": "Rect", "position": [7, 7]},
        {"name": "Anim", "kind": "AnimationPlayer", "animations": )" +
           anims + R"(}]},
      "connections": [
        {"from": "Anim", "signal": "animation_started", "method": "on_started"},
        {"from": "Anim", "signal": "animation_finished", "method": "on_finished"}]})";
}

// Steps between frames, ';'-separated: "play A", "stop", "seek 0.5",
// "frames N", "next B" (the finished handler then plays B), "probe" (writes
// the Box's x into the journal).
void runSteps(Stage& s, const std::string& steps) {
    // Fetched once for all steps. A story whose animation frees the player, as Frees does in frame
    // 13, can therefore have no later play, stop or seek step.
    auto* player = s.as<AnimationPlayer>("Anim");
    // ASSERT_NE here and FAIL below return from this helper alone; the calling test still goes on
    // to compare the journal.
    ASSERT_NE(player, nullptr);
    std::istringstream in(steps);
    std::string step;
    while (std::getline(in, step, ';')) {
        std::istringstream w(step);
        std::string cmd, arg;
        // Reading by words drops the blank after a ';', so " frames 10" gives "frames" and "10".
        // An argument is a single word, and "stop" or "probe" leaves it empty.
        w >> cmd >> arg;
        if (cmd == "play")
            player->play(arg);
        else if (cmd == "stop")
            player->stop();
        else if (cmd == "seek")
            player->seek(std::stod(arg));
        else if (cmd == "frames")
            s.frames(std::stoi(arg));
        else if (cmd == "next")
            static_cast<Recorder*>(s.root()->script())->next = arg;
        else if (cmd == "probe")
            journal().push_back(std::to_string(s.tree.frameCount()) +
                                " x=" + Value(s.at("Box")->position().x).toDisplayString());
        else
            FAIL() << "bad step '" << step << "'";
    }
}

// Frames run at 1/60 s; an animation played between frames 0 and 1 has its
// playhead at n/60 after frame n. A call key fires in the frame whose step
// starts at or passes over it (a key at 0 in frame 1, a key at 0.5 in frame
// 31); keys at the very end fire in the frame that reaches the end.
const char* kAnims = R"([
  {"name": "A", "length": 1.0, "tracks": [
    {"type": "call", "path": ".", "keys": [{"t": 0.5, "method": "mark", "args": ["A half"]}]}]},
  {"name": "B", "length": 0.5, "tracks": []},
  {"name": "Keys", "length": 1.0, "tracks": [
    {"type": "call", "path": ".", "keys": [
      {"t": 0.5, "method": "mark", "args": ["t1 0.5"]},
      {"t": 0.205, "method": "mark", "args": ["t1 0.205"]},
      {"t": 1.0, "method": "mark", "args": ["t1 end"]}]},
    {"type": "call", "path": ".", "keys": [
      {"t": 1.0, "method": "mark", "args": ["t2 end"]},
      {"t": 0.2, "method": "mark", "args": ["t2 0.2"]},
      {"t": 0, "method": "mark", "args": ["t2 zero"]}]}]},
  {"name": "Seek", "length": 1.0, "tracks": [
    {"path": "Box", "property": "position", "keys": [[0, [0, 0]], [1, [100, 0]]]},
    {"type": "call", "path": ".", "keys": [
      {"t": 0.25, "method": "mark", "args": ["q 0.25"]},
      {"t": 0.75, "method": "mark", "args": ["q 0.75"]}]}]},
  {"name": "Loop", "length": 0.5, "loop": true, "tracks": [
    {"type": "call", "path": ".", "keys": [
      {"t": 0, "method": "mark", "args": ["lap"]},
      {"t": 0.25, "method": "mark", "args": ["mid"]}]}]},
  {"name": "Frees", "length": 1.0, "tracks": [
    {"type": "call", "path": ".", "keys": [
      {"t": 0.2, "method": "mark", "args": ["before"]},
      {"t": 0.2, "method": "free_node", "args": ["Anim"]},
      {"t": 0.2, "method": "mark", "args": ["after"]},
      {"t": 1.0, "method": "mark", "args": ["end"]}]}]},
  {"name": "Switches", "length": 1.0, "tracks": [
    {"type": "call", "path": ".", "keys": [
      {"t": 0.2, "method": "mark", "args": ["before"]},
      {"t": 0.2, "method": "play_on", "args": ["Anim", "Short"]}]},
    {"type": "call", "path": ".", "keys": [
      {"t": 0.2, "method": "mark", "args": ["after"]},
      {"t": 1.0, "method": "mark", "args": ["end"]}]}]},
  {"name": "Stops", "length": 1.0, "tracks": [
    {"type": "call", "path": ".", "keys": [
      {"t": 0.2, "method": "stop_on", "args": ["Anim"]},
      {"t": 0.2, "method": "mark", "args": ["after"]}]}]},
  {"name": "Short", "length": 0.25, "tracks": [
    {"type": "call", "path": ".", "keys": [{"t": 0, "method": "mark", "args": ["short zero"]}]}]}
])";

struct StoryCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* name;
    const char* steps;
    // The whole journal in order, not a selection. In the Keys story 0.2 s is exactly 12 frames
    // and 0.205 s is 12.3, so both keys fall to frame 13, and the earlier time goes first although
    // its track is listed second.
    std::vector<std::string> journal;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of StoryCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const StoryCase& c, std::ostream* o) {
    *o << c.name << ": " << c.steps;
}

// The frame numbers tell right from wrong here. Playing A again at frame 20 must still end at 60;
// a restart would end at 80. After stop at frame 40 a new play does start over: 40 + 31 = 71 for
// the half key, 40 + 60 = 100 for the end. Seeking to 0.5 skips the key at 0.25 silently and
// leaves 15 frames to the key at 0.75, hence 16. Short, played from a key in frame 13, fires its
// zero key in 14 and ends 15 frames after its start, at 28.
const StoryCase kStories[] = {
    {"ReplacingReportsNoEnd",
     "play A; frames 10; play B; frames 100",
     {"0 started A", "10 started B", "40 finished B (stopped)"}},
    {"PlayingTheSameNameGoesOn",
     "play A; frames 20; play A; frames 60",
     {"0 started A", "31 A half", "60 finished A (stopped)"}},
    {"FinishesOnceStoppedAndTheHandlerMayPlayAnother",
     "next B; play A; frames 150",
     {"0 started A", "31 A half", "60 finished A (stopped)", "60 started B",
      "90 finished B (stopped)"}},
    {"CallKeysFireInTimeOrderAcrossTracksEndKeysBeforeFinished",
     "play Keys; frames 80",
     {"0 started Keys", "1 t2 zero", "13 t2 0.2", "13 t1 0.205", "31 t1 0.5", "60 t1 end",
      "60 t2 end", "60 finished Keys (stopped)"}},
    {"SeekAppliesValuesWithoutFiringCalls",
     "play Seek; seek 0.5; probe; frames 40; probe",
     {"0 started Seek", "0 x=50", "16 q 0.75", "30 finished Seek (stopped)", "40 x=100"}},
    {"StopReportsNothing", "play A; frames 10; stop; frames 100", {"0 started A"}},
    {"StoppedPlayerStartsAgainFromZero",
     "play A; frames 40; stop; play A; frames 70",
     {"0 started A", "31 A half", "40 started A", "71 A half", "100 finished A (stopped)"}},
    {"LoopingNeverFinishesAndFiresItsKeysEveryLap",
     "play Loop; frames 90",
     {"0 started Loop", "1 lap", "16 mid", "31 lap", "46 mid", "61 lap", "76 mid"}},
    {"CallKeyThatFreesThePlayerStopsTheRest",
     "play Frees; frames 100",
     {"0 started Frees", "13 before", "13 free Anim"}},
    {"CallKeyThatPlaysAnotherStopsTheRest",
     "play Switches; frames 100",
     {"0 started Switches", "13 before", "13 play Short", "13 started Short", "14 short zero",
      "28 finished Short (stopped)"}},
    {"CallKeyThatStopsThePlayerStopsTheRest",
     "play Stops; frames 100",
     {"0 started Stops", "13 stop Anim"}},
};

class AnimationStory : public ::testing::TestWithParam<StoryCase> {};

// The stage is built in the body, so a case starts at frame 0 with a player that has not played
// yet, whatever ran before it.
TEST_P(AnimationStory, JournalMatches) {
    Stage s(stageWith(kAnims));
    runSteps(s, GetParam().steps);
    EXPECT_EQ(journal(), GetParam().journal);
}

// The prefix is shared with the PropertyTrack cases below; the suite names keep the two apart.
INSTANTIATE_TEST_SUITE_P(AnimationPlayer, AnimationStory, ::testing::ValuesIn(kStories),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(AnimationPlayer, IsPlayingAndCurrentAnimationFollowThePlayhead) {
    Stage s(stageWith(kAnims));
    auto* p = s.as<AnimationPlayer>("Anim");
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->currentAnimation(), "");
    p->play("A");
    s.frames(30);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->currentAnimation(), "A");
    // The playhead is a sum of 30 steps of 1/60 s, which need not be exactly 0.5, hence the
    // tolerance.
    EXPECT_NEAR(p->position(), 0.5, 1e-9);
    s.frames(30);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->currentAnimation(), "");
    // The assigned name outlives the run, while the current name is empty as soon as nothing
    // plays.
    EXPECT_EQ(p->assignedAnimation(), "A");
    // An unknown name changes nothing.
    p->play("B");
    p->play("Nope");
    EXPECT_EQ(p->currentAnimation(), "B");
}

TEST(AnimationPlayer, LoopKeepsEveryLapWhenOneFrameSpansSeveral) {
    // A hitch of a whole second over a 0.25 s loop: four laps pass, each
    // key fires once per lap, and the playhead lands back inside the loop.
    Stage s(stageWith(R"([{"name": "Blink", "length": 0.25, "loop": true, "tracks": [
        {"type": "call", "path": ".", "keys": [{"t": 0.1, "method": "mark", "args": ["blink"]}]}]}])"));
    auto* p = s.as<AnimationPlayer>("Anim");
    p->play("Blink");
    // 1.05 s is four laps of 0.25 s and 0.05 s of a fifth, which stops short of that lap's key at
    // 0.1.
    s.tree.frame(1.05);
    // One entry for the start and four blinks; a loop reports no finish.
    EXPECT_EQ(journal().size(), 1u + 4u) << ::testing::PrintToString(journal());
    EXPECT_NEAR(p->position(), 0.05, 1e-9);
    // Moves the playhead from 0.05 to 0.15, over the key at 0.1, for the fifth blink.
    s.tree.frame(0.1);
    EXPECT_EQ(journal().size(), 1u + 5u);
    EXPECT_TRUE(p->isPlaying());
}

// Property tracks: linear tracks blend numbers and points, step tracks hold
// each key until the next; before its first key a track leaves the
// property alone, after its last it holds the last value.
struct TrackCase {
    const char* name;
    // The inside of a JSON track object without its braces and without the path, which the test
    // puts in front.
    const char* track; // on Box, a Rect at (7, 7) with opacity 1, rotation 0, visible
    // The property read back, which may differ from the one keyed: a track on "position.y" is
    // checked through "position", so that x is seen to stay at 7.
    const char* property;
    // Frames run after play; the playhead is then at frame / 60 seconds. Keep it below 60, where
    // the animation ends, to sample a running track.
    int frame;
    // Its type also picks the comparison: points and numbers within a tolerance, anything else
    // exactly.
    Value expected;
};

void PrintTo(const TrackCase& c, std::ostream* o) {
    *o << c.name << ": " << c.property << " at frame " << c.frame << " is "
       << c.expected.toDisplayString();
}

// Frame 15 is 0.25 s, so 0 to 100 gives 25. A property key at 0.5 already holds after frame 30,
// one frame before a call key at 0.5 would fire; frames 29 and 30 pin down that edge. The Box
// starts out visible, so reading false at frame 20 proves that the key at 0 was applied.
// LastKeyHolds samples at 0.75 s, past its last key but before the animation ends.
const TrackCase kTracks[] = {
    {"LinearNumber", R"("property": "rotation", "interp": "linear", "keys": [[0, 0], [1, 100]])",
     "rotation", 15, 25.0},
    {"StepNumberHolds", R"("property": "rotation", "interp": "step", "keys": [[0, 0], [0.5, 90]])",
     "rotation", 29, 0.0},
    {"StepNumberSwitchesAtItsKey",
     R"("property": "rotation", "interp": "step", "keys": [[0, 0], [0.5, 90]])", "rotation", 30,
     90.0},
    {"LinearPoint",
     R"("property": "position", "interp": "linear", "keys": [[0, [0, 0]], [1, [100, 50]]])",
     "position", 30, Vec2{50, 25}},
    {"OneComponentOfAPoint",
     R"("property": "position.y", "interp": "linear", "keys": [[0, 0], [1, 60]])", "position", 30,
     Vec2{7, 30}},
    {"NothingBeforeTheFirstKey",
     R"("property": "rotation", "interp": "linear", "keys": [[0.5, 10], [1, 20]])", "rotation", 15,
     0.0},
    {"LastKeyHolds", R"("property": "opacity", "interp": "linear", "keys": [[0, 0], [0.5, 0.4]])",
     "opacity", 45, 0.4},
    {"VisibilitySteps",
     R"("property": "visible", "interp": "step", "keys": [[0, false], [0.5, true]])", "visible", 20,
     false},
    {"VisibilityEvenOnALinearTrackSwitchesAtTheKey",
     R"("property": "visible", "interp": "linear", "keys": [[0, false], [0.5, true]])", "visible",
     29, false},
    {"TrueAfterItsKey",
     R"("property": "visible", "interp": "step", "keys": [[0, false], [0.5, true]])", "visible", 31,
     true},
};

class PropertyTrack : public ::testing::TestWithParam<TrackCase> {};

TEST_P(PropertyTrack, ValueAtFrame) {
    const auto& c = GetParam();
    // The closing text ends the track object, the track list, the animation and the animation
    // list, in that order.
    Stage s(stageWith(std::string(R"([{"name": "T", "length": 1.0, "tracks": [{"path": "Box", )") +
                      c.track + "}]}]"));
    auto* p = s.as<AnimationPlayer>("Anim");
    ASSERT_NE(p, nullptr);
    p->play("T");
    s.frames(c.frame);
    auto v = s.at("Box")->getProperty(c.property);
    // Stops before the value is read when the property name is unknown to the node.
    ASSERT_TRUE(v);
    if (c.expected.isPoint()) {
        EXPECT_NEAR(v->asPoint().x, c.expected.asPoint().x, 1e-6);
        EXPECT_NEAR(v->asPoint().y, c.expected.asPoint().y, 1e-6);
    } else if (c.expected.isNumber()) {
        EXPECT_NEAR(v->asReal(), c.expected.asReal(), 1e-6);
    } else {
        EXPECT_EQ(*v, c.expected) << v->toDisplayString();
    }
}

INSTANTIATE_TEST_SUITE_P(AnimationPlayer, PropertyTrack, ::testing::ValuesIn(kTracks),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(AnimationPlayer, PictureTrackSwapsPicturesAndAutoplayStartsAtReady) {
    // Written out in full because stageWith has neither a Picture nor autoplay. The started signal
    // is not connected, so the finish is the journal's one entry.
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Body", "kind": "Picture", "picture": "Texture/A.png"},
        {"name": "Anim", "kind": "AnimationPlayer", "autoplay": "Swap", "animations": [
          {"name": "Swap", "length": 1.0, "tracks": [
            {"path": "Body", "property": "picture", "interp": "step",
             "keys": [[0.5, "Texture/B.png"], [0.75, null]]}]}]}]},
      "connections": [{"from": "Anim", "signal": "animation_finished", "method": "on_finished"}]})");
    auto* body = s.as<Picture>("Body");
    ASSERT_NE(body, nullptr);
    // No frame has run yet, so autoplay took effect while the stage was being set up.
    EXPECT_TRUE(s.as<AnimationPlayer>("Anim")->isPlaying());
    // Frame 29 is just short of the first key at 0.5 s, so the picture from the scene data must
    // still be there.
    s.frames(29);
    EXPECT_EQ(body->picture(), std::optional<std::string>("Texture/A.png"));
    s.frames(1);
    EXPECT_EQ(body->picture(), std::optional<std::string>("Texture/B.png"));
    // Brings the playhead to frame 45, or 0.75 s, where the null key takes the picture away
    // instead of being skipped.
    s.frames(15);
    EXPECT_EQ(body->picture(), std::nullopt);
    s.frames(15);
    EXPECT_EQ(journal(), (std::vector<std::string>{"60 finished Swap (stopped)"}));
}

TEST(AnimationPlayer, CallKeysReachKindOperationsWithTheirArguments) {
    // A call key on a Timer starts it with a time; one on another player
    // plays by name; a key on a script passes typed arguments.
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "T", "kind": "Timer", "wait_time": 5},
        {"name": "Other", "kind": "AnimationPlayer", "animations": [{"name": "X", "length": 2}]},
        {"name": "Anim", "kind": "AnimationPlayer", "animations": [
          {"name": "Go", "length": 0.5, "tracks": [
            {"type": "call", "path": "T", "keys": [{"t": 0.1, "method": "start", "args": [0.25]}]},
            {"type": "call", "path": "Other", "keys": [{"t": 0.1, "method": "play", "args": ["X"]}]},
            {"type": "call", "path": ".", "keys": [{"t": 0.1, "method": "take_two", "args": [3, "go"]}]}]}]}]},
      "connections": [{"from": "T", "signal": "timeout", "method": "mark", "binds": ["timeout"]}]})");
    // The three keys lie on separate tracks at 0.1 s, which is 6 frames, so they fire in frame 7.
    // The timer's argument 0.25 has to replace its wait_time of 5, or no timeout would come within
    // the 30 frames.
    s.as<AnimationPlayer>("Anim")->play("Go");
    s.frames(30);
    // X lasts 2 s, so it is still running long after the animation that started it has ended.
    EXPECT_TRUE(s.as<AnimationPlayer>("Other")->isPlaying());
    // Started in frame 7 after the timers had their turn, the 0.25 s timer
    // counts frames 8 to 22.
    EXPECT_EQ(journal(), (std::vector<std::string>{"7 two 3 go", "22 timeout"}));
}

TEST(AnimationPlayer, PropertyTracksKeyTheFieldsOfAScript) {
    // A name the kind lacks is the script's field: a flag switched in steps,
    // a real blended between keys, an enumeration member given by name.
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Anim", "kind": "AnimationPlayer", "animations": [
          {"name": "Go", "length": 1.0, "tracks": [
            {"path": ".", "property": "flag", "interp": "step", "keys": [[0, true], [0.5, false]]},
            {"path": ".", "property": "level", "keys": [[0, 0.0], [1.0, 10.0]]},
            {"path": ".", "property": "mode", "interp": "step", "keys": [[0.25, "RUNNING"]]}]}]}]}})");
    auto& rec = static_cast<Recorder&>(*s.root()->script());
    EXPECT_FALSE(rec.flag) << "the check at load time leaves the field as it was";
    s.as<AnimationPlayer>("Anim")->play("Go");
    // Checked before a frame has run: play itself writes the values at time 0.
    EXPECT_TRUE(rec.flag) << "keys at 0 hold from the play on";
    // 18 frames are 0.3 s: past the mode key at 0.25, before the flag's second key at 0.5, and 3.0
    // on the way from 0 to 10. The level track names no "interp" and is blended all the same.
    s.frames(18);
    EXPECT_TRUE(rec.flag);
    EXPECT_DOUBLE_EQ(rec.level, 3.0);
    EXPECT_EQ(rec.mode, RecMode::RUNNING);
    // Reaches frame 30, exactly 0.5 s, where the flag's second key takes hold.
    s.frames(12);
    EXPECT_FALSE(rec.flag);
}

} // namespace
