#pragma once
// The desktop front end: a window on the display (SDL2), sound on the sound
// device, mouse, touch and keys, and screenshots that need no display.

#include "engine/core/Result.hpp"
#include "engine/runner/Runner.hpp"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vantor::sdl {

/// Whether `vantor` should use this front end: not with --headless, and
/// only where a display is there (DISPLAY or WAYLAND_DISPLAY, or an
/// SDL_VIDEODRIVER chosen by hand, and SDL's video starts on a real
/// driver). --screenshot always does: it draws without a display. When it
/// should not and --headless was not asked for, `why` says why.
bool wanted(const RunOptions& opts, std::string* why = nullptr);

/// Runs the app on the desktop and returns the process exit code:
/// * with --screenshot: the script (or a short wait) runs as the headless
///   runner does, printing the same events, and the last frame is written
///   as a PNG at the end; no display is needed;
/// * with --script: the script drives the app in the window, frame by
///   frame at the display's pace, printing the same events; the window
///   closes when the script ends;
/// * otherwise the app runs in the window until it quits or the window is
///   closed.
int runDesktop(const RunOptions& opts, const AppHooks& hooks);

/// Makes the runner's `shot FILE.png` draw the current frame with our
/// software renderer, `size` pixels (the design screen letterboxed in it).
void addScreenshotHook(AppHooks& hooks, std::pair<int, int> size = {1920, 1080});

class Desktop;

} // namespace vantor::sdl
