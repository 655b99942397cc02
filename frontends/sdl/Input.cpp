/*
 * Translates SDL events into finger and key calls on the scene tree, and returns what is left for
 * the app itself to do. Mouse and touches share one set of finger numbers, and the record of what
 * is held pairs each press passed on with one release. Positions go through the letterbox, so it
 * has to match the window before events are handled. Switching pointer input off stops new
 * presses, but those already held can still move and lift.
 */
#include "frontends/sdl/Input.hpp"

#include "engine/scene/SceneTree.hpp"

#include <SDL2/SDL.h>

namespace vantor::sdl {

InputRouter::Action InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return Action::Quit;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return Action::Quit;
        // A finger or button still held when the window loses the focus
        // would never come up.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) liftAll();
        // With the button held the position is kept, since a drag may go on outside the window.
        if (e.window.event == SDL_WINDOWEVENT_LEAVE && !m_mouseDown) m_mouse.reset();
        return Action::None;
    case SDL_KEYDOWN: {
        const SDL_Keycode k = e.key.keysym.sym;
        // The app's own keys are tested before the pointer switch, so they work while a script
        // drives. Ignoring repeats makes a held key toggle once.
        if (k == SDLK_F1 && !e.key.repeat) return Action::ToggleOverlay;
        if ((k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) && !e.key.repeat)
            return Action::ToggleFullscreen;
        if (!m_pointer || e.key.repeat) return Action::None;
        if (k == SDLK_ESCAPE)
            m_tree.cancelKey();
        else if (k == SDLK_BACKSPACE || k == SDLK_AC_BACK)
            m_tree.backRequest();
        return Action::None;
    }
    case SDL_MOUSEMOTION:
        // Touches also arrive as mouse events; they are handled as touches.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return Action::None;
        // Remembered even with pointer input off; only the tree is not told.
        m_mouse = fromWindow(e.motion.x, e.motion.y);
        if (m_pointer) m_tree.fingerMove(kMouseFinger, *m_mouse);
        return Action::None;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return Action::None;
        m_mouse = fromWindow(e.button.x, e.button.y);
        // A second press without a release between them is not passed on.
        if (m_pointer && !m_mouseDown) {
            m_mouseDown = true;
            m_tree.fingerDown(kMouseFinger, *m_mouse);
        }
        return Action::None;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return Action::None;
        m_mouse = fromWindow(e.button.x, e.button.y);
        // Tests the held button, not the pointer switch, so a press made before input was turned
        // off still ends. The move comes first so that the finger lifts where the button was
        // released.
        if (m_mouseDown) {
            m_mouseDown = false;
            m_tree.fingerMove(kMouseFinger, *m_mouse);
            m_tree.fingerUp(kMouseFinger);
        }
        return Action::None;
    case SDL_FINGERDOWN: {
        // A finger already in the map keeps its number; a repeated down event is dropped.
        if (!m_pointer || m_touches.count(e.tfinger.fingerId)) return Action::None;
        // Looks for the lowest free number: with 1 and 3 held, 1 is taken, then 2 is free and is
        // used. With all nine held it ends at 10 and the touch is dropped.
        int id = 1;
        for (bool taken = true; taken && id <= kMaxTouches;) {
            taken = false;
            for (const auto& [sdlId, ours] : m_touches)
                if (ours == id) taken = true;
            if (taken) ++id;
        }
        if (id > kMaxTouches) return Action::None;
        m_touches[e.tfinger.fingerId] = id;
        // Touch positions come as fractions of the window.
        m_tree.fingerDown(id, fromWindow(e.tfinger.x * m_box.width, e.tfinger.y * m_box.height));
        return Action::None;
    }
    case SDL_FINGERMOTION: {
        auto it = m_touches.find(e.tfinger.fingerId);
        // A touch that was never given a number, or was lifted when the focus went, has no entry
        // and is ignored until it comes down again.
        if (it == m_touches.end()) return Action::None;
        m_tree.fingerMove(it->second,
                          fromWindow(e.tfinger.x * m_box.width, e.tfinger.y * m_box.height));
        return Action::None;
    }
    case SDL_FINGERUP: {
        auto it = m_touches.find(e.tfinger.fingerId);
        if (it == m_touches.end()) return Action::None;
        m_tree.fingerMove(it->second,
                          fromWindow(e.tfinger.x * m_box.width, e.tfinger.y * m_box.height));
        m_tree.fingerUp(it->second);
        // Erased only after the last use of the entry; its number is then free for the next touch.
        m_touches.erase(it);
        return Action::None;
    }
    default:
        return Action::None;
    }
}

void InputRouter::liftAll() {
    // Fingers lift where they last were. Clearing the flag makes the real button release, if it
    // still arrives, do nothing.
    if (m_mouseDown) {
        m_mouseDown = false;
        m_tree.fingerUp(kMouseFinger);
    }
    for (const auto& [sdlId, ours] : m_touches)
        m_tree.fingerUp(ours);
    m_touches.clear();
}

} // namespace vantor::sdl
