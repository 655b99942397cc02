#include "Recorder.hpp"

#include "engine/scene/Button.hpp"

#include <gtest/gtest.h>

using namespace vantor;
using namespace vantor::testing;

namespace {

// Every button writes "<name> down/up" (Button) or "<name> pressed/released"
// (TouchButton) into the journal.
std::string connectionsFor(std::initializer_list<const char*> buttons,
                           std::initializer_list<const char*> touch) {
    std::string out;
    auto add = [&](const char* from, const char* signal, std::string what) {
        if (!out.empty()) out += ",";
        out += std::string(R"({"from": ")") + from + R"(", "signal": ")" + signal +
               R"(", "method": "mark", "binds": [")" + what + R"("]})";
    };
    for (const char* b : buttons) {
        std::string name = std::string(b).substr(std::string(b).rfind('/') + 1);
        add(b, "button_down", name + " down");
        add(b, "button_up", name + " up");
    }
    for (const char* b : touch) {
        std::string name = std::string(b).substr(std::string(b).rfind('/') + 1);
        add(b, "pressed", name + " pressed");
        add(b, "released", name + " released");
    }
    return "[" + out + "]";
}

std::vector<std::string> tapAt(Stage& s, Vec2 p) {
    journal().clear();
    s.tree.fingerDown(0, p);
    s.tree.frame(1.0 / 60.0);
    s.tree.fingerUp(0);
    s.tree.frame(1.0 / 60.0);
    std::vector<std::string> out;
    for (auto& line : journal())
        out.push_back(line.substr(line.find(' ') + 1));
    return out;
}

// A 40x40 world button centred at (1000, 500), seen through a camera, and
// a 40x40 button on a Layer at (100, 100) that no camera moves.
const std::string kCameraStage = R"({"root": {"name": "Root", "script": "Recorder", "children": [
    {"name": "World", "kind": "Button", "position": [1000, 500], "size": [40, 40]},
    {"name": "Cam", "kind": "Camera", "position": [1000, 500], "current": false},
    {"name": "Hud", "kind": "Layer", "children": [
      {"name": "Flat", "kind": "Button", "position": [100, 100], "size": [40, 40]}]}]},
  "connections": )" + connectionsFor({"World", "Hud/Flat"}, {}) +
                                 "}";

struct CameraCase {
    const char* what;
    bool current;
    Vec2 camPos;
    double zoom;
    Vec2 touch;
    const char* hit; // button name or null
};

const CameraCase kCameraCases[] = {
    // No camera: the screen is the world.
    {"no camera, on the button", false, {0, 0}, 1, {1019, 519}, "World"},
    {"no camera, just off it", false, {0, 0}, 1, {1021, 500}, nullptr},
    // The camera's position is the world point at the screen's centre.
    {"camera on the button", true, {1000, 500}, 1, {960, 540}, "World"},
    {"camera on the button, off by 21", true, {1000, 500}, 1, {981, 540}, nullptr},
    {"camera elsewhere", true, {100, 0}, 1, {1860, 1040}, "World"},
    {"camera elsewhere, the world point does not count", true, {100, 0}, 1, {1000, 500}, nullptr},
    // Off the design screen nothing is touched, even where a button would be drawn.
    {"drawn off the screen", true, {0, 0}, 1, {1960, 1040}, nullptr},
    // Zoom 2 shows twice as much: the button is 20x20 on the screen.
    {"zoom 2, inside", true, {1000, 500}, 2, {969, 549}, "World"},
    {"zoom 2, outside", true, {1000, 500}, 2, {971, 540}, nullptr},
    // Zoom 0.5 shows half as much: the button is 80x80 on the screen.
    {"zoom 0.5, inside", true, {1000, 500}, 0.5, {999, 501}, "World"},
    {"zoom 0.5, outside", true, {1000, 500}, 0.5, {1001, 540}, nullptr},
    {"zoom 0.5 off-centre", true, {900, 500}, 0.5, {1160, 540}, "World"},
    // A Layer's children are hit where they are drawn, whatever the camera.
    {"layer, no camera", false, {0, 0}, 1, {119, 81}, "Flat"},
    {"layer under a zoomed camera", true, {1000, 500}, 2, {119, 81}, "Flat"},
    {"layer, zoom does not shrink it", true, {1000, 500}, 2, {121, 100}, nullptr},
};

TEST(Input, HitTestingThroughTheCurrentCameraAndOnLayers) {
    for (const auto& c : kCameraCases) {
        Stage s(kCameraStage);
        auto* cam = s.at("Cam");
        ASSERT_NE(cam, nullptr);
        ASSERT_EQ(cam->setProperty("position", c.camPos), SetStatus::Ok);
        ASSERT_EQ(cam->setProperty("zoom", c.zoom), SetStatus::Ok);
        ASSERT_EQ(cam->setProperty("current", c.current), SetStatus::Ok);
        std::vector<std::string> expect;
        if (c.hit) expect = {std::string(c.hit) + " down", std::string(c.hit) + " up"};
        EXPECT_EQ(tapAt(s, c.touch), expect) << c.what;
    }
}

TEST(Input, OnlyTheCurrentCameraCounts) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "B", "kind": "Button", "position": [0, 0], "size": [40, 40]},
        {"name": "Near", "kind": "Camera", "position": [0, 0], "current": true},
        {"name": "Far", "kind": "Camera", "position": [5000, 5000]}]},
      "connections": )" +
            connectionsFor({"B"}, {}) + "}");
    EXPECT_EQ(tapAt(s, {960, 540}), (std::vector<std::string>{"B down", "B up"}));
    static_cast<Camera*>(s.at("Far"))->setCurrent(true);
    EXPECT_FALSE(static_cast<Camera*>(s.at("Near"))->current()) << "one current camera at a time";
    EXPECT_TRUE(tapAt(s, {960, 540}).empty());
    // The current camera leaving the tree leaves the world unmoved.
    s.at("Far")->queueFree();
    s.frames(1);
    EXPECT_EQ(s.tree.currentCamera(), nullptr);
    EXPECT_EQ(tapAt(s, {0, 0}), (std::vector<std::string>{"B down", "B up"}));
}

// Two 100x100 buttons on the same spot; Over comes later, so it is on top.
// A Layer drawn over the world holds a third at the same spot even though it
// comes first in the tree.
const std::string kStackStage = R"({"root": {"name": "Root", "script": "Recorder", "children": [
    {"name": "Hud", "kind": "Layer", "children": [
      {"name": "Overlay", "kind": "Button", "position": [900, 500], "size": [60, 60]}]},
    {"name": "Group", "children": [
      {"name": "Under", "kind": "Button", "position": [500, 500], "size": [100, 100]}]},
    {"name": "Over", "kind": "Button", "position": [500, 500], "size": [100, 100]},
    {"name": "Low", "kind": "Button", "position": [900, 500], "size": [100, 100]}]},
  "connections": )" + connectionsFor({"Group/Under", "Over", "Hud/Overlay", "Low"}, {}) +
                                "}";

struct StackCase {
    const char* what;
    std::function<void(Stage&)> setup;
    Vec2 touch;
    const char* hit;
};

const StackCase kStackCases[] = {
    {"the later sibling is on top", [](Stage&) {}, {500, 500}, "Over"},
    {"a hidden button lets the touch through",
     [](Stage& s) { s.at("Over")->hide(); },
     {500, 500},
     "Under"},
    {"a disabled one too",
     [](Stage& s) { s.at("Over")->setProperty("disabled", true); },
     {500, 500},
     "Under"},
    {"hidden by its parent",
     [](Stage& s) {
         s.at("Over")->hide();
         s.at("Group")->hide();
     },
     {500, 500},
     nullptr},
    {"a layer is over the world", [](Stage&) {}, {900, 500}, "Overlay"},
    {"beside the overlay the world button gets it", [](Stage&) {}, {940, 500}, "Low"},
    {"a hidden layer takes nothing", [](Stage& s) { s.at("Hud")->hide(); }, {900, 500}, "Low"},
    {"a button on its way out takes nothing",
     [](Stage& s) { s.at("Over")->queueFree(); },
     {500, 500},
     "Under"},
    {"the edge belongs to the box", [](Stage&) {}, {450, 450}, "Over"},
    {"beyond the far edge", [](Stage&) {}, {550, 500}, nullptr},
};

TEST(Input, TheTopmostVisibleButtonGetsTheTouch) {
    for (const auto& c : kStackCases) {
        Stage s(kStackStage);
        c.setup(s);
        std::vector<std::string> expect;
        if (c.hit) expect = {std::string(c.hit) + " down", std::string(c.hit) + " up"};
        EXPECT_EQ(tapAt(s, c.touch), expect) << c.what;
    }
}

TEST(Input, AButtonsUpGoesToTheFingerThatPressedItWhereverItIsLifted) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "A", "kind": "Button", "position": [200, 200], "size": [100, 100]},
        {"name": "B", "kind": "Button", "position": [600, 200], "size": [100, 100]}]},
      "connections": )" +
            connectionsFor({"A", "B"}, {}) + "}");
    auto* a = static_cast<Button*>(s.at("A"));
    s.tree.fingerDown(0, {200, 200});
    s.frames(1);
    EXPECT_TRUE(a->isPressed());
    // Slid over B and lifted there: A hears it, B does not.
    s.tree.fingerMove(0, {600, 200});
    s.frames(1);
    // A second finger on A while the first holds it is not a second press.
    s.tree.fingerDown(1, {210, 210});
    s.frames(1);
    s.tree.fingerUp(1);
    s.frames(1);
    EXPECT_TRUE(a->isPressed());
    s.tree.fingerUp(0);
    s.frames(1);
    EXPECT_FALSE(a->isPressed());
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 A down", "5 A up"}));

    // Hidden while held: the up still comes to the finger that pressed it.
    journal().clear();
    s.tree.fingerDown(0, {600, 200});
    s.frames(1);
    s.at("B")->hide();
    s.tree.fingerUp(0);
    s.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"6 B down", "7 B up"}));
}

TEST(Input, TwoTouchButtonsHeldByTwoFingersReleaseIndependently) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Left", "kind": "TouchButton", "position": [300, 800], "size": [200, 200]},
        {"name": "Right", "kind": "TouchButton", "position": [1600, 800], "size": [200, 200]}]},
      "connections": )" +
            connectionsFor({}, {"Left", "Right"}) + "}");
    auto* left = static_cast<TouchButton*>(s.at("Left"));
    auto* right = static_cast<TouchButton*>(s.at("Right"));
    s.tree.fingerDown(0, {300, 800});
    s.tree.fingerDown(1, {1600, 800});
    s.frames(1);
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(right->isPressed());
    EXPECT_EQ(right->invoke("is_pressed", {})->asBool(), true);
    EXPECT_EQ(left->getProperty("pressed")->asBool(), true);

    s.tree.fingerUp(0);
    s.frames(1);
    EXPECT_FALSE(left->isPressed());
    EXPECT_TRUE(right->isPressed()) << "lifting one finger releases only its own button";
    // The second finger wanders onto the left button and lifts there.
    s.tree.fingerMove(1, {300, 800});
    s.frames(1);
    s.tree.fingerUp(1);
    s.frames(1);
    EXPECT_FALSE(right->isPressed());
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Left pressed", "1 Right pressed",
                                                   "2 Left released", "4 Right released"}));
}

TEST(Input, ThePointerIsTheFirstFingerDown) {
    Stage s(R"({"root": {"name": "Root"}})");
    auto pointer = [&] { return s.tree.pointer(); };
    s.tree.fingerDown(1, {100, 100});
    s.tree.fingerDown(0, {500, 500});
    s.frames(1);
    EXPECT_EQ(pointer(), (Vec2{100, 100})) << "finger 1 came down first";
    s.tree.fingerMove(0, {600, 600});
    s.frames(1);
    EXPECT_EQ(pointer(), (Vec2{100, 100}));
    s.tree.fingerMove(1, {150, 120});
    s.frames(1);
    EXPECT_EQ(pointer(), (Vec2{150, 120}));
    // The first finger lifts: the one still down takes over.
    s.tree.fingerUp(1);
    s.frames(1);
    EXPECT_EQ(pointer(), (Vec2{600, 600}));
    EXPECT_TRUE(s.tree.isFingerDown(0));
    EXPECT_FALSE(s.tree.isFingerDown(1));
    // A finger coming down again is now second in line.
    s.tree.fingerDown(1, {10, 10});
    s.frames(1);
    EXPECT_EQ(pointer(), (Vec2{600, 600}));
    s.tree.fingerUp(0);
    s.tree.fingerUp(1);
    s.frames(1);
    EXPECT_FALSE(s.tree.isFingerDown(0));
}

TEST(Input, AButtonFreedWhileHeldHearsNothingMore) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "A", "kind": "Button", "position": [200, 200], "size": [100, 100]}]},
      "connections": )" +
            connectionsFor({"A"}, {}) + "}");
    s.tree.fingerDown(0, {200, 200});
    s.frames(1);
    s.at("A")->queueFree();
    s.tree.fingerUp(0);
    s.frames(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 A down"}));
}

TEST(Input, ToggleButtonFlipsOnEachPressAndReportsIt) {
    Stage s(R"({"root": {"name": "Root", "script": "Recorder", "children": [
        {"name": "Switch", "kind": "Button", "toggle_mode": true, "position": [200, 200]}]},
      "connections": [{"from": "Switch", "signal": "toggled", "method": "take_bool"}]})");
    auto* sw = static_cast<Button*>(s.at("Switch"));
    tapAt(s, {200, 200});
    EXPECT_TRUE(sw->isPressed());
    tapAt(s, {200, 200});
    EXPECT_FALSE(sw->isPressed());
    EXPECT_EQ(journal(), (std::vector<std::string>{"3 bool false"}));
}

} // namespace
