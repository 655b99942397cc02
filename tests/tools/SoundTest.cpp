/*
 * Checks generated sounds at two points: the samples synthesize returns in memory, and the files
 * writeSound or renderSound makes, read back with libsndfile. Tests turn recipe lines or the
 * listed recipes into audio, then measure length, peak, loudness, timing or the join of a loop;
 * those about files write into a TempDir and decode from there. Timing, loudness and joins are
 * measured on the left channel alone. Seconds are turned into frames at 48000 a second throughout.
 */
#include "Sound.hpp"
#include "Recipe.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace assetgen;

namespace {

// A line that does not parse is recorded as a failure and gives an empty Recipe, so the calling
// test still runs on.
Recipe recipe(const std::string& line) {
    auto r = parseLine(line, 1);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? *r : Recipe{};
}

// A file as libsndfile read it. A frame is one sample per channel, so frame i of the left side
// sits at i * channels.
struct Decoded {
    SF_INFO info{};
    std::vector<float> samples; // interleaved
    // The channel count is still 0 when the file could not be opened, so this gives 0 frames
    // instead of dividing by zero.
    size_t frames() const { return info.channels ? samples.size() / size_t(info.channels) : 0; }
    float left(size_t i) const { return samples[i * size_t(info.channels)]; }
};

Decoded decode(const std::filesystem::path& file) {
    Decoded d;
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &d.info);
    if (!sf) {
        ADD_FAILURE() << "cannot open " << file << ": " << sf_strerror(nullptr);
        return d;
    }
    d.samples.resize(size_t(d.info.frames) * size_t(d.info.channels));
    const sf_count_t got = sf_readf_float(sf, d.samples.data(), d.info.frames);
    // The length in the header is only what the file claims. Cutting to the frames really read
    // makes frames() a measured length, which the length tests rely on.
    d.samples.resize(size_t(got) * size_t(d.info.channels));
    sf_close(sf);
    return d;
}

std::vector<float> leftOf(const Audio& a) {
    std::vector<float> l(a.frames());
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = a.samples[i * size_t(a.channels)];
    return l;
}

// Covers samples from `from` up to but not including `to`. An empty range gives 0, because the
// divisor is held at 1 or more.
double rms(const std::vector<float>& x, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i < to; ++i)
        s += double(x[i]) * x[i];
    return std::sqrt(s / double(std::max<size_t>(1, to - from)));
}

// A loop joins smoothly when the step from its last sample back to its first is no
// bigger than the steps it takes anyway, and neither end has been faded out.
void expectSeamless(const std::vector<float>& x, const std::string& what) {
    // 4800 samples are 0.1 s, which leaves room for the two 480-sample edges below. ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_GT(x.size(), 4800u) << what;
    const size_t n = x.size();
    double maxStep = 0;
    for (size_t i = 1; i < n; ++i)
        maxStep = std::max(maxStep, double(std::abs(x[i] - x[i - 1])));
    const double wrap = std::abs(x[0] - x[n - 1]);
    // The allowance grows with the sound: a largest inner step of 0.02 lets the wrap reach 0.0211.
    // The fixed 1e-4 keeps very quiet loops from failing on tiny differences.
    EXPECT_LE(wrap, maxStep * 1.05 + 1e-4) << what << ": a click where the loop wraps";
    const size_t edge = 480; // 10 ms
    const double whole = rms(x, 0, n);
    EXPECT_GT(rms(x, 0, edge), 0.25 * whole) << what << ": the loop fades in";
    EXPECT_GT(rms(x, n - edge, n), 0.25 * whole) << what << ": the loop fades out";
}

} // namespace

TEST(Sounds, Mp3DecodesToTheRecipeLength) {
    TempDir dir;
    for (const char* line :
         {"AudioLib/C.mp3\tclick\tdur=0.12", "AudioLib/S.mp3\tshot\tdur=0.5",
          "AudioLib/V.mp3\tvoice\tdur=1.37", "AudioLib/H.mp3\thenshin\tdur=3.5"}) {
        const Recipe r = recipe(line);
        auto a = synthesize(r);
        ASSERT_TRUE(a.ok()) << a.error();
        ASSERT_TRUE(writeSound(r, *a, dir / "cue.mp3").ok()) << line;
        const Decoded d = decode(dir / "cue.mp3");
        EXPECT_EQ(d.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_MPEG) << line;
        EXPECT_EQ(d.info.samplerate, 48000);
        EXPECT_EQ(d.info.channels, a->channels) << line;
        // An MP3 at this rate is coded in blocks of 1152 frames, so the length may be off by up to
        // one block. For dur=1.37 that is 65760 frames, give or take 1152.
        EXPECT_NEAR(double(d.frames()), r.duration() * 48000, 1152)
            << line << " decodes to " << d.frames() << " frames";
    }
}

TEST(Sounds, WavAndOggAreWhatTheirNamesSay) {
    TempDir dir;
    struct Case {
        const char* line;
        const char* file;
        int major, minor;
    };
    const Case cases[] = {
        {"AudioLib/Shot.wav\tshot\tdur=0.3", "shot.wav", SF_FORMAT_WAV, SF_FORMAT_PCM_16},
        {"AudioLib/Music.ogg\tbgm\tdur=4", "music.ogg", SF_FORMAT_OGG, SF_FORMAT_VORBIS},
    };
    for (const auto& c : cases) {
        const Recipe r = recipe(c.line);
        ASSERT_TRUE(renderSound(r, dir / c.file).ok()) << c.line;
        const Decoded d = decode(dir / c.file);
        EXPECT_EQ(d.info.format & SF_FORMAT_TYPEMASK, c.major) << c.line;
        EXPECT_EQ(d.info.format & SF_FORMAT_SUBMASK, c.minor) << c.line;
        EXPECT_EQ(d.info.samplerate, 48000);
        EXPECT_EQ(d.info.channels, 2);
        // Unlike MP3, these two formats must give the exact length: 0.3 s is 14400 frames.
        // Rounding keeps a product that lands just below a whole number from losing a frame.
        EXPECT_EQ(d.frames(), size_t(std::lround(r.duration() * 48000))) << c.line;
    }
}

TEST(Sounds, OnesWithTheSameTwoSidesAreWrittenAsOneChannel) {
    // A beep and a siren come out the same on both sides; a shot and a
    // henshin are spread. Either way the file plays what was made.
    TempDir dir;
    struct Case {
        const char* line;
        const char* file;
        int channels;
    };
    const Case cases[] = {
        {"AudioLib/K.wav\tclick\tstyle=beep dur=0.08", "beep.wav", 1},
        {"AudioLib/W.mp3\tloop\tstyle=siren dur=2", "siren.mp3", 1},
        {"AudioLib/S.wav\tshot", "shot.wav", 2},
        {"AudioLib/H.ogg\thenshin\tdur=2", "henshin.ogg", 2},
    };
    for (const auto& c : cases) {
        const Recipe r = recipe(c.line);
        auto a = synthesize(r);
        ASSERT_TRUE(a.ok()) << a.error();
        EXPECT_EQ(a->channels, c.channels) << c.line;
        // Guards the interleaved layout: one channel must hold half the samples of two, with no
        // partial frame left over.
        EXPECT_EQ(a->samples.size(), a->frames() * size_t(c.channels)) << c.line;
        ASSERT_TRUE(writeSound(r, *a, dir / c.file).ok()) << c.line;
        const Decoded d = decode(dir / c.file);
        EXPECT_EQ(d.info.channels, c.channels) << c.line;
        EXPECT_NEAR(double(d.frames()), double(a->frames()), 1152) << c.line;
        // Only WAV is compared sample by sample, since MP3 and Vorbis are lossy. The limit is one
        // 16-bit step, about 0.00003, plus a little for float rounding.
        if (r.type == FileType::Wav) {
            double worst = 0;
            for (size_t i = 0; i < a->samples.size(); ++i)
                worst = std::max(worst, double(std::abs(d.samples[i] - a->samples[i])));
            EXPECT_LT(worst, 1.0 / 32767 + 1e-6) << c.line;
        }
    }
}

TEST(Sounds, OneShotsPeakAtMinusThreeAndStartAndEndSilent) {
    for (const char* line : {"AudioLib/H.wav\thenshin\tdur=2", "AudioLib/S.wav\tshot",
                             "AudioLib/K.wav\tclick\tstyle=beep", "AudioLib/V.wav\tvoice",
                             "AudioLib/M.wav\tmechanical\tstyle=drop dur=0.8",
                             "AudioLib/Q.wav\tslash\tstyle=claw gain=-6"}) {
        const Recipe r = recipe(line);
        auto a = synthesize(r);
        ASSERT_TRUE(a.ok()) << a.error();
        float peak = 0;
        for (float s : a->samples)
            peak = std::max(peak, std::abs(s));
        // Turns the peak into decibels below full scale: the default of -3 means a peak near
        // 0.708, and gain=-6 one near 0.501. The peak is taken over both channels.
        EXPECT_NEAR(20 * std::log10(peak), r.real("gain", -3), 0.01) << line;
        EXPECT_EQ(a->samples.front(), 0.0f) << line;
        // The first sample must be exactly zero, but the end only has to fall below 0.001, so a
        // fade that nearly reaches silence is enough.
        EXPECT_LT(std::abs(a->samples.back()), 1e-3) << line;
    }
}

TEST(Sounds, TheMagazineDropIsStillHeardFromPartwayIn) {
    // The screens start this file at 0.41 s; the hit on the floor must come after that.
    const Recipe r =
        recipe("AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3\tmechanical\tstyle=drop dur=0.8");
    auto a = synthesize(r);
    ASSERT_TRUE(a.ok());
    const auto l = leftOf(*a);
    // Frame 19680 of the 38400 that 0.8 s holds. The part from there on must be more than twice as
    // loud, by RMS, as the part before it.
    const size_t from = size_t(0.41 * 48000);
    EXPECT_GT(rms(l, from, l.size()), 2 * rms(l, 0, from));
}

TEST(Sounds, LoopsJoinSmoothlyInMemoryAndInTheirFiles) {
    TempDir dir;
    auto list = loadList(VANTOR_ASSET_LISTS);
    ASSERT_TRUE(list.ok()) << list.error();
    int files = 0;
    for (const auto& r : *list) {
        // Background music is left out here and has its own test with a shorter recipe.
        if (!isLoop(r) || r.kind == "bgm") continue;
        auto a = synthesize(r);
        ASSERT_TRUE(a.ok()) << a.error();
        expectSeamless(leftOf(*a), r.path);
        // The files themselves, once per format, since encoding may disturb the join.
        if (files < 2 && (r.type == FileType::Mp3 ? files == 0 : files == 1)) {
            // The name has no extension, so the recipe's type is what tells the formats apart
            // here.
            const auto file = dir / ("loop" + std::to_string(files));
            ASSERT_TRUE(writeSound(r, *a, file).ok());
            const Decoded d = decode(file);
            std::vector<float> l(d.frames());
            for (size_t i = 0; i < l.size(); ++i)
                l[i] = d.left(i);
            expectSeamless(l, r.path + " (file)");
            ++files;
        }
    }
    EXPECT_EQ(files, 2) << "the list should hold loops in both MP3 and WAV";
}

TEST(Sounds, APureToneLoopHasNoKinkAtTheWrap) {
    // With nothing but tones, the curve itself must carry on across the wrap: the
    // second difference there is no bigger than anywhere inside the loop.
    const Recipe r = recipe("AudioLib/Wail.wav\tloop\tstyle=siren dur=0.73 pitch=211");
    auto a = synthesize(r);
    ASSERT_TRUE(a.ok());
    const auto x = leftOf(*a);
    const size_t n = x.size();
    // Indexes wrap round, so d2(0) reads the last, first and second samples. Adding n before
    // subtracting 1 keeps the unsigned index from going below zero.
    const auto d2 = [&](size_t i) {
        return std::abs(double(x[(i + n - 1) % n]) - 2.0 * x[i] + x[(i + 1) % n]);
    };
    double inside = 0;
    // Stays clear of both ends, so the reference holds none of the two triples that span the wrap,
    // d2(0) and d2(n - 1).
    for (size_t i = 2; i + 2 < n; ++i)
        inside = std::max(inside, d2(i));
    EXPECT_LE(d2(0), inside * 1.01);
    EXPECT_LE(d2(n - 1), inside * 1.01);
}

TEST(Sounds, TheBackgroundMusicLoopsAndIsCalm) {
    const Recipe r = recipe("AudioLib/BGM_Menu.ogg\tbgm\tdur=8");
    auto a = synthesize(r);
    ASSERT_TRUE(a.ok());
    const auto l = leftOf(*a);
    EXPECT_EQ(l.size(), 8u * 48000);
    expectSeamless(l, r.path);
}

TEST(Sounds, AreTheSameEveryRunAndDifferBySeed) {
    const Recipe a = recipe("AudioLib/A.wav\tslash\tstyle=metal");
    // Differs from the recipe above only in its seed, so any change in the samples comes from
    // that.
    const Recipe b = recipe("AudioLib/A.wav\tslash\tstyle=metal seed=7");
    auto first = synthesize(a), again = synthesize(a), other = synthesize(b);
    ASSERT_TRUE(first.ok() && again.ok() && other.ok());
    EXPECT_EQ(first->samples, again->samples);
    EXPECT_NE(first->samples, other->samples);
}

TEST(Sounds, ALayerStartsWhereItsRecipeSaysAndAHitLandsOnItsTime) {
    // The first sound of a lone layer, and the sharpest rise of a henshin at its hit, land
    // on the times their recipes give (within 3 ms), whatever the cue's length.
    const auto onset = [](const std::vector<float>& l) {
        float peak = 0;
        for (float v : l)
            peak = std::max(peak, std::abs(v));
        for (size_t i = 0; i < l.size(); ++i)
            if (std::abs(l[i]) > 0.05f * peak) return double(i) / 48000;
        return -1.0;
    };
    // Reduces the sound to one peak per millisecond, then finds where that peak stands highest
    // above the average of the 25 values that end 5 ms earlier. The gap keeps the start of the hit
    // out of its own baseline. The search begins at 30 ms, as earlier points lack a full baseline.
    const auto sharpestRise = [](const std::vector<float>& l) {
        const size_t ms = 48;
        std::vector<float> env;
        for (size_t i = 0; i + ms <= l.size(); i += ms) {
            float m = 0;
            for (size_t k = i; k < i + ms; ++k)
                m = std::max(m, std::abs(l[k]));
            env.push_back(m);
        }
        size_t best = 0;
        float rise = 0;
        for (size_t b = 30; b < env.size(); ++b) {
            float before = 0;
            for (size_t k = b - 30; k < b - 5; ++k)
                before += env[k] / 25;
            if (env[b] - before > rise) rise = env[b] - before, best = b;
        }
        // Walks back from the highest point to the foot of the rise. With a level of 0.8 and a
        // rise of 0.6, it steps back while the millisecond before is above 0.5.
        while (best > 0 && env[best - 1] > env[best] - rise / 2)
            --best;
        return double(best) / 1000;
    };
    for (const char* at : {"0.25", "0.6", "1.3"}) {
        auto a = synthesize(
            recipe(std::string("AudioLib/C.wav\tcue\tdur=2 layers=\"impact@") + at + "\""));
        ASSERT_TRUE(a.ok()) << a.error();
        EXPECT_NEAR(onset(leftOf(*a)), std::stod(at), 0.003) << at;
    }
    for (const char* hit : {"1.2", "1.6", "2.1"}) {
        auto a = synthesize(recipe(std::string("AudioLib/H.mp3\thenshin\tdur=3.2 hit=") + hit));
        ASSERT_TRUE(a.ok()) << a.error();
        EXPECT_NEAR(sharpestRise(leftOf(*a)), std::stod(hit), 0.003) << hit;
    }
}

TEST(Sounds, VariantsOfAShotDifferButKeepItsLengthAndPeak) {
    auto a = synthesize(recipe("AudioLib/Shot.wav\tshot\thero=Kordan dur=0.3"));
    auto b = synthesize(recipe("AudioLib/Shot~2.wav\tshot\thero=Kordan dur=0.3 pitch=140 seed=2"));
    ASSERT_TRUE(a.ok() && b.ok());
    ASSERT_EQ(a->frames(), b->frames());
    EXPECT_NE(a->samples, b->samples);
    float pa = 0, pb = 0;
    for (size_t i = 0; i < a->samples.size(); ++i) {
        pa = std::max(pa, std::abs(a->samples[i]));
        pb = std::max(pb, std::abs(b->samples[i]));
    }
    // Compares plain sample values, not decibels; at a peak near 0.708 the 0.001 allowed is about
    // 0.012 dB.
    EXPECT_NEAR(pa, pb, 1e-3);
}
