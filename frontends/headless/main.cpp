// vantor: the app. With --headless, or where no display is there, it runs a
// script (or a short demo) without a window and prints what happens as one
// JSON object per line; otherwise it opens the desktop window.
#include "engine/core/Memory.hpp"
#include "engine/runner/Monkey.hpp"
#include "engine/runner/Runner.hpp"
#include "script/App.hpp"

#include <cstdlib>
#include <iostream>

#if VANTOR_HAVE_SDL
#include "frontends/sdl/DesktopApp.hpp"
#endif

int main(int argc, char** argv) {
    vantor::returnBigBlocksToTheSystem();
    auto opts = vantor::RunOptions::parse(argc, argv);
    if (opts && opts->showHelp) {
        std::cout << vantor::RunOptions::usage() << '\n' << vantor::RunOptions::help();
        return 0;
    }
    // Option errors come before anything starts, on standard error.
    if (auto checked = opts ? opts->check() : vantor::Result<void>(vantor::Error{opts.error()});
        !checked) {
        std::cerr << "vantor: " << checked.error() << '\n'
                  << vantor::RunOptions::usage() << "Try 'vantor --help' for every option.\n";
        return 2;
    }
    vantor::app::registerAppScripts();
    vantor::AppHooks hooks = vantor::app::appHooks();
    if (opts->monkey) return vantor::runMonkey(*opts, hooks);
    std::string noWindow;
#if VANTOR_HAVE_SDL
    if (vantor::sdl::wanted(*opts, &noWindow)) return vantor::sdl::runDesktop(*opts, hooks);
    vantor::sdl::addScreenshotHook(hooks);
#endif
    if (!opts->script) {
        // The demo says what it is, and how to get the window instead.
        if (!noWindow.empty()) std::cerr << "vantor: " << noWindow << ".\n";
        std::cerr << "vantor: this is the headless demo: a short scripted look at the app, its "
                     "events printed as JSON lines.\n"
                     "vantor: run it where a display is (DISPLAY or WAYLAND_DISPLAY) for the "
                     "window; 'vantor --help' for scripts and the other options.\n";
    } else if (!noWindow.empty() && !opts->headless) {
        std::cerr << "vantor: " << noWindow << "; running the script without a window.\n";
    }
    return vantor::runHeadless(*opts, hooks, vantor::app::demoScript());
}
