#pragma once

#include "engine/runner/Runner.hpp"
#include "frontends/sdl/Audio.hpp"
#include "frontends/sdl/DevOverlay.hpp"
#include "frontends/sdl/Haptics.hpp"
#include "frontends/sdl/Input.hpp"
#include "frontends/sdl/Painter.hpp"
#include "frontends/sdl/Window.hpp"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>

union SDL_Event;

namespace vantor::sdl {

/// The app in a window: the same services, tree and frame as the headless
/// runner (it is built on HeadlessApp), with the window's input, picture
/// and sound, and the desktop vibrator.
class Desktop {
  public:
    /// `events` receives the runner's JSON lines (a script run prints them).
    Desktop(const RunOptions& opts, AppHooks hooks, std::ostream& events);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Starts SDL's video and controllers, opens the window and the sound
    /// device, and boots the app from --root.
    Result<void> start(bool hiddenWindow = false);

    /// Until the app quits or the window closes; frames take the real time.
    int runInteractive();
    /// The script drives the app; every frame is shown. Returns the
    /// runner's exit code.
    int runScript(std::istream& script);

    /// Handles SDL's queued events; false once the app is to quit.
    bool pumpEvents();
    void handle(const SDL_Event& e);
    /// One frame of `dt` seconds with the events queued so far, shown.
    void frame(double dt);
    /// Draws the current tree into the window's back buffer.
    void render();
    /// Ends --record: what the device played up to now, then the file's
    /// header. An error says why the recording is not whole.
    Result<void> finishRecording();
    /// The window as drawn now, as a PNG (bars included).
    Result<void> screenshot(const std::filesystem::path& file);

    bool hasApp() const { return m_app != nullptr; }
    HeadlessApp& app() { return *m_app; }
    SceneTree& tree() { return m_app->tree(); }
    InputRouter& input() { return *m_input; }
    DevOverlay& overlay() { return m_overlay; }
    Window& window() { return *m_window; }
    DesktopVibrator& vibrator() { return m_vibrator; }
    Painter& painter() { return *m_painter; }
    /// The sound device, or null when the app has no mixer.
    AudioOut* audioOut() { return m_audio.get(); }
    bool quitting() const { return m_quit; }
    /// Seconds on the steady clock the shake runs on.
    double now() const;

  private:
    void afterFrame(double dt);
    /// With --record: what was mixed since the last call goes to the file.
    void keepRecording();
    /// Handles the events queued now; true when one of them (a press, a
    /// release, a key) is to be answered at once.
    bool answerWaiting();
    void updateLetterbox();
    void controllerAdded(int index);
    void controllerRemoved(std::int32_t instance);

    RunOptions m_opts;
    AppHooks m_hooks;
    std::ostream& m_events;
    DesktopVibrator m_vibrator;
    std::unique_ptr<HeadlessApp> m_app;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Painter> m_painter;
    std::unique_ptr<AudioOut> m_audio;
    std::unique_ptr<InputRouter> m_input;
    DevOverlay m_overlay;
    bool m_videoStarted = false;
    bool m_quit = false;
    std::uint64_t m_lastFrame = 0;
};

} // namespace vantor::sdl
