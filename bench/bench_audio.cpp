// Audio costs: mixing many voices per device block, and decoding the sounds
// a hero screen loads when it is built.
//
//   cmake --preset release && cmake --build --preset release && build/release/bench/bench_audio

#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/Resampler.hpp"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBlock = 480; // 10 ms at 48 kHz
constexpr int kVoices = 64;

// A rising tone with some noise: enough going on that the encoder and the
// decoder do real work.
std::vector<float> cue(int rate, int channels, double seconds, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> noise(-0.1f, 0.1f);
    const auto frames = std::size_t(std::lround(seconds * rate));
    std::vector<float> s(frames * std::size_t(channels));
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        phase += 2 * M_PI * (200 + 1800 * t / seconds) / rate;
        const float v = 0.6f * float(std::sin(phase)) + noise(rng);
        for (int c = 0; c < channels; ++c)
            s[i * std::size_t(channels) + std::size_t(c)] = v;
    }
    return s;
}

void writeSound(const fs::path& file, int format, int rate, int channels,
                const std::vector<float>& s) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sf) {
        std::fprintf(stderr, "bench_audio: cannot write %s: %s\n", file.c_str(),
                     sf_strerror(nullptr));
        std::exit(1);
    }
    sf_writef_float(sf, s.data(), sf_count_t(s.size() / std::size_t(channels)));
    sf_close(sf);
}

// One hero screen's worth of sounds: ten 2 s MP3s (transformations, finishers,
// loops) and twenty 0.3 s WAVs (button clicks, shots), at the given file rate.
// Written once per rate into a temporary folder that is removed at exit.
struct SoundSet {
    fs::path root;
    std::vector<std::string> paths;

    explicit SoundSet(int fileRate) {
        root = fs::temp_directory_path() / ("vantor-bench-audio-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(fileRate));
        fs::create_directories(root / "AudioLib");
        for (int i = 0; i < 10; ++i) {
            std::string p = "AudioLib/Long_" + std::to_string(i) + ".mp3";
            writeSound(root / p, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, fileRate, 2,
                       cue(fileRate, 2, 2.0, unsigned(i)));
            paths.push_back(std::move(p));
        }
        for (int i = 0; i < 20; ++i) {
            std::string p = "AudioLib/Short_" + std::to_string(i) + ".wav";
            writeSound(root / p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, fileRate, 1,
                       cue(fileRate, 1, 0.3, unsigned(100 + i)));
            paths.push_back(std::move(p));
        }
    }
    ~SoundSet() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

SoundSet& soundSet(int fileRate) {
    static SoundSet at44(44100), at48(48000);
    return fileRate == 44100 ? at44 : at48;
}

std::shared_ptr<const SoundBuffer> voiceSound(unsigned seed) {
    auto b = std::make_shared<SoundBuffer>();
    b->sampleRate = kRate;
    b->samples = cue(kRate, 2, 20.0, seed);
    return b;
}

// 64 voices at once, mixed in 10 ms blocks. The counter rt_percent is the
// mixing time over the audio time it produced (1 = 1% of one core).
// With ramps, a few voices are always changing volume.
void BM_Mix64Voices(benchmark::State& state) {
    const bool ramps = state.range(0) != 0;
    Mixer mixer(kRate);
    std::vector<std::shared_ptr<const SoundBuffer>> sounds;
    for (unsigned i = 0; i < 8; ++i)
        sounds.push_back(voiceSound(i));
    std::vector<Mixer::VoiceId> ids;
    std::mt19937 rng(1);
    auto start = [&](int i) {
        return mixer.play(sounds[std::size_t(i) % sounds.size()], double(rng() % 1000) / 100.0,
                          -12.0);
    };
    for (int i = 0; i < kVoices; ++i)
        ids.push_back(start(i));

    std::vector<float> out(2 * kBlock);
    std::int64_t blocks = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        ++blocks;
        if (ramps)
            mixer.setVolumeDb(ids[std::size_t(blocks) % ids.size()], (blocks & 1) ? -6.0 : -18.0);
        // Keep all 64 playing; voices end after at most 20 s of audio.
        if ((blocks & 255) == 0)
            for (auto& id : ids)
                if (!mixer.isActive(id)) id = start(int(blocks));
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    const double produced = double(blocks) * double(kBlock) / kRate;
    state.counters["rt_percent"] = 100.0 * spent.count() / produced;
}
BENCHMARK(BM_Mix64Voices)->ArgName("ramps")->Arg(0)->Arg(1);

// Decoding every sound of one hero screen into a fresh store (nothing
// cached): one by one with loadSound(), or all at once with loadSounds() on
// two threads.
void BM_DecodeHeroScreenSounds(benchmark::State& state) {
    const int fileRate = int(state.range(0));
    const auto threads = unsigned(state.range(1));
    SoundSet& set = soundSet(fileRate);
    for (auto _ : state) {
        AssetStore store({set.root}, kRate);
        std::size_t loaded = 0;
        if (threads == 0) {
            for (const auto& p : set.paths)
                loaded += store.loadSound(p) != nullptr;
        } else {
            for (const auto& snd : store.loadSounds(set.paths, threads))
                loaded += snd != nullptr;
        }
        if (loaded != set.paths.size()) {
            state.SkipWithError("a sound did not load");
            return;
        }
    }
    state.counters["sounds"] = double(set.paths.size());
}
BENCHMARK(BM_DecodeHeroScreenSounds)
    ->ArgNames({"file_rate", "threads"})
    ->Args({44100, 0})
    ->Args({48000, 0})
    ->Args({44100, 2})
    ->Args({48000, 2})
    ->Unit(benchmark::kMillisecond);

// Every sound of the generated pack (all heroes, all menus), when the build
// has made one: the cost of a cold start that loaded everything at once.
void BM_DecodeWholePack(benchmark::State& state) {
    const fs::path dir = fs::path(VANTOR_PACK_DIR) / "AudioLib";
    std::vector<std::string> paths;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) paths.push_back("AudioLib/" + e.path().filename().string());
    if (paths.empty()) {
        state.SkipWithError("no generated pack; build the asset_pack target first");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        AssetStore store({fs::path(VANTOR_PACK_DIR)}, kRate);
        seconds = 0;
        for (const auto& p : paths)
            if (auto snd = store.loadSound(p)) seconds += snd->duration();
    }
    state.counters["sounds"] = double(paths.size());
    state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_DecodeWholePack)->Unit(benchmark::kMillisecond);

// The sample-rate conversion alone: 2 s of stereo from 44.1 to 48 kHz.
void BM_Resample2sStereo(benchmark::State& state) {
    const auto s = cue(44100, 2, 2.0, 7);
    for (auto _ : state) {
        Resampler r(44100, kRate);
        auto out = r.processStereo(s);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Resample2sStereo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
