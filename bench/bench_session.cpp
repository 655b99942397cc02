// A session through every screen, as the desktop draws it: each runner
// walk of tests/scripts (the main menu, the guide, the settings, every hero
// screen and the way back) played in a fresh app, every frame drawn at
// 1280×720 with two drawing threads and pictures made ahead as the window
// makes them. What each frame costs of the app's own work (the frame and
// its drawing), by the screen that was up, and the peak memory against the
// pictures and sounds held.
//
//   cmake --preset release && cmake --build --preset release --target bench_session
//   taskset -c 0,1 build/release/bench/bench_session    # two cores
//   build/release/bench/bench_session orvane_belt tessik_journey   # some walks
//
// The report is the frame-time histogram of each screen (on standard
// output, after the benchmark's line); the benchmark's own time is the
// slowest frame of the session, its counters the rest.

#include "engine/assets/AssetStore.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Painter.hpp"
#include "script/App.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::size_t peakRssBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return std::size_t(u.ru_maxrss) * 1024;
}

std::size_t rssBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(::sysconf(_SC_PAGESIZE));
}

// The walks named on the command line (by their file's stem), or all.
std::vector<std::string> g_walks;

struct Screen {
    std::vector<double> ms;
};

struct Session {
    std::map<std::string, Screen> screens;
    double slowest = 0;
    std::string slowestAt;
    std::size_t heldPeak = 0;
    int walks = 0;
};

// Plays one walk (its .args give the options) and adds its frames.
void walk(const fs::path& script, Session& s) {
    std::vector<std::string> words{"vantor", "--headless"};
    if (std::ifstream args(fs::path(script).replace_extension(".vs.args")); args) {
        std::string w;
        while (args >> w) {
            if (auto at = w.find("@TESTS@"); at != std::string::npos)
                w.replace(at, 7, VANTOR_TESTS_DIR);
            words.push_back(w);
        }
    }
    const fs::path data =
        fs::temp_directory_path() / ("vantor-bench-session-" + std::to_string(::getpid()));
    fs::remove_all(data);
    words.insert(words.end(), {"--data-dir", data.string()});
    std::vector<const char*> argv;
    for (const auto& w : words)
        argv.push_back(w.c_str());
    auto opts = RunOptions::parse(int(argv.size()), argv.data());
    if (!opts) return;
    std::ostringstream out;
    AppHooks hooks = app::appHooks();
    auto app = std::make_unique<HeadlessApp>(*opts, out, hooks);
    sdl::Painter painter(app->tree().assets(), 2);
    app->tree().setPictureHints(&painter.scene());
    painter.scene().setWaitForPictures(false); // as the window draws
    const double bootStart = seconds();
    if (!app->boot()) return;
    double last = seconds();
    s.screens["(start)"].ms.push_back((last - bootStart) * 1000);
    app->runner().setRecorder([&](std::size_t) {
        SceneTree& tree = app->tree();
        painter.paint(tree, 1280, 720);
        const double now = seconds();
        const double ms = (now - last) * 1000;
        last = now;
        const std::string name = hooks.screenName ? hooks.screenName(tree) : "?";
        s.screens[name].ms.push_back(ms);
        if (ms > s.slowest) {
            s.slowest = ms;
            s.slowestAt = script.stem().string() + " frame " + std::to_string(tree.frameCount()) +
                          " (" + name + ")";
        }
        s.heldPeak = std::max(s.heldPeak, painter.scene().textureBytes() +
                                              (tree.assets() ? tree.assets()->bytesHeld() : 0));
    });
    std::ifstream in(script);
    app->runScript(in);
    ++s.walks;
    const std::size_t during = rssBytes();
    app.reset();
    fs::remove_all(data);
    std::printf("%-28s memory at its end %6.1f MB, after %6.1f MB, peak so far %6.1f MB\n",
                script.stem().c_str(), double(during) / 1e6, double(rssBytes()) / 1e6,
                double(peakRssBytes()) / 1e6);
}

void BM_SessionThroughEveryScreen(benchmark::State& state) {
    app::registerAppScripts();
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(fs::path(VANTOR_TESTS_DIR) / "scripts"))
        if (e.path().extension() == ".vs" &&
            (g_walks.empty() || std::count(g_walks.begin(), g_walks.end(), e.path().stem())))
            scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    Session s;
    for (auto _ : state) {
        s = Session{};
        for (const auto& script : scripts)
            walk(script, s);
        state.SetIterationTime(s.slowest / 1000);
    }
    std::size_t frames = 0, over = 0;
    std::printf("\n%-34s %7s %7s %7s %7s %7s  %s\n", "screen", "frames", "median", "p99", "max",
                ">16.7", "ms: <2 2-4 4-8 8-16.7 16.7-33 >33");
    for (auto& [name, screen] : s.screens) {
        auto& v = screen.ms;
        std::sort(v.begin(), v.end());
        int buckets[6] = {};
        for (double ms : v)
            ++buckets[ms < 2 ? 0 : ms < 4 ? 1 : ms < 8 ? 2 : ms < 16.7 ? 3 : ms < 33 ? 4 : 5];
        const auto slow = std::size_t(buckets[4] + buckets[5]);
        if (name != "(start)") {
            frames += v.size();
            over += slow;
        }
        std::printf("%-34s %7zu %7.2f %7.2f %7.2f %7zu  %d %d %d %d %d %d\n", name.c_str(),
                    v.size(), v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)],
                    v.back(), slow, buckets[0], buckets[1], buckets[2], buckets[3], buckets[4],
                    buckets[5]);
    }
    std::printf("slowest frame %.2f ms: %s\n", s.slowest, s.slowestAt.c_str());
    const double peak = double(peakRssBytes()), held = double(s.heldPeak);
    std::printf("peak memory %.1f MB; pictures and sounds held at most %.1f MB; ratio %.2f\n",
                peak / 1e6, held / 1e6, held > 0 ? peak / held : 0.0);
    state.counters["walks"] = s.walks;
    state.counters["frames"] = double(frames);
    state.counters["over_16_7ms"] = double(over);
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["held_mb"] = held / 1e6;
}
BENCHMARK(BM_SessionThroughEveryScreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i)
        g_walks.emplace_back(argv[i]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
