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
#include <regex>
#include <sstream>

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

// Which sound files a screen file names, besides its players' own.
TEST(SoundAhead, TheSoundsAScreenFileNamesAreItsStringsEndingInASoundExtension) {
    using List = std::vector<std::string>;
    struct Case {
        const char* text;
        List want;
    };
    const Case cases[] = {
        {R"({"stream": "AudioLib/A.wav", "args": ["AudioLib/B.mp3", 0]})",
         {"AudioLib/A.wav", "AudioLib/B.mp3"}},
        {R"(["x.OGG", "y.Flac", "z.Mp3", "w.wav"])", {"x.OGG", "y.Flac", "z.Mp3", "w.wav"}},
        {R"(["AudioLib/PV47 & LN38 Empy.mp3", "a.b.wav"])",
         {"AudioLib/PV47 & LN38 Empy.mp3", "a.b.wav"}},
        // Not a sound: no name before the extension, another extension, or
        // anything after it.
        {R"([".mp3", "a.mp4", "a.mp3x", "a.mp3 ", "a.wav.png", "mp3", "wav"])", {}},
        // A key names a sound as well as a value does; repeats are kept.
        {R"({"a.wav": "a.wav"})", {"a.wav", "a.wav"}},
        // A string with an escape names nothing, and its escaped quotes
        // start no string of their own.
        {R"(["a\"b.mp3", "c\\d.wav", "e\u00e9.ogg", "\"x.wav\"", "f.wav"])", {"f.wav"}},
        // Between two strings lies no name, whatever it looks like.
        {R"({"n": 1.5, "t": true} ".mp3" "ok.mp3")", {"ok.mp3"}},
        {R"(["unclosed.mp3)", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soundFilesNamed(c.text), c.want) << c.text;
}

// The real screens name their sounds plainly: a pattern over the text (a
// quoted name without quotes or backslashes ending in a sound extension)
// finds exactly what the scan does.
TEST(SoundAhead, OnTheAppsScreensTheScanFindsWhatAPatternFinds) {
    const std::regex sound(R"re("([^"\\]+\.(mp3|ogg|wav|flac))")re", std::regex::icase);
    const fs::path dir = fs::path(VANTOR_TEST_DATA) / ".." / "assets" / "Scene";
    std::size_t screens = 0, sounds = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string text = buf.str();
        std::vector<std::string> want;
        for (std::sregex_iterator it(text.begin(), text.end(), sound), end; it != end; ++it)
            want.push_back((*it)[1].str());
        EXPECT_EQ(soundFilesNamed(text), want) << e.path();
        ++screens;
        sounds += want.size();
    }
    EXPECT_GE(screens, 5u) << dir;
    EXPECT_GT(sounds, 0u) << "the screens name their one-shot sounds";
}

} // namespace
