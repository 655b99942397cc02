// Building the app's real screens against their floor, in the same run.
// The floor of a screen is reading its files (the screen's own and every
// prefab it instances) and parsing each into a RapidJSON document, the
// fastest general reader we have: nothing can build a screen in less. The
// build is what opening the screen costs: reading, parsing, checking every
// element, property, track, key and connection, and building the tree.
//
//   cmake --preset release && cmake --build --preset release --target bench_screens
//   build/release/bench/bench_screens --benchmark_repetitions=10
//
// After the benchmarks it prints, per screen, the medians and the build's
// ratio to its floor, and the two parsers alone on the text in memory.
// With --repeat it only builds (or reads for the floor) one screen a given
// number of times, for callgrind (see `repeat` below).

#include "engine/assets/AssetStore.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/prefab/PrefabJson.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/App.hpp"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace vantor;

namespace {

// The hero screens, the menu, and the main screen (the menu inside it) with
// the guide, which opening the guide builds from its own file.
struct Screen {
    const char* name;
    std::vector<std::string> prefabs;
};
const Screen kScreens[] = {
    {"Another_Orvane", {"Another_Orvane"}},
    {"Orvane", {"Orvane"}},
    {"Kordan", {"Kordan"}},
    {"Tessik", {"Tessik"}},
    {"Menu", {"Menu"}},
    {"Main_Guide", {"Main", "Guide"}},
};

AssetStore& store() {
    static AssetStore s(AssetStore::defaultRoots());
    return s;
}

void die(const std::string& what) {
    std::fprintf(stderr, "bench_screens: %s\n", what.c_str());
    std::exit(1);
}

// Every prefab that `value` instances.
void instances(const rapidjson::Value& v, std::vector<std::string>& out) {
    if (v.IsObject()) {
        for (const auto& m : v.GetObject()) {
            if (m.name == "instance" && m.value.IsString()) {
                std::string file = m.value.GetString();
                if (!file.ends_with(".json")) file += ".json";
                out.push_back(file);
            }
            instances(m.value, out);
        }
    } else if (v.IsArray()) {
        for (const auto& item : v.GetArray())
            instances(item, out);
    }
}

// The files building a screen reads, each as often as the build reads it.
std::vector<std::string> filesOf(const Screen& screen) {
    std::vector<std::string> files;
    for (const auto& p : screen.prefabs)
        files.push_back("Scene/" + p + ".json");
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto text = store().readText(files[i]);
        if (!text) die(text.error());
        rapidjson::Document d;
        if (d.Parse(text->data(), text->size()).HasParseError()) die(files[i] + ": not JSON");
        instances(d, files);
    }
    return files;
}

std::vector<std::string> textsOf(const std::vector<std::string>& files) {
    std::vector<std::string> texts;
    for (const auto& f : files)
        texts.push_back(*store().readText(f));
    return texts;
}

void BM_Floor(benchmark::State& state, const Screen& screen) {
    const auto files = filesOf(screen);
    for (auto _ : state) {
        for (const auto& f : files) {
            auto text = store().readText(f);
            rapidjson::Document d;
            d.Parse(text->data(), text->size());
            benchmark::DoNotOptimize(d.IsObject());
        }
    }
    std::size_t bytes = 0;
    for (const auto& t : textsOf(files))
        bytes += t.size();
    state.counters["files"] = double(files.size());
    state.counters["bytes"] = double(bytes);
}

// Taking the built tree down is left out: it is part of closing a screen.
void BM_Build(benchmark::State& state, const Screen& screen) {
    registerEngineKinds();
    app::registerAppScripts();
    for (const auto& p : screen.prefabs)
        if (auto r = PrefabLoader(store()).instantiate("Scene/" + p); !r) die(r.error());
    std::vector<Result<std::unique_ptr<Node>>> built;
    built.reserve(screen.prefabs.size());
    for (auto _ : state) {
        for (const auto& p : screen.prefabs)
            built.push_back(PrefabLoader(store()).instantiate("Scene/" + p));
        benchmark::DoNotOptimize(built);
        state.PauseTiming();
        built.clear();
        state.ResumeTiming();
    }
}

// The parsers alone, on the text in memory. RapidJSON checks UTF-8 and
// reads numbers to the last bit here, as ours does.
void BM_ParseRapidJson(benchmark::State& state, const Screen& screen) {
    const auto texts = textsOf(filesOf(screen));
    for (auto _ : state) {
        for (const auto& t : texts) {
            rapidjson::Document d;
            d.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag>(
                t.data(), t.size());
            benchmark::DoNotOptimize(d.IsObject());
        }
    }
}

void BM_ParseOurs(benchmark::State& state, const Screen& screen) {
    const auto texts = textsOf(filesOf(screen));
    for (auto _ : state) {
        for (const auto& t : texts) {
            auto d = PrefabJson::parse(t);
            benchmark::DoNotOptimize(d);
        }
    }
}

// Finding the sound files a screen file names, which building it does (the
// first time in a run) so that they are decoded while it is put up.
void BM_SoundNames(benchmark::State& state, const std::string& screen) {
    const auto text = textsOf({"Scene/" + screen + ".json"}).front();
    for (auto _ : state) {
        auto names = soundFilesNamed(text);
        benchmark::DoNotOptimize(names);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The console's report, keeping each benchmark's time per iteration (the
// median of its repetitions) for the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            const std::string name = r.run_name.function_name;
            const double seconds = r.real_accumulated_time / double(r.iterations);
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") m_median[name] = seconds;
            } else {
                m_runs[name].push_back(seconds);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double ms(const std::string& name) const {
        if (auto it = m_median.find(name); it != m_median.end()) return it->second * 1e3;
        auto it = m_runs.find(name);
        return it == m_runs.end() ? 0.0 : median(it->second) * 1e3;
    }

    void table() const {
        std::printf("\n%-16s %9s %9s %6s   %9s %9s %6s\n", "screen", "floor", "build", "ratio",
                    "rapidjson", "ours", "ratio");
        for (const Screen& s : kScreens) {
            const std::string n = s.name;
            const double floor = ms("Floor/" + n), build = ms("Build/" + n);
            const double rapid = ms("ParseRapidJson/" + n), ours = ms("ParseOurs/" + n);
            auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : 0.0; };
            if (floor + build + rapid + ours == 0) continue; // filtered out
            std::printf("%-16s %6.3f ms %6.3f ms %6.2f   %6.3f ms %6.3f ms %6.2f\n", s.name, floor,
                        build, ratio(build, floor), rapid, ours, ratio(ours, rapid));
        }
    }

  private:
    std::map<std::string, std::vector<double>> m_runs;
    std::map<std::string, double> m_median;
};

// For counting instructions, which the machine's load does not move: with
// --repeat build|floor SCREEN COUNT, callgrind's --toggle-collect on
// '*buildScreen*' (or '*floorScreen*') counts COUNT builds (or floors).
[[gnu::noinline]] std::vector<Result<std::unique_ptr<Node>>> buildScreen(const Screen& screen) {
    std::vector<Result<std::unique_ptr<Node>>> built;
    for (const auto& p : screen.prefabs)
        built.push_back(PrefabLoader(store()).instantiate("Scene/" + p));
    return built;
}

[[gnu::noinline]] void floorScreen(const std::vector<std::string>& files) {
    for (const auto& f : files) {
        auto text = store().readText(f);
        rapidjson::Document d;
        d.Parse(text->data(), text->size());
        benchmark::DoNotOptimize(d.IsObject());
    }
}

int repeat(const std::string& what, const std::string& name, int count) {
    registerEngineKinds();
    app::registerAppScripts();
    for (const Screen& screen : kScreens) {
        if (screen.name != name) continue;
        const auto files = filesOf(screen);
        for (const auto& p : screen.prefabs) // once first, outside the count
            if (auto r = PrefabLoader(store()).instantiate("Scene/" + p); !r) die(r.error());
        for (int i = 0; i < count; ++i) {
            if (what != "build") {
                floorScreen(files);
                continue;
            }
            // Taken down outside the counted call, as the benchmark leaves it out.
            const auto built = buildScreen(screen);
            for (const auto& r : built)
                if (!r) die(r.error());
        }
        return 0;
    }
    die("no screen " + name);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--repeat")
        return repeat(argv[2], argv[3], std::atoi(argv[4]));
    for (const Screen& screen : kScreens) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("Floor/" + name).c_str(), BM_Floor, screen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Build/" + name).c_str(), BM_Build, screen)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Screen& screen : kScreens) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("ParseRapidJson/" + name).c_str(), BM_ParseRapidJson, screen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ParseOurs/" + name).c_str(), BM_ParseOurs, screen)
            ->Unit(benchmark::kMillisecond);
    }
    // Per screen file: each file is scanned when it is first built.
    std::vector<std::string> files;
    for (const Screen& screen : kScreens)
        for (const auto& p : screen.prefabs)
            if (std::find(files.begin(), files.end(), p) == files.end()) files.push_back(p);
    for (const auto& file : files)
        benchmark::RegisterBenchmark(("SoundNames/" + file).c_str(), BM_SoundNames, file)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.table();
    return 0;
}
