// The app in a window, in-process, on SDL's offscreen video driver (a real
// SDL window with no display behind it): script runs, shots of the window,
// events through SDL's queue, the overlay, the shake, quitting.
#include "frontends/sdl/Desktop.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"

#include "Support.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

namespace vantor::sdl {
namespace {

using check::Rgb;

class InWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        assets = check::makeCheckAssets("desktop");
        opts = check::checkRunOptions(assets);
        opts.windowSize = std::pair{640, 480};
    }
    void start() {
        desktop = std::make_unique<Desktop>(opts, AppHooks{}, out);
        auto r = desktop->start(true);
        ASSERT_TRUE(r) << r.error();
    }
    int run(const std::string& script) {
        std::istringstream in(script);
        return desktop->runScript(in);
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    std::filesystem::path assets;
    RunOptions opts;
    std::ostringstream out;
    std::unique_ptr<Desktop> desktop;
};

TEST_F(InWindow, AScriptDrivesTheWindowAndItsShotIsLetterboxed) {
    start();
    const auto shot = assets / "window.png";
    EXPECT_EQ(run("press Root/Go\nwait 0.6\nshot " + shot.string() + "\nget Root/Box:position\n"),
              0);
    EXPECT_NE(out.str().find(R"("ev":"anim_finished","player":"Root/Anim","name":"Slide")"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(R"("value":[500.0,400.0])"), std::string::npos) << out.str();
    auto img = check::readPng(shot);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 640);
    ASSERT_EQ(img->height, 480);
    // 640×360 from y = 60: bars above and below, the corner markers inside.
    EXPECT_TRUE(check::at(*img, 320, 30).near(check::kBlack, 0));
    EXPECT_TRUE(check::at(*img, 320, 450).near(check::kBlack, 0));
    EXPECT_TRUE(check::at(*img, 5, 65).near({255, 0, 0}, 30)) << check::at(*img, 5, 65);
    EXPECT_TRUE(check::at(*img, 634, 414).near({255, 255, 0}, 30)) << check::at(*img, 634, 414);
    // The box slid to 500..700 × 400..500: (200, 210) in the window.
    EXPECT_TRUE(check::at(*img, 200, 210).near({255, 136, 0}, 30)) << check::at(*img, 200, 210);
}

TEST_F(InWindow, EventsFromSdlsQueueReachTheTree) {
    start();
    // The Go button at design (960, 540) is window (320, 240).
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 320;
    down.button.y = 240;
    push(down);
    EXPECT_TRUE(desktop->pumpEvents());
    desktop->frame(1.0 / 60);
    EXPECT_EQ(desktop->tree().root()->find("Anim")->getProperty("playing")->asBool(), true);

    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    push(f1);
    desktop->pumpEvents();
    EXPECT_TRUE(desktop->overlay().visible());
    const auto shot = assets / "overlay.png";
    ASSERT_TRUE(desktop->screenshot(shot));
    auto img = check::readPng(shot);
    ASSERT_TRUE(img);
    // The panel darkens the top left of the design screen; its text is green.
    int green = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 0; x < 400; ++x)
            if (Rgb c = check::at(*img, x, y); c.g > 150 && c.r < 200) ++green;
    EXPECT_GT(green, 50) << "the overlay's lines are drawn";
    const auto lines = desktop->overlay().lines(desktop->tree(), {}, Vec2{960, 300}, "");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("ms"), std::string::npos);
    EXPECT_NE(lines[1].find("Root"), std::string::npos);
    EXPECT_NE(lines[2].find("Root/Face [Picture]"), std::string::npos) << lines[2];
}

TEST_F(InWindow, VibratingShakesThePicture) {
    start();
    desktop->frame(1.0 / 60);
    auto still = desktop->window().readPixels();
    ASSERT_TRUE(still);
    desktop->tree().vibrate(400);
    EXPECT_TRUE(desktop->vibrator().shake().active(desktop->now()));
    // At some moment in the first part of the shake the picture has moved.
    bool moved = false;
    for (int i = 0; i < 10 && !moved; ++i) {
        desktop->render();
        auto now = desktop->window().readPixels();
        ASSERT_TRUE(now);
        moved = now->pixels != still->pixels;
        SDL_Delay(5);
    }
    EXPECT_TRUE(moved);
}

TEST_F(InWindow, ClosingTheWindowQuits) {
    start();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(desktop->runInteractive(), 0);
    EXPECT_TRUE(desktop->tree().quitRequested());
}

TEST_F(InWindow, ClosingTheWindowStopsAScript) {
    start();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(run("wait 30\nget Root/Box:position\n"), 0);
    EXPECT_NE(out.str().find(R"("ev":"quit")"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find(R"("ev":"value")"), std::string::npos) << "the script went no further";
}

TEST_F(InWindow, ABadRootIsAnErrorNotACrash) {
    opts.root = "No_Such_Screen";
    desktop = std::make_unique<Desktop>(opts, AppHooks{}, out);
    auto r = desktop->start(true);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("No_Such_Screen"), std::string::npos) << r.error();
}

// --record in a window keeps what was played, whether the sound device
// pulls the mixer (the dummy driver, at a device's pace) or there is no
// device and the app mixes for itself.
class RecordInWindow : public InWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(RecordInWindow, TheRecordingHoldsTheSoundPlayed) {
    ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
    // A tone the screen plays as it starts: 0.4 s at half of full scale.
    const auto tone = assets / "Sound/Check/Tone.wav";
    std::filesystem::create_directories(tone.parent_path());
    std::vector<float> samples;
    for (int i = 0; i < 48000 * 4 / 10; ++i) {
        const float v = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / 48000));
        samples.insert(samples.end(), {v, v});
    }
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* w = sf_open(tone.c_str(), SFM_WRITE, &info);
    ASSERT_NE(w, nullptr) << sf_strerror(nullptr);
    sf_writef_float(w, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
    sf_close(w);
    const auto screen = assets / "Scene/Tone_Check.json";
    std::ofstream(screen) << R"({"root": {"name": "Root", "children": [
        {"name": "Tone", "kind": "SoundPlayer", "stream": "Sound/Check/Tone.wav", "autoplay": true}]}})";
    opts.root = screen.string();
    opts.record = assets / "window.wav";

    start();
    EXPECT_EQ(run("wait 1\n"), 0) << out.str();
    // The device plays at its own pace, which the frames need not keep
    // (the offscreen window does not wait for a display): let it catch up.
    SDL_Delay(700);
    const auto done = desktop->finishRecording();
    ASSERT_TRUE(done) << done.error();

    SF_INFO got{};
    SNDFILE* r = sf_open(opts.record->c_str(), SFM_READ, &got);
    ASSERT_NE(r, nullptr) << sf_strerror(nullptr);
    std::vector<float> back(static_cast<std::size_t>(got.frames) * 2);
    sf_readf_float(r, back.data(), got.frames);
    sf_close(r);
    EXPECT_EQ(got.channels, 2);
    EXPECT_GE(got.frames, 48000 / 2) << "at least the tone's length was kept";
    float peak = 0;
    for (float v : back)
        peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f) << "the tone is in the recording, not silence";
}

INSTANTIATE_TEST_SUITE_P(Drivers, RecordInWindow, ::testing::Values("dummy", "no_such_driver"),
                         [](const auto& p) {
                             return std::string(p.param) == "dummy" ? "DevicePlays"
                                                                    : "NoDeviceTheAppMixes";
                         });

} // namespace
} // namespace vantor::sdl
