// The web pack's format, its sound conversion and the browser build's WAV reader.
#include "WebPack.hpp"

#include "frontends/web/engine/WavDecoder.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using vantor::SoundBuffer;
using vantor::web::decodeWav;

namespace {

// Appends the low `bytes` bytes of v, least significant first, as WAV headers need: put(b, 40, 4)
// adds 28 00 00 00 in hex. Higher bits are dropped without notice, and `bytes` must not exceed 8,
// the width of v.
void put(std::vector<std::uint8_t>& b, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}
// Copies exactly four characters and no terminator, so t must point to at least four.
void tag(std::vector<std::uint8_t>& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// The defaults describe plain 48 kHz mono 16-bit PCM, so a test names only what differs.
// Designated initializers must follow the order of declaration, so moving a field here can break
// the tests that set several.
struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 48000;
    std::uint16_t bits = 16;
    bool extensible = false;
    bool junkChunkBefore = false; // an odd-sized chunk, padded, before "fmt "
    // Negative writes the true data size. Zero or more goes into the header instead, while the
    // data bytes themselves stay as given.
    std::int64_t dataSizeOverride = -1;
};

// A WAV file holding `frames` samples per channel of the given raw bytes.
std::vector<std::uint8_t> makeWav(const WavSpec& s, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b;
    tag(b, "RIFF");
    // The RIFF size stays 0 in each file built here, so the cases that must decode need a reader
    // that does not limit itself by this field.
    put(b, 0, 4);
    tag(b, "WAVE");
    if (s.junkChunkBefore) {
        tag(b, "LIST");
        // The size says 3 although 4 bytes follow: RIFF pads chunks to an even length without
        // counting the pad. A reader that skips only 3 would look for "fmt " one byte too early.
        put(b, 3, 4);
        b.insert(b.end(), {1, 2, 3, 0}); // 3 bytes and the pad byte
    }
    tag(b, "fmt ");
    // 16 bytes is the plain format body. The extensible one adds a 2-byte length and the 22 bytes
    // it announces, which makes 40.
    put(b, s.extensible ? 40 : 16, 4);
    // 0xFFFE marks the extensible form; the real format code then opens the GUID written further
    // down.
    put(b, s.extensible ? 0xFFFE : s.format, 2);
    put(b, s.channels, 2);
    put(b, s.rate, 4);
    // Bytes per second, 48000 * 1 * 16 / 8 = 96000 with the defaults. Widening the rate first
    // keeps the product from overflowing 32 bits.
    put(b, std::uint64_t(s.rate) * s.channels * s.bits / 8, 4);
    put(b, s.channels * s.bits / 8, 2);
    put(b, s.bits, 2);
    if (s.extensible) {
        // Counts what follows in this chunk: 2 bytes of valid bits, 4 of channel mask and 16 of
        // GUID.
        put(b, 22, 2);
        put(b, s.bits, 2);
        put(b, 3, 4);
        put(b, s.format, 2); // GUID: tag first, then the fixed tail
        b.insert(b.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38,
                           0x9B, 0x71});
    }
    tag(b, "data");
    put(b, s.dataSizeOverride >= 0 ? std::uint64_t(s.dataSizeOverride) : data.size(), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// A tone as the engine decodes it: one channel (a mono file), or two, the
// same on both sides or not.
enum class Sides { One, Same, Different };

// Samples are interleaved, so two channels give 2 * frames values. The peak is 0.8, which leaves
// room below full scale and keeps clipping out of the round trips.
SoundBuffer sine(std::size_t frames, Sides sides) {
    SoundBuffer s;
    s.sampleRate = 48000;
    s.channels = sides == Sides::One ? 1 : 2;
    for (std::size_t i = 0; i < frames; ++i) {
        const float l = 0.8f * float(std::sin(double(i) * 0.05));
        s.samples.push_back(l);
        // Same pushes an exact copy, which lets the encoders find the sides equal and write one
        // channel. Different gives the right side half the level, inverted.
        if (sides != Sides::One) s.samples.push_back(sides == Sides::Same ? l : -0.5f * l);
    }
    return s;
}

const char* nameOf(Sides sides) {
    return sides == Sides::One    ? "one channel"
           : sides == Sides::Same ? "same on both sides"
                                  : "two different sides";
}

} // namespace

// Encodes each kind of tone to WAV, checks the header and size, then decodes it and compares every
// sample with the input.
TEST(WebWav, ConvertedSoundsComeBackAsTheyWere) {
    for (Sides sides : {Sides::One, Sides::Same, Sides::Different}) {
        SCOPED_TRACE(nameOf(sides));
        // Two equal sides count as mono too, since the encoder stores them as one channel.
        const bool mono = sides != Sides::Different;
        const SoundBuffer in = sine(4800, sides);
        const auto wav = vantor::web::looksLikeWav(webpack::encodeWav16(in));
        EXPECT_TRUE(wav);
        const auto bytes = webpack::encodeWav16(in);
        // Byte 22 is the low byte of the channel count: 12 bytes of RIFF header, 8 of chunk header
        // and 2 of format code come before it.
        EXPECT_EQ(bytes[22], mono ? 1 : 2) << "channel count in the header";
        // 44 bytes of header plus 2 per sample: 9644 for one channel, 19244 for two.
        EXPECT_EQ(bytes.size(), 44u + 4800u * (mono ? 2 : 4));
        auto out = decodeWav(bytes, 48000);
        ASSERT_TRUE(out) << out.error();
        ASSERT_EQ(out->frames(), in.frames());
        double worst = 0;
        for (std::size_t i = 0; i < in.frames(); ++i)
            for (std::size_t c = 0; c < 2; ++c) {
                // The decoded sound has two interleaved channels even when the WAV has one, so a
                // one-channel input is compared with both sides.
                const float was = in.samples[in.channels == 1 ? i : 2 * i + c];
                worst = std::max(worst, double(std::fabs(out->samples[2 * i + c] - was)));
            }
        // About two 16-bit steps (one is 1/32768): enough for rounding and a slightly different
        // scale, too little for a lost bit or a swapped side.
        EXPECT_LT(worst, 1.0 / 16000);
    }
}

TEST(WebVorbis, LongSoundsShipCompressedAndDecodeBackWhole) {
    for (Sides sides : {Sides::One, Sides::Same, Sides::Different}) {
        SCOPED_TRACE(nameOf(sides));
        const bool mono = sides != Sides::Different;
        const SoundBuffer in = sine(48000, sides); // a second
        const auto ogg = webpack::encodeVorbis(in);
        // An assertion, because the next check reads the first four bytes and encodeVorbis returns
        // nothing when it fails.
        ASSERT_GT(ogg.size(), 4u);
        EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
        // The WAV takes 96044 bytes for one channel or 192044 for two, so the limit is 24011 or
        // 48011.
        EXPECT_LT(ogg.size(), webpack::encodeWav16(in).size() / 4) << "much smaller than WAV";
        // The process id keeps test runs going on at the same time from writing to the same file.
        const fs::path file =
            fs::temp_directory_path() / ("webpack_vorbis_" + std::to_string(::getpid()) + ".ogg");
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before libsndfile opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
        // libsndfile expects the format field to be zero when it opens such a file for reading.
        SF_INFO info{};
        SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
        ASSERT_NE(sf, nullptr);
        EXPECT_EQ(info.channels, mono ? 1 : 2);
        EXPECT_EQ(info.frames, 48000) << "every frame, no padding";
        sf_close(sf);
        fs::remove(file);
    }
}

// Which pack each file goes in: the main menu's first, what only code names
// right after it, each screen's own after, what two screens share in one
// pack of its own, and a screen the main menu opens on request (the guide)
// apart.
TEST(WebPackPlan, EachFileGoesWhereItIsFirstNeeded) {
    const std::vector<std::string> paths = {
        "Scene/Main.json",          "Scene/Menu.json",       "Scene/Guide.json",
        "Scene/Hero.json",          "Texture/Menu/Bg.png",   "Texture/Guide/Page.png",
        "Texture/Hero/Body.png",    "Texture/Shared/Fx.png", "Texture/Other/Only.png",
        "Texture/Menu/Claimed.png", "Texture/Loose.png",     "Texture/Guide/Menu_Too.png",
    };
    // Main instances Menu, which instances Guide, so Guide can be reached from the main screen and
    // only the `later` argument sets it apart. Instances are named without ".json". The broken
    // text must not stop the planning.
    const std::map<std::string, std::string> prefabs = {
        {"Scene/Main.json", R"({"root": {"children": [{"instance": "Scene/Menu"}]}})"},
        {"Scene/Menu.json", R"({"root": {"picture": "Texture/Menu/Bg.png", "children": [
            {"picture": "Texture/Menu/Claimed.png"}, {"picture": "Texture/Guide/Menu_Too.png"},
            {"instance": "Scene/Guide"}]}})"},
        {"Scene/Guide.json", R"({"root": {"children": [{"picture": "Texture/Guide/Page.png"},
            {"picture": "Texture/Guide/Menu_Too.png"}]}})"},
        {"Scene/Hero.json", R"({"root": {"picture": "Texture/Hero/Body.png"}})"},
        {"Scene/Broken.json", "{not json"},
    };
    // Fx.png stands in both lists, and Claimed.png is also named by the menu. Not/There.png is
    // missing from `paths`, so it must get no pack.
    const std::map<std::string, std::vector<std::string>> lists = {
        {"Hero", {"Texture/Hero/Body.png", "Texture/Shared/Fx.png", "Texture/Menu/Claimed.png"}},
        {"Other", {"Texture/Other/Only.png", "Texture/Shared/Fx.png", "Texture/Not/There.png"}},
    };
    const auto plan = webpack::planPacks(paths, prefabs, lists, {"Scene/Guide.json"});
    const std::pair<const char*, const char*> want[] = {
        {"Scene/Hero.json", "core"},          // every screen file is in the first pack
        {"Texture/Menu/Bg.png", "core"},      // the main menu shows it
        {"Texture/Menu/Claimed.png", "core"}, // a list claims it, but the menu shows it
        {"Texture/Guide/Page.png", "Guide"},  // only the guide needs it
        {"Texture/Guide/Menu_Too.png", "core"},
        {"Texture/Hero/Body.png", "Hero"},
        {"Texture/Other/Only.png", "Other"},
        {"Texture/Shared/Fx.png", "shared"},
        {"Texture/Loose.png", "more"}, // no list, no screen: the code names it, right after
    };
    // at() throws for a path without a pack, so a forgotten file fails the test instead of reading
    // as an empty name.
    for (const auto& [path, pack] : want)
        EXPECT_EQ(plan.packOf.at(path), pack) << path;
    // All 12 paths have a pack, including the three screen files not checked by name, and nothing
    // was added for Broken.json or Not/There.png.
    EXPECT_EQ(plan.packOf.size(), paths.size());
}

TEST(WebWav, ReadsTheCommonEncodings) {
    struct Case {
        const char* name;
        WavSpec spec;
        std::vector<std::uint8_t> data; // one frame
        float left, right;
    };
    // The float's bits are copied out and later split by shifts, which puts the low byte first
    // whatever the host's byte order.
    const float half = 0.5f;
    std::uint32_t f32;
    std::memcpy(&f32, &half, 4);
    // Each frame encodes a half in its own scale: (192 - 128) / 128 for unsigned 8-bit, 0x4000 /
    // 32768 for 16-bit, where 0xC000 is -16384 and so -0.5. One-channel cases expect the value on
    // both sides, and the third of three channels is dropped.
    const std::vector<Case> cases = {
        {"8-bit unsigned", {.bits = 8}, {192}, 0.5f, 0.5f},
        {"16-bit stereo", {.channels = 2}, {0x00, 0x40, 0x00, 0xC0}, 0.5f, -0.5f},
        {"24-bit", {.bits = 24}, {0x00, 0x00, 0x40}, 0.5f, 0.5f},
        {"32-bit integer", {.bits = 32}, {0x00, 0x00, 0x00, 0x40}, 0.5f, 0.5f},
        {"32-bit float",
         {.format = 3, .bits = 32},
         {std::uint8_t(f32), std::uint8_t(f32 >> 8), std::uint8_t(f32 >> 16),
          std::uint8_t(f32 >> 24)},
         0.5f,
         0.5f},
        {"extensible 16-bit", {.extensible = true}, {0x00, 0x40}, 0.5f, 0.5f},
        {"chunk before the format", {.junkChunkBefore = true}, {0x00, 0x40}, 0.5f, 0.5f},
        {"three channels keep two",
         {.channels = 3},
         {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F},
         0.5f,
         -0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The files are already at 48000 Hz, so no rate conversion can alter the single frame.
        auto out = decodeWav(makeWav(c.spec, c.data), 48000);
        ASSERT_TRUE(out) << out.error();
        ASSERT_EQ(out->frames(), 1u);
        EXPECT_NEAR(out->samples[0], c.left, 1e-3);
        EXPECT_NEAR(out->samples[1], c.right, 1e-3);
    }
}

TEST(WebWav, CutShortFilesGiveWhatIsThereAndOtherRatesAreConverted) {
    // 200 bytes, which is 100 frames of 16-bit mono.
    std::vector<std::uint8_t> data(2 * 100, 0x10);
    // The header promises 1000 frames but only 100 (and half of one) arrived.
    WavSpec lying{.dataSizeOverride = 2000};
    // Byte 201 is half a sample, which must be dropped rather than counted as a frame.
    data.push_back(0x01);
    auto cut = decodeWav(makeWav(lying, data), 48000);
    ASSERT_TRUE(cut) << cut.error();
    EXPECT_EQ(cut->frames(), 100u);

    // 2400 frames at 24000 Hz last 0.1 s, which is 4800 frames at 48000 Hz.
    auto slow = decodeWav(makeWav({.rate = 24000}, std::vector<std::uint8_t>(2 * 2400, 0)), 48000);
    ASSERT_TRUE(slow) << slow.error();
    EXPECT_EQ(slow->frames(), 4800u);
    EXPECT_EQ(slow->sampleRate, 48000);
}

TEST(WebWav, RefusesWhatItCannotRead) {
    // With no data the last 8 bytes are the "data" tag and its size, so cutting them leaves a file
    // that ends right after its format chunk.
    auto fmtOnly = makeWav({}, {});
    fmtOnly.resize(fmtOnly.size() - 8); // drop the data chunk header
    // "no frames" is well formed but has a data chunk of size 0; it must be refused too, not
    // returned as an empty sound.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"an MP3", {0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no data chunk", fmtOnly},
        {"no frames", makeWav({}, {})},
        {"compressed (ADPCM)", makeWav({.format = 2, .bits = 4}, {1, 2, 3, 4})},
        {"no channels", makeWav({.channels = 0}, {1, 2})},
        {"12-bit integer", makeWav({.bits = 12}, {1, 2})},
        {"zero rate", makeWav({.rate = 0}, {1, 2})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decodeWav(bytes, 48000));
    }
    // Every prefix of a good file either reads or is refused, never crashes.
    const auto good =
        makeWav({.channels = 2, .junkChunkBefore = true}, std::vector<std::uint8_t>(64, 7));
    // Runs from no bytes up to the whole file, so the cut falls inside every header and chunk in
    // turn. The result is ignored because either outcome is allowed.
    for (std::size_t n = 0; n <= good.size(); ++n)
        (void)decodeWav(std::span(good.data(), n), 48000);
}

// A browser-decoded stereo sound comes as its left channel, then its right.
TEST(WebWav, ChannelsOneAfterTheOtherAreInterleavedInPlace) {
    // The small counts cover the empty and shortest buffers; 384001 is an odd count, just over 8 s
    // at 48 kHz.
    for (std::size_t frames : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(3),
                               std::size_t(1000), std::size_t(384001)}) {
        SCOPED_TRACE(frames);
        std::vector<float> s(2 * frames);
        for (std::size_t i = 0; i < frames; ++i) {
            s[i] = float(i);                  // left
            // Right values are negative and end in .5, so none equals a left value and any
            // misplaced sample shows. Floats hold all of these numbers exactly, which allows the
            // exact comparison below.
            s[frames + i] = -float(i) - 0.5f; // right
        }
        vantor::web::interleaveStereo(s);
        for (std::size_t i = 0; i < frames; ++i) {
            ASSERT_EQ(s[2 * i], float(i)) << "left of frame " << i;
            ASSERT_EQ(s[2 * i + 1], -float(i) - 0.5f) << "right of frame " << i;
        }
    }
    // An odd length cannot be split into two equal halves, so the buffer must come back unchanged.
    std::vector<float> odd{1, 2, 3};
    vantor::web::interleaveStereo(odd);
    EXPECT_EQ(odd, (std::vector<float>{1, 2, 3}));
}

TEST(WebPackFormat, RoundTripsAndRefusesDamage) {
    // The empty file checks that an entry of size 0 survives the trip.
    const std::vector<webpack::Entry> in = {
        {"Scene/Main.json", {'{', '}'}}, {"Texture/A.png", {1, 2, 3}}, {"Empty.txt", {}}};
    const auto pack = webpack::writePack(in);
    auto back = webpack::readPack(pack);
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ(back->size(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ((*back)[i].path, in[i].path);
        EXPECT_EQ((*back)[i].bytes, in[i].bytes);
    }

    auto truncated = pack;
    truncated.pop_back(); // the last file's data runs past the end
    auto badMagic = pack;
    badMagic[0] = 'X';
    auto hugeIndex = pack;
    // Byte 7 is the top byte of the little-endian index length, so the pack now claims an index of
    // at least 0x7f000000 bytes, far more than it holds.
    hugeIndex[7] = 0x7f;
    // Only the path is bad here, as it climbs out of the root with "..", so the refusal has to
    // come from readPack.
    const auto escaping = webpack::writePack({{"../outside.txt", {1}}});
    for (const auto* bad : std::initializer_list<const std::vector<std::uint8_t>*>{
             &truncated, &badMagic, &hugeIndex, &escaping})
        EXPECT_FALSE(webpack::readPack(*bad));
}

TEST(WebPackFormat, FirstRootWinsAndOnlyAssetsAreTaken) {
    const fs::path dir = fs::temp_directory_path() / ("webpack_test_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since stray files would
    // show up in the collected names.
    fs::remove_all(dir);
    auto write = [&](const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    };
    write(dir / "a/Texture/X.png", "from a");
    write(dir / "b/Texture/X.png", "from b");
    write(dir / "b/Texture/Y.png", "only b");
    write(dir / "a/recipes/assets.tsv", "recipe");
    write(dir / "a/.hidden/Z.png", "hidden");
    // "missing" is never created: a root that does not exist must be passed over without an error.
    const auto files = webpack::collect({dir / "a", dir / "b", dir / "missing"});
    std::vector<std::string> names;
    for (const auto& [logical, file] : files) {
        names.push_back(logical);
        if (logical == "Texture/X.png") {
            EXPECT_EQ(file, dir / "a/Texture/X.png");
        }
    }
    // Compared in order, so this also expects collect to return sorted paths, with X.png listed
    // once though both roots have it.
    EXPECT_EQ(names, (std::vector<std::string>{"Texture/X.png", "Texture/Y.png"}));
    fs::remove_all(dir);

    using webpack::Treatment;
    // None of these files exist: the treatment follows from the name alone. The upper-case .JPG
    // shows that the extension's case does not matter, and README that a name without an extension
    // is left out.
    EXPECT_EQ(webpack::treatmentOf("Scene/Main.json"), Treatment::Copy);
    EXPECT_EQ(webpack::treatmentOf("Texture/A.JPG"), Treatment::Copy);
    EXPECT_EQ(webpack::treatmentOf("AudioLib/BGM_Menu.ogg"), Treatment::Compressed);
    EXPECT_EQ(webpack::treatmentOf("AudioLib/In.mp3"), Treatment::Compressed);
    EXPECT_EQ(webpack::treatmentOf("AudioLib/Click.wav"), Treatment::Sound);
    EXPECT_EQ(webpack::treatmentOf("Texture/notes.svg"), Treatment::Skip);
    EXPECT_EQ(webpack::treatmentOf("README"), Treatment::Skip);
}
