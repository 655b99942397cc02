// vantor: the app. With --headless, or where no display is there, it runs a
// script (or a short demo) without a window and prints what happens as one
// JSON object per line; otherwise it opens the desktop window.
#include "engine/runner/Runner.hpp"
#include "script/App.hpp"

#include <cstdlib>
#include <iostream>

#if VANTOR_HAVE_SDL
#include "frontends/sdl/DesktopApp.hpp"
#endif

int main(int argc, char** argv) {
    auto opts = vantor::RunOptions::parse(argc, argv);
    if (!opts) {
        std::cerr << "vantor: " << opts.error() << '\n';
        return 2;
    }
    vantor::app::registerAppScripts();
    vantor::AppHooks hooks = vantor::app::appHooks();
#if VANTOR_HAVE_SDL
    if (vantor::sdl::wanted(*opts)) return vantor::sdl::runDesktop(*opts, hooks);
    vantor::sdl::addScreenshotHook(hooks);
#endif
    return vantor::runHeadless(*opts, hooks, vantor::app::demoScript());
}
