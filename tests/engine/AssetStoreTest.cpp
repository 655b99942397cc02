#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Resampler.hpp"

#include "SoundFiles.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

using namespace vantor;
using vantor::testing::writeSound;
namespace fs = std::filesystem;

// libsndfile leaks a few kilobytes of Vorbis state when a damaged OGG file
// fails to open; that is the library's, not ours, and must not fail the
// leak-checked build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n";
}

namespace {

// A fresh folder per test, removed afterwards; fixtures are written at test time.
class TempDir {
  public:
    TempDir() {
        static int counter = 0;
        m_path = fs::temp_directory_path() /
                 ("vantor-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }
    fs::path operator/(const std::string& rel) const { return m_path / rel; }

  private:
    fs::path m_path;
};

void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

std::vector<float> sine(double hz, int rate, int channels, double seconds, float amp) {
    const auto frames = std::size_t(std::lround(seconds * rate));
    std::vector<float> s(frames * std::size_t(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * std::size_t(channels) + std::size_t(c)] =
                amp * float(std::sin(2 * M_PI * hz * double(i) / rate));
    return s;
}

std::string pngBytes(int w, int h, int comp, const std::vector<std::uint8_t>& pixels) {
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                                   std::size_t(size));
        },
        &out, w, h, comp, pixels.data(), w * comp);
    return out;
}

std::string jpgBytes(int w, int h) {
    std::vector<std::uint8_t> pixels(std::size_t(w * h * 3), 128);
    std::string out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                                   std::size_t(size));
        },
        &out, w, h, 3, pixels.data(), 90);
    return out;
}

} // namespace

// ---------------------------------------------------------------- resolve

TEST(AssetStoreResolve, RefusesPathsThatWouldLeaveTheRoot) {
    TempDir tmp;
    const fs::path root = tmp / "root";
    // Each refused path names a file that a plain join would find.
    writeBytes(tmp / "x", "outside");
    writeBytes(root / "a/b", "inside");
    writeBytes(root / "a\\b", "odd name");
    writeBytes(root / "Texture/Menu/Logo.png", "logo");
    AssetStore store({root});

    for (const char* bad : {"../x", "/etc/passwd", "a//b", "a\\b", "", "a/", "./a/b", "a/./b",
                            "a/../a/b", "Texture/../../x", "C:/x"}) {
        EXPECT_FALSE(store.resolve(bad).has_value()) << bad;
        EXPECT_FALSE(store.readText(bad)) << bad;
    }
    ASSERT_TRUE(store.resolve("a/b").has_value());
    EXPECT_EQ(*store.resolve("a/b"), root / "a/b");
    EXPECT_EQ(*store.resolve("Texture/Menu/Logo.png"), root / "Texture/Menu/Logo.png");
}

TEST(AssetStoreResolve, FirstRootHoldingTheFileWins) {
    TempDir tmp;
    const fs::path first = tmp / "first", second = tmp / "second";
    writeBytes(first / "Scene/Both.json", "first");
    writeBytes(second / "Scene/Both.json", "second");
    writeBytes(second / "Scene/Only.json", "second only");
    // A folder of that name in an earlier root is not the file.
    fs::create_directories(first / "Scene/Dir.json");
    writeBytes(second / "Scene/Dir.json", "file");
    AssetStore store({first, tmp / "missing-root", second});

    EXPECT_EQ(*store.readText("Scene/Both.json"), "first");
    EXPECT_EQ(*store.readText("Scene/Only.json"), "second only");
    EXPECT_EQ(*store.readText("Scene/Dir.json"), "file");

    auto roots = AssetStore::withOverride(tmp / "mine");
    auto defaults = AssetStore::defaultRoots();
    ASSERT_EQ(roots.size(), defaults.size() + 1);
    EXPECT_EQ(roots.front(), tmp / "mine");
    EXPECT_TRUE(std::equal(defaults.begin(), defaults.end(), roots.begin() + 1));
}

TEST(AssetStoreText, MissingFileErrorNamesThePathAndRoots) {
    TempDir tmp;
    AssetStore store({tmp / "a", tmp / "b"});
    auto text = store.readText("Scene/Nope.json");
    ASSERT_FALSE(text);
    EXPECT_NE(text.error().find("Scene/Nope.json"), std::string::npos) << text.error();
    EXPECT_NE(text.error().find((tmp / "b").string()), std::string::npos) << text.error();
}

// ---------------------------------------------------------------- bad files

TEST(AssetStoreLoad, FilesThatCannotBeLoadedGiveNull) {
    TempDir tmp;
    const fs::path root = tmp / "root";
    fs::create_directories(root);

    writeSound(root / "good.wav", kWav, 44100, 1, sine(440, 44100, 1, 0.2, 0.5f));
    const std::string wav = readBytes(root / "good.wav");
    std::vector<std::uint8_t> px(8 * 8 * 4, 200);
    const std::string png = pngBytes(8, 8, 4, px);
    // A JPEG whose first Huffman table claims more than 256 symbols; the
    // decoder would write past its tables.
    std::string hugeTable = jpgBytes(8, 8);
    const auto dht = hugeTable.find("\xFF\xC4");
    ASSERT_NE(dht, std::string::npos);
    for (int k = 0; k < 16; ++k)
        hugeTable[dht + 5 + std::size_t(k)] = char(0x20);
    std::mt19937 rng(7);
    std::string garbage(4096, '\0');
    for (char& c : garbage)
        c = char(rng());

    // Both loaders go by what a file holds, not by its name: a picture under a
    // sound's name is still no sound, and a real WAV under a picture's name
    // still plays.
    struct Case {
        const char* file;
        std::optional<std::string> bytes; // none: not created
        bool isSound = false;
        bool isPicture = false;
        bool hasPictureHeader = false; // imageSize() reads only the header
    } cases[] = {
        {"missing.wav", std::nullopt},
        {"empty.wav", std::string()},
        {"empty.png", std::string()},
        {"header_only.wav", wav.substr(0, 20)},
        {"header_only.png", png.substr(0, 20)},
        {"half.png", png.substr(0, png.size() / 2), false, false, true},
        {"garbage.mp3", garbage},
        {"garbage.png", garbage},
        {"garbage.jpg", "\xFF\xD8\xFF\xE0" + garbage},
        {"huge_table.jpg", hugeTable},
        {"text.ogg", std::string("{\"kind\": \"Picture\"}\n")},
        {"picture.wav", png, false, true, true},
        {"sound.png", wav, true, false},
    };
    for (const auto& c : cases)
        if (c.bytes) writeBytes(root / c.file, *c.bytes);
    fs::create_directories(root / "folder.wav");
    writeSound(root / "silent.wav", kWav, 44100, 1, {}); // a valid file with no frames

    AssetStore store({root});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(store.loadImage(c.file) != nullptr, c.isPicture);
        EXPECT_EQ(store.imageSize(c.file).has_value(), c.hasPictureHeader);
        EXPECT_EQ(store.loadSound(c.file) != nullptr, c.isSound);
    }
    EXPECT_EQ(store.loadSound("silent.wav"), nullptr);
    EXPECT_EQ(store.loadSound("folder.wav"), nullptr);
    EXPECT_EQ(store.loadImage("folder.wav"), nullptr);
}

TEST(AssetStoreLoad, PictureWithAnAbsurdSizeIsRefusedBeforeDecoding) {
    TempDir tmp;
    // A PNG header that claims 60000 x 60000 pixels.
    std::vector<std::uint8_t> px(4, 0);
    std::string png = pngBytes(1, 1, 4, px);
    const unsigned char big[4] = {0x00, 0x00, 0xEA, 0x60};
    png.replace(16, 4, reinterpret_cast<const char*>(big), 4);
    png.replace(20, 4, reinterpret_cast<const char*>(big), 4);
    writeBytes(tmp / "big.png", png);
    AssetStore store({tmp.path()});
    EXPECT_EQ(store.loadImage("big.png"), nullptr);
    EXPECT_FALSE(store.imageSize("big.png"));
}

// ---------------------------------------------------------------- pictures

TEST(AssetStoreImage, DecodesToRgbaAndReadsTheSizeFromTheHeader) {
    TempDir tmp;
    // 3 x 2, each pixel different, so a swapped axis or channel shows.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 4; ++c)
            rgba.push_back(std::uint8_t(i * 40 + c));
    writeBytes(tmp / "Texture/rgba.png", pngBytes(3, 2, 4, rgba));
    writeBytes(tmp / "Texture/gray.png", pngBytes(2, 1, 1, {10, 250}));
    writeBytes(tmp / "Texture/photo.jpg", jpgBytes(16, 8));
    AssetStore store({tmp.path()});

    auto img = store.loadImage("Texture/rgba.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->rgba, rgba);

    auto gray = store.loadImage("Texture/gray.png");
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->rgba, (std::vector<std::uint8_t>{10, 10, 10, 255, 250, 250, 250, 255}));

    auto jpg = store.loadImage("Texture/photo.jpg");
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->width, 16);
    EXPECT_EQ(jpg->height, 8);
    EXPECT_NEAR(jpg->rgba[0], 128, 3);
    EXPECT_EQ(jpg->rgba[3], 255);

    EXPECT_EQ(store.imageSize("Texture/rgba.png"), (std::pair{3, 2}));
    EXPECT_EQ(store.imageSize("Texture/photo.jpg"), (std::pair{16, 8}));
}

// ---------------------------------------------------------------- sounds

TEST(AssetStoreSound, DecodedLengthIsExactAtTheStoreRate) {
    struct Case {
        const char* file;
        int format;
        int fileRate;
        int channels;
        double seconds;
        int storeRate;
        std::size_t frames;
    } cases[] = {
        {"a.wav", kWav, 44100, 1, 1.0, 48000, 48000},
        {"b.mp3", kMp3, 44100, 2, 1.0, 48000, 48000},
        {"c.mp3", kMp3, 48000, 1, 2.0, 48000, 96000},
        {"d.ogg", kOgg, 44100, 2, 0.5, 48000, 24000},
        {"e.wav", kWav, 22050, 1, 0.3, 48000, 14400},
        {"f.wav", kWav, 44100, 2, 0.3, 48000, 14400},
        {"g.wav", kWav, 48000, 2, 1.0, 44100, 44100},
        {"h.wav", kWav, 44100, 1, 0.01, 48000, 480},
        // 1 frame at 44.1 kHz is 1.09 frames at 48 kHz: rounds to 1.
        {"i.wav", kWav, 44100, 1, 1.0 / 44100, 48000, 1},
    };
    TempDir tmp;
    for (const auto& c : cases)
        writeSound(tmp / ("AudioLib/" + std::string(c.file)), c.format, c.fileRate, c.channels,
                   sine(440, c.fileRate, c.channels, c.seconds, 0.5f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        AssetStore store({tmp.path()}, c.storeRate);
        auto snd = store.loadSound("AudioLib/" + std::string(c.file));
        ASSERT_NE(snd, nullptr);
        EXPECT_EQ(snd->sampleRate, c.storeRate);
        EXPECT_EQ(snd->frames(), c.frames);
        // Mono stays mono; of more channels the first two are kept.
        EXPECT_EQ(snd->channels, std::min(c.channels, 2));
        EXPECT_EQ(snd->samples.size(), std::size_t(snd->channels) * c.frames);
    }
}

TEST(AssetStoreSound, ResamplingKeepsPitchLevelAndPhase) {
    // Tones at 44.1 kHz must come out as the same tones sampled at 48 kHz: a
    // mono file as mono, a stereo file with its sides kept apart.
    TempDir tmp;
    const auto left = sine(1000, 44100, 1, 0.5, 0.5f), right = sine(3000, 44100, 1, 0.5, 0.25f);
    std::vector<float> stereo;
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo.push_back(left[i]);
        stereo.push_back(right[i]);
    }
    writeSound(tmp / "mono.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, left);
    writeSound(tmp / "stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, stereo);
    AssetStore store({tmp.path()});
    auto mono = store.loadSound("mono.wav"), both = store.loadSound("stereo.wav");
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(both, nullptr);
    const auto idealLeft = sine(1000, 48000, 1, 0.5, 0.5f),
               idealRight = sine(3000, 48000, 1, 0.5, 0.25f);
    ASSERT_EQ(mono->channels, 1);
    ASSERT_EQ(mono->frames(), idealLeft.size());
    ASSERT_EQ(both->frames(), idealLeft.size());
    double worst = 0;
    // Away from the edges, where the file starts and stops abruptly.
    for (std::size_t i = 200; i + 200 < idealLeft.size(); ++i) {
        worst = std::max(worst, double(std::abs(mono->samples[i] - idealLeft[i])));
        worst = std::max(worst, double(std::abs(both->samples[2 * i] - idealLeft[i])));
        worst = std::max(worst, double(std::abs(both->samples[2 * i + 1] - idealRight[i])));
    }
    EXPECT_LT(worst, 1e-3);
}

TEST(Resampler, LoweringTheRateRemovesWhatTheNewRateCannotHold) {
    // 23 kHz lies above the Nyquist frequency of 44.1 kHz: it must not fold
    // back as a 21.1 kHz alias. 15 kHz lies well inside and must pass.
    const auto high = sine(23000, 48000, 1, 0.5, 0.5f);
    const auto mid = sine(15000, 48000, 1, 0.5, 0.5f);
    Resampler r(48000, 44100);
    auto highOut = r.process(high), midOut = r.process(mid);
    auto level = [](const std::vector<float>& s) {
        double sum = 0;
        for (std::size_t i = 1000; i + 1000 < s.size(); ++i)
            sum += double(s[i]) * s[i];
        return std::sqrt(sum / double(s.size() - 2000));
    };
    const double in = 0.5 / std::sqrt(2.0);
    EXPECT_LT(20 * std::log10(level(highOut) / in), -50.0);
    EXPECT_NEAR(20 * std::log10(level(midOut) / in), 0.0, 0.1);
}

TEST(Resampler, EveryRatePairKeepsToneAndLevel) {
    // Up, down, a large ratio, and an odd rate whose phases are rounded to
    // the filter's rows: a 440 Hz tone must land on the ideal samples and a
    // constant level must stay constant, away from the two ends.
    struct Case {
        int from, to;
    } cases[] = {{44100, 48000}, {22050, 48000}, {8000, 48000},
                 {48000, 44100}, {96000, 48000}, {44101, 48000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const Resampler r(c.from, c.to);
        const auto out = r.process(sine(440, c.from, 1, 0.5, 0.5f));
        const auto ideal = sine(440, c.to, 1, double(out.size()) / c.to, 0.5f);
        ASSERT_EQ(out.size(),
                  Resampler::outputFrames(std::size_t(std::lround(0.5 * c.from)), c.from, c.to));
        ASSERT_EQ(ideal.size(), out.size());
        const std::size_t margin = std::size_t(c.to / 100);
        double worst = 0;
        for (std::size_t i = margin; i + margin < out.size(); ++i)
            worst = std::max(worst, double(std::abs(out[i] - ideal[i])));
        EXPECT_LT(worst, 2e-3);

        const std::vector<float> level(std::size_t(c.from / 10), 0.25f);
        const auto flat = r.process(level);
        for (std::size_t i = margin; i + margin < flat.size(); ++i)
            ASSERT_NEAR(flat[i], 0.25f, 1e-5) << i;
        // At the very ends the sound fades in and out over a few frames.
        EXPECT_LT(flat.front(), 0.25f);
    }
}

TEST(Resampler, OutputLengthRoundsToTheNearestFrame) {
    struct Case {
        std::size_t in;
        int from, to;
        std::size_t out;
    } cases[] = {
        {44100, 44100, 48000, 48000},
        {13230, 44100, 48000, 14400},
        {1, 44100, 48000, 1},
        {3, 2, 1, 2}, // 1.5 rounds up
        {5, 3, 2, 3},
        {0, 44100, 48000, 0},
        {48000, 48000, 44100, 44100},
        {std::size_t(1) << 40, 44100, 48000, std::size_t(1196747349960)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resampler::outputFrames(c.in, c.from, c.to), c.out)
            << c.in << " " << c.from << "->" << c.to;
}

TEST(AssetStoreSound, TruncatedFileGivesWhatDecodesBeforeTheCut) {
    TempDir tmp;
    writeSound(tmp / "full.wav", kWav, 44100, 2, sine(440, 44100, 2, 1.0, 0.5f));
    const std::string full = readBytes(tmp / "full.wav");
    const std::size_t dataBytes = 44100 * 2 * 2;
    ASSERT_GE(full.size(), dataBytes);
    const std::size_t header = full.size() - dataBytes;
    // Half of the frames are missing; the header still claims all of them.
    writeBytes(tmp / "half.wav", full.substr(0, header + dataBytes / 2));

    writeSound(tmp / "full.mp3", kMp3, 44100, 2, sine(440, 44100, 2, 1.0, 0.5f));
    const std::string mp3 = readBytes(tmp / "full.mp3");
    writeBytes(tmp / "half.mp3", mp3.substr(0, mp3.size() / 2));

    AssetStore store({tmp.path()});
    auto half = store.loadSound("half.wav");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->frames(), 24000u);
    auto halfMp3 = store.loadSound("half.mp3");
    if (halfMp3) {
        EXPECT_LT(halfMp3->frames(), 48000u);
    }
}

// ---------------------------------------------------------------- cache

TEST(AssetStoreCache, SharesDecodedSoundsUntilTheFileChanges) {
    TempDir tmp;
    const fs::path mine = tmp / "mine", pack = tmp / "pack";
    writeSound(pack / "AudioLib/Shot.wav", kWav, 48000, 1, sine(440, 48000, 1, 0.5, 0.5f));
    AssetStore store({mine, pack});

    auto a = store.loadSound("AudioLib/Shot.wav");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(store.loadSound("AudioLib/Shot.wav"), a);

    // Nobody holds it any more: the store keeps recent sounds, so a fresh
    // one-shot player does not decode it again.
    std::weak_ptr<const SoundBuffer> weak = a;
    a.reset();
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(store.loadSound("AudioLib/Shot.wav"), weak.lock());

    // The file is replaced by a longer one: the next load sees it.
    writeSound(pack / "AudioLib/Shot.wav", kWav, 48000, 1, sine(440, 48000, 1, 0.75, 0.5f));
    auto b = store.loadSound("AudioLib/Shot.wav");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->frames(), 36000u);

    // A real file placed in an earlier root wins from the next load on.
    writeSound(mine / "AudioLib/Shot.wav", kWav, 48000, 1, sine(440, 48000, 1, 0.25, 0.5f));
    auto c = store.loadSound("AudioLib/Shot.wav");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frames(), 12000u);
    EXPECT_EQ(b->frames(), 36000u); // the old copy stays valid for its holder

    // Removed: gone, even though decoded copies still exist.
    fs::remove(mine / "AudioLib/Shot.wav");
    fs::remove(pack / "AudioLib/Shot.wav");
    EXPECT_EQ(store.loadSound("AudioLib/Shot.wav"), nullptr);
}

TEST(AssetStoreCache, RecentBudgetBoundsWhatIsKeptAlive) {
    TempDir tmp;
    std::vector<std::uint8_t> px(64 * 64 * 4, 9);
    writeBytes(tmp / "a.png", pngBytes(64, 64, 4, px));
    writeBytes(tmp / "b.png", pngBytes(64, 64, 4, px));
    AssetStore store({tmp.path()});
    store.setRecentBudget(64 * 64 * 4); // room for one
    std::weak_ptr<const Image> a = store.loadImage("a.png");
    EXPECT_FALSE(a.expired());
    std::weak_ptr<const Image> b = store.loadImage("b.png");
    EXPECT_TRUE(a.expired());
    EXPECT_FALSE(b.expired());
    store.setRecentBudget(0);
    EXPECT_TRUE(b.expired());
}

// ---------------------------------------------------------------- damaged files

TEST(AssetStoreLoad, DamagedFilesNeverCrashOrHang) {
    // Valid files of each kind with bytes flipped and tails cut at random
    // places: whatever decodes is fine, as long as loading returns.
    TempDir tmp;
    writeSound(tmp / "src.wav", kWav, 44100, 2, sine(440, 44100, 2, 0.1, 0.5f));
    writeSound(tmp / "src.mp3", kMp3, 44100, 2, sine(440, 44100, 2, 0.2, 0.5f));
    writeSound(tmp / "src.ogg", kOgg, 44100, 1, sine(440, 44100, 1, 0.2, 0.5f));
    std::vector<std::uint8_t> px;
    for (int i = 0; i < 32 * 32 * 4; ++i)
        px.push_back(std::uint8_t(i * 7));
    writeBytes(tmp / "src.png", pngBytes(32, 32, 4, px));
    writeBytes(tmp / "src.jpg", jpgBytes(32, 32));

    std::mt19937 rng(42);
    AssetStore store({tmp.path()});
    for (const char* ext : {"wav", "mp3", "ogg", "png", "jpg"}) {
        const std::string original = readBytes(tmp / ("src." + std::string(ext)));
        for (int trial = 0; trial < 60; ++trial) {
            std::string bytes = original;
            const int flips = 1 + int(rng() % 8);
            for (int f = 0; f < flips; ++f)
                bytes[rng() % bytes.size()] = char(rng());
            if (trial % 2) bytes.resize(rng() % bytes.size());
            const std::string name = "bad_" + std::to_string(trial) + "." + ext;
            writeBytes(tmp / name, bytes);
            auto snd = store.loadSound(name);
            auto img = store.loadImage(name);
            if (snd) {
                EXPECT_GT(snd->frames(), 0u);
                for (float s : snd->samples)
                    ASSERT_TRUE(s >= -1.0f && s <= 1.0f) << name;
            }
            if (img) {
                EXPECT_EQ(img->rgba.size(), std::size_t(img->width) * std::size_t(img->height) * 4);
            }
        }
    }
}

TEST(AssetStoreCache, LoadingManySoundsAtOnceMatchesLoadingThemOneByOne) {
    TempDir tmp;
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("AudioLib/S" + std::to_string(i) + (i % 2 ? ".mp3" : ".wav"));
        writeSound(tmp / paths.back(), i % 2 ? kMp3 : kWav, i % 3 ? 44100 : 48000, 1 + i % 2,
                   sine(300 + 50 * i, i % 3 ? 44100 : 48000, 1 + i % 2, 0.1 * (i + 1), 0.5f));
    }
    paths.push_back("AudioLib/missing.wav");
    paths.push_back(paths[3]); // named twice
    AssetStore store({tmp.path()});
    auto already = store.loadSound(paths[5]);

    auto all = store.loadSounds(paths, 4);
    ASSERT_EQ(all.size(), paths.size());
    EXPECT_EQ(all[12], nullptr);
    EXPECT_EQ(all[13], all[3]);
    EXPECT_EQ(all[5], already);
    AssetStore oneByOne({tmp.path()});
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_NE(all[i], nullptr);
        EXPECT_EQ(store.loadSound(paths[i]), all[i]);
        EXPECT_EQ(all[i]->samples, oneByOne.loadSound(paths[i])->samples);
    }
}
