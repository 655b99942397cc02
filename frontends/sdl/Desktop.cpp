#include "frontends/sdl/Desktop.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Png.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string_view>

namespace vantor::sdl {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Desktop::Desktop(const RunOptions& opts, AppHooks hooks, std::ostream& events)
    : m_opts(opts), m_hooks(std::move(hooks)), m_events(events), m_vibrator(steadySeconds) {}

Desktop::~Desktop() {
    // Sound stops before the mixer goes; the window before SDL's video.
    m_input.reset();
    m_audio.reset();
    m_painter.reset();
    m_window.reset();
    m_app.reset();
    for (SDL_GameController* c : m_vibrator.controllers())
        SDL_GameControllerClose(c);
    m_vibrator.controllers().clear();
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

double Desktop::now() const {
    return steadySeconds();
}

Result<void> Desktop::start(bool hiddenWindow) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Vantor");
    // Touches are handled as touches; the mouse copies SDL makes of them are not wanted.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The screen saver may come on: this is a toy, not a video player.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
        return Error{std::string("cannot start the display: ") + SDL_GetError()};
    m_videoStarted = true;

    Window::Options wo;
    if (m_opts.windowSize) {
        wo.width = m_opts.windowSize->first;
        wo.height = m_opts.windowSize->second;
    }
    wo.fullscreen = m_opts.fullscreen;
    wo.hidden = hiddenWindow;
    auto w = Window::open(wo);
    if (!w) return Error{w.error()};
    m_window = std::move(*w);

    AppHooks hooks = m_hooks;
    hooks.screenshot = [this](SceneTree&, const std::filesystem::path& file) {
        return screenshot(file);
    };
    // The window shows no text of its own for these: standard error it is.
    hooks.errors = [](std::string_view message) { std::cerr << "vantor: " << message << '\n'; };
    m_app = std::make_unique<HeadlessApp>(m_opts, m_events, hooks, &m_vibrator);
    m_input = std::make_unique<InputRouter>(m_app->tree());
    m_painter = std::make_unique<Painter>(m_app->tree().assets());
    m_app->tree().setPictureHints(&m_painter->scene());
    if (Mixer* mixer = m_app->tree().mixer()) m_audio = std::make_unique<AudioOut>(*mixer);
    // --record keeps what the device plays, from the boot's first sound on.
    if (m_audio && m_opts.record) m_audio->startRecording();
    updateLetterbox();
    // VANTOR_DEV_OVERLAY=1 starts with the developer aid shown (F1 toggles it).
    if (const char* o = std::getenv("VANTOR_DEV_OVERLAY"); o && std::string_view(o) == "1")
        m_overlay.setVisible(true);
    if (auto r = m_app->boot(); !r) return r;
    return {};
}

void Desktop::updateLetterbox() {
    auto [w, h] = m_window->size();
    m_input->setLetterbox(Letterbox::fit(w, h));
}

void Desktop::controllerAdded(int index) {
    if (!SDL_IsGameController(index)) return;
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    auto& list = m_vibrator.controllers();
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void Desktop::controllerRemoved(std::int32_t instance) {
    auto& list = m_vibrator.controllers();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instance) {
            SDL_GameControllerClose(*it);
            list.erase(it);
            return;
        }
    }
}

void Desktop::handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) return controllerAdded(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) return controllerRemoved(e.cdevice.which);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        updateLetterbox();
    switch (m_input->handle(e)) {
    case InputRouter::Action::Quit:
        m_quit = true;
        break;
    case InputRouter::Action::ToggleOverlay:
        m_overlay.toggle();
        break;
    case InputRouter::Action::ToggleFullscreen:
        m_window->setFullscreen(!m_window->fullscreen());
        break;
    case InputRouter::Action::None:
        break;
    }
}

bool Desktop::pumpEvents() {
    updateLetterbox();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    return !m_quit;
}

void Desktop::render() {
    auto [pw, ph] = m_window->pixelSize();
    const Letterbox lb = Letterbox::fit(pw, ph);
    const PixelRect content = lb.content();
    int cw = content.x1 - content.x0, ch = content.y1 - content.y0;
    // Past the design size the graphics card stretches the frame: our
    // rasterizer never draws more than 1920×1080 pixels.
    const Vec2 design = SceneTree::kDesignSize;
    if (cw > design.x) {
        cw = static_cast<int>(design.x);
        ch = static_cast<int>(design.y);
    }
    if (cw <= 0 || ch <= 0) {
        m_window->draw(PixelBuffer{}, content);
        return;
    }
    Painter::Extra extra;
    if (m_overlay.visible()) {
        extra = [this](std::vector<Quad>& quads, const Letterbox& frame) {
            const std::string info =
                "  " + m_window->rendererName() + (m_window->vsync() ? " vsync" : "") +
                "  pictures " + std::to_string(m_painter->scene().texturesHeld()) + "  voices " +
                std::to_string(tree().mixer() ? tree().mixer()->activeVoices() : 0);
            m_overlay.addQuads(
                m_overlay.lines(tree(), m_hooks.mountedScreen, m_input->mouse(), info), frame,
                m_painter->text(), quads);
        };
    }
    const PixelBuffer& frame = m_painter->paint(tree(), cw, ch, extra);
    // The shake moves the whole picture, bars and all.
    const Vec2 shake = m_vibrator.shake().offset(now()) * lb.scale;
    PixelRect dst = content;
    const int dx = static_cast<int>(std::lround(shake.x)),
              dy = static_cast<int>(std::lround(shake.y));
    dst.x0 += dx;
    dst.x1 += dx;
    dst.y0 += dy;
    dst.y1 += dy;
    m_window->draw(frame, dst);
}

Result<void> Desktop::screenshot(const std::filesystem::path& file) {
    // A screenshot shows every picture.
    const bool waited = m_painter->scene().waitsForPictures();
    m_painter->scene().setWaitForPictures(true);
    render();
    m_painter->scene().setWaitForPictures(waited);
    auto pixels = m_window->readPixels();
    m_window->present();
    if (!pixels) return Error{pixels.error()};
    return writePng(file, *pixels);
}

void Desktop::afterFrame(double dt) {
    m_overlay.frameTime(dt);
    if (m_audio && !m_audio->open()) m_audio->drain(dt);
    keepRecording();
    render();
    m_window->present();
}

void Desktop::keepRecording() {
    if (!m_audio || !m_app || !m_app->recording()) return;
    const std::vector<float> played = m_audio->takeRecorded();
    m_app->record(played.data(), played.size() / 2);
}

Result<void> Desktop::finishRecording() {
    if (!m_app) return {};
    keepRecording();
    return m_app->finishRecording();
}

void Desktop::frame(double dt) {
    tree().frame(dt);
    afterFrame(dt);
}

namespace {
// A press, a release or a key: what the app answers with a sound.
bool answeredAtOnce(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
        return true;
    default:
        return false;
    }
}
} // namespace

bool Desktop::answerWaiting() {
    bool answer = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        answer = answer || answeredAtOnce(e);
        handle(e);
    }
    return answer && !m_quit;
}

int Desktop::runInteractive() {
    // A picture still being decoded is left out of a frame rather than
    // holding it up (a screen built under the cover has its pictures ahead).
    m_painter->scene().setWaitForPictures(false);
    const double period = 1.0 / std::clamp(m_window->refreshHz(), 24, 360);
    double last = now();
    // A frame without drawing for the input that just came.
    auto inputFrame = [&] {
        const double t = now();
        const double dt = std::clamp(t - last, 0.0, 0.1);
        last = t;
        tree().frame(dt);
        if (m_audio && !m_audio->open()) m_audio->drain(dt);
    };
    while (pumpEvents()) {
        const double start = now();
        // The engine gets the real time since the last frame; after a stall
        // (the window dragged, the machine busy) it catches up by at most 0.1 s.
        const double dt = std::clamp(start - last, 0.0, 0.1);
        last = start;
        tree().frame(dt);
        if (tree().quitRequested()) return 0;
        m_overlay.frameTime(dt);
        if (m_audio && !m_audio->open()) m_audio->drain(dt);
        keepRecording();
        render();
        // A touch that came while the frame was drawn is answered before
        // the picture waits for the display.
        if (answerWaiting()) {
            inputFrame();
            if (tree().quitRequested()) return 0;
        }
        m_window->present();
        if (m_window->vsync()) continue;
        // Until the next frame is due the app waits for input instead of
        // sleeping: a touch runs its handlers at once, so its sound starts
        // now rather than at the next frame.
        for (;;) {
            const double left = start + period - now();
            if (left < 0.0005) break;
            SDL_Event e;
            if (!SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(left * 1000)))) continue;
            const bool first = answeredAtOnce(e);
            handle(e);
            const bool more = answerWaiting();
            if (m_quit) break;
            if (first || more) {
                inputFrame();
                if (tree().quitRequested()) return 0;
            }
        }
    }
    // The window was closed: the app quits as if asked to.
    tree().quit();
    return 0;
}

int Desktop::runScript(std::istream& script) {
    // The script is the only finger: what the mouse does is not passed on.
    m_input->setPointerInput(false);
    const double dt = m_opts.dt.value_or(1.0 / 60.0);
    const int hz = std::clamp(m_window->refreshHz(), 24, 360);
    double last = now();
    m_app->runner().setRecorder([this, dt, hz, &last](std::size_t) {
        const double start = now();
        if (!pumpEvents()) {
            tree().quit();
            return;
        }
        m_overlay.frameTime(start - last);
        last = start;
        if (m_audio && !m_audio->open()) m_audio->drain(dt);
        keepRecording();
        render();
        m_window->present();
        if (!m_window->vsync()) {
            const double left = 1.0 / hz - (now() - start);
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
        }
    });
    return m_app->runScript(script);
}

} // namespace vantor::sdl
