// The one-shot sound player: starts where it is told in the frame it is
// attached, frees itself at the end, and never cuts another one off.

#include "script/Temp_Audio.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/audio/WavWriter.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using vantor::Node;
using vantor::SoundPlayer;
using vantor::Value;

// Length of one frame, in seconds. The frame counts in these tests hold only while the harness
// steps at this rate.
constexpr double kDt = 1.0 / 60.0;

// The assertion on opening leaves only this function, so a caller carries on without the file
// after a failed open.
void writeTone(const fs::path& file, double seconds) {
    fs::create_directories(file.parent_path());
    auto w = vantor::WavWriter::open(file, 48000);
    ASSERT_TRUE(w) << w.error();
    // Two floats make one frame, one for each channel: 0.5 s is 24000 frames and 48000 floats. The
    // write call therefore gets half the vector's size.
    std::vector<float> frames(static_cast<std::size_t>(std::lround(seconds * 48000)) * 2, 0.2f);
    (*w)->write(frames.data(), frames.size() / 2);
    (*w)->close();
}

struct OneShots {
    // The holder scene and both tones have to be on disk before the harness is built, because it
    // is given this directory as its assets and loads the root scene from it.
    OneShots() {
        fs::path dir = vantor::testing::freshTempDir("temp-audio");
        fs::create_directories(dir / "Scene");
        std::ofstream(dir / "Scene/Holder.json")
            << R"({"root": {"name": "Holder", "children": [{"name": "Box"}]}})";
        writeTone(dir / "AudioLib/One.wav", 1.0);
        writeTone(dir / "AudioLib/Half.wav", 0.5);
        vantor::testing::HarnessOptions o;
        o.root = "Holder";
        o.assets = dir;
        h = std::make_unique<vantor::testing::Harness>(o);
    }

    Node* box() const { return h->tree().root()->find("Box"); }

    /// What a user of the player does: a fresh one from the prefab, its
    /// sound, its skip, attached under a holder.
    SoundPlayer* spawn(const std::string& stream, std::optional<double> skip = std::nullopt) {
        auto built = h->tree().instantiate("Scene/Temp_Audio");
        EXPECT_TRUE(built) << built.error();
        if (!built) return nullptr;
        std::unique_ptr<Node> player = std::move(*built);
        player->setProperty("stream", Value(stream));
        // The stream and the skip are set before the player is attached, since attaching is what
        // starts the sound.
        if (skip) dynamic_cast<app::Temp_Audio*>(player->script())->skip = *skip;
        // The box takes ownership here. The returned pointer only borrows the player and dangles
        // once the sound has ended and the player has freed itself, so after that ask the box for
        // its child count instead.
        return dynamic_cast<SoundPlayer*>(box()->addChild(std::move(player)));
    }
    void frames(int n) { h->run("frames " + std::to_string(n)); }

    std::unique_ptr<vantor::testing::Harness> h;
};

TEST(Temp_Audio, StartsSkipSecondsInAndFreesItselfWhenTheSoundEnds) {
    struct Case {
        const char* stream;
        std::optional<double> skip;
        double length;
    } cases[] = {
        {"AudioLib/One.wav", std::nullopt, 1.0},
        {"AudioLib/One.wav", 0.41, 1.0},
        {"AudioLib/Half.wav", 0.25, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stream) + " from " + std::to_string(c.skip.value_or(0)));
        // A new harness for each case puts the frame counter and the event list back to their
        // start, which the checks on one event and on frame 3 rely on.
        OneShots t;
        t.frames(3);
        SoundPlayer* p = t.spawn(c.stream, c.skip);
        ASSERT_NE(p, nullptr);
        // Playing as soon as it is attached, not a frame later.
        EXPECT_TRUE(p->isPlaying());
        auto sounds = t.h->events("sound");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0]["stream"], c.stream);
        EXPECT_DOUBLE_EQ(sounds[0]["from"].get<double>(), c.skip.value_or(0));
        EXPECT_EQ(sounds[0]["frame"], 3);

        // Frames until the sound is over, rounded up: 0.59 s is 35.4 frames and gives 36, while
        // 0.25 s gives 15. The small subtraction keeps a rounding error from turning an exact 60
        // into 61.
        const int left = static_cast<int>(std::ceil((c.length - c.skip.value_or(0)) / kDt - 1e-6));
        // Stopping one frame short keeps the pointer valid for the check below; it must not be
        // used after the last frame.
        t.frames(left - 1);
        ASSERT_EQ(t.box()->childCount(), 1u) << "still there before its end";
        EXPECT_TRUE(p->isPlaying());
        t.frames(1);
        EXPECT_EQ(t.box()->childCount(), 0u) << "gone with the frame its sound ended in";
        EXPECT_TRUE(t.h->events("sound_stop").empty()) << "it ended; nobody stopped it";
    }
}

TEST(Temp_Audio, PlayersAttachedTogetherAreAllHeardInFull) {
    OneShots t;
    t.frames(1);
    SoundPlayer* a = t.spawn("AudioLib/One.wav");
    SoundPlayer* b = t.spawn("AudioLib/One.wav");
    SoundPlayer* shortOne = t.spawn("AudioLib/Half.wav");
    EXPECT_EQ(t.h->tree().mixer()->activeVoices(), 3u);
    // 33 frames are 0.55 s, beyond the 30 frames of the half-second tone but well inside the 60 of
    // the others.
    t.frames(33); // past the short one's end
    EXPECT_EQ(t.box()->childCount(), 2u);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(t.h->tree().mixer()->activeVoices(), 2u);
    // 63 frames in all, so both long tones have ended too, and the pointers to them are no longer
    // valid.
    t.frames(30);
    EXPECT_EQ(t.box()->childCount(), 0u);
    (void)shortOne;
}

TEST(Temp_Audio, ASoundThatCannotBeLoadedStaysSilentUntilItsHolderGoes) {
    OneShots t;
    SoundPlayer* p = t.spawn("AudioLib/Not_There.wav");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isPlaying());
    t.frames(300);
    EXPECT_EQ(t.box()->childCount(), 1u);
    // The box is freed during the next frame, hence the single frame run before the root's
    // children are counted.
    t.box()->queueFree();
    t.frames(1);
    EXPECT_EQ(t.h->tree().root()->childCount(), 0u);
}

} // namespace
