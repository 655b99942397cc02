// Drawing frames with the desktop's software renderer: a synthetic screen
// of many small pictures, turned and faded, and the app's real main menu.
#include "engine/runner/Runner.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Painter.hpp"
#include "frontends/sdl/Png.hpp"
#include "script/App.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

using namespace vantor;

// An asset root with an empty screen and one sprite of `size` pixels: a
// soft-edged coloured disc, like a particle or an icon.
std::filesystem::path benchAssets(int size) {
    auto root = std::filesystem::temp_directory_path() /
                ("vantor-bench-render-" + std::to_string(::getpid()) + "-" + std::to_string(size));
    std::filesystem::create_directories(root / "Scene");
    std::filesystem::create_directories(root / "Texture/Bench");
    std::ofstream(root / "Scene/Bench_Empty.json") << R"({"root": {"name": "Root"}})";
    Image sprite;
    sprite.width = sprite.height = size;
    sprite.rgba.resize(std::size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
            std::uint8_t* p = sprite.rgba.data() + (std::size_t(y) * size + x) * 4;
            p[0] = std::uint8_t(255 * x / size);
            p[1] = std::uint8_t(255 * y / size);
            p[2] = 200;
            p[3] = std::uint8_t(std::clamp((1.0 - d) * 4.0, 0.0, 1.0) * 255);
        }
    if (auto r = sdl::writePng(root / "Texture/Bench/Sprite.png", sprite); !r)
        throw std::runtime_error(r.error());
    return root;
}

struct SyntheticScreen {
    std::ostringstream out;
    std::unique_ptr<HeadlessApp> app;

    SyntheticScreen(int pictures, int size) {
        RunOptions opts;
        opts.headless = true;
        opts.root = "Bench_Empty";
        opts.assets = benchAssets(size);
        opts.dataDir = *opts.assets / "data";
        opts.seed = 1;
        app = std::make_unique<HeadlessApp>(opts, out, AppHooks{});
        if (!app->boot()) return;
        for (int i = 0; i < pictures; ++i) {
            auto p = std::make_unique<Picture>();
            p->setPicture("Texture/Bench/Sprite.png");
            p->setPosition({std::fmod(i * 97.0, 1920.0), std::fmod(i * 57.0, 1080.0)});
            p->setRotation(i * 7.3);
            p->setOpacity(0.4 + 0.6 * std::fmod(i * 0.37, 1.0));
            app->tree().root()->addChild(std::move(p));
        }
    }
};

// 500 pictures turned and faded, at 1920×1080. Arguments: picture size in
// pixels, render threads.
void BM_SyntheticScreen(benchmark::State& state) {
    SyntheticScreen screen(500, static_cast<int>(state.range(0)));
    sdl::Painter painter(screen.app->tree().assets(), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        const sdl::PixelBuffer& f = painter.paint(screen.app->tree(), 1920, 1080);
        benchmark::DoNotOptimize(f.pixels.data());
    }
    state.counters["quads"] = static_cast<double>(painter.scene().lastQuads());
    state.counters["vector"] = painter.rasterizer().vectorKernels() ? 1 : 0;
}
BENCHMARK(BM_SyntheticScreen)
    ->ArgNames({"px", "threads"})
    ->Args({32, 1})
    ->Args({32, 2})
    ->Args({32, 4})
    ->Args({64, 1})
    ->Args({64, 2})
    ->Args({64, 4})
    ->Unit(benchmark::kMillisecond);

// The same with the plain (not vector) kernels, for comparison.
void BM_SyntheticScreenPlainKernels(benchmark::State& state) {
    SyntheticScreen screen(500, 32);
    sdl::Painter painter(screen.app->tree().assets(), static_cast<int>(state.range(0)));
    painter.rasterizer().setVectorKernels(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.paint(screen.app->tree(), 1920, 1080).pixels.data());
}
BENCHMARK(BM_SyntheticScreenPlainKernels)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// Big pictures in a 1280×720 window, the way a hero screen's busiest
// frames have them: a backdrop zoomed in, a mirrored wall, glows added as
// light, small parts shrunk, and ten big translucent puffs of smoke over
// it all. Nothing here holds one size long enough for the window to copy
// it at its size, so every picture is filtered as it is drawn. The smoke
// is turned in one variant and only stretched in the other.
std::filesystem::path layerAssets() {
    auto root = std::filesystem::temp_directory_path() /
                ("vantor-bench-layers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scene");
    std::filesystem::create_directories(root / "Texture/Bench");
    std::ofstream(root / "Scene/Bench_Empty.json") << R"({"root": {"name": "Root"}})";
    auto write = [&](const char* name, int w, int h, bool soft) {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.resize(std::size_t(w) * h * 4);
        std::uint32_t seed = 12345;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                std::uint8_t* p = img.rgba.data() + (std::size_t(y) * w + x) * 4;
                p[0] = std::uint8_t(255 * x / w);
                p[1] = std::uint8_t(255 * y / h);
                p[2] = std::uint8_t(seed >> 24);
                // A puff in the middle of its picture, clear around it.
                const double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) / (0.3 * h);
                p[3] = soft ? std::uint8_t(std::clamp(1.0 - d, 0.0, 1.0) * 255) : 255;
            }
        if (auto r = sdl::writePng(root / "Texture/Bench" / name, img); !r)
            throw std::runtime_error(r.error());
    };
    write("Backdrop.png", 2160, 1216, false);
    write("Wall.png", 800, 300, false);
    write("Part.png", 300, 200, false);
    write("Glow.png", 256, 256, true);
    write("Smoke.png", 512, 512, true);
    return root;
}

struct LayersScreen {
    std::ostringstream out;
    std::unique_ptr<HeadlessApp> app;

    explicit LayersScreen(bool turned) {
        RunOptions opts;
        opts.headless = true;
        opts.root = "Bench_Empty";
        opts.assets = layerAssets();
        opts.dataDir = *opts.assets / "data";
        opts.seed = 1;
        app = std::make_unique<HeadlessApp>(opts, out, AppHooks{});
        if (!app->boot()) return;
        auto add = [&](const char* picture, Vec2 at, double scale, double degrees,
                       double opacity) -> Picture& {
            auto p = std::make_unique<Picture>();
            p->setPicture(std::string("Texture/Bench/") + picture);
            p->setPosition(at);
            p->setScale({scale, scale});
            p->setRotation(degrees);
            p->setOpacity(opacity);
            Picture& made = *p;
            app->tree().root()->addChild(std::move(p));
            return made;
        };
        add("Backdrop.png", {960, 540}, 1.77, 0, 1);
        for (int i = 0; i < 2; ++i)
            add("Wall.png", {1500.0 - i * 40, 450}, 1.7, 0, 1).setProperty("flip_h", Value(true));
        for (int i = 0; i < 6; ++i)
            add("Part.png", {300.0 + i * 250, 820}, 0.8, 0, 1);
        for (int i = 0; i < 3; ++i)
            add("Glow.png", {500.0 + i * 400, 500}, 3.0 + i, 0, 0.8).setBlend(Blend::Add);
        for (int i = 0; i < 10; ++i)
            add("Smoke.png", {200.0 + i * 160, 300.0 + (i % 3) * 200}, 3.0 + 0.2 * i,
                turned ? 20.0 + i * 33 : 0, 0.3 + 0.02 * i);
    }
};

// Arguments: turned (the smoke), render threads.
void BM_BigLayers(benchmark::State& state) {
    LayersScreen screen(state.range(0) != 0);
    sdl::Painter painter(screen.app->tree().assets(), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.paint(screen.app->tree(), 1280, 720).pixels.data());
    state.counters["quads"] = static_cast<double>(painter.scene().lastQuads());
}
BENCHMARK(BM_BigLayers)
    ->ArgNames({"turned", "threads"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

// An empty frame: the cost of clearing it, the floor of every frame of
// its size. Arguments: width, height, render threads.
void BM_EmptyFrame(benchmark::State& state) {
    SyntheticScreen screen(0, 32);
    sdl::Painter painter(screen.app->tree().assets(), static_cast<int>(state.range(2)));
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.paint(screen.app->tree(), w, h).pixels.data());
}
BENCHMARK(BM_EmptyFrame)
    ->ArgNames({"w", "h", "threads"})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 2})
    ->Unit(benchmark::kMillisecond);

// The app's main menu three seconds after start, at a window size.
void BM_MainMenu(benchmark::State& state) {
    static const bool registered = (app::registerAppScripts(), true);
    (void)registered;
    RunOptions opts;
    opts.headless = true;
    opts.seed = 1;
    opts.ads = "absent";
    opts.dataDir = std::filesystem::temp_directory_path() /
                   ("vantor-bench-menu-" + std::to_string(::getpid()));
    std::ostringstream out;
    HeadlessApp a(opts, out, app::appHooks());
    if (auto r = a.boot(); !r) {
        state.SkipWithError(r.error().c_str());
        return;
    }
    for (int i = 0; i < 180; ++i)
        a.tree().frame(1.0 / 60);
    sdl::Painter painter(a.tree().assets(), static_cast<int>(state.range(2)));
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (state.range(3)) {
        // As the window draws: big layers from copies made at the window's
        // size, once they are made.
        painter.scene().setWaitForPictures(false);
        for (int i = 0; i < 200; ++i) {
            painter.paint(a.tree(), w, h);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.paint(a.tree(), w, h).pixels.data());
    state.counters["quads"] = static_cast<double>(painter.scene().lastQuads());
    state.counters["ns_per_pixel"] = benchmark::Counter(
        double(w) * h, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MainMenu)
    ->ArgNames({"w", "h", "threads", "window"})
    ->Args({1920, 1080, 1, 0})
    ->Args({1920, 1080, 2, 0})
    ->Args({1920, 1080, 4, 0})
    ->Args({1280, 720, 1, 0})
    ->Args({1280, 720, 2, 0})
    ->Args({1280, 720, 1, 1})
    ->Args({1280, 720, 2, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
