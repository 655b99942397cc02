// Engine core costs: one frame of a busy screen (a 2,000-element tree with
// 50 animations playing and 20 tweens running), and loading and building a
// 1,000-element prefab with 100 animations, as a hero screen is built when
// it is opened.
//
//   cmake --preset release && cmake --build --preset release && build/release/bench/bench_engine

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Tweener.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

// A controller with a per-frame update and an operation the animations call.
class BenchBeat : public Script {
  public:
    int beats = 0;
    double time = 0;
    void process(double dt) override { time += dt; }
    void beat(int n) { beats += n; }
};

const bool kRegistered = [] {
    ScriptBinder<BenchBeat>(ScriptRegistry::global(), "BenchBeat")
        .method("beat", &BenchBeat::beat)
        .field("beats", &BenchBeat::beats);
    return true;
}();

// A screen of `groups` groups, each with its animation player, a body
// picture and `parts` rectangles under it, then a Layer of labels that
// brings the tree to `total` elements. Each group's animation moves, fades,
// turns and swaps the body's picture, turns one part and calls its group's
// script twice a lap.
std::string screenJson(int groups, int parts, int total, bool loop) {
    std::string s = R"({"root": {"name": "Root", "children": [)";
    int count = 1;
    for (int g = 0; g < groups; ++g) {
        std::string gi = std::to_string(g);
        if (g) s += ",";
        s += R"({"name": "Group_)" + gi + R"(", "script": "BenchBeat", "position": [)" +
             std::to_string(40 * g) + R"(, 300], "children": [)";
        s += R"({"name": "Body", "kind": "Picture", "picture": "Texture/Bench/Body.png"},)";
        s += R"({"name": "Parts", "children": [)";
        for (int p = 0; p < parts; ++p) {
            if (p) s += ",";
            s += R"({"name": "Part_)" + std::to_string(p) +
                 R"(", "kind": "Rect", "size": [8, 8], "position": [)" + std::to_string(p * 10) +
                 R"(, 0], "color": "ff8800"})";
        }
        s += "]},";
        s +=
            R"({"name": "Anim", "kind": "AnimationPlayer", "animations": [{"name": "Idle", "length": 2.0, "loop": )";
        s += loop ? "true" : "false";
        s += R"(, "tracks": [
            {"path": "Body", "property": "position", "keys": [[0, [0, 0]], [1, [0, -40]], [2, [0, 0]]]},
            {"path": "Body", "property": "opacity", "keys": [[0, 1], [1, 0.5], [2, 1]]},
            {"path": "Body", "property": "rotation", "keys": [[0, 0], [2, 360]]},
            {"path": "Body", "property": "picture", "interp": "step",
             "keys": [[0, "Texture/Bench/Body.png"], [1, "Texture/Bench/Body_Glow.png"]]},
            {"path": "Parts/Part_0", "property": "scale", "keys": [[0, [1, 1]], [1, [2, 2]], [2, [1, 1]]]},
            {"type": "call", "path": ".", "keys": [{"t": 0.5, "method": "beat", "args": [1]},
                                                   {"t": 1.5, "method": "beat", "args": [2]}]}]}]}]})";
        count += 4 + parts;
    }
    s += R"(, {"name": "Hud", "kind": "Layer", "children": [)";
    ++count;
    for (int l = 0; count < total; ++l, ++count) {
        if (l) s += ",";
        s += R"({"name": "Label_)" + std::to_string(l) +
             R"(", "kind": "Label", "text": "Label", "position": [10, )" + std::to_string(l * 12) +
             "]}";
    }
    s += "]}]}}";
    return s;
}

int countElements(const Node& n) {
    int c = 1;
    for (const auto& ch : n.children())
        c += countElements(*ch);
    return c;
}

std::unique_ptr<Node> buildOrDie(const std::string& json) {
    auto r = PrefabLoader(nullptr, KindRegistry::global(), ScriptRegistry::global())
                 .fromText(json, "Bench.json");
    if (!r) {
        std::fprintf(stderr, "bench_engine: %s\n", r.error().c_str());
        std::exit(1);
    }
    return std::move(*r);
}

// One frame of the busy screen. The animations loop and the tweens are
// long, so every frame does the same work.
void BM_FrameBusyScreen(benchmark::State& state) {
    SceneTree tree;
    // 50 groups of 1 + 1 + 1 + 32 + 1, a Tweens node with 20 tweeners, and labels up to 2,000.
    auto root = buildOrDie(screenJson(50, 32, 2000 - 21, true));
    Node* tweens = root->addChild(std::make_unique<Node>());
    tweens->setName("Tweens");
    for (int i = 0; i < 20; ++i) {
        auto tw = std::make_unique<Tweener>();
        tw->setName("Tween_" + std::to_string(i));
        Node* target =
            root->find("Group_" + std::to_string(i) + "/Parts/Part_" + std::to_string(1 + i % 30));
        tw->interpolate(target, "position.x", 0.0, 500.0, 1e6, TweenCurve::QUAD, TweenEase::OUT);
        tw->interpolate(target, "opacity", 1.0, 0.0, 1e6);
        tw->start();
        tweens->addChild(std::move(tw));
    }
    tree.setRoot(std::move(root));
    int playing = 0;
    for (int g = 0; g < 50; ++g) {
        auto* p = tree.root()->findAs<AnimationPlayer>("Group_" + std::to_string(g) + "/Anim");
        p->play("Idle");
        p->seek(0.04 * g); // spread over the lap, so keys fall on different frames
        playing += p->isPlaying();
    }
    if (countElements(*tree.root()) != 2000 || playing != 50) {
        std::fprintf(stderr, "bench_engine: the screen has %d elements and %d animations playing\n",
                     countElements(*tree.root()), playing);
        std::exit(1);
    }
    for (auto _ : state)
        tree.frame(1.0 / 60.0);
    state.counters["elements"] = 2000;
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameBusyScreen)->Unit(benchmark::kMicrosecond);

// The same screen idle: what the tree walk costs when nothing moves.
void BM_FrameIdleScreen(benchmark::State& state) {
    SceneTree tree;
    tree.setRoot(buildOrDie(screenJson(50, 32, 2000, true)));
    for (auto _ : state)
        tree.frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameIdleScreen)->Unit(benchmark::kMicrosecond);

// Loading a 1,000-element prefab with 100 animations from the asset root:
// reading, parsing, building and checking every track and key.
void BM_LoadAndBuildPrefab(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("vantor-bench-engine-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Scene");
    const std::string json = screenJson(100, 5, 1000, false);
    std::ofstream(dir / "Scene/Bench.json") << json;
    registerEngineKinds();
    AssetStore store({dir});
    {
        auto r = PrefabLoader(store).instantiate("Scene/Bench");
        if (!r || countElements(**r) != 1000) {
            std::fprintf(stderr, "bench_engine: %s\n",
                         r ? "wrong element count" : r.error().c_str());
            std::exit(1);
        }
    }
    for (auto _ : state) {
        auto r = PrefabLoader(store).instantiate("Scene/Bench");
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes"] = double(json.size());
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadAndBuildPrefab)->Unit(benchmark::kMillisecond);

// Building and starting it in a tree, as a screen is mounted.
void BM_MountPrefab(benchmark::State& state) {
    const std::string json = screenJson(100, 5, 1000, false);
    for (auto _ : state) {
        SceneTree tree;
        tree.setRoot(buildOrDie(json));
        benchmark::DoNotOptimize(tree.root());
    }
}
BENCHMARK(BM_MountPrefab)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
