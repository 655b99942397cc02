/*
 * Decides whether a run can have a window, then carries the run out and gives back the process
 * exit code. The first step looks at the options, the environment and a trial start of SDL's
 * video; the second goes on to an offscreen run, a script in the window or an interactive session.
 * Both kinds of scripted run read through the same opener and report a failed boot as an event of
 * the runner. A recording that cannot be finished turns an exit code of 0 into 2 but leaves
 * another failure code alone.
 */
#include "frontends/sdl/DesktopApp.hpp"

#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Desktop.hpp"
#include "frontends/sdl/Painter.hpp"
#include "frontends/sdl/Png.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace vantor::sdl {

namespace {

// An empty variable counts as unset, so DISPLAY= in the environment does not pass for a display.
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Swallows the runner's lines when nobody reads them (the interactive app).
class NullBuffer : public std::streambuf {
  protected:
    // Handing the character back counts as success, so the stream stays good while its text is
    // dropped.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The script from --script (a file or "-"), or `fallback` without one.
std::unique_ptr<std::istream> openScript(const RunOptions& opts, const std::string& fallback,
                                         std::string& error) {
    if (!opts.script) return std::make_unique<std::istringstream>(fallback);
    if (*opts.script == "-") {
        // Standard input is read to its end here, so no script line runs until the writer closes
        // it.
        auto in = std::make_unique<std::stringstream>();
        *in << std::cin.rdbuf();
        return in;
    }
    auto f = std::make_unique<std::ifstream>(*opts.script);
    if (!*f) {
        error = "cannot read script " + *opts.script;
        return nullptr;
    }
    return f;
}

int bootFailed(ScriptRunner& runner, const std::string& message) {
    runner.print(nlohmann::ordered_json{{"ev", "error"}, {"line", 0}, {"message", message}});
    return 2;
}

// --screenshot: the headless runner with our renderer, and the last frame
// written at the end. No display is touched.
int runOffscreen(const RunOptions& opts, const AppHooks& given) {
    // The hook set on this copy serves both the shots the script asks for and the final picture,
    // so they share one painter.
    AppHooks hooks = given;
    addScreenshotHook(hooks, opts.windowSize.value_or(std::pair{1920, 1080}));
    HeadlessApp app(opts, std::cout, hooks);
    if (auto r = app.boot(); !r) return bootFailed(app.runner(), r.error());
    std::string error;
    auto script = openScript(opts, "wait 3\n", error);
    if (!script) return bootFailed(app.runner(), error);
    int rc = app.runScript(*script);
    // A failed recording does not return early: the picture is still written below.
    if (auto r = app.finishRecording(); !r) {
        std::cerr << "vantor: " << r.error() << '\n';
        if (rc == 0) rc = 2;
    }
    // A picture that cannot be written gives 2, whatever the script returned.
    if (auto r = hooks.screenshot(app.tree(), *opts.screenshot); !r) {
        app.runner().print(nlohmann::ordered_json{
            {"ev", "error"}, {"line", 0}, {"message", "screenshot: " + r.error()}});
        return 2;
    }
    return rc;
}

} // namespace

bool wanted(const RunOptions& opts, std::string* why) {
    const auto because = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    // Tested before headless, so a run with both options still comes here to draw its picture.
    if (opts.screenshot) return true;
    if (opts.headless) return false;
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
        return because("there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    // Wayland is named first, in the same order as the driver hint below. The last getenv cannot
    // be null, since the test above has returned when all three variables are unset.
    const std::string display =
        set("WAYLAND_DISPLAY") ? std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY")
        : set("DISPLAY")       ? std::string("DISPLAY=") + std::getenv("DISPLAY")
                               : std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER");
    // Only the display that was named is tried: no other driver's probing
    // (nor a fall-back to one that draws nowhere).
    if (!set("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, set("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return because("the display " + display + " cannot be opened (" + SDL_GetError() + ")");
    // Where no real display answers, SDL may settle on a driver that draws
    // nowhere; a window there would run unseen and never end.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The start was only a trial, so it is undone. The driver's name had to be copied first,
    // because SDL reports no current driver once video is closed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A driver chosen by hand is accepted even if it draws nowhere: SDL_VIDEODRIVER=dummy gives
    // true.
    if ((driver == "offscreen" || driver == "dummy") && !set("SDL_VIDEODRIVER"))
        return because("the display " + display + " cannot be opened");
    return true;
}

void addScreenshotHook(AppHooks& hooks, std::pair<int, int> size) {
    // One renderer for the whole run, made at the first shot.
    auto painter = std::make_shared<std::unique_ptr<Painter>>();
    // Copies of the hook share the painter through the outer pointer. It can only be made inside
    // the call, where a tree and its assets are at hand, and later shots go on using the assets of
    // that first tree.
    hooks.screenshot = [painter, size](SceneTree& tree,
                                       const std::filesystem::path& file) -> Result<void> {
        if (!*painter) *painter = std::make_unique<Painter>(tree.assets());
        return writePng(file, (*painter)->paint(tree, size.first, size.second));
    };
}

int runDesktop(const RunOptions& opts, const AppHooks& hooks) {
    if (opts.screenshot) return runOffscreen(opts, hooks);
    // Declared before the desktop, as the buffer and its stream must outlive whatever prints to
    // them.
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    int rc = 0;
    {
        // The inner block destroys the desktop before SDL_Quit shuts down the library it works
        // with.
        Desktop desktop(opts, hooks, opts.script ? std::cout : quiet);
        if (auto r = desktop.start(); !r) {
            std::cerr << "vantor: " << r.error() << '\n';
            // The event needs a runner, which exists only once the app does; an earlier failure is
            // told on standard error alone.
            rc =
                opts.script && desktop.hasApp() ? bootFailed(desktop.app().runner(), r.error()) : 2;
        } else if (opts.script) {
            std::string error;
            auto script = openScript(opts, {}, error);
            rc = script ? desktop.runScript(*script) : bootFailed(desktop.app().runner(), error);
        } else {
            rc = desktop.runInteractive();
        }
        // Also reached after a failed start, so a recording begun by then is still finished.
        if (desktop.hasApp())
            if (auto r = desktop.finishRecording(); !r) {
                std::cerr << "vantor: " << r.error() << '\n';
                if (rc == 0) rc = 2;
            }
    }
    SDL_Quit();
    return rc;
}

} // namespace vantor::sdl
