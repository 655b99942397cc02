/*
 * Drives the mixer by hand and checks the samples it returns, then records a WAV file and reads it
 * back with libsndfile. A test builds a sound whose samples it can predict, starts it with play,
 * pulls output through mix and compares frames. In these tests sound moves on only when mix is
 * called, so ends, fades and ramps can be pinned to a frame number; the threaded test is the
 * exception, as it mixes on a thread of its own. Samples are interleaved, left then right, so
 * frame i sits at 2 * i and 2 * i + 1.
 */
#include "engine/audio/Mixer.hpp"
#include "engine/audio/WavWriter.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

using namespace vantor;

namespace {

// Mixers and buffers built without a rate are taken to run at this one too. The frame counts below
// rest on it: 5 ms is 240 frames and 10 ms is 480.
constexpr int kRate = 48000;

// A flat level, so a change in the output can come only from a gain, a fade or a voice ending.
std::shared_ptr<const SoundBuffer> constant(float left, float right, std::size_t frames,
                                            int rate = kRate) {
    auto b = std::make_shared<SoundBuffer>();
    b->sampleRate = rate;
    b->samples.resize(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        b->samples[2 * i] = left;
        b->samples[2 * i + 1] = right;
    }
    return b;
}

// Every frame different, so an off-by-one start or end shows.
std::shared_ptr<const SoundBuffer> ramp(std::size_t frames) {
    // The rate stays at the buffer's default, which the tests count as kRate.
    auto b = std::make_shared<SoundBuffer>();
    b->samples.resize(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Climbs from 0 to just under 0.5, so frame 400 of 1000 is 0.2. The right side is the
        // negative of the left, which makes swapped sides show as well.
        b->samples[2 * i] = 0.5f * float(i) / float(frames);
        b->samples[2 * i + 1] = -b->samples[2 * i];
    }
    return b;
}

// A sine with both sides equal, starting at phase zero. Tones of the same pitch started together
// therefore add up in phase, which the limiter test uses to reach a known peak.
std::shared_ptr<const SoundBuffer> tone(double hz, float amp, double seconds) {
    auto b = std::make_shared<SoundBuffer>();
    const auto frames = std::size_t(seconds * kRate);
    b->samples.resize(2 * frames);
    for (std::size_t i = 0; i < frames; ++i)
        b->samples[2 * i] = b->samples[2 * i + 1] =
            amp * float(std::sin(2 * M_PI * hz * double(i) / kRate));
    return b;
}

// Mixes `frames` frames in blocks of `block` and returns them all.
std::vector<float> run(Mixer& m, std::size_t frames, std::size_t block = 480) {
    // The last block is cut short to fit: 1000 frames in blocks of 480 are mixed as 480, 480 and
    // 40. The mixer thus stands exactly `frames` further on afterwards. A block of 0 would never
    // finish.
    std::vector<float> out(2 * frames);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(block, frames - done);
        m.mix(out.data() + 2 * done, n);
        done += n;
    }
    return out;
}

// Takes both sides together. At least one frame must be left after fromFrame, or the division is 0
// by 0.
double rms(const std::vector<float>& s, std::size_t fromFrame = 0) {
    double sum = 0;
    for (std::size_t i = 2 * fromFrame; i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(s.size() - 2 * fromFrame));
}

} // namespace

TEST(Mixer, VoiceStartedPartWayInIsActiveForExactlyTheRest) {
    // 0.41 s into a 1 s sound: 0.59 s = 28,320 frames are left, whatever the block size.
    for (std::size_t block : {480u, 512u, 1u << 12}) {
        SCOPED_TRACE(block);
        Mixer m;
        auto snd = ramp(kRate);
        const auto id = m.play(snd, 0.41, 0.0);
        ASSERT_NE(id, 0u);
        // Stops one frame short of the end: 19,680 + 28,319 = 47,999, the index of the last frame,
        // which is then mixed alone.
        auto out = run(m, 28319, block);
        EXPECT_TRUE(m.isActive(id));
        // Exact equality holds because 0 dB is a gain of exactly 1 and the ramp stays below the
        // limiter's ceiling.
        EXPECT_EQ(out[0], snd->samples[2 * 19680]);
        EXPECT_EQ(out[1], snd->samples[2 * 19680 + 1]);
        EXPECT_EQ(out[2 * 28318], snd->samples[2 * (19680 + 28318)]);
        // Filled with a value the sound never has, so a mix that wrote nothing would be noticed.
        float last[2] = {-9, -9};
        m.mix(last, 1);
        EXPECT_EQ(last[0], snd->samples[2 * (kRate - 1)]);
        EXPECT_FALSE(m.isActive(id));
        EXPECT_EQ(m.activeVoices(), 0u);
        // The buffer still holds the last frame here, so mixing with no voices has to write
        // silence over it.
        m.mix(last, 1);
        EXPECT_EQ(last[0], 0.0f);
    }
}

TEST(Mixer, NothingToPlayGivesNoVoice) {
    Mixer m;
    auto snd = ramp(kRate);
    EXPECT_EQ(m.play(nullptr, 0.0, 0.0), 0u);
    EXPECT_EQ(m.play(snd, 1.0, 0.0), 0u); // exactly at the end
    EXPECT_EQ(m.play(snd, 1.5, 0.0), 0u);
    // 1e300 seconds is far beyond any integer frame number, so the offset has to be refused before
    // it is converted to one.
    EXPECT_EQ(m.play(snd, 1e300, 0.0), 0u);
    EXPECT_EQ(m.play(std::make_shared<SoundBuffer>(), 0.0, 0.0), 0u); // no frames
    EXPECT_EQ(m.activeVoices(), 0u);

    // A negative or NaN offset plays from the start; ids are never reused.
    const auto a = m.play(snd, -2.0, 0.0), b = m.play(snd, std::nan(""), 0.0);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    float first[2];
    m.mix(first, 1);
    EXPECT_EQ(first[0], 0.0f); // both start at frame 0, whose value is 0
    EXPECT_EQ(m.activeVoices(), 2u);
}

TEST(Mixer, TwoVoicesStartedTogetherBothPlayToTheirEnd) {
    Mixer m;
    const auto shortId = m.play(constant(0.1f, 0.1f, 24000), 0.0, 0.0);
    const auto longId = m.play(constant(0.2f, -0.2f, 48000), 0.0, 0.0);
    auto out = run(m, 60000);
    // While both play, the left is 0.1 + 0.2 = 0.3 and the right 0.1 - 0.2 = -0.1. The short
    // voice's last frame is 23,999; from 24,000 on the long one is alone.
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[1], -0.1f);
    EXPECT_FLOAT_EQ(out[2 * 23999], 0.3f);
    EXPECT_FLOAT_EQ(out[2 * 24000], 0.2f);
    EXPECT_FLOAT_EQ(out[2 * 47999 + 1], -0.2f);
    EXPECT_EQ(out[2 * 48000], 0.0f);
    EXPECT_FALSE(m.isActive(shortId));
    EXPECT_FALSE(m.isActive(longId));
}

TEST(Mixer, LoopingVoiceRunsItsFirstFrameAfterItsLastUntilStopped) {
    // A 1000-frame ramp looped from frame 400, mixed in blocks that do not divide it.
    for (std::size_t block : {1u, 480u, 4096u}) {
        SCOPED_TRACE(block);
        Mixer m;
        auto snd = ramp(1000);
        // This is 1/120 s, which a double cannot hold exactly, yet playback has to start on frame
        // 400.
        const double from = 400.0 / kRate;
        const auto id = m.play(snd, from, 0.0, Mixer::Bus::Effects, 1.0, true);
        auto out = run(m, 3000, block);
        // Output frame 599 is the sound's last frame, 999, and 600 is its frame 0; 1599 and 1600
        // are the next time round. With a block of 4096 the 3000 frames are mixed in one call,
        // which then wraps three times, at 600, 1600 and 2600.
        for (std::size_t i : {0u, 599u, 600u, 1599u, 1600u, 2999u})
            EXPECT_EQ(out[2 * i], snd->samples[2 * ((400 + i) % 1000)]) << "frame " << i;
        EXPECT_TRUE(m.isActive(id));
        m.stop(id);
        // Gives the fade after stop time to run out.
        run(m, 1000);
        EXPECT_EQ(m.activeVoices(), 0u);
    }
}

TEST(Mixer, StoppedVoiceEndsAtOnceAndFadesOutWithoutAClick) {
    Mixer m;
    const auto id = m.play(constant(0.5f, 0.5f, kRate), 0.0, 0.0);
    const auto other = m.play(constant(0.25f, 0.25f, kRate), 0.0, 0.0);
    run(m, 480);
    m.stop(id);
    EXPECT_FALSE(m.isActive(id));
    EXPECT_TRUE(m.isActive(other));
    EXPECT_EQ(m.activeVoices(), 1u);

    auto out = run(m, 480);
    // From 0.75 down to the other voice's 0.25 within 5 ms, in small steps.
    EXPECT_GT(out[0], 0.74f);
    // A fall of 0.5 over 240 frames is about 0.002 a frame, well under the 0.01 allowed, while a
    // hard cut would be one step of 0.5. Equal neighbours are accepted because the level is flat
    // once the fade is over.
    for (std::size_t i = 1; i < 480; ++i) {
        EXPECT_LE(out[2 * i], out[2 * i - 2]) << i;
        EXPECT_LT(out[2 * i - 2] - out[2 * i], 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(out[2 * 240], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 479], 0.25f);

    m.stop(id);     // already ended
    m.stop(999999); // never existed
    m.stop(0);
    m.setVolumeDb(id, 0.0); // does not bring it back
    EXPECT_FALSE(m.isActive(id));

    m.stopAll();
    EXPECT_EQ(m.activeVoices(), 0u);
    // The fade still sounds in this run, so its output is dropped; the next one has to be exact
    // silence.
    run(m, 480);
    out = run(m, 480);
    EXPECT_EQ(rms(out), 0.0);
}

TEST(Mixer, VolumeIsInDecibels) {
    struct Case {
        double db;
        double gain;
    } cases[] = {{0, 1.0}, {-6, 0.501187}, {-20, 0.1},     {6, 1.995262},    {-79.9, 1.0116e-4},
                 {-80, 0}, {-200, 0},      {-INFINITY, 0}, {std::nan(""), 0}};
    // The gain is 10^(dB/20), so -20 gives 0.1. At -80 that formula would give 1e-4, but from
    // there down the gain is 0, as it is for NaN. The tolerance of 1e-6 is fine enough to tell the
    // two apart.
    for (const auto& c : cases)
        EXPECT_NEAR(Mixer::dbToGain(c.db), c.gain, 1e-6) << c.db;

    // Measured in the output: -6 dB halves the level.
    auto snd = tone(440, 0.4f, 0.5);
    // One mixer each, so the same 12,000 frames of the tone are measured at each volume. At 0.4 it
    // stays clear of the limiter, which would upset the ratio.
    Mixer full, half, silent;
    full.play(snd, 0.0, 0.0);
    half.play(snd, 0.0, -6.0);
    silent.play(snd, 0.0, -80.0);
    const double a = rms(run(full, 12000)), b = rms(run(half, 12000));
    EXPECT_NEAR(b / a, 0.5012, 0.001);
    EXPECT_EQ(rms(run(silent, 12000)), 0.0);
}

TEST(Mixer, VolumeChangeRampsOverTenMilliseconds) {
    Mixer m;
    const auto id = m.play(constant(0.5f, 0.5f, kRate), 0.0, 0.0);
    run(m, 100);
    m.setVolumeDb(id, -20.0);
    // Blocks of 100 do not divide the 480-frame ramp, so it has to carry on smoothly from one mix
    // call to the next.
    auto out = run(m, 960, 100);
    // No jump at the change, steady steps down, the new level after 480 frames.
    EXPECT_GT(out[0], 0.499f);
    // From 0.5 to 0.05 is a drop of 0.45 over 480 frames, about 0.00094 each; the factor 1.01
    // leaves room for rounding.
    for (std::size_t i = 1; i < 480; ++i) {
        const float step = out[2 * i - 2] - out[2 * i];
        EXPECT_GT(step, 0.0f) << i;
        EXPECT_LT(step, 0.45f / 480 * 1.01f) << i;
    }
    EXPECT_NEAR(out[2 * 479], 0.05f, 1e-6);
    EXPECT_NEAR(out[2 * 959], 0.05f, 1e-6);

    // Changing again half-way through a ramp goes on from where it is.
    m.setVolumeDb(id, 0.0);
    // Half of the way up from 0.05 to 0.5 is about 0.275. A new ramp that began again from 0.05
    // would fail the check for more than 0.2.
    run(m, 240);
    m.setVolumeDb(id, -80.0);
    out = run(m, 480);
    EXPECT_GT(out[0], 0.2f);
    EXPECT_EQ(out[2 * 479], 0.0f);
    EXPECT_TRUE(m.isActive(id)); // silent, but still playing
}

TEST(Mixer, LimiterKeepsTheSumUnderItsCeiling) {
    // Under the ceiling (-1 dBFS) nothing changes, not even by a rounding step.
    {
        Mixer m;
        // Peaks add up to at most 0.88, just below the ceiling of about 0.891.
        auto a = tone(440, 0.44f, 0.2), b = tone(660, 0.44f, 0.2);
        m.play(a, 0.0, 0.0);
        m.play(b, 0.0, 0.0);
        auto out = run(m, 9600);
        // The expected sum adds the voices in the order they were played, as float additions in
        // another order may round differently.
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0.0f + a->samples[i] + b->samples[i]) << i;
    }
    // Eight loud voices in phase: the sum is 8 times the ceiling. It is turned
    // down as a whole, so it keeps its shape instead of being clipped flat, and
    // comes back to full level once the burst is over.
    {
        Mixer m;
        auto loud = tone(440, 0.9f, 0.5);
        for (int i = 0; i < 8; ++i)
            m.play(loud, 0.0, 0.0);
        auto out = run(m, 24000);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, Mixer::kCeiling);
        EXPECT_GT(peak, Mixer::kCeiling - 0.01f);
        // The peak of the sum is 8 * 0.9 = 7.2, so the gain settles near 0.891 / 7.2 = 0.124. The
        // comparison starts at frame 2400, 50 ms in, to leave the limiter time to settle.
        const float expectedGain = Mixer::kCeiling / (8 * 0.9f);
        for (std::size_t i = 2400; i < 24000; ++i)
            ASSERT_NEAR(out[2 * i], 8 * loud->samples[2 * i] * expectedGain, 0.01f) << i;

        // The burst has just ended, so this tone starts while the limiter may still be turned
        // down. It is compared from frame 36,000, 0.75 s later, when full level must be back.
        auto quiet = tone(440, 0.5f, 2.0);
        m.play(quiet, 0.0, 0.0);
        out = run(m, 48000);
        for (std::size_t i = 36000; i < 48000; ++i)
            ASSERT_NEAR(out[2 * i], quiet->samples[2 * i], 0.005f) << i;
    }
}

TEST(Mixer, MusicPlaysOnItsOwnBusUnderTheEffects) {
    auto snd = tone(440, 0.4f, 0.5);
    Mixer fx, music;
    fx.play(snd, 0.0, 0.0);
    music.play(snd, 0.0, 0.0, Mixer::Bus::Music);
    EXPECT_DOUBLE_EQ(music.busGainDb(Mixer::Bus::Music), Mixer::kDefaultMusicDb);
    // Both voices play at 0 dB, so the ratio is the music bus's default gain alone, about 0.501.
    EXPECT_NEAR(rms(run(music, 12000)) / rms(run(fx, 12000)), Mixer::dbToGain(-6.0), 1e-4);

    // A bus's gain ramps to its new level over ~10 ms and leaves the other bus alone.
    Mixer both;
    both.play(constant(0.25f, 0.25f, kRate), 0.0, 0.0);
    both.play(constant(0.25f, 0.25f, kRate), 0.0, 0.0, Mixer::Bus::Music);
    run(both, 100);
    both.setBusGainDb(Mixer::Bus::Music, -80.0);
    auto out = run(both, 960, 100);
    // The sum starts near 0.25 + 0.125 = 0.375 and falls to the effects voice's 0.25 as the music
    // bus reaches a gain of 0.
    EXPECT_GT(out[0], 0.25f);
    EXPECT_NEAR(out[2 * 479], 0.25f, 1e-6);
    EXPECT_NEAR(out[2 * 959], 0.25f, 1e-6);
    both.setBusGainDb(Mixer::Bus::Effects, -6.0);
    out = run(both, 960);
    EXPECT_NEAR(out[2 * 959], 0.25f * Mixer::dbToGain(-6.0), 1e-6);
}

TEST(Mixer, SoundAtAnotherRatePlaysAtItsOwnSpeed) {
    Mixer m;
    // The last half second of a 24 kHz sound lasts half a second of 48 kHz output.
    const auto id = m.play(constant(0.5f, 0.5f, 24000, 24000), 0.5, 0.0);
    // Half a second at 24 kHz leaves 12,000 source frames, which make 24,000 output frames. The
    // voice is checked one frame before that and one after.
    run(m, 23999);
    EXPECT_TRUE(m.isActive(id));
    run(m, 2);
    EXPECT_FALSE(m.isActive(id));
}

TEST(Mixer, ARateAboveOnePlaysFasterAndEndsSooner) {
    struct Case {
        double rate;
        std::size_t frames; // output frames a one-second sound lasts
    } cases[] = {{1.0, 48000}, {2.0, 24000}, {0.5, 96000}, {1.03, 46602}, {0.0, 48000}};
    for (const auto& c : cases) {
        Mixer m;
        const auto id = m.play(constant(0.5f, 0.5f, kRate), 0.0, 0.0, Mixer::Bus::Effects, c.rate);
        run(m, c.frames - 2);
        EXPECT_TRUE(m.isActive(id)) << c.rate;
        run(m, 4);
        EXPECT_FALSE(m.isActive(id)) << c.rate;
    }
}

TEST(Mixer, AMonoSoundPlaysOnBothSidesExactlyAsItsStereoTwin) {
    // The same frames kept once (mono) and twice (stereo, equal sides): every
    // way through the mixer gives the same output to the bit.
    struct Case {
        const char* what;
        int rate;
        double from, speed, volumeDb;
        bool loop;
        std::size_t stopAt; // 0: not stopped
    };
    // The stops fall while the sound still plays: 1500 frames last 1500 output frames at normal
    // speed and about 882 at 1.7, so 900 and 700 come before the end. The looped case wraps twice
    // in its 4000 frames.
    const Case cases[] = {
        {"at the mixer's rate", kRate, 0.0, 1.0, 0.0, false, 0},
        {"part way in, turned down", kRate, 0.003, 1.0, -6.0, false, 0},
        {"looped", kRate, 0.0, 1.0, 0.0, true, 0},
        {"stopped, fading out", kRate, 0.0, 1.0, 0.0, false, 900},
        {"at another rate", 44100, 0.0, 1.0, 0.0, false, 0},
        {"faster, stopped", kRate, 0.0, 1.7, -3.0, false, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mono = std::make_shared<SoundBuffer>(), stereo = std::make_shared<SoundBuffer>();
        mono->sampleRate = stereo->sampleRate = c.rate;
        mono->channels = 1;
        for (std::size_t i = 0; i < 1500; ++i) {
            // The i % 7 factor makes neighbouring frames jump, so reading or blending the wrong
            // frame changes the output.
            const float v = 0.6f * float(std::sin(double(i) * 0.07)) * float(i % 7) / 7.0f;
            mono->samples.push_back(v);
            stereo->samples.insert(stereo->samples.end(), {v, v});
        }
        ASSERT_EQ(mono->frames(), stereo->frames());
        std::vector<float> out[2];
        for (int k = 0; k < 2; ++k) {
            Mixer m;
            const auto id = m.play(k == 0 ? mono : stereo, c.from, c.volumeDb, Mixer::Bus::Effects,
                                   c.speed, c.loop);
            ASSERT_NE(id, 0u);
            out[k] = run(m, c.stopAt ? c.stopAt : 4000, 256);
            if (c.stopAt) {
                m.stop(id);
                const auto rest = run(m, 2000, 256);
                // The fade after the stop is joined on, so it is compared as well.
                out[k].insert(out[k].end(), rest.begin(), rest.end());
            }
        }
        ASSERT_EQ(out[0], out[1]);
        // Two silent outputs would also be equal, so the sound itself is checked.
        EXPECT_GT(rms(out[0]), 0.01) << "it played";
    }
}

TEST(Mixer, GameThreadCanStartAndStopVoicesWhileTheAudioThreadMixes) {
    Mixer m;
    std::atomic<bool> done{false};
    // The thread uses m and done by reference and must be joined before they go. An early return
    // before the join would end the program, since destroying a joinable std::thread calls
    // std::terminate.
    std::thread audio([&] {
        std::vector<float> block(2 * 256);
        // Like a device: a block, then a pause until the next one is due.
        while (!done) {
            m.mix(block.data(), 256);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // At 2400 frames a sound lasts about ten blocks, so voices can also end by themselves on the
    // audio thread while this one starts more.
    auto snd = tone(440, 0.1f, 0.05);
    std::vector<Mixer::VoiceId> ids;
    for (int i = 0; i < 1000; ++i) {
        ids.push_back(m.play(snd, 0.0, -6.0));
        // Picks an older voice, such as number 150 when i is 300. It may have ended already, which
        // stop and setVolumeDb must accept.
        if (i % 3 == 0) m.stop(ids[std::size_t(i) / 2]);
        if (i % 5 == 0) m.setVolumeDb(ids[std::size_t(i) / 3], -12.0);
        (void)m.isActive(ids.back());
    }
    m.stopAll();
    done = true;
    audio.join();
    EXPECT_EQ(m.activeVoices(), 0u);
}

// ---------------------------------------------------------------- recording

TEST(WavWriter, RecordsSixteenBitStereoThatReadsBack) {
    // The process number keeps test runs going on side by side from sharing a file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("vantor-rec-" + std::to_string(::getpid()) + ".wav");
    std::vector<float> frames;
    for (int i = 0; i < 1000; ++i) {
        frames.push_back(float(i) / 1000.0f);
        frames.push_back(-float(i) / 1000.0f);
    }
    frames.push_back(1.5f); // clipped
    frames.push_back(std::nanf(""));
    {
        auto w = WavWriter::open(file, 44100);
        ASSERT_TRUE(w) << w.error();
        (*w)->write(frames.data(), 600);
        (*w)->write(frames.data() + 1200, 401);
        EXPECT_EQ((*w)->framesWritten(), 1001u);
        // The destructor finalises the header.
    }
    // libsndfile wants the format field zeroed before a file is opened for reading.
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 44100);
    ASSERT_EQ(info.frames, 1001);
    std::vector<short> back(2 * 1001);
    sf_readf_short(sf, back.data(), 1001);
    sf_close(sf);
    std::filesystem::remove(file);
    // Leaves out the last frame, which holds the clipped and NaN samples. A tolerance of 0 demands
    // exact rounding: 0.001 * 32767 = 32.767 is stored as 33.
    for (std::size_t i = 0; i < 2000; ++i)
        ASSERT_NEAR(back[i], std::lrint(frames[i] * 32767), 0) << i;
    // 1.5 is held at full scale instead of wrapping round, and NaN becomes silence.
    EXPECT_EQ(back[2000], 32767);
    EXPECT_EQ(back[2001], 0);
}

TEST(WavWriter, AFullDiskIsReportedNotHidden) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // On Linux this device can be opened, but writes to it fail as if the disk were full.
    auto w = WavWriter::open("/dev/full", 48000);
    if (!w) { // refused at once, by name, is as good
        EXPECT_NE(w.error().find("/dev/full"), std::string::npos) << w.error();
        return;
    }
    std::vector<float> silence(2 * 48000, 0.0f);
    for (int i = 0; i < 4; ++i)
        (*w)->write(silence.data(), 48000);
    (*w)->close();
    // Buffered output may fail as late as the close, so ok() is asked after it.
    EXPECT_FALSE((*w)->ok());
}

TEST(WavWriter, OpenFailureNamesTheFile) {
    auto w = WavWriter::open("/nonexistent-dir/take.wav", 48000);
    // The missing folder makes opening fail, and the message has to carry the whole path.
    ASSERT_FALSE(w);
    EXPECT_NE(w.error().find("/nonexistent-dir/take.wav"), std::string::npos) << w.error();
}
