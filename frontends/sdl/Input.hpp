#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/render/Letterbox.hpp"

#include <SDL2/SDL_events.h>

#include <map>
#include <optional>

namespace vantor {
class SceneTree;
}

namespace vantor::sdl {

/// Turns the window's events into the tree's input. The mouse is finger 0;
/// each touch on a touch screen is a finger of its own (1 and up, the
/// lowest free one), so several can be held at once. Escape is the cancel
/// key; Backspace and the system back key are the back request.
class InputRouter {
  public:
    /// What the event asks of the app itself.
    enum class Action { None, Quit, ToggleOverlay, ToggleFullscreen };
    static constexpr int kMouseFinger = 0;
    static constexpr int kMaxTouches = 9;

    explicit InputRouter(SceneTree& tree) : m_tree(tree) {}

    /// Where the design screen is in the window, in the units of mouse
    /// events (window coordinates, not necessarily pixels).
    void setLetterbox(const Letterbox& lb) { m_box = lb; }
    const Letterbox& letterbox() const { return m_box; }
    /// With pointer input off (a script drives the app) only quitting and
    /// the app's own keys are handled.
    void setPointerInput(bool on) { m_pointer = on; }

    Action handle(const SDL_Event& e);
    /// Lifts every finger (the window lost the focus).
    void liftAll();
    /// The mouse in design units, when it is over the window.
    std::optional<Vec2> mouse() const { return m_mouse; }
    int touchesDown() const { return static_cast<int>(m_touches.size()); }

  private:
    Vec2 fromWindow(double x, double y) const { return m_box.toDesign(x, y); }

    SceneTree& m_tree;
    Letterbox m_box = Letterbox::fit(1920, 1080);
    bool m_pointer = true;
    bool m_mouseDown = false;
    std::optional<Vec2> m_mouse;
    std::map<SDL_FingerID, int> m_touches; // SDL's finger → ours
};

} // namespace vantor::sdl
