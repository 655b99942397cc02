// A screen's sounds are decoded in the background while it is built, and
// its first plays take them from there.
#include "engine/assets/SoundAhead.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/SceneTree.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <unistd.h>

#include <cmath>
#include <fstream>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

struct Root {
    fs::path dir = fs::temp_directory_path() / ("vantor-sound-ahead-" + std::to_string(::getpid()));
    Root() { fs::create_directories(dir / "Sound"); }
    ~Root() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // `frames` of a tone, mono, 48 kHz.
    void wav(const std::string& name, int frames) const {
        std::vector<float> s(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            s[std::size_t(i)] = 0.5f * float(std::sin(i * 0.05));
        SF_INFO info{};
        info.samplerate = 48000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* sf = sf_open((dir / name).c_str(), SFM_WRITE, &info);
        ASSERT_NE(sf, nullptr);
        sf_writef_float(sf, s.data(), frames);
        sf_close(sf);
    }
};

TEST(SoundAhead, EachSoundIsTakenOnceFromTheFileItWasAskedFrom) {
    Root r;
    r.wav("Sound/A.wav", 4800);
    r.wav("Sound/B.wav", 9600);
    std::ofstream(r.dir / "Sound/Bad.wav") << "not a sound";
    SoundAhead ahead(48000);
    ahead.request({{"A", r.dir / "Sound/A.wav"},
                   {"B", r.dir / "Sound/B.wav"},
                   {"Bad", r.dir / "Sound/Bad.wav"}});
    EXPECT_EQ(ahead.outstanding(), 3u);
    auto b = ahead.take("B", r.dir / "Sound/B.wav");
    ASSERT_TRUE(b && *b);
    EXPECT_EQ((*b)->frames(), 9600u);
    EXPECT_FALSE(ahead.take("B", r.dir / "Sound/B.wav")) << "taken already";
    EXPECT_FALSE(ahead.take("A", r.dir / "Sound/Other.wav")) << "asked for from another file";
    auto bad = ahead.take("Bad", r.dir / "Sound/Bad.wav");
    ASSERT_TRUE(bad);
    EXPECT_FALSE(*bad) << "cannot be decoded";
    EXPECT_FALSE(ahead.take("Never", r.dir / "Sound/A.wav"));
}

TEST(SoundAhead, AScreensSoundsAreOnTheirWayOnceItIsBuiltAndItsPlaysTakeThem) {
    Root r;
    r.wav("Sound/Loop.wav", 48000);
    r.wav("Sound/Shot.wav", 2400);
    r.wav("Sound/Unused.wav", 100);
    fs::create_directories(r.dir / "Scene");
    // A player's sound, and a one-shot named only in a call key.
    std::ofstream(r.dir / "Scene/Screen.json") << R"({"root": {"name": "Screen", "children": [
        {"name": "Hum", "kind": "SoundPlayer", "stream": "Sound/Loop.wav"},
        {"name": "Anim", "kind": "AnimationPlayer", "animations": [{"name": "Fire", "length": 1,
          "tracks": [{"type": "call", "path": "Hum", "keys": [
            {"t": 0.5, "method": "play", "args": [0]}]}]}]}],
        "comment": "Sound/Shot.wav"}})";
    AssetStore store({r.dir});
    Services services;
    services.assets = &store;
    SceneTree tree(services);
    auto built = tree.instantiate("Scene/Screen");
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(store.soundsComing(), 2u) << "its player's sound and the one its file names";
    auto hum = store.loadSound("Sound/Loop.wav");
    ASSERT_NE(hum, nullptr);
    EXPECT_EQ(hum->frames(), 48000u);
    EXPECT_EQ(store.soundsComing(), 1u) << "taken by the play";
    // Built again while its sounds are in use: nothing is decoded again.
    auto again = tree.instantiate("Scene/Screen");
    ASSERT_TRUE(again);
    EXPECT_EQ(store.soundsComing(), 1u);
}

} // namespace
