// A second mixer that replays what a mixer's listener hears mixes the same
// sound, sample for sample: how the browser's audio thread plays the app's
// voices.
#include "engine/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace vantor;

namespace {

std::shared_ptr<const SoundBuffer> tone(double hz, double seconds, int rate = 48000) {
    auto b = std::make_shared<SoundBuffer>();
    b->sampleRate = rate;
    const auto frames = std::size_t(seconds * rate);
    b->samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        b->samples[2 * i] = 0.4f * float(std::sin(2 * M_PI * hz * double(i) / rate));
        b->samples[2 * i + 1] = 0.3f * float(std::cos(2 * M_PI * hz * double(i) / rate));
    }
    return b;
}

// Replays every change into another mixer, with its own voice numbers.
class Replay : public Mixer::Listener {
  public:
    explicit Replay(Mixer& to) : m_to(to) {}
    void played(Mixer::VoiceId id, const std::shared_ptr<const SoundBuffer>& sound, double from,
                double db, Mixer::Bus bus, double rate, bool loop) override {
        m_ids[id] = m_to.play(sound, from, db, bus, rate, loop);
        ++calls;
    }
    void stopped(Mixer::VoiceId id) override {
        m_to.stop(m_ids[id]);
        ++calls;
    }
    void stoppedAll() override {
        m_to.stopAll();
        ++calls;
    }
    void volumeChanged(Mixer::VoiceId id, double db) override {
        m_to.setVolumeDb(m_ids[id], db);
        ++calls;
    }
    void busGainChanged(Mixer::Bus bus, double db) override {
        m_to.setBusGainDb(bus, db);
        ++calls;
    }
    int calls = 0;

  private:
    Mixer& m_to;
    std::map<Mixer::VoiceId, Mixer::VoiceId> m_ids;
};

TEST(MixerListener, AReplayingMixerMixesTheSameSound) {
    Mixer app(48000), there(48000);
    // The replaying side starts 1000 voices later: its own numbers differ.
    for (int i = 0; i < 1000; ++i)
        there.stop(there.play(tone(100, 0.01), 0, -80));
    std::vector<float> scratch(2 * 4096);
    there.mix(scratch.data(), 4096);
    Replay replay(there);
    app.setListener(&replay);

    const auto music = tone(220, 2.0), click = tone(1800, 0.05, 44100), shot = tone(700, 0.3);
    std::vector<float> a(2 * 256), b(2 * 256);
    int silent = 0, compared = 0;
    // What the app does over a second and a half, block by block.
    for (int block = 0; block < 280; ++block) {
        switch (block) {
        case 0:
            app.play(music, 0.5, -3, Mixer::Bus::Music);
            break;
        case 10:
            app.play(click, 0, 0, Mixer::Bus::Effects, 1.07);
            break;
        case 20:
            app.setBusGainDb(Mixer::Bus::Music, -12);
            break;
        case 30: {
            const auto v = app.play(shot, 0.1, 6);
            app.setVolumeDb(v, -6);
            break;
        }
        case 60:
            app.play(nullptr, 0, 0);
            break; // nothing to play: nothing is told
        case 61:
            app.play(click, 9.0, 0);
            break; // past its end: the same
        case 70:
            app.stop(app.play(shot, 0, 0));
            break;
        case 200:
            app.stopAll();
            break;
        default:
            break;
        }
        app.mix(a.data(), 256);
        there.mix(b.data(), 256);
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i], b[i]) << "block " << block << ", sample " << i;
            if (a[i] == 0) ++silent;
            ++compared;
        }
    }
    EXPECT_LT(silent, compared / 2) << "there was sound to compare";
    EXPECT_EQ(replay.calls, 10)
        << "the two bus gains as it was set, then four plays, a bus gain, a volume, a stop and a "
           "stop of all";
    EXPECT_EQ(there.activeVoices(), 0u);
}

TEST(MixerListener, AListenerSetWhileVoicesPlayTakesOverWhereTheyAre) {
    Mixer app(48000), there(48000);
    const auto music = tone(220, 2.0), hum = tone(90, 0.1), shot = tone(700, 0.3);
    app.setBusGainDb(Mixer::Bus::Music, -12);
    app.play(music, 0.25, -3, Mixer::Bus::Music);
    app.play(hum, 0, -10, Mixer::Bus::Effects, 1.0, true);
    // Kept under the limiter's ceiling: its state is the mixer's own.
    const auto turned = app.play(shot, 0, 0);
    app.setVolumeDb(turned, -6);
    app.stop(app.play(shot, 0, -12)); // fading out, already ended: not told
    std::vector<float> a(2 * 256), b(2 * 256);
    for (int block = 0; block < 20; ++block) // past every ramp, the hum round its loop
        app.mix(a.data(), 256);

    Replay replay(there);
    app.setListener(&replay);
    EXPECT_EQ(replay.calls, 5) << "two bus gains and the three voices still playing";
    EXPECT_EQ(there.activeVoices(), 3u);
    int compared = 0;
    for (int block = 0; block < 120; ++block) {
        app.mix(a.data(), 256);
        there.mix(b.data(), 256);
        if (block < 2) continue; // the replaying side's music bus ramps to its gain
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i], b[i]) << "block " << block << ", sample " << i;
            compared += a[i] != 0;
        }
    }
    EXPECT_GT(compared, 1000) << "there was sound to compare";
    EXPECT_EQ(there.activeVoices(), 2u)
        << "the shot has ended on both sides; the music and the hum play on";
}

} // namespace
