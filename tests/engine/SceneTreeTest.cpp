/*
 * Builds small element trees from JSON, steps them frame by frame and checks lookup, inherited
 * state, transforms, freeing, attaching, update order and property setting. A Stage holds the tree
 * under test: at() finds an element by path and frames() advances time, at sixty frames a second
 * as the expected times show. Recorder scripts write what happens to them into the shared journal,
 * each line starting with the frame number. The journal grows until it is cleared, so a test
 * interested in one stretch of frames clears it just before. Elements may be destroyed while
 * frames run, so tests hold a NodeRef where they need to ask about one afterwards.
 */
#include "Recorder.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/scene/Button.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace vantor;
using namespace vantor::testing;

namespace {

// Buckle sits three levels below the root and Weapon beside Sabuk, so the cases can go down, up
// and across to a sibling branch.
const char* kPaths = R"({"root": {"name": "Root", "children": [
    {"name": "Sabuk", "children": [
      {"name": "Body_Button_Left", "kind": "Button"},
      {"name": "Belt", "children": [{"name": "Buckle"}]}]},
    {"name": "Weapon"}]}})";

// One lookup: find(path) is called on the element at from, where an empty from means the root
// itself. Expected paths start with the root's name, although paths searched from the root leave
// it out.
struct PathCase {
    const char* from;
    const char* path;
    const char* expect; // the found element's path from the root, or null
};

const PathCase kPathCases[] = {
    {"", "Sabuk/Body_Button_Left", "Root/Sabuk/Body_Button_Left"},
    {"", "Sabuk/Belt/Buckle", "Root/Sabuk/Belt/Buckle"},
    {"", ".", "Root"},
    {"", "./Weapon", "Root/Weapon"},
    {"Sabuk/Belt", "..", "Root/Sabuk"},
    {"Sabuk/Belt", "../..", "Root"},
    {"Sabuk/Belt", "../../Weapon", "Root/Weapon"},
    {"Sabuk/Belt/Buckle", "../../Body_Button_Left", "Root/Sabuk/Body_Button_Left"},
    {"", "..", nullptr},
    {"", "Missing", nullptr},
    {"", "Sabuk/Missing/Buckle", nullptr},
    {"", "Buckle", nullptr}, // only children, never deeper
    {"", "", nullptr},
    {"", "Sabuk//Belt", nullptr},
    {"", "/Sabuk", nullptr},
    {"", "Sabuk/", nullptr},
    {"", "sabuk", nullptr}, // names are case-sensitive
};

TEST(Tree, PathLookup) {
    Stage s(kPaths);
    for (const auto& c : kPathCases) {
        // The root is taken directly, because an empty path finds nothing, as one of the cases
        // states.
        Node* from = *c.from ? s.at(c.from) : s.root();
        ASSERT_NE(from, nullptr) << c.from;
        Node* found = from->find(c.path);
        if (c.expect) {
            ASSERT_NE(found, nullptr) << "from '" << c.from << "' find '" << c.path << "'";
            EXPECT_EQ(found->path(), c.expect) << "from '" << c.from << "' find '" << c.path << "'";
        } else {
            // The message calls path() on the result, which is fine because it is evaluated only
            // when the check fails, and then the result is not null.
            EXPECT_EQ(found, nullptr)
                << "from '" << c.from << "' find '" << c.path << "' gave " << found->path();
        }
    }
}

TEST(Tree, EffectiveVisibilityAndOpacityComeDownFromTheAncestors) {
    Stage s(R"({"root": {"name": "Root", "children": [
        {"name": "Shown", "opacity": 0.5, "children": [{"name": "Child", "kind": "Rect", "opacity": 0.5}]},
        {"name": "Hidden", "visible": false, "children": [
          {"name": "Child", "kind": "Rect", "children": [{"name": "Grandchild", "kind": "Label"}]}]},
        {"name": "Anim", "kind": "AnimationPlayer", "children": [{"name": "UnderPlayer", "kind": "Rect"}]}]}})");
    // own is the element's own flag and inTree is that flag combined with those of its ancestors.
    // Hidden/Child differs in the two: its own flag stays true while its parent hides it.
    struct Case {
        const char* path;
        bool own, inTree;
    } cases[] = {
        {"Shown/Child", true, true},
        {"Hidden", false, false},
        {"Hidden/Child", true, false},
        {"Hidden/Child/Grandchild", true, false},
        // An element with no visibility of its own does not hide what it holds.
        {"Anim/UnderPlayer", true, true},
    };
    for (const auto& c : cases) {
        Node* n = s.at(c.path);
        ASSERT_NE(n, nullptr) << c.path;
        EXPECT_EQ(n->visible(), c.own) << c.path;
        EXPECT_EQ(n->isVisibleInTree(), c.inTree) << c.path;
    }
    // The child's 0.5 times its parent's 0.5; the root sets no opacity and takes nothing away.
    EXPECT_DOUBLE_EQ(s.at("Shown/Child")->effectiveOpacity(), 0.25);

    // Showing the ancestor is enough to bring the grandchild back, because hiding never changed
    // the flags further down.
    s.at("Hidden")->show();
    EXPECT_TRUE(s.at("Hidden/Child/Grandchild")->isVisibleInTree());
    // Hides by method name, as a connection would, and has to act on the descendants just as a
    // direct call does.
    ASSERT_TRUE(s.at("Shown")->invoke("hide", {}));
    EXPECT_FALSE(s.at("Shown/Child")->isVisibleInTree());
}

TEST(Tree, TransformsComposeParentFirstWithRotationInDegrees) {
    // Y grows downwards, so a positive rotation turns +x towards +y
    // (clockwise on the screen).
    Stage s(R"({"root": {"name": "Root", "children": [
        {"name": "Turned", "position": [100, 0], "rotation": 90, "children": [
          {"name": "Child", "position": [10, 0]}]},
        {"name": "Scaled", "position": [0, 100], "scale": [2, 3], "children": [
          {"name": "Child", "position": [10, 5], "rotation": 180, "children": [
            {"name": "Leaf", "position": [1, 1]}]}]},
        {"name": "Half", "rotation": 45}]}})");
    // local is a point in the element's own space and world is where it must land. For
    // Turned/Child, (0, 5) plus its position gives (10, 5), the 90 degree turn makes that (-5,
    // 10), and the parent's position gives (95, 10).
    struct Case {
        const char* path;
        Vec2 local;
        Vec2 world;
    } cases[] = {
        {"Turned", {0, 0}, {100, 0}},
        {"Turned", {10, 0}, {100, 10}},
        {"Turned/Child", {0, 0}, {100, 10}},
        {"Turned/Child", {0, 5}, {95, 10}},
        {"Scaled/Child", {0, 0}, {20, 115}},
        {"Scaled/Child/Leaf", {0, 0}, {18, 112}},
        {"Half", {10, 0}, {10 / std::numbers::sqrt2, 10 / std::numbers::sqrt2}},
    };
    for (const auto& c : cases) {
        Node* n = s.at(c.path);
        ASSERT_NE(n, nullptr) << c.path;
        // Scale applies to a child's position too. The origin of Leaf is (1, 1) in Child; turned
        // by 180 degrees and moved it is (9, 4), scaled by (2, 3) it is (18, 12), and Scaled's
        // position makes it (18, 112).
        Vec2 w = n->canvasTransform().apply(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-9) << c.path;
        EXPECT_NEAR(w.y, c.world.y, 1e-9) << c.path;
        // With no camera the screen is the world.
        Vec2 sc = n->screenTransform().apply(c.local);
        EXPECT_NEAR(sc.x, c.world.x, 1e-9) << c.path;
        EXPECT_NEAR(sc.y, c.world.y, 1e-9) << c.path;
    }
    const Transform2D leaf = s.at("Scaled/Child/Leaf")->canvasTransform();
    // A half turn may read as 180 or -180, depending on the sign of a rounding remainder near
    // zero, so the size alone is compared.
    EXPECT_NEAR(std::abs(leaf.rotationDeg()), 180.0, 1e-9);
    // Leaf's transform combines an uneven scale with a rotation, so going there and back also
    // checks that the inverse undoes the steps in the right order.
    const Transform2D back = leaf.inverse();
    Vec2 p = back.apply(leaf.apply({3, 4}));
    EXPECT_NEAR(p.x, 3, 1e-9);
    EXPECT_NEAR(p.y, 4, 1e-9);
}

// ----- deferred frees ----------------------------------------------------------

// Step 3 of a frame runs timers before animation players, tweeners and sound
// players; a timer freeing its neighbour there must silence the neighbour's
// players and scripts for the rest of that frame.
const char* kFreeStage = R"({"root": {"name": "Root", "script": "Recorder", "children": [
    {"name": "Killer", "kind": "Timer", "wait_time": 0.5, "autostart": true},
    {"name": "Victim", "script": "Recorder", "fields": {"log_process": true}, "children": [
      {"name": "Late", "kind": "Timer", "wait_time": 0.5, "autostart": true},
      {"name": "Anim", "kind": "AnimationPlayer", "autoplay": "Go", "animations": [
        {"name": "Go", "length": 0.5, "tracks": [
          {"type": "call", "path": ".", "keys": [{"t": 0.49, "method": "mark", "args": ["key"]}]}]}]},
      {"name": "Button", "kind": "Button"}]}]},
  "connections": [
    {"from": "Killer", "signal": "timeout", "method": "free_node", "binds": ["Victim"]},
    {"from": "Victim/Late", "signal": "timeout", "method": "mark", "binds": ["late timeout"]},
    {"from": "Victim/Anim", "signal": "animation_finished", "method": "on_finished"}]})";

TEST(Tree, AFreedSubtreeGetsNoFurtherEventsEvenInTheSameFrame) {
    // Everything falls due together: both timers run for 0.5 s, which is 30 frames, and the key at
    // 0.49 s lies at 29.4 frames, so it too is first reached in frame 30.
    Stage s(kFreeStage);
    NodeRef victim = s.at("Victim")->ref();
    NodeRef button = s.at("Victim/Button")->ref();
    // Stops one frame short. The victim has logged an update in the frames so far, so the journal
    // is cleared to leave just what frame 30 adds.
    s.frames(29);
    journal().clear();
    s.frames(1);
    // In frame 30 the killer fires first; the victim's timer and player
    // would have fired in the same step, and its script's update after.
    EXPECT_EQ(journal(), (std::vector<std::string>{"30 free Victim"}));
    // The handles are null once the frame has ended, for the freed element and for one inside it.
    EXPECT_FALSE(victim);
    EXPECT_FALSE(button);
    EXPECT_EQ(s.at("Victim"), nullptr);
}

TEST(Tree, FreeingWaitsForTheEndOfTheFrame) {
    Stage s(kFreeStage);
    Node* victim = s.at("Victim");
    NodeRef ref = victim->ref();
    victim->queueFree();
    // Asking the child gives true although only its parent was queued.
    EXPECT_TRUE(victim->isQueuedForFree());
    EXPECT_TRUE(s.at("Victim/Late")->isQueuedForFree()) << "the whole subtree is on its way out";
    EXPECT_EQ(s.at("Victim"), victim) << "still in the tree until the frame ends";
    EXPECT_TRUE(ref);
    victim->queueFree(); // twice is fine
    s.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(s.at("Victim"), nullptr);
    EXPECT_EQ(s.root()->childCount(), 1u);
    // The victim logs its updates, so an empty journal shows that an element queued between frames
    // gets no update in the frame that removes it.
    EXPECT_TRUE(journal().empty()) << ::testing::PrintToString(journal());
}

TEST(Tree, AnElementFreedByItsOwnEventStopsTheOtherHandlers) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "T", "kind": "Timer", "wait_time": 0.1, "autostart": true}]},
      "connections": [
        {"from": "T", "signal": "timeout", "method": "mark", "binds": ["first"]},
        {"from": "T", "signal": "timeout", "method": "free_node", "binds": ["T"]},
        {"from": "T", "signal": "timeout", "method": "mark", "binds": ["third"]}]})");
    // The timer ends in frame 6, as 0.1 s is six frames. Its handlers run in the order they were
    // connected, and the second frees the timer, so the third is skipped even though the element
    // still exists until the frame ends.
    s.frames(10);
    EXPECT_EQ(journal(), (std::vector<std::string>{"6 first", "6 free T"}));
}

TEST(Tree, NodeRefGoesNullWhenTheElementIsDestroyed) {
    // A NodeRef does not own its element: it starts out null, can be copied, and turns null when
    // the element is destroyed, not when it merely leaves its parent.
    NodeRef ref, again;
    EXPECT_FALSE(ref);
    {
        auto n = std::make_unique<Node>();
        n->addChild(std::make_unique<Node>());
        ref = n->child(0)->ref();
        NodeRef copy = ref;
        EXPECT_TRUE(copy);
        EXPECT_EQ(copy.get(), n->child(0));
        // Ownership passes from the parent to detached, so the child lives until the end of this
        // block and the handle taken earlier still works.
        auto detached = n->removeChild(n->child(0));
        EXPECT_TRUE(ref) << "detached but alive";
        again = detached->ref();
        EXPECT_EQ(again.get(), detached.get());
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(again) << "a handle asked for later is the same one";
    EXPECT_EQ(ref.get(), nullptr);
}

// ----- attaching ---------------------------------------------------------------

TEST(Tree, AddingAnElementThatHasAPlaceOrHoldsTheParentIsRefused) {
    Stage s(kPaths);
    Node* sabuk = s.at("Sabuk");
    Node* belt = s.at("Sabuk/Belt");
    Node* weapon = s.at("Weapon");
    const std::size_t before = sabuk->childCount();

    // A refusal is reported by a null result. The cases below also need the pointer passed in to
    // be released and not destroyed, because each of those elements is still in use or owned
    // elsewhere.
    EXPECT_EQ(sabuk->addChild(nullptr), nullptr);
    // Already a child elsewhere, or the tree's own root: owned there.
    EXPECT_EQ(sabuk->addChild(std::unique_ptr<Node>(weapon)), nullptr);
    // This would also close a loop, since belt lies below the root.
    EXPECT_EQ(belt->addChild(std::unique_ptr<Node>(s.root())), nullptr);
    EXPECT_EQ(weapon->parent(), s.root());
    EXPECT_EQ(sabuk->childCount(), before);

    // A detached subtree cannot be put under one of its own elements.
    auto loose = std::make_unique<Node>();
    // addChild returns the added element, which stays usable as a plain pointer after its
    // ownership has moved into the parent.
    Node* inner = loose->addChild(std::make_unique<Node>());
    Node* raw = loose.get();
    // Accepting this would make the two elements own each other, with nothing outside left to free
    // them. raw is kept because loose is empty after the move.
    EXPECT_EQ(inner->addChild(std::move(loose)), nullptr);
    // The shortest loop, an element under itself. raw must still be alive here, which relies on
    // the refusal above not having destroyed it.
    EXPECT_EQ(raw->addChild(std::unique_ptr<Node>(raw)), nullptr);
    EXPECT_EQ(raw->parent(), nullptr);
    delete raw; // refused, so still the caller's

    // An element owned twice would show up here or when the stage is destroyed, as a double free.
    s.frames(2); // the tree still runs and frees cleanly at the end
    EXPECT_EQ(s.at("Weapon"), weapon);
}

TEST(Tree, AScriptOutsideATreeSeesOneWithNoServices) {
    auto built = buildPrefab(R"({"root": {"name": "Loose", "script": "Recorder"}})");
    ASSERT_TRUE(built) << built.error();
    // The prefab is built but never attached, so its script has no real tree. tree() returns a
    // reference and still has to give something usable: pointers in it are null, vibrate() does
    // nothing harmful and instantiate() reports failure.
    Script* script = (*built)->script();
    ASSERT_NE(script, nullptr);
    SceneTree& t = script->tree();
    EXPECT_EQ(t.assets(), nullptr);
    EXPECT_EQ(t.root(), nullptr);
    t.vibrate(40);
    auto made = t.instantiate("Scene/Anything");
    EXPECT_FALSE(made);
}

TEST(Tree, AttachingRunsStartCallbacksBottomUpInThatFrame) {
    Stage s(
        R"({"root": {"name": "Root", "script": "Recorder", "fields": {"log_ready": true}, "children": [
        {"name": "Spawn", "kind": "Timer", "wait_time": 0.0833, "autostart": true}]}})");
    EXPECT_EQ(journal(), (std::vector<std::string>{"0 ready Root"}));
    journal().clear();

    // Scripts at three depths log their start, and P also logs updates. The subtree brings its own
    // timer and connection, so the test can tell when its clock begins.
    auto sub = buildPrefab(R"({"root": {"name": "P", "script": "Recorder",
        "fields": {"log_ready": true, "log_process": true}, "children": [
          {"name": "C1", "script": "Recorder", "fields": {"log_ready": true}, "children": [
            {"name": "G", "script": "Recorder", "fields": {"log_ready": true}}]},
          {"name": "T", "kind": "Timer", "wait_time": 0.05, "autostart": true},
          {"name": "C2", "script": "Recorder", "fields": {"log_ready": true}}]},
      "connections": [{"from": "T", "signal": "timeout", "to": ".", "method": "mark", "binds": ["timeout"]}]})");
    ASSERT_TRUE(sub) << sub.error();
    // Attached in the middle of frame 5, from a time-out.
    s.at("Spawn")->connect("timeout",
                           [&](std::span<const Value>) { s.root()->addChild(std::move(*sub)); });
    // The 0.0833 s timer needs 4.998 frames and so ends in frame 5. Children start before their
    // parent and siblings in order: G, C1, C2, then P. P logs updates but has no "5 process P", so
    // an element attached during a frame waits for the next one to be updated.
    s.frames(5);
    ASSERT_NE(s.at("P"), nullptr);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"5 ready G", "5 ready C1", "5 ready C2", "5 ready P"}));
    journal().clear();
    // From the next frame on the new elements take part like the others: a
    // 0.05 s timer started at ready counts frames 6 to 8.
    s.frames(3);
    // Three frames of 1/60 s make up the 0.05 s. In frame 8 the time-out comes before the update,
    // because timers run earlier in a frame than scripts.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"6 process P", "7 process P", "8 timeout", "8 process P"}));
}

TEST(Tree, PerFrameUpdatesFollowTheTreeAsItChanges) {
    // Updates run in tree order; moving, adding, detaching and scripting
    // elements between frames shows in the very next frame.
    Stage s(R"({"root": {"name": "Root", "children": [
        {"name": "A", "script": "Recorder", "fields": {"log_process": true}},
        {"name": "B", "script": "Recorder", "fields": {"log_process": true}},
        {"name": "Plain"}]}})");
    s.frames(1);
    s.root()->moveChild(s.at("B"), 0);
    s.frames(1);
    // A script made through the registry has none of the fields a scene file would set, so logging
    // is switched on by hand. The cast holds because the entry named Recorder creates that type.
    auto late = ScriptRegistry::global().find("Recorder")->create();
    static_cast<Recorder&>(*late).log_process = true;
    s.at("Plain")->setScript(std::move(late));
    s.frames(1);
    // Detaching keeps A and its script alive in this variable, so it misses frame 4 and can come
    // back at index 0 for frame 5, ahead of B.
    auto detached = s.root()->removeChild(s.at("A"));
    s.frames(1);
    s.root()->addChild(std::move(detached), 0);
    s.frames(1);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"1 process A", "1 process B",                    //
                                        "2 process B", "2 process A",                    //
                                        "3 process B", "3 process A", "3 process Plain", //
                                        "4 process B", "4 process Plain",                //
                                        "5 process A", "5 process B", "5 process Plain"}));
}

// A text given up to an element is moved in; it must still be checked
// first, and end up as a copied one would.
TEST(Tree, ATextGivenUpIsTakenOnlyOnceItPassesAsACopiedOneWould) {
    // One text property of one kind. optional tells how an empty value reads back: as no value at
    // all, or, for a label's text, as an empty string.
    struct Case {
        const char* kind;
        const char* property;
        bool optional; // null (or empty text) reads back as none
    } cases[] = {
        {"Picture", "picture", true},         {"Label", "text", false},
        {"TouchButton", "picture", true},     {"TouchButton", "picture_pressed", true},
        {"ParticleEmitter", "picture", true}, {"SoundPlayer", "stream", true},
    };
    // A short string is kept inside the string object and moving it is just a copy; one this long
    // has its own buffer, so a property that wrongly took it from a copied value would leave that
    // value visibly changed.
    const std::string longText = "Some/Folder/a_name_well_past_the_short_string_size.png";
    // This test has no Stage, and the lookups below are used without a null check, so the kinds
    // have to be registered first.
    registerEngineKinds();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "." + c.property);
        auto n = KindRegistry::global().find(c.kind)->make();
        const Value copied(longText);
        ASSERT_EQ(n->setProperty(c.property, copied), SetStatus::Ok);
        EXPECT_EQ(n->getProperty(c.property), Value(longText));
        EXPECT_EQ(copied, Value(longText)) << "a copied value is left as it was";

        // The added character makes this differ from the text already set, so reading it back
        // shows that the second call took effect.
        Value given(longText + "2");
        ASSERT_EQ(n->setProperty(c.property, std::move(given)), SetStatus::Ok);
        EXPECT_EQ(n->getProperty(c.property), Value(longText + "2"));

        // A number is refused by type before anything is stored, so the text set above must
        // remain.
        EXPECT_EQ(n->setProperty(c.property, Value(3)), SetStatus::WrongType);
        EXPECT_EQ(n->getProperty(c.property), Value(longText + "2")) << "refused: unchanged";

        ASSERT_EQ(n->setProperty(c.property, Value{}), SetStatus::Ok);
        EXPECT_EQ(n->getProperty(c.property), c.optional ? Value{} : Value(std::string()));
    }
    // A text the property's rule refuses is refused before it is taken.
    auto label = KindRegistry::global().find("Label")->make();
    label->setProperty("text", Value(longText));
    Value tooLong(std::string(20000, 'x'));
    // 20000 characters is a value of the right type but over what the property accepts, hence
    // BadValue and not WrongType. The old text must survive the refused move.
    EXPECT_EQ(label->setProperty("text", std::move(tooLong)), SetStatus::BadValue);
    EXPECT_EQ(label->getProperty("text"), Value(longText));
}

TEST(Tree, KindIsQueryableByName) {
    Stage s(R"({"root": {"name": "Root", "children": [
        {"name": "Bg", "kind": "Picture"}, {"name": "Plain"}, {"name": "Hold", "kind": "TouchButton"},
        {"name": "Cam", "kind": "Camera"}, {"name": "Hud", "kind": "Layer"}]}})");
    // isA is a kind the element also counts as and isNot one it must not. TouchButton counts as a
    // TouchArea but not as a Button, despite its name.
    struct Case {
        const char* path;
        const char* kind;
        const char* isA;
        const char* isNot;
    } cases[] = {
        {"Bg", "Picture", "Node", "Button"},
        {"Plain", "Node", "Node", "Picture"},
        {"Hold", "TouchButton", "TouchArea", "Button"},
        {"Cam", "Camera", "Node", "Layer"},
        {"Hud", "Layer", "Node", "Camera"},
    };
    for (const auto& c : cases) {
        Node* n = s.at(c.path);
        ASSERT_NE(n, nullptr) << c.path;
        EXPECT_EQ(n->kindName(), c.kind);
        EXPECT_TRUE(n->isA(c.kind));
        EXPECT_TRUE(n->isA(c.isA)) << c.path << " is a " << c.isA;
        EXPECT_FALSE(n->isA(c.isNot)) << c.path << " is not a " << c.isNot;
        // nullopt means there is no such property, unlike an empty Value, which is how an existing
        // property with nothing set reads back.
        EXPECT_EQ(n->getProperty("kind"), std::nullopt) << "the kind is not a property";
    }
    // Checks that each name is found in the registry; none of these kinds is created here.
    for (const char* k :
         {"Node", "Picture", "Rect", "Label", "Layer", "Camera", "Button", "TouchButton",
          "ParticleEmitter", "Timer", "AnimationPlayer", "Tweener", "SoundPlayer"})
        EXPECT_NE(KindRegistry::global().find(k), nullptr) << k;
}

} // namespace
