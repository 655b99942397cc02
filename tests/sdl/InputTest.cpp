// The window's events as the tree sees them: the mouse, several touches at
// once, the cancel and back keys, and the app's own keys.
#include "frontends/sdl/Input.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"

#include "Support.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vantor::sdl {
namespace {

// The root's controller: counts the keys it is told about.
struct KeyCounter : Script {
    int backs = 0;
    int cancels = 0;
    void backRequest() override { ++backs; }
    void cancelKey() override { ++cancels; }
};

// Registers during static initialisation, before any test boots a scene that names this script.
// The bool exists only so that the lambda has something to initialise.
const bool registered = [] {
    ScriptBinder<KeyCounter>(ScriptRegistry::global(), "Sdl_Key_Counter")
        .field("backs", &KeyCounter::backs)
        .field("cancels", &KeyCounter::cancels);
    return true;
}();

// Boots a headless app on a screen with two buttons and feeds an InputRouter SDL events built by
// hand, so neither a window nor SDL's event queue is involved. Tests then read the outcome from
// the tree, the key counts or the returned action.
class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(registered);
        auto dir = check::freshDir("input");
        std::filesystem::create_directories(dir / "Scene");
        // The temporary stream closes here, so boot() below finds the whole scene on disk.
        std::ofstream(dir / "Scene/Two_Buttons.json")
            << R"({"root": {"name": "Root", "script": "Sdl_Key_Counter",
          "children": [
            {"name": "Left", "kind": "TouchButton", "position": [400, 540], "size": [300, 300]},
            {"name": "Right", "kind": "TouchButton", "position": [1520, 540], "size": [300, 300]}
          ]}})";
        RunOptions opts;
        opts.headless = true;
        opts.root = "Two_Buttons";
        opts.assets = dir;
        opts.dataDir = dir / "data";
        app = std::make_unique<HeadlessApp>(opts, out, AppHooks{});
        auto r = app->boot();
        ASSERT_TRUE(r) << r.error();
        router = std::make_unique<InputRouter>(app->tree());
        // A 1000×800 window: the design screen is 1000×562.5 from y = 118.75.
        router->setLetterbox(Letterbox::fit(1000, 800));
    }

    SceneTree& tree() { return app->tree(); }
    // The cast is unchecked: name must be a child of the root that is a TouchButton, which here
    // means Left or Right.
    bool held(const char* name) {
        return static_cast<TouchButton*>(tree().root()->find(name))->isPressed();
    }
    // Valid because the scene gives the root the Sdl_Key_Counter script.
    KeyCounter& keys() { return *static_cast<KeyCounter*>(tree().root()->script()); }
    // Runs one frame after the event, so checks see the tree once it has had a chance to act on
    // it.
    InputRouter::Action send(SDL_Event e) {
        auto a = router->handle(e);
        tree().frame(1.0 / 60);
        return a;
    }
    // SDL_Event is a union, so the coordinates must go into the member that matches the type:
    // motion for moves, button for presses and releases.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    // x and y are fractions of the window from 0 to 1, as SDL reports touches, while the mouse
    // helper takes pixels.
    static SDL_Event touch(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode k, Uint16 mod = 0, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }

    // Members are destroyed in reverse order: the router goes before the app whose tree it was
    // given, and the app before the stream it was given.
    std::ostringstream out;
    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<InputRouter> router;
};

TEST_F(Input, TheMouseIsFingerZeroInDesignUnits) {
    // Window (208, 400) is design (400, 540): the left button.
    send(mouse(SDL_MOUSEMOTION, 208, 400));
    // 208 / 0.5208 is about 399.4, and (400 - 118.75) / 0.5208 is 540. One window pixel covers
    // 1.92 design units, hence the tolerance of 1.
    EXPECT_NEAR(tree().pointer().x, 400, 1);
    EXPECT_NEAR(tree().pointer().y, 540, 1);
    EXPECT_FALSE(held("Left")) << "hovering presses nothing";
    send(mouse(SDL_MOUSEBUTTONDOWN, 208, 400));
    EXPECT_TRUE(held("Left"));
    EXPECT_TRUE(tree().isFingerDown(InputRouter::kMouseFinger));
    // Let go over the other button: the first one is released all the same.
    send(mouse(SDL_MOUSEMOTION, 792, 400));
    send(mouse(SDL_MOUSEBUTTONUP, 792, 400));
    EXPECT_FALSE(held("Left"));
    EXPECT_FALSE(held("Right"));
    EXPECT_NEAR(tree().pointer().x, 1520, 1);
}

TEST_F(Input, TouchesAreFingersOfTheirOwnAndCanHoldBothButtons) {
    // Normalised over the window: (0.208, 0.5) is the left button.
    send(touch(SDL_FINGERDOWN, 1001, 0.208f, 0.5f));
    send(touch(SDL_FINGERDOWN, 1002, 0.792f, 0.5f));
    EXPECT_TRUE(held("Left"));
    EXPECT_TRUE(held("Right"));
    // SDL's ids 1001 and 1002 become fingers 1 and 2; finger 0 is the mouse.
    EXPECT_TRUE(tree().isFingerDown(1));
    EXPECT_TRUE(tree().isFingerDown(2));
    EXPECT_EQ(router->touchesDown(), 2);
    // Only the finger with this id is lifted, so the other button stays held.
    send(touch(SDL_FINGERUP, 1001, 0.208f, 0.5f));
    EXPECT_FALSE(held("Left"));
    EXPECT_TRUE(held("Right"));
    // A new touch takes the lowest free finger again (below the top bar,
    // where a touch lands on nothing).
    send(touch(SDL_FINGERDOWN, 1003, 0.5f, 0.3f));
    EXPECT_TRUE(tree().isFingerDown(1));
    // The copies of touches that come as mouse events are not a second finger.
    send(mouse(SDL_MOUSEBUTTONDOWN, 208, 400, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(tree().isFingerDown(InputRouter::kMouseFinger));
    // Losing the focus lifts everything still held.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Touches 1002 and 1003 are still down at this point, and no SDL_FINGERUP is sent for either,
    // so the focus loss alone must release them.
    send(lost);
    EXPECT_FALSE(held("Right"));
    EXPECT_EQ(router->touchesDown(), 0);
}

TEST_F(Input, KeysAndWindowEventsDoWhatTheySay) {
    using A = InputRouter::Action;
    // Escape goes to the tree as a cancel, so it leaves the window nothing to do.
    EXPECT_EQ(send(key(SDLK_ESCAPE)), A::None);
    EXPECT_EQ(keys().cancels, 1);
    send(key(SDLK_BACKSPACE));
    // The system back key counts the same as Backspace, which brings the total to 2.
    send(key(SDLK_AC_BACK));
    EXPECT_EQ(keys().backs, 2);
    send(key(SDLK_BACKSPACE, 0, true));
    EXPECT_EQ(keys().backs, 2) << "a held key's repeats are not more back requests";
    EXPECT_EQ(send(key(SDLK_F1)), A::ToggleOverlay);
    EXPECT_EQ(send(key(SDLK_F11)), A::ToggleFullscreen);
    EXPECT_EQ(send(key(SDLK_RETURN, KMOD_LALT)), A::ToggleFullscreen);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), A::Quit);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Closing the window gives the same action as SDL_QUIT, so a caller has one case to handle.
    EXPECT_EQ(send(close), A::Quit);
}

TEST_F(Input, WhileAScriptDrivesTheAppThePointerAndKeysAreNotPassedOn) {
    // Turns off more than the pointer: the Escape below must not reach the root's script either.
    router->setPointerInput(false);
    send(mouse(SDL_MOUSEBUTTONDOWN, 208, 400));
    send(touch(SDL_FINGERDOWN, 7, 0.792f, 0.5f));
    send(key(SDLK_ESCAPE));
    EXPECT_FALSE(held("Left"));
    EXPECT_FALSE(held("Right"));
    EXPECT_EQ(keys().cancels, 0);
    // The app's own keys still work in this mode. This calls handle() directly, as only the
    // returned action matters and no frame is needed.
    EXPECT_EQ(router->handle(key(SDLK_F1)), InputRouter::Action::ToggleOverlay);
}

} // namespace
} // namespace vantor::sdl
