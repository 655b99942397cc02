/*
 * Drives a headless app with short text scripts and checks the exit code, the JSON event lines it
 * prints and the state of its scene tree. A harness boots the prefab stage, runs each command in
 * turn and keeps the output, while Recorder scripts in the scene write to a shared journal that
 * shows which handlers ran and in which frame. Expected numbers such as positions and paths come
 * from the RunnerStage prefab, so a change there must be matched here. Frames advance by a
 * sixtieth of a second, which ties the frame counts to the times.
 */
#include "Recorder.hpp"

#include "../support/Harness.hpp"
#include "engine/services/Random.hpp"

#include <gtest/gtest.h>

using namespace vantor;
using namespace vantor::testing;
using nlohmann::json;

namespace {

HarnessOptions stageOptions() {
    HarnessOptions o;
    o.root = "Scene/RunnerStage";
    o.assets = VANTOR_TEST_DATA "/prefabs";
    return o;
}

// Boots the stage and fails the test if booting reported an error. The journal is shared by the
// whole process, so it is cleared here, after the base constructor has booted the app; lines left
// by an earlier test or written during boot are gone.
struct StageHarness : Harness {
    explicit StageHarness(AppHooks hooks = {}) : Harness(stageOptions(), std::move(hooks)) {
        journal().clear();
        EXPECT_EQ(bootError, "");
    }
    // The event without its clock, for comparing whole lines.
    static json bare(json e) {
        // The event is taken by value, so the caller's copy keeps its clock fields for separate
        // checks.
        e.erase("frame");
        e.erase("t");
        return e;
    }
};

TEST(Runner, CommentsAndBlankLinesAreSkipped) {
    StageHarness h;
    // The script mixes a whole-line comment, empty and blank lines, an indented comment and
    // trailing comments. The value arriving at frame 2 shows that the command before a trailing
    // comment still ran.
    EXPECT_EQ(
        h.run("# a whole-line comment\n\n   \nframes 2   # two frames\n\t# indented comment\nget "
              "Stage.count # and a trailing one\n"),
        0);
    auto values = h.events("value");
    ASSERT_EQ(values.size(), 1u) << h.output();
    EXPECT_EQ(values[0]["value"], 7);
    EXPECT_EQ(values[0]["frame"], 2);
    EXPECT_EQ(h.events("error").size(), 0u);
}

// A script line that must fail, and a fragment that its error message must contain. Matching a
// fragment leaves the rest of the wording free to change.
struct BadLine {
    const char* line;
    const char* says;
};

const BadLine kBadLines[] = {
    {"jump 3", "unknown command 'jump'"},
    {"frames", "frames"},
    {"frames x", "whole number"},
    {"frames 1.5", "whole number"},
    {"wait -1", "seconds"},
    {"press", "PATH"},
    {"press Stage/Nobody", "no element matches 'Stage/Nobody'"},
    {"press Stage/Anim", "no area"},
    {"press Stage/Target 12", "FINGER"},
    {"touch 1", "X Y"},
    {"drag 1 y", "X Y"},
    {"release x", "FINGER"},
    {"get Stage", "PATH.field or PATH:property"},
    {"get Nobody.label", "no element matches 'Nobody'"},
    {"get Stage.nope", "no field 'nope'"},
    {"get Stage/T:nope", "no property 'nope'"},
    {"get Stage/A.label", "no field 'label'"},
    {"get @.mode", "no element matches '@'"},
    {"tree Stage/Nobody", "no element matches"},
    {"ads bogus", "consent-ok"},
    {"back now", "unknown command"},
    // Numbers: decimal only, and no more frames than a run could ever want.
    {"frames 1e19", "from 0 to 100000000"},
    {"frames 0x10", "whole number"},
    {"frames inf", "whole number"},
    {"wait 1e300", "seconds"},
    {"wait nan", "seconds"},
    {"touch 0x10 5", "X Y"},
    // Bytes that are not UTF-8 are reported, not fatal.
    {"jump\xE9", "unknown command"},
    {"press Stage/\xE9t\xE9", "no element matches"},
};

TEST(Runner, ABadLineIsAnErrorWithItsNumberAndStopsTheScriptWithExitTwo) {
    for (const auto& c : kBadLines) {
        StageHarness h;
        int rc =
            h.run(std::string("frames 1\n# comment\n") + c.line + "\nframes 5\nget Stage.count\n");
        EXPECT_EQ(rc, 2) << c.line;
        auto errors = h.events("error");
        ASSERT_EQ(errors.size(), 1u) << c.line << "\n" << h.output();
        EXPECT_EQ(errors[0]["line"], 3) << c.line;
        EXPECT_NE(errors[0]["message"].get<std::string>().find(c.says), std::string::npos)
            << c.line << ": " << errors[0]["message"];
        EXPECT_EQ(h.tree().frameCount(), 1u) << c.line << ": nothing after the bad line runs";
        EXPECT_TRUE(h.events("value").empty()) << c.line;
    }
}

// Several elements share the name Start, so the x position serves as the identity of the one
// found: 1 is A/Deep/Start, 2 is Stage/Start and 3 is Stage/Start/Start.
struct PathCase {
    const char* path;
    double x; // the x position of the element it must find
};

const PathCase kPaths[] = {
    {"Stage/Start", 2},
    {"Stage/Start/Start", 3},
    // `**` is zero or more elements, first match in tree order: depth
    // first, so A/Deep/Start comes before the later sibling Stage/Start.
    {"Stage/**/Start", 1},
    {"**/Start", 1},
    {"Stage/**/Deep/Start", 1},
    {"Stage/**/Start/Start", 3},
    {"Stage/**/Group/R", 400},
    {"Stage/**/R", 400},
    // A last `**` is zero elements first: the element itself.
    {"Stage/Start/**", 2},
    {"Stage/A/../Start", 2},
    {"Stage/./Start", 2},
};

TEST(Runner, PathsFromTheRootWithAnyDepthSegments) {
    for (const auto& c : kPaths) {
        StageHarness h;
        auto v = h.get(std::string(c.path) + ":position");
        ASSERT_TRUE(v.is_array()) << c.path << ": " << v;
        // R's position is relative to Group at (100, 100).
        double x = v[0].get<double>() + (std::string(c.path).ends_with("/R") ? 100 : 0);
        EXPECT_EQ(x, c.x) << c.path;
    }
}

TEST(Runner, PathsBeyondAnyTreeAreRefusedWithoutTheirCostGrowing) {
    struct Case {
        std::string path;
        const char* note;
    };
    // Each pair steps into Start and back out, so the path would end at Stage if it were walked.
    // It is about 1.8 million characters long and must be refused all the same.
    std::string ups = "Stage";
    for (int i = 0; i < 200000; ++i)
        ups += "/Start/..";
    std::string dots = "Stage";
    for (int i = 0; i < 1000000; ++i)
        dots += "/.";
    // Each ** may stand for any number of elements, so a search that tries every split repeats a
    // great deal of work before it can report that nothing matches.
    std::string stars = "Stage";
    for (int i = 0; i < 20; ++i)
        stars += "/**/Start";
    const Case cases[] = {
        {ups, "200000 steps down and up"},
        {dots, "a million ./"},
        {stars, "20 ** segments that cannot all match"},
    };
    for (const auto& c : cases) {
        StageHarness h;
        EXPECT_EQ(h.run("get " + c.path + ":position\n"), 2) << c.note;
        auto errors = h.events("error");
        ASSERT_EQ(errors.size(), 1u) << c.note;
        // The path may be millions of characters long, so the message has to shorten it rather
        // than quote it whole.
        EXPECT_LT(errors[0]["message"].get<std::string>().size(), 400u) << "quoted short";
    }
    // Many ** that can match still find the first match, once each.
    StageHarness h;
    // Repeated ** segments mean the same as one, so the answer is again A/Deep/Start at x 1.
    EXPECT_EQ(h.get("Stage/**/**/**/**/**/**/**/**/**/**/Start:position")[0], 1.0);
}

TEST(Runner, AtStandsForTheMountedScreen) {
    AppHooks hooks;
    // The hook names Stage/Start as the mounted screen, so @ gives x 2 and @/Start gives its child
    // at x 3. Without a hook, as in the bad-line table, @ matches nothing.
    hooks.mountedScreen = [](SceneTree& t) { return t.root() ? t.root()->find("Start") : nullptr; };
    StageHarness h(hooks);
    EXPECT_EQ(h.get("@:position"), json::parse("[2.0, 0.0]"));
    EXPECT_EQ(h.get("@/Start:position"), json::parse("[3.0, 0.0]"));
    EXPECT_EQ(h.run("get @/Nope:position\n"), 2);
}

TEST(Runner, ValuesPrintAsJsonWithPointsEnumerationsAndLists) {
    StageHarness h;
    struct Case {
        const char* what;
        const char* value;
    } cases[] = {
        {"Stage.spot", "[3.0, 4.0]"},
        {"Stage.mode", R"("RUNNING")"},
        {"Stage.items", R"([1, "two", [5.0, 6.0]])"},
        {"Stage.label", R"("hello")"},
        {"Stage.level", "0.5"},
        {"Stage.flag", "true"},
        {"Stage.count", "7"},
        {"Stage/Group:position", "[100.0, 100.0]"},
        {"Stage/Group:position.x", "100.0"},
        {"Stage/Caption:text", R"("Hi")"},
        {"Stage/Caption:rotation", "30.0"},
        {"Stage/Hidden:visible", "false"},
        {"Stage/Hidden:picture", R"("Texture/None.png")"},
        {"Stage/Cam:zoom", "[1.0, 1.0]"},
        {"Stage/T:time_left", "0.0"},
        {"Stage/T:stopped", "true"},
        {"Stage/Anim:playing", "false"},
        {"Stage/Anim:current_animation", R"("")"},
        {"Stage/Beep:stream", R"("AudioLib/Not_There.wav")"},
        {"Stage/Beep:volume_db", "-6.0"},
        {"Stage/Beep:playing", "false"},
        {"Stage/Target:pressed", "false"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(h.get(c.what), json::parse(c.value)) << c.what;
    // The whole line: the event leads, then its fields, then the clock.
    h.run("frames 3\nget Stage.spot\n");
    // Searching from the end picks the last event, whatever was printed before it. Comparing raw
    // text also fixes the order of the keys, and t is 3 / 60 = 0.05.
    std::string last = h.output().substr(h.output().rfind("{\"ev\""));
    EXPECT_EQ(
        last,
        "{\"ev\":\"value\",\"path\":\"Stage.spot\",\"value\":[3.0,4.0],\"frame\":3,\"t\":0.05}\n");
}

TEST(Runner, PressHitsTheCentreOfTheElementsRectangleAndEventsFollow) {
    StageHarness h;
    // Group has no area of its own: its rectangle is the box of its
    // children's, (100..500, 100..200); the Target button sits at its centre.
    EXPECT_EQ(h.run("press Stage/Group\nframes 1\nrelease\nframes 29\n"), 0);
    EXPECT_EQ(h.tree().pointer(), (Vec2{300, 150}));
    // The press is given at frame 0, yet the handler's line carries frame 1: input reaches the
    // scene when the next frame runs.
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 target down"}));

    auto evs = h.events();
    std::vector<json> seen;
    for (auto& e : evs)
        if (e["ev"] != "value") seen.push_back(e);
    // The 0.25 s call key plays Beep in frame 16, but its sound cannot be
    // loaded: it never starts, so no sound is reported.
    ASSERT_EQ(seen.size(), 2u) << h.output();
    EXPECT_EQ(StageHarness::bare(seen[0]),
              json::parse(R"({"ev":"anim_started","player":"Stage/Anim","name":"Go"})"));
    EXPECT_EQ(seen[0]["frame"], 1);
    EXPECT_EQ(StageHarness::bare(seen[1]),
              json::parse(R"({"ev":"anim_finished","player":"Stage/Anim","name":"Go"})"));
    // One frame before the release and 29 after it make 30, or half a second. The animation starts
    // in the first of them and ends in the last.
    EXPECT_EQ(seen[1]["frame"], 30);
    EXPECT_EQ(seen[1]["t"], 0.5);

    // A button from its corner: the centre of its box, with another finger.
    journal().clear();
    h.run("press Stage/Corner 1\nframes 1\n");
    EXPECT_EQ(journal(), (std::vector<std::string>{"31 corner down"}));
    EXPECT_EQ(h.tree().fingerPosition(1), (std::optional<Vec2>(Vec2{1100, 650})));
}

TEST(Runner, WaitRunsFramesUntilTheTimeHasPassed) {
    struct Case {
        const char* wait;
        // The count is the smallest number of frames that covers the time. A frame lasts
        // 0.016666... s, so 0.0166666 fits in one and 0.0166667 needs a second. Waits that are
        // whole multiples, such as 0.5, must not gain a frame through rounding.
        unsigned frames;
    } cases[] = {{"wait 0.5", 30},      {"wait 1", 60},    {"wait 0.01", 1}, {"wait 0.0166666", 1},
                 {"wait 0.0166667", 2}, {"wait 0.017", 2}, {"wait 0", 0},    {"wait 2.5", 150}};
    for (const auto& c : cases) {
        StageHarness h;
        EXPECT_EQ(h.run(std::string(c.wait) + "\n"), 0);
        EXPECT_EQ(h.tree().frameCount(), c.frames) << c.wait;
    }
}

TEST(Runner, TreeLinesDescribeEachElementOfTheSubtree) {
    StageHarness h;
    h.run("tree Stage/Group\ntree Stage/Caption\ntree Stage/Hidden\ntree Stage/T\n");
    auto nodes = h.events("node");
    // Group gives three lines, for itself, L and R, and the other three commands give one each.
    // The indexes below follow that order.
    ASSERT_EQ(nodes.size(), 6u) << h.output();
    EXPECT_EQ(nodes[0]["path"], "Stage/Group");
    EXPECT_EQ(nodes[0]["kind"], "Node");
    EXPECT_EQ(nodes[0]["visible"], true);
    EXPECT_EQ(nodes[0]["position"], json::parse("[100.0, 100.0]"));
    EXPECT_EQ(nodes[1]["path"], "Stage/Group/L");
    EXPECT_EQ(nodes[1]["kind"], "Rect");
    EXPECT_EQ(nodes[2]["path"], "Stage/Group/R");
    EXPECT_EQ(nodes[2]["position"], json::parse("[300.0, 0.0]"));
    EXPECT_FALSE(nodes[0].contains("rotation")) << "only where it is set";

    EXPECT_EQ(nodes[3]["kind"], "Label");
    EXPECT_EQ(nodes[3]["text"], "Hi");
    EXPECT_EQ(nodes[3]["rotation"], 30.0);
    EXPECT_EQ(nodes[3]["opacity"], 0.5);

    EXPECT_EQ(nodes[4]["kind"], "Picture");
    EXPECT_EQ(nodes[4]["visible"], false);
    EXPECT_EQ(nodes[4]["picture"], "Texture/None.png");

    EXPECT_EQ(nodes[5]["kind"], "Timer");
    EXPECT_EQ(nodes[5]["stopped"], true);

    // Without a path, the whole tree from the root, parents before children.
    Harness all(stageOptions());
    all.run("tree\n");
    auto every = all.events("node");
    ASSERT_GE(every.size(), 2u);
    EXPECT_EQ(every[0]["path"], "Stage");
    EXPECT_EQ(every[1]["path"], "Stage/A");
    EXPECT_EQ(every.back()["path"], "Stage/T");
}

} // namespace

namespace {

TEST(Runner, ASeededRunReseedsFromItsOwnClock) {
    // Re-seeding from the clock in a run with --seed repeats from run to
    // run, and gives new numbers from frame to frame.
    auto drawAfter = [](std::uint64_t seed, int frames) {
        HarnessOptions o = stageOptions();
        o.seed = seed;
        Harness h(o);
        EXPECT_EQ(h.run("frames " + std::to_string(frames)), 0);
        Random* r = h.app->tree().random();
        // Reseeding discards the sequence that --seed started, so the next number depends on the
        // clock reading alone. The results for seeds 7 and 8 can then differ only if the seed also
        // sets the clock, and those for 3 and 4 frames only if frames move it.
        r->seedFromClock();
        return r->next();
    };
    EXPECT_EQ(drawAfter(7, 3), drawAfter(7, 3));
    EXPECT_NE(drawAfter(7, 3), drawAfter(7, 4));
    EXPECT_NE(drawAfter(7, 3), drawAfter(8, 3));
}

} // namespace
