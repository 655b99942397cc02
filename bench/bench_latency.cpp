// Touch to sound on the desktop: the time from a touch reaching the app to
// the first sample of the sound it starts being in the device's buffer. The
// app runs its real window loop (SDL's offscreen video, so no display is
// needed) and SDL's dummy sound driver, which pulls buffers at a real
// device's pace; a second thread touches a full-screen button at random
// moments and the device's thread notes when the click's first sample is
// mixed.
//
// The frames are paced by the app at 60 a second (offscreen there is no
// display to wait for); with a display that holds each picture until its
// refresh, a touch during that wait is answered when it ends, up to one
// frame later than here.
//
//   cmake --preset release && cmake --build --preset release --target bench_latency
//   build/release/bench/bench_latency
//
// Each iteration is one touch; the reported time is the median latency
// (manual time), with the worst, the device buffer and the latency in
// device buffers as counters. $VANTOR_AUDIO_FRAMES picks another device
// buffer to compare.

#include "engine/runner/Runner.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Desktop.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A screen that is one button over the whole design screen; pressing it
// plays a 40 ms click.
fs::path tapAssets() {
    const fs::path root =
        fs::temp_directory_path() / ("vantor-bench-latency-" + std::to_string(::getpid()));
    fs::create_directories(root / "Scene");
    fs::create_directories(root / "Sound");
    std::ofstream(root / "Scene/Bench_Tap.json") << R"({"root": {"name": "Root", "children": [
        {"name": "Pad", "kind": "Button", "position": [960, 540], "size": [1920, 1080]},
        {"name": "Click", "kind": "SoundPlayer", "stream": "Sound/Click.wav"}]},
      "connections": [{"from": "Pad", "signal": "button_down", "to": "Click", "method": "play",
                       "binds": [0]}]})";
    std::vector<float> click(48000 / 25);
    for (std::size_t i = 0; i < click.size(); ++i)
        click[i] = 0.5f * float(std::sin(i * 0.13)) * float(1.0 - double(i) / click.size());
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* sf = sf_open((root / "Sound/Click.wav").c_str(), SFM_WRITE, &info);
    if (sf) {
        sf_writef_float(sf, click.data(), sf_count_t(click.size()));
        sf_close(sf);
    }
    return root;
}

void BM_TouchToSound(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The offscreen renderer says it waits for the display but does not:
    // without it the app paces its frames to the display's rate itself, as
    // a window without vsync does.
    ::setenv("SDL_RENDER_VSYNC", "0", 1);
    const fs::path assets = tapAssets();
    RunOptions opts;
    opts.root = "Bench_Tap";
    opts.assets = assets;
    opts.dataDir = assets / "data";
    opts.windowSize = std::pair{1280, 720};
    std::ostringstream events;
    std::vector<double> latencies;
    {
        sdl::Desktop desktop(opts, AppHooks{}, events);
        if (auto r = desktop.start(true); !r) {
            state.SkipWithError(r.error().c_str());
            return;
        }
        if (!desktop.audioOut() || !desktop.audioOut()->open()) {
            state.SkipWithError("no sound device (SDL's dummy driver)");
            return;
        }
        // Set before the first touch; the device's thread only reads them.
        std::atomic<double> touchedAt{0};
        std::atomic<double> heardAt{0};
        desktop.audioOut()->setMixedHook([&](const float* out, std::size_t frames) {
            if (touchedAt.load() == 0 || heardAt.load() != 0) return;
            for (std::size_t i = 0; i < frames * 2; ++i)
                if (out[i] != 0.0f) {
                    heardAt = seconds();
                    return;
                }
        });
        const int touches = int(state.max_iterations);
        std::thread finger([&] {
            std::mt19937 rng(7);
            std::uniform_real_distribution<double> pause(0.08, 0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the app settles
            SDL_Event e{};
            for (int i = 0; i < touches; ++i) {
                heardAt = 0;
                e = SDL_Event{};
                e.type = SDL_FINGERDOWN;
                e.tfinger.touchId = 1;
                e.tfinger.fingerId = 1;
                e.tfinger.x = 0.5f;
                e.tfinger.y = 0.5f;
                touchedAt = seconds();
                SDL_PushEvent(&e);
                const double deadline = seconds() + 1.0;
                while (heardAt.load() == 0 && seconds() < deadline)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                if (heardAt.load() != 0) latencies.push_back(heardAt.load() - touchedAt.load());
                touchedAt = 0;
                e.type = SDL_FINGERUP;
                SDL_PushEvent(&e);
                // The click is over before the next touch.
                std::this_thread::sleep_for(std::chrono::duration<double>(pause(rng)));
            }
            e = SDL_Event{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        });
        desktop.runInteractive();
        finger.join();
        state.counters["buffer_ms"] = desktop.audioOut()->bufferMs();
        state.counters["vsync"] = desktop.window().vsync() ? 1 : 0;
        state.counters["frames"] = double(desktop.tree().frameCount());
    }
    SDL_Quit();
    std::error_code ec;
    fs::remove_all(assets, ec);

    if (latencies.empty()) {
        state.SkipWithError("no touch was heard");
        return;
    }
    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::size_t i = 0;
    for (auto _ : state)
        state.SetIterationTime(latencies[std::min(i++, latencies.size() - 1)]);
    state.counters["median_ms"] = median * 1000;
    state.counters["worst_ms"] = sorted.back() * 1000;
    state.counters["heard"] = double(latencies.size());
    state.counters["median_in_buffers"] = median * 1000 / state.counters["buffer_ms"];
}
BENCHMARK(BM_TouchToSound)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
