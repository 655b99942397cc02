// The sound device and the shake, without real hardware: SDL's dummy sound
// driver pulls the mixer as a device would.
#include "engine/audio/Mixer.hpp"
#include "frontends/sdl/Audio.hpp"
#include "frontends/sdl/Haptics.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vantor::sdl {
namespace {

// Tests sound output and the shake without hardware. The mixer is emptied either by SDL's dummy
// device in real time or by the app calling drain(), and a voice turning inactive is the sign that
// its sound was played out. The shake is asked for its offset at explicit times, so those tests
// need no waiting.
std::shared_ptr<const SoundBuffer> beep(double seconds) {
    auto s = std::make_shared<SoundBuffer>();
    // Two values per frame: 0.1 s is 4800 frames, so 9600 samples.
    s->samples.assign(static_cast<std::size_t>(seconds * 48000) * 2, 0.25f);
    return s;
}

TEST(Audio, TheDevicePullsTheMixerInSmallBuffers) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(48000);
    AudioOut out(mixer);
    ASSERT_TRUE(out.open()) << SDL_GetError();
    EXPECT_GT(out.bufferMs(), 0);
    EXPECT_LE(out.bufferMs(), 20.0) << "low latency: a buffer of 20 ms or less";
    const auto voice = mixer.play(beep(0.1), 0, 0);
    ASSERT_TRUE(mixer.isActive(voice));
    // The device runs at its own pace, so the test polls; the deadline keeps a stalled device from
    // hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.isActive(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer.isActive(voice)) << "the device played the sound to its end";
}

TEST(Audio, WithoutADeviceTheAppKeepsTheMixerGoing) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Mixer mixer(48000);
    // Built while the bad driver name is set. The name is put back before open(), which must fail
    // all the same.
    AudioOut out(mixer);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(out.open());
    const auto voice = mixer.play(beep(0.1), 0, 0);
    out.drain(0.05);
    EXPECT_TRUE(mixer.isActive(voice));
    // Now 0.11 s in total, just past the 0.1 s beep.
    out.drain(0.06);
    EXPECT_FALSE(mixer.isActive(voice));
}

TEST(Shake, ItRunsForTheVibrationsLengthAndDiesAway) {
    Shake s;
    EXPECT_EQ(s.offset(10.0), (Vec2{0, 0}));
    s.start(200, 10.0);
    double early = 0, late = 0;
    // Takes the largest of 20 offsets, as a single moment may catch the shake near its centre.
    for (int i = 0; i < 20; ++i) {
        early = std::max(early, s.offset(10.0 + i * 0.002).length());
        late = std::max(late, s.offset(10.15 + i * 0.002).length());
    }
    EXPECT_GT(early, Shake::kAmplitude * 0.5);
    EXPECT_LT(late, early * 0.5) << "weaker toward the end";
    EXPECT_EQ(s.offset(10.2), (Vec2{0, 0}));
    // A short buzz during a long one does not cut it short.
    s.start(500, 20.0);
    // Alone this would end at 20.15; the first buzz lasts until 20.5.
    s.start(50, 20.1);
    EXPECT_TRUE(s.active(20.4));
    // Nonsense lengths are held to something sane.
    s.start(-5, 30.0);
    EXPECT_FALSE(s.active(30.0));
    s.start(1000000, 40.0);
    EXPECT_FALSE(s.active(46.0));
}

TEST(Shake, TheDesktopVibratorShakesOnItsClock) {
    double now = 5.0;
    // Captures now by reference, so assigning to it moves the vibrator's clock.
    DesktopVibrator v([&] { return now; });
    v.vibrate(100);
    EXPECT_TRUE(v.shake().active(now));
    now = 5.2;
    EXPECT_FALSE(v.shake().active(now));
    EXPECT_EQ(v.rumbles(), 0) << "no controller, no rumble, no trouble";
}

} // namespace
} // namespace vantor::sdl
