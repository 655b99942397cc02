/*
 * Checks when a sound player starts, finishes, stops and loops, counted in frames of 1/60 s
 * against sound files of known length. A stage built from JSON connects the player's finished
 * signal to a recorder, whose journal gets the frame number and the bound word. Table cases act on
 * the player between frames and compare the whole journal, so an extra finished fails as surely as
 * a missing one. The other tests also look at the mixer's voice count, properties set by name,
 * random variants, and the events a harness run reports.
 */
#include "Recorder.hpp"
#include "SoundFiles.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundPlayer.hpp"

#include "../support/Harness.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

using namespace vantor;
using namespace vantor::testing;

namespace {

// A quiet sine of `frames` frames at `rate`, as a 16-bit WAV.
void writeWav(const std::filesystem::path& file, int rate, sf_count_t frames) {
    // One channel, so the sample count is the frame count: 22050 samples at 44100 Hz last exactly
    // 0.5 s.
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * std::sin(float(i) * 0.05f);
    writeSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 1, samples);
}

// Sounds of known lengths in a fresh asset root: exactly 1 s at the store's
// rate, 0.5 s at another rate, and a file that is not a sound.
struct SoundRoot {
    SoundRoot() : dir(freshTempDir("sounds")) {
        writeWav(dir / "AudioLib/One.wav", 48000, 48000);
        writeWav(dir / "AudioLib/Half.wav", 44100, 22050);
        // Comes after the two sounds because an ofstream makes no folders: writeSound has created
        // AudioLib by then.
        std::ofstream(dir / "AudioLib/Garbage.wav") << "RIFF but not really a wave file at all";
    }
    ~SoundRoot() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// The order of the members matters. The store is built from the root's folder, and the stage is
// given plain pointers to the store and the mixer. Members are destroyed in reverse order, so the
// stage goes first, while both are still there, and the folder is deleted last.
class SoundPlayerTest : public ::testing::Test {
  protected:
    SoundRoot root;
    AssetStore store{std::vector<std::filesystem::path>{root.dir}};
    Mixer mixer{48000};
    std::unique_ptr<Stage> stage;

    void SetUp() override {
        Services services;
        services.assets = &store;
        services.mixer = &mixer;
        stage =
            std::make_unique<Stage>(R"({"root": {"name": "Root", "script": "Recorder", "children": [
            {"name": "Snd", "kind": "SoundPlayer", "stream": "AudioLib/One.wav"}]},
          "connections": [{"from": "Snd", "signal": "finished", "method": "mark", "binds": ["finished"]}]})",
                                    services);
    }
    // Looks the player up anew on each call and dereferences the result, so it may only be called
    // while Snd is still in the tree.
    SoundPlayer& snd() { return *stage->as<SoundPlayer>("Snd"); }
};

// Steps between frames: each runs before frame `at` + 1, i.e. when `at`
// frames have run.
struct SoundStep {
    int at;
    std::function<void(SoundPlayer&)> act;
};

// One row of the table: the steps to run and the exact journal expected after `frames` frames. An
// empty journal means that no finished came in that whole time.
struct SoundCase {
    const char* name;
    std::vector<SoundStep> steps;
    std::vector<std::string> journal;
    int frames = 150;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SoundCase.
void PrintTo(const SoundCase& c, std::ostream* o) {
    *o << c.name << " (" << c.steps.size() << " steps, " << c.frames << " frames)";
}

// A sound finishes in the first frame at which its remaining length has been reached, so the
// expected number is the frame count at play() plus the remaining seconds times 60, rounded up.
const SoundCase kSoundCases[] = {
    {"FinishesAtTheFrameItsLengthIsReached",
     {{0, [](SoundPlayer& s) { s.play(); }}},
     {"60 finished"}},
    {"LengthComesFromTheDecodedFileAtAnyRate",
     {{0,
       [](SoundPlayer& s) {
           // 22050 frames last 0.5 s at the file's own 44100 Hz, hence frame 30. Counted at the
           // mixer's 48000 Hz they would last 0.459 s and finish at frame 28.
           s.setStream("AudioLib/Half.wav");
           s.play();
       }}},
     {"30 finished"}},
    {"PlayFromAnOffsetFinishesWhenTheRestHasPlayed",
     {{10, [](SoundPlayer& s) { s.play(0.41); }}},
     // 0.59 s after frame 10: 35 frames are 0.583 s, 36 are 0.6 s.
     {"46 finished"}},
    {"PlayingAgainStartsOverWithoutAFinished",
     {{0, [](SoundPlayer& s) { s.play(); }}, {30, [](SoundPlayer& s) { s.play(); }}},
     {"90 finished"}},
    {"StopReportsNothing",
     {{0, [](SoundPlayer& s) { s.play(); }}, {30, [](SoundPlayer& s) { s.stop(); }}},
     {}},
    {"ANewStreamStopsTheOldOneWithoutFinished",
     {{0, [](SoundPlayer& s) { s.play(); }},
      {40, [](SoundPlayer& s) { s.setStream("AudioLib/Half.wav"); }}},
     {}},
    {"ANewStreamPlaysForItsOwnLength",
     {{0, [](SoundPlayer& s) { s.play(); }},
      {40,
       [](SoundPlayer& s) {
           // Played after 40 frames, the half second ends at 40 + 30 = 70. The old sound's end at
           // 60 must not show.
           s.setStream("AudioLib/Half.wav");
           s.play();
       }}},
     {"70 finished"}},
    {"AMissingSoundNeverFinishes",
     {{0,
       [](SoundPlayer& s) {
           s.setStream("AudioLib/Missing.wav");
           s.play();
       }}},
     {}},
    {"AGarbageFileNeverFinishes",
     {{0,
       [](SoundPlayer& s) {
           s.setStream("AudioLib/Garbage.wav");
           s.play();
       }}},
     {}},
    {"NoStreamPlaysNothing",
     {{0,
       [](SoundPlayer& s) {
           s.setStream(std::nullopt);
           s.play();
       }}},
     {}},
    {"FromPastTheEndFinishesAtOnce", {{5, [](SoundPlayer& s) { s.play(1.5); }}}, {"6 finished"}},
    {"PlayedAgainFromItsOwnFinishedHandler",
     {{0, [](SoundPlayer& s) { s.play(0.5); }},
      {0,
       [](SoundPlayer& s) {
           // Runs in the same gap as the play(0.5) above it, since steps with equal `at` run in
           // list order. The first half second ends at frame 30; each replay from 0.75 has 0.25 s
           // left, so another finished follows every 15 frames. This needs play() to work from
           // inside the signal's own handler.
           s.connect("finished", [&s](std::span<const Value>) { s.play(0.75); });
       }}},
     {"30 finished", "45 finished", "60 finished", "75 finished", "90 finished", "105 finished",
      "120 finished", "135 finished", "150 finished"}},
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SoundPlayerCases : public SoundPlayerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPlayerCases, Journal) {
    const auto& c = GetParam();
    for (int n = 0; n < c.frames; ++n) {
        // Steps are matched by equality with the number of frames run, so their order in the list
        // matters only between steps of the same `at`, and a step at or beyond `frames` would not
        // run at all.
        for (const auto& st : c.steps)
            if (st.at == n) st.act(snd());
        stage->tree.frame(1.0 / 60.0);
    }
    EXPECT_EQ(journal(), c.journal);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(SoundPlayer, SoundPlayerCases, ::testing::ValuesIn(kSoundCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(SoundPlayerTest, PlayingFollowsTheSoundAndTheMixerHoldsItsVoice) {
    EXPECT_FALSE(snd().isPlaying());
    snd().play();
    EXPECT_TRUE(snd().isPlaying());
    EXPECT_EQ(mixer.activeVoices(), 1u);
    EXPECT_EQ(snd().getProperty("playing")->asBool(), true);
    stage->frames(30);
    // Thirty steps of 1/60 s are summed, so the position is compared with a tolerance rather than
    // exactly.
    EXPECT_NEAR(snd().playbackPosition(), 0.5, 1e-9);

    snd().stop();
    EXPECT_FALSE(snd().isPlaying());
    EXPECT_EQ(mixer.activeVoices(), 0u);

    snd().play(0.2);
    snd().setStream("AudioLib/Half.wav");
    EXPECT_FALSE(snd().isPlaying()) << "a new stream waits for play()";
    EXPECT_EQ(mixer.activeVoices(), 0u);

    snd().setStream("AudioLib/Missing.wav");
    snd().play();
    EXPECT_FALSE(snd().isPlaying()) << "nothing to play";
    EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST_F(SoundPlayerTest, AFreedPlayerTakesItsSoundWithIt) {
    snd().play();
    ASSERT_EQ(mixer.activeVoices(), 1u);
    snd().queueFree();
    stage->frames(1);
    EXPECT_EQ(stage->at("Snd"), nullptr);
    EXPECT_EQ(mixer.activeVoices(), 0u);
    // Runs well past the 60 frames the sound would have lasted, so a finished from the freed
    // player would have shown up.
    stage->frames(100);
    EXPECT_TRUE(journal().empty());
}

TEST_F(SoundPlayerTest, VolumeAndStreamByNameAndPlayFromACallKey) {
    // The properties and operations by name, as a prefab or track sets them.
    ASSERT_EQ(snd().setProperty("volume_db", -12), SetStatus::Ok);
    EXPECT_EQ(snd().volumeDb(), -12.0);
    ASSERT_EQ(snd().setProperty("stream", "AudioLib/Half.wav"), SetStatus::Ok);
    EXPECT_EQ(snd().stream(), std::optional<std::string>("AudioLib/Half.wav"));
    // Starting at 0.25 s leaves 0.25 s of the half second, which is the 15 frames run below.
    ASSERT_TRUE(snd().invoke("play", std::vector<Value>{Value(0.25)}));
    EXPECT_EQ(snd().setProperty("playing", false), SetStatus::ReadOnly);
    stage->frames(15);
    EXPECT_EQ(journal(), (std::vector<std::string>{"15 finished"}));
    ASSERT_EQ(snd().setProperty("stream", Value{}), SetStatus::Ok);
    EXPECT_EQ(snd().stream(), std::nullopt);
}

TEST_F(SoundPlayerTest, ASoundWithVariantsPlaysOneOfThemAtRandomSlightlyRepitched) {
    // Three variants of different lengths, so the one that played shows in its length.
    writeWav(root.dir / "AudioLib/Shot.wav", 48000, 48000);
    // Written before setStream names the sound, so the variants are on disk whenever the player
    // looks for them.
    writeWav(root.dir / "AudioLib/Shot~2.wav", 48000, 24000);
    writeWav(root.dir / "AudioLib/Shot~3.wav", 48000, 12000);
    writeWav(root.dir / "AudioLib/Shot~5.wav", 48000, 6000); // after a gap: not a variant
    snd().setStream("AudioLib/Shot.wav");
    std::map<int, std::set<int>> heard; // variant's length in frames -> lengths heard
    for (int shot = 0; shot < 40; ++shot) {
        snd().play();
        int frames = 0;
        // The cap keeps a sound that never ends from hanging the test; the longest variant needs
        // at most 62 frames.
        while (snd().isPlaying() && frames < 90) {
            stage->frames(1);
            ++frames;
        }
        // Pitch may vary by 3 percent either way, which gives 58 to 62 frames for the long
        // variant, 29 to 31 for the middle one and 14 to 16 for the short one. The ranges don't
        // overlap, so a length points to one variant. Shot~5 lasts 7.5 frames unpitched and would
        // fall below 14.
        for (int len : {60, 30, 15})
            if (frames >= std::floor(len / 1.03) && frames <= std::ceil(len / 0.97))
                heard[len].insert(frames);
        EXPECT_GE(frames, 14) << "never the one after the gap";
    }
    EXPECT_EQ(snd().variants(), 3);
    ASSERT_EQ(heard.size(), 3u) << "every variant is heard";
    EXPECT_GT(heard[60].size(), 1u) << "the long one at more than one pitch";
}

TEST_F(SoundPlayerTest, OnlyTheSoundsNamedAsLoopsLoop) {
    ASSERT_EQ(snd().setProperty("loop_streams", ValueList{Value("AudioLib/Half.wav")}),
              SetStatus::Ok);
    snd().setStream("AudioLib/Half.wav");
    snd().play(0.25);
    EXPECT_TRUE(snd().isLooping());
    stage->frames(120); // four passes of the half second
    EXPECT_TRUE(snd().isPlaying());
    // The position wraps at the length: 0.25 s plus 2 s of frames is 2.25 s, which is 0.25 s into
    // a pass of 0.5 s.
    EXPECT_NEAR(snd().playbackPosition(), 0.25, 1e-6);
    EXPECT_EQ(mixer.activeVoices(), 1u);
    EXPECT_TRUE(journal().empty()) << "a loop never finishes";

    // The same player plays its other sounds once.
    snd().setStream("AudioLib/One.wav");
    snd().play();
    EXPECT_FALSE(snd().isLooping());
    stage->frames(60);
    EXPECT_EQ(journal(), (std::vector<std::string>{"180 finished"}));
}

// The timer fires at 0.2 s, frame 12, and its bound 0.41 becomes the argument of Later's play.
// Auto ends at frame 30 and its finished stops Later, which had until frame 48 to run. Auto's own
// end adds no event, so exactly three are expected within the 40 frames.
TEST(SoundPlayerRunner, StartAndStopAreReportedWithTheStreamAndOffset) {
    SoundRoot root;
    std::filesystem::create_directories(root.dir / "Scene");
    std::ofstream(root.dir / "Scene/Sounds.json") << R"({"root": {"name": "Root", "children": [
        {"name": "Auto", "kind": "SoundPlayer", "stream": "AudioLib/Half.wav", "autoplay": true},
        {"name": "Later", "kind": "SoundPlayer", "stream": "AudioLib/One.wav"},
        {"name": "T", "kind": "Timer", "wait_time": 0.2, "autostart": true}]},
      "connections": [
        {"from": "T", "signal": "timeout", "to": "Later", "method": "play", "binds": [0.41]},
        {"from": "Auto", "signal": "finished", "to": "Later", "method": "stop"}]})";
    HarnessOptions o;
    o.root = "Scene/Sounds";
    o.assets = root.dir;
    Harness h(o);
    ASSERT_EQ(h.bootError, "");
    EXPECT_EQ(h.run("frames 40\n"), 0);
    auto evs = h.events();
    ASSERT_EQ(evs.size(), 3u) << h.output();
    // The autoplaying one started as the screen was built, before any frame.
    EXPECT_EQ(evs[0]["ev"], "sound");
    EXPECT_EQ(evs[0]["player"], "Root/Auto");
    EXPECT_EQ(evs[0]["stream"], "AudioLib/Half.wav");
    EXPECT_EQ(evs[0]["from"], 0.0);
    EXPECT_EQ(evs[0]["frame"], 0);
    EXPECT_EQ(evs[1]["ev"], "sound");
    EXPECT_EQ(evs[1]["player"], "Root/Later");
    EXPECT_EQ(evs[1]["from"], 0.41);
    EXPECT_EQ(evs[1]["frame"], 12);
    EXPECT_EQ(evs[2]["ev"], "sound_stop");
    EXPECT_EQ(evs[2]["player"], "Root/Later");
    EXPECT_EQ(evs[2]["frame"], 30);
}

} // namespace
