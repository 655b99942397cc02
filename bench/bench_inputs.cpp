// Reading the settings file at the sizes a damaged or hostile one can have:
// many keys, many sections. The time grows in proportion to the text
// (docs/reliability.md).
#include "engine/services/ConfigFile.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string manyKeys(int n) {
    std::string text = "[system]\nvibration=true\n[bulk]\n";
    for (int i = 0; i < n; ++i)
        text += "key_" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    return text;
}

std::string manySections(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "[s" + std::to_string(i) + "]\nk=1\n";
    return text;
}

void BM_SettingsManyKeys(benchmark::State& state) {
    const std::string text = manyKeys(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(vantor::ConfigFile::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_SettingsManyKeys)->Arg(1000)->Arg(40000)->Arg(110000)->Unit(benchmark::kMillisecond);

void BM_SettingsManySections(benchmark::State& state) {
    const std::string text = manySections(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(vantor::ConfigFile::parse(text));
}
BENCHMARK(BM_SettingsManySections)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A save of a big document after one change: the lines are rewritten only
// where the setting stands.
void BM_SettingsChangeOneKey(benchmark::State& state) {
    vantor::ConfigFile doc = vantor::ConfigFile::parse(manyKeys(int(state.range(0))));
    bool on = false;
    for (auto _ : state) {
        doc.set("system", "vibration", on = !on);
        benchmark::DoNotOptimize(doc.serialize());
    }
}
BENCHMARK(BM_SettingsChangeOneKey)->Arg(110000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
