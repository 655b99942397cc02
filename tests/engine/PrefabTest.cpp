/*
 * Writes small prefab texts to a temporary asset root, loads them, and checks either the error or
 * the tree that comes out. PrefabRoot does the writing and loading, while stage, player and
 * connection put the texts together from pieces, so that a case spells out little more than its
 * own mistake. The error tests look for parts of the message: the file, the element's path and
 * what is wrong. The later tests load good prefabs, read the built nodes and their Recorder
 * script, and finally run a screen for some frames to see which operations its events called.
 */
#include "Recorder.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/scene/Button.hpp"

#include "../support/Harness.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

using namespace vantor;
using namespace vantor::testing;

namespace {

// An asset root in a fresh directory holding the given Scene/ files.
struct PrefabRoot {
    // The pairs are a name without its ending and the text of that prefab. Prefabs that refer to
    // each other can be given together, as all are on disk before the first load.
    explicit PrefabRoot(std::initializer_list<std::pair<const char*, std::string>> files)
        : dir(freshTempDir("prefabs")), store(std::vector<std::filesystem::path>{dir}) {
        // Kinds such as Rect must be registered before a prefab can name them. This runs for every
        // fixture, so it has to bear being called again.
        registerEngineKinds();
        std::filesystem::create_directories(dir / "Scene");
        // The stream is a temporary and closes at the end of its statement, so each file is
        // complete before anything reads it.
        for (const auto& [name, text] : files)
            std::ofstream(dir / "Scene" / (std::string(name) + ".json")) << text;
    }
    ~PrefabRoot() { std::filesystem::remove_all(dir); }
    // Takes the name as prefabs themselves write it, folder included and ending left out:
    // "Scene/Bad" for Scene/Bad.json. The loader is made anew for each call, but the store is
    // shared between them.
    Result<std::unique_ptr<Node>> load(const char* name) {
        return PrefabLoader(store).instantiate(name);
    }
    // Must stay above store: members are initialised in the order they are declared, and the store
    // is built from this path.
    std::filesystem::path dir;
    AssetStore store;
};

// A root with a Recorder, a button, a rect and a player, into which each
// case puts one mistake.
std::string stage(const std::string& extraChild, const std::string& connections = "[]",
                  const std::string& rootExtra = "") {
    // rootExtra goes inside the root object right after the script, so it must begin with its own
    // comma. extraChild is a bare child and gets its comma here, and only when it is not empty: a
    // comma after the last child would be invalid JSON and would hide the mistake under test.
    // connections is a whole JSON array.
    return R"({"root": {"name": "Root", "script": "Recorder")" + rootExtra + R"(, "children": [
        {"name": "Go", "kind": "Button"},
        {"name": "Box", "kind": "Rect"},
        {"name": "T", "kind": "Timer"})" +
           (extraChild.empty() ? "" : ",\n" + extraChild) + R"(]},
      "connections": )" +
           connections + "}";
}

// The tracks are joined into an array as they stand, so several need commas between them. The
// length is printed with six decimals: 1.0 gives 1.000000, but 1e-20 would give 0.000000, which is
// why the case with the tiny length writes its JSON out in full. The animation shares the name Go
// with the button of the stage.
std::string player(const std::string& tracks, double length = 1.0) {
    return R"({"name": "Anim", "kind": "AnimationPlayer", "animations": [{"name": "Go", "length": )" +
           std::to_string(length) + R"(, "tracks": [)" + tracks + "]}]}";
}

// Gives the whole array with one connection in it. It names no target, and the operation is then
// looked up on the root; a case that needs another target writes its own "to". The binds count on
// top of what the event passes: toggled passes one argument, so connecting it to take_two without
// binds is reported as given 1.
std::string connection(const std::string& from, const std::string& signal,
                       const std::string& method, const std::string& binds = "[]") {
    return R"([{"from": ")" + from + R"(", "signal": ")" + signal + R"(", "method": ")" + method +
           R"(", "binds": )" + binds + "}]";
}

// The first member only labels a failure of the test. The entries of says are looked for one by
// one, in any order, so they pin down the facts in a message and leave its wording free.
struct BadCase {
    const char* what;
    std::string text;
    std::vector<std::string> says; // each must appear in the error
};

// Most cases put one mistake into the otherwise good stage. Those whose fault lies in the root,
// the top level or the JSON itself bring a whole text of their own. A new case should hold a
// single mistake, or it cannot show which one the error is about.
const std::vector<BadCase>& badCases() {
    // Built once, on the first call, since some of the texts are very large. The UTF-16 case gives
    // its length of 8 explicitly, because every second byte after the two-byte mark is a NUL and
    // would end the string early.
    static const std::vector<BadCase> cases = {
        {"unknown kind",
         stage(R"({"name": "Body", "kind": "Sprite3D"})"),
         {"Root/Body", "unknown kind 'Sprite3D'", "Picture"}},
        {"kind that is not text", stage(R"({"name": "Body", "kind": 3})"), {"Root/Body", "kind"}},
        {"unknown property",
         stage(R"({"name": "Body", "kind": "Rect", "sise": [1, 2]})"),
         {"Root/Body", "unknown property 'sise'", "Rect"}},
        {"property of another kind",
         stage(R"({"name": "Body", "kind": "Rect", "picture": "Texture/A.png"})"),
         {"Root/Body", "unknown property 'picture'"}},
        {"wrong type for a point",
         stage(R"({"name": "Body", "kind": "Rect", "size": "big"})"),
         {"Root/Body", "'size'", "wrong type"}},
        {"wrong type for a flag",
         stage(R"({"name": "Body", "kind": "Rect", "visible": 1})"),
         {"Root/Body", "'visible'", "wrong type"}},
        {"three numbers for a point",
         stage(R"({"name": "Body", "position": [1, 2, 3]})"),
         {"Root/Body", "'position'", "wrong type"}},
        {"read-only property",
         stage(R"({"name": "Body", "kind": "Timer", "time_left": 3})"),
         {"Root/Body", "'time_left'", "cannot be set"}},
        {"unknown script",
         stage(R"({"name": "Body", "script": "Nope"})"),
         {"Root/Body", "unknown script 'Nope'"}},
        {"unknown field",
         stage("", "[]", R"(, "fields": {"nope": 1})"),
         {"Root", "Recorder", "no field 'nope'"}},
        {"field of the wrong type",
         stage("", "[]", R"(, "fields": {"count": "three"})"),
         {"Root", "field 'count'", "whole number"}},
        {"enumeration member that does not exist",
         stage("", "[]", R"(, "fields": {"mode": "FAST"})"),
         {"Root", "'FAST'", "IDLE, RUNNING, DONE"}},
        {"fields without a script",
         stage(R"({"name": "Body", "fields": {"count": 1}})"),
         {"Root/Body", "no script"}},
        {"connection without an operation",
         stage("", R"([{"from": "Go", "signal": "button_down"}])"),
         {"Go", "method"}},
        {"connection to an operation nobody has",
         stage("", connection("Go", "button_down", "_on_Go_button_down")),
         {"Go", "button_down", "'Root'", "no operation '_on_Go_button_down'"}},
        {"connection to a kind's operation the target lacks",
         stage("", R"([{"from": "Go", "signal": "button_down", "to": "Box", "method": "play"}])"),
         {"Go", "Box", "no operation 'play'"}},
        {"event the kind lacks",
         stage("", connection("Box", "button_down", "hit")),
         {"Box", "kind Rect has no event 'button_down'"}},
        {"connection from nowhere",
         stage("", connection("Gone", "button_down", "hit")),
         {"'Gone' matches no element"}},
        {"connection to nowhere",
         stage("", R"([{"from": "Go", "signal": "button_down", "to": "Gone", "method": "hit"}])"),
         {"Go", "'Gone' matches no element"}},
        {"connection with too few arguments",
         stage("", connection("Go", "button_down", "take_int")),
         {"Go", "take_int", "takes 1", "given 0"}},
        {"connection with too many arguments",
         stage("", connection("T", "timeout", "hit", "[1]")),
         {"T", "'hit'", "takes 0", "given 1"}},
        {"event arguments count",
         stage("", connection("Go", "toggled", "take_two")),
         {"Go", "toggled", "take_two", "given 1"}},
        {"bind of the wrong type",
         stage("", connection("Go", "button_down", "take_int", R"(["three"])")),
         {"Go", "take_int", "three"}},
        {"bad track path",
         stage(player(R"({"path": "Nobody", "property": "opacity", "keys": [[0, 1]]})")),
         {"Root/Anim", "animation 'Go'", "'Nobody' matches no element"}},
        {"track on an unknown property",
         stage(player(R"({"path": "Box", "property": "opacty", "keys": [[0, 1]]})")),
         {"Root/Anim", "'Go'", "unknown property 'opacty'"}},
        {"key value of the wrong type",
         stage(player(R"({"path": "Box", "property": "rotation", "keys": [[0, "x"]]})")),
         {"Root/Anim", "'Go'", "does not fit property 'rotation'"}},
        {"track key that does not fit a script field",
         stage(player(R"({"path": ".", "property": "count", "keys": [[0, "many"]]})")),
         {"Root/Anim", "'Go'", "does not fit property 'count'"}},
        {"track on a name neither the kind nor the script has",
         stage(player(R"({"path": ".", "property": "cuont", "keys": [[0, 1]]})")),
         {"Root/Anim", "'Go'", "unknown property 'cuont'"}},
        {"key outside the animation",
         stage(player(R"({"path": "Box", "property": "opacity", "keys": [[2, 1]]})")),
         {"Root/Anim", "'Go'", "outside the animation"}},
        {"unknown interpolation",
         stage(player(R"({"path": "Box", "property": "opacity", "interp": "cubic", "keys": []})")),
         {"Root/Anim", "'cubic'"}},
        {"bad call key method",
         stage(player(R"({"type": "call", "path": ".", "keys": [{"t": 0, "method": "explode"}]})")),
         {"Root/Anim", "'Go'", "no operation 'explode'", "Recorder"}},
        {"bad call key on a kind",
         stage(player(R"({"type": "call", "path": "Box", "keys": [{"t": 0, "method": "play"}]})")),
         {"Root/Anim", "'Box'", "no operation 'play'", "Rect"}},
        {"call key with the wrong argument count",
         stage(player(
             R"({"type": "call", "path": ".", "keys": [{"t": 0, "method": "take_two", "args": [1]}]})")),
         {"Root/Anim", "'Go'", "take_two", "takes 2", "given 1"}},
        {"kind operation with too many arguments",
         stage(player(
             R"({"type": "call", "path": "T", "keys": [{"t": 0, "method": "start", "args": [1, 2]}]})")),
         {"Root/Anim", "'start'", "given 2"}},
        {"call key argument of the wrong type",
         stage(player(
             R"({"type": "call", "path": ".", "keys": [{"t": 0, "method": "take_point", "args": ["here"]}]})")),
         {"Root/Anim", "'Go'", "take_point", "here"}},
        {"call key enumeration member that does not exist",
         stage(player(
             R"({"type": "call", "path": ".", "keys": [{"t": 0, "method": "take_mode", "args": ["FAST"]}]})")),
         {"Root/Anim", "take_mode", "FAST"}},
        {"animation without a length",
         R"({"root": {"name": "Root", "children": [
            {"name": "Anim", "kind": "AnimationPlayer", "animations": [{"name": "Go"}]}]}})",
         {"Root/Anim", "'Go'", "length"}},
        {"duplicate child names",
         stage(R"({"name": "Box", "kind": "Picture"})"),
         {"Root", "two children named 'Box'"}},
        {"element without a name", stage(R"({"kind": "Rect"})"), {"Root", "without a name"}},
        {"name with a slash", stage(R"({"name": "A/B"})"), {"Root", "'A/B'"}},
        // Values a property cannot take, and limits on what a screen may hold.
        {"camera zoom 0",
         stage(R"({"name": "Cam", "kind": "Camera", "zoom": 0})"),
         {"Root/Cam", "'zoom'", "above 0"}},
        {"camera zoom with a negative axis",
         stage(R"({"name": "Cam", "kind": "Camera", "zoom": [1, -2]})"),
         {"Root/Cam", "'zoom'"}},
        {"colour that is not hex",
         stage(R"({"name": "Box2", "kind": "Rect", "color": "zzzzzz"})"),
         {"Root/Box2", "'color'", "zzzzzz", "hex digits"}},
        {"particle colour that is not hex",
         stage(R"({"name": "Sparks", "kind": "ParticleEmitter", "color": "red"})"),
         {"Root/Sparks", "'color'"}},
        {"a blend that is neither mixing nor adding light",
         stage(R"({"name": "Glow", "kind": "Picture", "blend": "screen"})"),
         {"Root/Glow", "'blend'", "screen", "\"mix\" or \"add\""}},
        {"a blend that is not text",
         stage(R"({"name": "Sparks", "kind": "ParticleEmitter", "blend": 1})"),
         {"Root/Sparks", "'blend'"}},
        {"font size 0",
         stage(R"({"name": "Words", "kind": "Label", "font_size": 0})"),
         {"Root/Words", "'font_size'"}},
        {"a label text over 10000 bytes",
         stage(R"({"name": "Words", "kind": "Label", "text": ")" + std::string(10001, 'a') + "\"}"),
         {"Root/Words", "'text'", "10000"}},
        {"a looping animation far shorter than a frame",
         R"({"root": {"name": "Root", "children": [
            {"name": "Anim", "kind": "AnimationPlayer", "animations": [{"name": "Spin", "length": 1e-20, "loop": true}]}]}})",
         {"Root/Anim", "'Spin'", "at least 0.001 s"}},
        {"an animation longer than an hour",
         R"({"root": {"name": "Root", "children": [
            {"name": "Anim", "kind": "AnimationPlayer", "animations": [{"name": "Long", "length": 1e9}]}]}})",
         {"Root/Anim", "'Long'", "3600"}},
        {"more children than an element may have",
         [] {
             // One child more than the 10000 allowed. The names count up from C0, so the error
             // cannot be about two children with the same name, and the comma goes before each
             // child except the first.
             std::string kids;
             for (int i = 0; i < 10001; ++i)
                 kids += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) + "\"}";
             return R"({"root": {"name": "Root", "children": [)" + kids + "]}}";
         }(),
         {"Root: 10001 children", "10000"}},
        {"more elements than a screen may have",
         [] {
             // 11 groups of 10000 children make 110000, with the groups and the root 110012
             // elements. No single element goes over its own limit of 10000 children, so only the
             // limit for the whole screen can refuse this text. Names may repeat from group to
             // group, since only the children of one element must differ.
             std::string groups;
             for (int g = 0; g < 11; ++g) {
                 std::string kids;
                 for (int i = 0; i < 10000; ++i)
                     kids +=
                         std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) + "\"}";
                 groups += std::string(g ? "," : "") + R"({"name": "G)" + std::to_string(g) +
                           R"(", "children": [)" + kids + "]}";
             }
             return R"({"root": {"name": "Root", "children": [)" + groups + "]}}";
         }(),
         {"more than 100000 elements"}},
        {"a screen saved as UTF-16", std::string("\xFF\xFE{\0\"\0r\0", 8), {"UTF-16"}},
        {"a screen saved as Latin-1",
         std::string("{\"root\": {\"name\": \"Caf\xE9\"}}"),
         {"not valid JSON", "UTF-8"}},
        {"a number too large for a real",
         stage(R"({"name": "Body", "rotation": 1e400})"),
         {"not valid JSON", "overflow"}},
        {"truncated JSON",
         R"({"root": {"name": "Root", "children": [{"name": "Box", )",
         {"not valid JSON"}},
        {"a root that is not an object", R"({"root": ["Root"]})", {"(root)", "must be an object"}},
        {"a prefab that is not an object", R"([{"name": "Root"}])", {"'root'"}},
        {"unknown top-level key",
         R"({"root": {"name": "Root"}, "conections": []})",
         {"'conections'"}},
        {"a child that is not an object", stage(R"("Box2")"), {"Root", "must be an object"}},
        {"animations on something else",
         stage(R"({"name": "Body", "animations": []})"),
         {"Root/Body", "AnimationPlayer"}},
    };
    return cases;
}

TEST(PrefabErrors, EachNamesTheFileTheElementAndTheMistake) {
    for (const auto& c : badCases()) {
        // A new directory and store for each case, so that no case can see the file of the one
        // before, although all are called Bad.
        PrefabRoot root({{"Bad", c.text}});
        auto r = root.load("Scene/Bad");
        // Adds a failure and goes on, so one case that loads does not keep the rest from being
        // checked. It also keeps error() from being asked of a result that holds a tree.
        if (r.ok()) {
            ADD_FAILURE() << c.what << ": loaded";
            continue;
        }
        // The prefab was asked for without its ending, yet the message must give the name of the
        // file as it is on disk.
        EXPECT_NE(r.error().find("Scene/Bad.json"), std::string::npos)
            << c.what << ": " << r.error();
        for (const auto& s : c.says)
            EXPECT_NE(r.error().find(s), std::string::npos)
                << c.what << ": '" << s << "' missing in: " << r.error();
    }
}

// Uses player and connection in their valid form: a property track, a call key with both arguments
// of take_two, and a bind. The bind of 3 is the one argument take_int needs, as button_down passes
// none itself.
TEST(PrefabErrors, StageWithoutTheMistakeLoads) {
    // The fixture itself is sound, so each case above fails for its own mistake.
    PrefabRoot root(
        {{"Good", stage(player(R"({"path": "Box", "property": "opacity", "keys": [[0, 1]]},
        {"type": "call", "path": ".", "keys": [{"t": 0, "method": "take_two", "args": [1, "x"]}]})"),
                        connection("Go", "button_down", "take_int", "[3]"))}});
    auto r = root.load("Scene/Good");
    EXPECT_TRUE(r.ok()) << r.error();
}

// Loop includes itself directly, while Ping and Pong do so by way of each other, so comparing a
// prefab only with the one that directly includes it would miss the second pair.
TEST(PrefabErrors, AnInstanceThatIncludesItselfIsNamedOnce) {
    PrefabRoot root({
        {"Loop",
         R"({"root": {"name": "Loop", "children": [{"name": "Again", "instance": "Scene/Loop"}]}})"},
        {"Ping", R"({"root": {"name": "Ping", "children": [{"instance": "Scene/Pong"}]}})"},
        {"Pong", R"({"root": {"name": "Pong", "children": [{"instance": "Scene/Ping"}]}})"},
    });
    for (const char* name : {"Scene/Loop", "Scene/Ping"}) {
        auto r = root.load(name);
        ASSERT_FALSE(r.ok()) << name;
        EXPECT_NE(r.error().find("includes itself"), std::string::npos) << r.error();
        // If each level wrapped the error of the level below, the text would grow with the depth
        // at which the loop was noticed; the bound on its size rules that out.
        EXPECT_LT(r.error().size(), 400u) << "one clear line, not one per level: " << r.error();
    }
    // The place named is the element that holds the instance, Again, and not just the root of the
    // file.
    auto r = root.load("Scene/Loop");
    EXPECT_NE(r.error().find("Scene/Loop.json: Loop/Again"), std::string::npos) << r.error();
}

// Slot takes its content from Inner, whose Body has the misspelt property, and Hole refers to a
// file that is not written. In both cases the reader of the message needs the file that asks as
// well as the file at fault.
TEST(PrefabErrors, AMistakeInsideAnInstanceNamesBothFiles) {
    PrefabRoot root({
        {"Outer",
         R"({"root": {"name": "Outer", "children": [{"name": "Slot", "instance": "Scene/Inner"}]}})"},
        {"Inner",
         R"({"root": {"name": "Inner", "children": [{"name": "Body", "kind": "Rect", "sise": 1}]}})"},
        {"Hole", R"({"root": {"name": "Hole", "children": [{"instance": "Scene/Missing"}]}})"},
    });
    auto r = root.load("Scene/Outer");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("Scene/Outer.json: Outer/Slot"), std::string::npos) << r.error();
    // Within the inner file the path starts at that file's own root, Inner, although the instance
    // is called Slot on the outside. This way the path can be followed in the file that has to be
    // changed.
    EXPECT_NE(r.error().find("Scene/Inner.json: Inner/Body: unknown property 'sise'"),
              std::string::npos)
        << r.error();
    // The instance has no name of its own here, so the message is only held to naming the two
    // files.
    auto hole = root.load("Scene/Hole");
    ASSERT_FALSE(hole.ok());
    EXPECT_NE(hole.error().find("Scene/Hole.json"), std::string::npos) << hole.error();
    EXPECT_NE(hole.error().find("Scene/Missing.json"), std::string::npos) << hole.error();
}

// ----- what a good prefab builds ------------------------------------------------

TEST(Prefab, BuildsPropertiesFieldsOfEveryTypeAndInstances) {
    // Part is used twice in Whole: once renamed, moved and with a field changed, once as it is.
    // The picture's file is not written to the asset root, so the load must succeed without it.
    PrefabRoot root({
        {"Part",
         R"({"root": {"name": "Part", "kind": "Rect", "size": [10, 10], "script": "Recorder",
            "fields": {"label": "inner"}, "children": [{"name": "Leaf", "kind": "Label", "text": "hi"}]}})"},
        {"Whole", R"({"root": {"name": "Whole", "script": "Recorder",
            "fields": {"flag": true, "count": 3, "level": 2, "label": "x", "spot": [4, 5],
                       "items": [1, "two", [3, 4]], "mode": "RUNNING"},
            "children": [
              {"name": "Pic", "kind": "Picture", "picture": "Texture/A.png", "centered": false,
               "region": [0, 0, 32, 16], "material": {"progress_value": 0.5}, "color": "ff000080"},
              {"name": "Moved", "instance": "Scene/Part", "position": [100, 0], "fields": {"count": 9}},
              {"instance": "Scene/Part"},
              {"name": "Cam", "kind": "Camera", "zoom": 2}]}})"},
    });
    auto r = root.load("Scene/Whole");
    ASSERT_TRUE(r.ok()) << r.error();
    // The first star gives the owning pointer and the second the node. The result r keeps the tree
    // alive, so every reference and pointer taken below is good only as long as r is.
    Node& whole = **r;
    // The cast is not checked at run time; it holds because the prefab names Recorder as the
    // root's script.
    auto& rec = static_cast<Recorder&>(*whole.script());
    EXPECT_TRUE(rec.flag);
    EXPECT_EQ(rec.count, 3);
    // Written as the whole number 2 in the prefab; a real field takes it and converts it.
    EXPECT_EQ(rec.level, 2.0);
    EXPECT_EQ(rec.label, "x");
    EXPECT_EQ(rec.spot, (Vec2{4, 5}));
    ASSERT_EQ(rec.items.size(), 3u);
    EXPECT_EQ(rec.items[1], Value("two"));
    // Inside a list, too, two numbers become a point, while the three mixed entries around them
    // stay a list.
    EXPECT_TRUE(rec.items[2].isPoint());
    // The enumeration field is given by the name of its member.
    EXPECT_EQ(rec.mode, RecMode::RUNNING);

    auto* pic = whole.findAs<Picture>("Pic");
    // Stops here if the element is missing or of another kind, as the pointer is used on the
    // following lines.
    ASSERT_NE(pic, nullptr);
    EXPECT_FALSE(pic->centered());
    EXPECT_EQ(pic->materialParam("progress_value"), std::optional<Value>(0.5));
    // The same parameter again, this time through the general property access, where its name
    // carries the prefix material/.
    EXPECT_EQ(pic->getProperty("material/progress_value"), std::optional<Value>(0.5));
    EXPECT_EQ(pic->getProperty("color")->asText(), "ff000080");
    double x, y, w, h;
    // The size comes from the region, 32 by 16, and with centering off the rectangle starts at the
    // element's origin.
    ASSERT_TRUE(pic->localRect(x, y, w, h));
    EXPECT_EQ((std::array{x, y, w, h}), (std::array{0.0, 0.0, 32.0, 16.0}));

    // An instance keeps its own root name unless given one; keys given in
    // the outer prefab override the inner root's.
    Node* moved = whole.find("Moved");
    ASSERT_NE(moved, nullptr);
    // The outer prefab gives no kind for this child; Rect comes from the root of Part.
    EXPECT_EQ(moved->kindName(), "Rect");
    EXPECT_EQ(moved->position(), (Vec2{100, 0}));
    EXPECT_EQ(static_cast<Recorder*>(moved->script())->count, 9);
    // Fields are merged one by one: the outer prefab sets only count, so the label from Part
    // stays.
    EXPECT_EQ(static_cast<Recorder*>(moved->script())->label, "inner");
    EXPECT_EQ(moved->findAs<Label>("Leaf")->text(), "hi");
    // The second instance has no name in Whole and keeps Part, the name of its own root. The first
    // was renamed to Moved, so the two do not clash as children of one element.
    EXPECT_NE(whole.find("Part/Leaf"), nullptr);
    // A single number for the zoom counts for both axes.
    EXPECT_EQ(whole.findAs<Camera>("Cam")->zoom(), (Vec2{2, 2}));
}

// One event goes to the switch by touch, the other comes from the timer, which starts by itself.
// The connections of the timer cover the conversions of a bind to the type that the operation
// takes.
TEST(Prefab, ConnectionsCarryBindsAfterTheEventsArguments) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Switch", "kind": "Button", "toggle_mode": true, "position": [100, 100]},
        {"name": "T", "kind": "Timer", "wait_time": 0.1, "autostart": true}]},
      "connections": [
        {"from": "Switch", "signal": "toggled", "method": "take_bool"},
        {"from": "T", "signal": "timeout", "method": "take_two", "binds": [7, "seven"]},
        {"from": "T", "signal": "timeout", "method": "take_mode", "binds": ["DONE"]},
        {"from": "T", "signal": "timeout", "method": "take_mode", "binds": [1]},
        {"from": "T", "signal": "timeout", "method": "take_real", "binds": [2]},
        {"from": "T", "signal": "timeout", "method": "take_point", "binds": [[1, 2]]},
        {"from": "T", "signal": "timeout", "method": "take_list", "binds": [[1, 2, 3]]},
        {"from": "T", "signal": "timeout", "method": "take_text", "binds": ["bye"]},
        {"from": "T", "signal": "timeout", "to": "Switch", "method": "hide"}]})");
    // The finger lands on the position of the switch, which is in toggle mode, so the press sends
    // toggled with true as the event's own argument.
    s.tree.fingerDown(0, {100, 100});
    // The entries of the timer begin with 6: its 0.1 s run out in the sixth frame, so fewer frames
    // would leave only the entry of the switch.
    s.frames(6);
    // Operations connected to the same event run in the order of the connections. The bind decides
    // its meaning by the parameter it meets: for take_mode both the name DONE and the number 1
    // work, and 1 gives RUNNING because the members count from 0 in IDLE, RUNNING, DONE. [1, 2]
    // becomes a point for take_point, and [1, 2, 3] stays a list.
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 bool true", "6 two 7 seven", "6 mode DONE",
                                                   "6 mode RUNNING", "6 real 2", "6 point (1, 2)",
                                                   "6 list [1, 2, 3]", "6 text bye"}));
    // This connection names a target other than the root and an operation of the kind, not of a
    // script. It leaves nothing in the journal, so the effect on the element is checked instead.
    EXPECT_FALSE(s.at("Switch")->visible());
}

} // namespace
