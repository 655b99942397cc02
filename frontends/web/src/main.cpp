// The browser front end: the same engine, app and screens as the desktop,
// compiled to WebAssembly. The page (site/host.js) owns the canvas, sound
// output, storage and the service worker; this side owns the app.
//
// Set-up mirrors the headless app (HeadlessApp: the same services and the
// same boot), and each animation frame runs SceneTree::frame with the real
// time step, then draws. Fingers come from touch events (several at once),
// the mouse is one more finger, Escape is the cancel key and the page's
// back navigation is the back request.

#include "frontends/web/src/Canvas.hpp"
#include "frontends/web/src/WorkletAudio.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Services.hpp"
#include "script/App.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(void, vantor_js_vibrate, (int ms), { VantorHost.vibrate(ms); });
EM_JS(int, vantor_js_need_file, (const char* path, int ahead),
      { return VantorHost.needFile(UTF8ToString(path), !!ahead) ? 1 : 0; });
EM_JS(void, vantor_js_events, (const char* text), { VantorHost.events(UTF8ToString(text)); });
EM_JS(void, vantor_js_quit, (), { VantorHost.appQuit(); });
EM_JS(void, vantor_js_failed, (const char* text), { VantorHost.appFailed(UTF8ToString(text)); });
EM_JS(void, vantor_js_frame, (double updateMs, double drawMs, int items, int waiting),
      { VantorHost.frameDone(updateMs, drawMs, items, waiting); });
EM_JS(char*, vantor_js_load_settings, (), {
    var text = VantorHost.loadSettings();
    if (text === null) return 0;
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});
EM_JS(void, vantor_js_store_settings, (const char* text),
      { VantorHost.storeSettings(UTF8ToString(text)); });
// clang-format on

namespace vantor::web {

namespace {

constexpr const char* kDataDir = "/data";
constexpr const char* kSettings = "/data/config.cfg";
constexpr const char* kCanvas = "#canvas";

class WebVibrator : public Vibrator {
  public:
    void vibrate(int ms) override { vantor_js_vibrate(ms); }
};

std::optional<std::string> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class WebApp {
  public:
    bool boot(const std::string& args) {
        m_args = args;
        auto words = splitWords("vantor " + args);
        std::vector<const char*> argv;
        for (auto& w : words)
            argv.push_back(w.c_str());
        auto opts = RunOptions::parse(int(argv.size()), argv.data());
        if (!opts) {
            vantor_js_failed(opts.error().c_str());
            return false;
        }
        opts->dataDir = kDataDir;
        restoreSettings();
        AppHooks hooks = app::appHooks();
        // Standard error is the browser's console.
        hooks.errors = [](std::string_view message) { std::cerr << "vantor: " << message << '\n'; };
        m_app = std::make_unique<HeadlessApp>(*opts, m_out, std::move(hooks), &m_vibrator);
        // The worklet mixes the app's voices itself when it can; the app's
        // own mixer then only keeps time (see frame()).
        if (m_workletMixing) m_worklet.attach(m_app->tree().mixer(), m_audioFrames);
        m_app->tree().setPictureHints(&m_renderer);
        // A screen's files come in its own pack, after the main menu's; a
        // picture wanted only ahead of need does not wait for its pack.
        if (AssetStore* assets = m_app->tree().assets())
            assets->setFetcher([this](std::string_view path) {
                return vantor_js_need_file(std::string(path).c_str(),
                                           m_renderer.askingAhead() ? 1 : 0) != 0;
            });
        m_audioCarry = 0;
        if (auto r = m_app->boot(); !r) {
            vantor_js_failed(r.error().c_str());
            m_worklet.detach();
            m_app.reset();
            return false;
        }
        m_last = -1;
        m_quitShown = false;
        return true;
    }

    void restart() {
        shutdown();
        m_renderer.reset();
        if (boot(m_args)) startLoop();
    }

    void startLoop() {
        if (m_looping) return;
        m_looping = true;
        emscripten_set_main_loop_arg([](void* self) { static_cast<WebApp*>(self)->frame(); }, this,
                                     0, 0);
    }

    void frame() {
        if (!m_app) return;
        const double now = emscripten_get_now();
        // A hidden tab gets no frames; after it the app takes one short step
        // rather than catching up.
        const double dt =
            m_last < 0 ? SceneTree::kFixedStep : std::clamp((now - m_last) / 1000.0, 0.0, 0.1);
        m_last = now;
        SceneTree& tree = m_app->tree();
        tree.frame(dt);
        flushEvents();
        if (m_worklet.attached()) {
            keepSoundTime(dt);
            m_worklet.flush(m_audioFrames);
        }
        const double updated = emscripten_get_now();
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        m_box = Letterbox::fit(w, h);
        m_renderer.present(tree, m_box);
        const double drawn = emscripten_get_now();
        if (++m_frames % 15 == 0) syncSettings();
        vantor_js_frame(updated - now, drawn - updated, int(m_renderer.commandsLastFrame()),
                        m_renderer.waitingLastFrame());
        if (tree.quitRequested()) {
            syncSettings();
            emscripten_cancel_main_loop();
            m_looping = false;
            if (!m_quitShown) {
                m_quitShown = true;
                vantor_js_quit();
            }
        }
    }

    void shutdown() {
        m_worklet.detach();
        if (m_looping) {
            emscripten_cancel_main_loop();
            m_looping = false;
        }
        syncSettings();
        m_fingers.clear();
        m_app.reset();
        m_out.str({});
    }

    // ----- input -------------------------------------------------------------
    /// Design-screen point of a point in the canvas's CSS pixels.
    Vec2 toDesign(double cssX, double cssY) const {
        double cw = 0, ch = 0;
        emscripten_get_element_css_size(kCanvas, &cw, &ch);
        const double kx = cw > 0 ? m_box.width / cw : 1, ky = ch > 0 ? m_box.height / ch : 1;
        return m_box.toDesign(cssX * kx, cssY * ky);
    }

    /// The engine's finger for a touch (or the mouse, key -1): the lowest free number.
    int fingerFor(long key, bool create) {
        auto it = m_fingers.find(key);
        if (it != m_fingers.end()) return it->second;
        if (!create) return -1;
        int f = 0;
        for (bool taken = true; taken; ++f) {
            taken = false;
            for (auto& [k, v] : m_fingers)
                if (v == f) taken = true;
            if (!taken) break;
        }
        m_fingers[key] = f;
        return f;
    }

    void down(long key, double x, double y) {
        if (!m_app) return;
        int f = fingerFor(key, true);
        m_app->tree().fingerDown(f, toDesign(x, y));
    }
    void move(long key, double x, double y) {
        if (!m_app) return;
        int f = fingerFor(key, false);
        if (f >= 0) m_app->tree().fingerMove(f, toDesign(x, y));
    }
    void up(long key, double x, double y) {
        if (!m_app) return;
        int f = fingerFor(key, false);
        if (f < 0) return;
        m_app->tree().fingerMove(f, toDesign(x, y));
        m_app->tree().fingerUp(f);
        m_fingers.erase(key);
    }
    void back() {
        if (m_app) m_app->tree().backRequest();
    }
    void cancel() {
        if (m_app) m_app->tree().cancelKey();
    }

    /// The page has decoded a picture the renderer asked for.
    void pictureDecoded(int id, bool ok) { m_renderer.decoded(id, ok); }
    /// A pack's files are in place.
    void filesArrived() { m_renderer.filesArrived(); }

    // ----- sound ---------------------------------------------------------------
    float* mix(int frames) {
        frames = std::clamp(frames, 0, 1 << 16);
        m_mixBuf.assign(std::size_t(frames) * 2, 0.0f);
        if (m_app && m_app->tree().mixer())
            m_app->tree().mixer()->mix(m_mixBuf.data(), std::size_t(frames));
        return m_mixBuf.data();
    }
    /// Whether the page's worklet mixes the app's voices (from the next
    /// boot, and now).
    void setWorkletMixing(bool on) {
        m_workletMixing = on;
        if (!m_app) return;
        if (on && !m_worklet.attached())
            m_worklet.attach(m_app->tree().mixer(), m_audioFrames);
        else if (!on)
            m_worklet.detach();
    }
    /// The app's own mixer runs through the frame's time and drops what it
    /// mixes: its voices end when they should while the worklet plays them.
    void keepSoundTime(double dt) {
        Mixer* mixer = m_app ? m_app->tree().mixer() : nullptr;
        if (!mixer) return;
        const double want = dt * mixer->sampleRate() + m_audioCarry;
        const auto frames = static_cast<std::size_t>(std::floor(want));
        m_audioCarry = want - double(frames);
        if (frames == 0) return;
        m_timeBuf.resize(frames * 2);
        mixer->mix(m_timeBuf.data(), frames);
        m_audioFrames += frames;
    }
    int sampleRate() const {
        return m_app && m_app->tree().mixer() ? m_app->tree().mixer()->sampleRate() : 48000;
    }

    // ----- settings in the page's storage ----------------------------------------
    void restoreSettings() {
        std::error_code ec;
        std::filesystem::create_directories(kDataDir, ec);
        if (char* text = vantor_js_load_settings()) {
            std::ofstream(kSettings, std::ios::binary | std::ios::trunc) << text;
            m_stored = text;
            std::free(text);
        } else {
            std::filesystem::remove(kSettings, ec);
            m_stored.reset();
        }
    }
    void syncSettings() {
        auto text = readFile(kSettings);
        if (!text || (m_stored && *m_stored == *text)) return;
        m_stored = *text;
        vantor_js_store_settings(text->c_str());
    }

    // ----- the page's tests and tools --------------------------------------------
    /// Runs one headless-runner line (`get`, `tree`...) and gives what it printed.
    const char* command(const std::string& line) {
        flushEvents();
        if (!m_app) return m_reply.assign("").c_str();
        m_app->runner().runLine(line, 1);
        m_reply = m_out.str();
        m_out.str({});
        return m_reply.c_str();
    }
    /// An element's rectangle in the page's CSS pixels, as JSON, or null:
    /// the rectangle the runner's `press PATH` presses the centre of.
    const char* rect(const std::string& path) {
        m_reply = "null";
        if (!m_app) return m_reply.c_str();
        Node* n = m_app->runner().resolve(path);
        double x, y, w, h;
        if (!n || !SceneTree::screenRect(*n, x, y, w, h)) return m_reply.c_str();
        Vec2 a = toPage({x, y}), b = toPage({x + w, y + h});
        nlohmann::json j{{"x", a.x},
                         {"y", a.y},
                         {"w", b.x - a.x},
                         {"h", b.y - a.y},
                         {"visible", n->isVisibleInTree()}};
        m_reply = j.dump();
        return m_reply.c_str();
    }
    /// A design-screen point in the page's CSS pixels, as JSON: where a
    /// finger goes for the runner's `touch X Y`.
    const char* point(double x, double y) {
        Vec2 p = toPage({x, y});
        m_reply = nlohmann::json{{"x", p.x}, {"y", p.y}}.dump();
        return m_reply.c_str();
    }

  private:
    /// The page's CSS pixels of a design-screen point (the inverse of toDesign).
    Vec2 toPage(Vec2 design) const {
        double cw = 0, ch = 0;
        emscripten_get_element_css_size(kCanvas, &cw, &ch);
        const double kx = m_box.width > 0 ? cw / m_box.width : 1;
        const double ky = m_box.height > 0 ? ch / m_box.height : 1;
        Vec2 d = m_box.toPixels(design);
        return {d.x * kx, d.y * ky};
    }

    void flushEvents() {
        if (m_out.tellp() <= 0) return;
        const std::string text = m_out.str();
        m_out.str({});
        vantor_js_events(text.c_str());
    }

    std::string m_args;
    std::ostringstream m_out;
    WebVibrator m_vibrator;
    std::unique_ptr<HeadlessApp> m_app;
    CanvasRenderer m_renderer;
    Letterbox m_box = Letterbox::fit(1920, 1080);
    std::map<long, int> m_fingers;
    std::vector<float> m_mixBuf;
    std::vector<float> m_timeBuf;
    WorkletAudio m_worklet;
    bool m_workletMixing = false;
    double m_audioCarry = 0;
    std::uint64_t m_audioFrames = 0;
    std::optional<std::string> m_stored;
    std::string m_reply;
    double m_last = -1;
    std::uint64_t m_frames = 0;
    bool m_looping = false;
    bool m_quitShown = false;
};

WebApp& theApp() {
    static WebApp app;
    return app;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            theApp().down(t.identifier, t.targetX, t.targetY);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            theApp().move(t.identifier, t.targetX, t.targetY);
            break;
        default:
            theApp().up(t.identifier, t.targetX, t.targetY);
            break;
        }
    }
    return EM_TRUE; // no emulated mouse events after a touch
}

constexpr long kMouse = -1;

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (e->button != 0) return EM_FALSE;
        theApp().down(kMouse, e->targetX, e->targetY);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        theApp().move(kMouse, e->targetX, e->targetY);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        if (e->button != 0) return EM_FALSE;
        theApp().up(kMouse, e->targetX, e->targetY);
    }
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    if (std::strcmp(e->key, "Escape") == 0 && !e->repeat) {
        theApp().cancel();
        return EM_TRUE;
    }
    return EM_FALSE;
}

} // namespace
} // namespace vantor::web

using vantor::web::theApp;

extern "C" {

/// Boots the app with runner options ("--root Main --ads present") and starts its frames.
EMSCRIPTEN_KEEPALIVE int vantor_start(const char* args) {
    using namespace vantor::web;
    vantor::app::registerAppScripts();
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, onMouse);
    // Moves and releases anywhere on the page still belong to the held mouse.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    if (!theApp().boot(args ? args : "")) return 0;
    theApp().startLoop();
    return 1;
}
/// The start card's "play": a fresh app, as after a launch.
EMSCRIPTEN_KEEPALIVE void vantor_restart() {
    theApp().restart();
}
EMSCRIPTEN_KEEPALIVE void vantor_back() {
    theApp().back();
}
EMSCRIPTEN_KEEPALIVE float* vantor_mix(int frames) {
    return theApp().mix(frames);
}
EMSCRIPTEN_KEEPALIVE void vantor_picture_decoded(int id, int ok) {
    theApp().pictureDecoded(id, ok != 0);
}
/// A pack fetched in the background has put its files in place.
EMSCRIPTEN_KEEPALIVE void vantor_files_arrived() {
    theApp().filesArrived();
}
/// The page's worklet mixes the app's voices (1) or pulls them mixed (0).
EMSCRIPTEN_KEEPALIVE void vantor_worklet_mixer(int on) {
    theApp().setWorkletMixing(on != 0);
}
EMSCRIPTEN_KEEPALIVE int vantor_sample_rate() {
    return theApp().sampleRate();
}
EMSCRIPTEN_KEEPALIVE void vantor_sync_settings() {
    theApp().syncSettings();
}
EMSCRIPTEN_KEEPALIVE const char* vantor_command(const char* line) {
    return theApp().command(line ? line : "");
}
EMSCRIPTEN_KEEPALIVE const char* vantor_rect(const char* path) {
    return theApp().rect(path ? path : "");
}
EMSCRIPTEN_KEEPALIVE const char* vantor_point(double x, double y) {
    return theApp().point(x, y);
}
}

int main() {
    // The page calls vantor_start once the pack is in place; the runtime stays.
    emscripten_exit_with_live_runtime();
    return 0;
}
