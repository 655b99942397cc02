// A session through every screen, as the desktop draws it: each runner
// walk of tests/scripts (the main menu, the guide, the settings, every hero
// screen and the way back) played in a fresh app, every frame drawn at
// 1280×720 with two drawing threads, 60 frames a second, and pictures made
// ahead as the window makes them. What each frame costs of the app's own work (the frame and
// its drawing), by the screen that was up, and the peak memory against the
// pictures and sounds held.
//
//   cmake --preset release && cmake --build --preset release --target bench_session
//   taskset -c 0,1 build/release/bench/bench_session    # two cores
//   build/release/bench/bench_session orvane_belt tessik_journey   # some walks
//
// The report is the frame-time histogram of each screen (on standard
// output, after the benchmark's line); the benchmark's own time is the
// slowest frame of the session, its counters the rest. Each frame is timed
// on the clock and by the frame thread's own processor time, which a busy
// machine does not inflate by the time the thread waits for a core; a
// fixed millisecond of work, timed every tenth frame, shows how much the
// machine inflates the clock in the same run. Memory is each walk's peak
// (the kernel's high-water mark, reset at the walk's start) against the
// most pictures and sounds it held at once.

#include "engine/assets/AssetStore.hpp"
#include "engine/core/Memory.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Painter.hpp"
#include "script/App.hpp"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The process's peak resident memory since the last resetPeak().
std::size_t peakRssBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::size_t(std::stoull(line.substr(6))) * 1024;
    return 0;
}

std::size_t rssBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(::sysconf(_SC_PAGESIZE));
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A fixed piece of work of about a millisecond of the processor's time.
volatile double g_sink = 0;
void fixedWork(long n) {
    double x = 1.0;
    for (long i = 0; i < n; ++i)
        x = x * 1.0000001 + 1e-9;
    g_sink = x;
}

long calibrate() {
    long n = 100000;
    for (;;) {
        const double t0 = threadSeconds();
        fixedWork(n);
        const double took = threadSeconds() - t0;
        if (took > 0.2e-3) return long(double(n) * 1e-3 / took);
        n *= 4;
    }
}

// The walks named on the command line (by their file's stem), or all.
std::vector<std::string> g_walks;

struct Screen {
    std::vector<double> ms;           // on the clock
    std::vector<double> cpu;          // the frame thread's own
    int leftOut = 0;                  // frames drawn without a picture or text not ready yet
    double firstMs = 0, firstCpu = 0; // its first frame (the frame it came up in)
};

struct Walk {
    std::string name;
    std::size_t start = 0; // memory at its start, left from the walks before
    std::size_t peak = 0, held = 0;
    // At the frame with the most memory: the memory, the textures, the
    // window's copies of big pictures and the asset store's pictures and
    // sounds.
    std::size_t rss = 0, textures = 0, copies = 0, store = 0;
};

// A slow frame by the frame thread's own time, and what it went on.
struct SlowFrame {
    double cpu = 0, app = 0, paint = 0; // ms: the whole frame, the app's part, painting
    std::string at;
};

struct Session {
    std::map<std::string, Screen> screens;
    std::vector<SlowFrame> slowFrames; // the slowest few, slowest first
    double slowest = 0, slowestCpu = 0;
    std::string slowestAt, slowestCpuAt;
    std::vector<Walk> walks;
    std::vector<double> floorMs;
    long floorWork = 0;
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
    Walk w{script.stem().string()};
    w.start = rssBytes();
    resetPeak();
    auto app = std::make_unique<HeadlessApp>(*opts, out, hooks);
    sdl::Painter painter(app->tree().assets(), 2);
    app->tree().setPictureHints(&painter.scene());
    painter.scene().setWaitForPictures(false); // as the window draws
    const double bootStart = seconds();
    if (!app->boot()) return;
    double last = seconds(), lastCpu = threadSeconds(), next = last;
    Screen& start = s.screens["(start)"];
    if (start.ms.empty()) start.firstMs = (last - bootStart) * 1000;
    start.ms.push_back((last - bootStart) * 1000);
    auto leftOutSoFar = [&] {
        return painter.scene().picturesLeftOut() + painter.scene().textsLeftOut();
    };
    std::uint64_t leftOut = leftOutSoFar();
    app->runner().setRecorder([&](std::size_t) {
        SceneTree& tree = app->tree();
        const double paintCpu = threadSeconds();
        painter.paint(tree, 1280, 720);
        const double now = seconds(), nowCpu = threadSeconds();
        const double ms = (now - last) * 1000, cpu = (nowCpu - lastCpu) * 1000;
        const std::string name = hooks.screenName ? hooks.screenName(tree) : "?";
        Screen& screen = s.screens[name];
        if (screen.ms.empty()) screen.firstMs = ms, screen.firstCpu = cpu;
        screen.ms.push_back(ms);
        screen.cpu.push_back(cpu);
        if (leftOutSoFar() != leftOut) ++screen.leftOut;
        leftOut = leftOutSoFar();
        const std::string at =
            w.name + " frame " + std::to_string(tree.frameCount()) + " (" + name + ")";
        if (ms > s.slowest) s.slowest = ms, s.slowestAt = at;
        if (cpu > s.slowestCpu) s.slowestCpu = cpu, s.slowestCpuAt = at;
        constexpr std::size_t kSlowKept = 12;
        if (s.slowFrames.size() < kSlowKept || cpu > s.slowFrames.back().cpu) {
            s.slowFrames.push_back(
                {cpu, (paintCpu - lastCpu) * 1000, (nowCpu - paintCpu) * 1000, at});
            std::sort(s.slowFrames.begin(), s.slowFrames.end(),
                      [](const SlowFrame& a, const SlowFrame& b) { return a.cpu > b.cpu; });
            if (s.slowFrames.size() > kSlowKept) s.slowFrames.pop_back();
        }
        const std::size_t textures = painter.scene().textureBytes(),
                          store = tree.assets() ? tree.assets()->bytesHeld() : 0;
        w.held = std::max(w.held, textures + store);
        if (const std::size_t rss = rssBytes(); rss > w.rss)
            w.rss = rss, w.textures = textures, w.copies = painter.scene().copyBytes(),
            w.store = store;
        // Every tenth frame, the floor: how long a fixed millisecond takes now.
        if (tree.frameCount() % 10 == 0) {
            const double t0 = seconds();
            fixedWork(s.floorWork);
            s.floorMs.push_back((seconds() - t0) * 1000);
        }
        // Paced as the window paces its frames, 60 a second: work done
        // ahead gets the time between frames, as it does in the window.
        next += 1.0 / 60;
        if (const double end = seconds(); next < end)
            next = end;
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(next - end));
        last = seconds();
        lastCpu = threadSeconds();
    });
    std::ifstream in(script);
    app->runScript(in);
    app.reset();
    fs::remove_all(data);
    w.peak = peakRssBytes();
    std::printf("%-24s from %5.1f MB, peak %6.1f MB, pictures and sounds held at most %6.1f MB: "
                "%.2fx; at the fullest frame %6.1f MB: textures %5.1f, copies %4.1f, store %5.1f\n",
                w.name.c_str(), double(w.start) / 1e6, double(w.peak) / 1e6, double(w.held) / 1e6,
                w.held ? double(w.peak) / double(w.held) : 0.0, double(w.rss) / 1e6,
                double(w.textures) / 1e6, double(w.copies) / 1e6, double(w.store) / 1e6);
    s.walks.push_back(w);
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
        s.floorWork = calibrate();
        for (const auto& script : scripts)
            walk(script, s);
        state.SetIterationTime(s.slowest / 1000);
    }
    std::size_t frames = 0, over = 0, overCpu = 0;
    std::printf("\n%-30s %6s %6s %6s %6s %6s %6s %6s %5s %13s  %s\n", "screen", "frames", "median",
                "p99", "max", ">16.7", "cpumax", ">16.7", "short", "first",
                "ms: <2 2-4 4-8 8-16.7 16.7-33 >33");
    for (auto& [name, screen] : s.screens) {
        auto& v = screen.ms;
        std::sort(v.begin(), v.end());
        auto& c = screen.cpu;
        std::sort(c.begin(), c.end());
        const auto slowCpu = std::size_t(c.end() - std::upper_bound(c.begin(), c.end(), 16.7));
        int buckets[6] = {};
        for (double ms : v)
            ++buckets[ms < 2 ? 0 : ms < 4 ? 1 : ms < 8 ? 2 : ms < 16.7 ? 3 : ms < 33 ? 4 : 5];
        const auto slow = std::size_t(buckets[4] + buckets[5]);
        if (name != "(start)") {
            frames += v.size();
            over += slow;
            overCpu += slowCpu;
        }
        std::printf(
            "%-30s %6zu %6.2f %6.2f %6.2f %6zu %6.2f %6zu %5d %6.2f/%6.2f  %d %d %d %d %d %d\n",
            name.c_str(), v.size(), v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)],
            v.back(), slow, c.empty() ? 0.0 : c.back(), slowCpu, screen.leftOut, screen.firstMs,
            screen.firstCpu, buckets[0], buckets[1], buckets[2], buckets[3], buckets[4],
            buckets[5]);
    }
    std::printf("(cpumax: the frame thread's own time; short: frames drawn before all their "
                "pictures and texts were ready; first: the screen's first frame, on the clock / "
                "by the frame thread's own time)\n");
    std::printf("slowest frame %.2f ms: %s\n", s.slowest, s.slowestAt.c_str());
    std::printf("slowest frame by the frame thread's own time %.2f ms: %s\n", s.slowestCpu,
                s.slowestCpuAt.c_str());
    std::printf(
        "slowest frames by the frame thread's own time (ms: the app's frame + painting):\n");
    for (const SlowFrame& f : s.slowFrames)
        std::printf("  %6.2f = %6.2f + %6.2f  %s\n", f.cpu, f.app, f.paint, f.at.c_str());
    auto& f = s.floorMs;
    std::sort(f.begin(), f.end());
    if (!f.empty())
        std::printf("floor, a fixed 1 ms of work: median %.2f ms, p99 %.2f ms, max %.2f ms (%zu "
                    "times)\n",
                    f[f.size() / 2], f[std::min(f.size() - 1, f.size() * 99 / 100)], f.back(),
                    f.size());
    // The session's peak is the walk with the most memory at once.
    Walk top;
    for (const Walk& w : s.walks)
        if (w.peak > top.peak) top = w;
    const double peak = double(top.peak), held = double(top.held);
    std::printf("peak memory %.1f MB (%s); pictures and sounds held there at most %.1f MB; ratio "
                "%.2f\n",
                peak / 1e6, top.name.c_str(), held / 1e6, held > 0 ? peak / held : 0.0);
    state.counters["walks"] = double(s.walks.size());
    state.counters["frames"] = double(frames);
    state.counters["over_16_7ms"] = double(over);
    state.counters["over_16_7ms_cpu"] = double(overCpu);
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["held_mb"] = held / 1e6;
}
BENCHMARK(BM_SessionThroughEveryScreen)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    returnBigBlocksToTheSystem(); // as the app does
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i)
        g_walks.emplace_back(argv[i]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
