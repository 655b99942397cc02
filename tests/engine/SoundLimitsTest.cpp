// Sounds from outside: a small file must not expand to a huge buffer. Rates
// outside what a sound card plays and lengths past the limit are refused,
// saying which; what is inside the limits decodes.

#include "engine/assets/SoundDecoder.hpp"

#include "SoundFiles.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// `frames` of silence at `rate`, as a 16-bit WAV.
fs::path writeWav(const std::string& name, int rate, std::size_t frames) {
    const fs::path file = fs::temp_directory_path() /
                          ("vantor-sound-" + std::to_string(::getpid()) + "-" + name + ".wav");
    vantor::testing::writeSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 1,
                                std::vector<float>(frames, 0.0f));
    return file;
}

TEST(SoundLimits, RatesAndLengthsOutsideTheLimitsAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        int rate;
        std::size_t frames;
        const char* says; // null: decodes
    } cases[] = {
        {"1 Hz, a thousand frames (a thousand seconds)", 1, 1000, "1 Hz is outside"},
        {"4 kHz", 4000, 4000, "outside 8000 to 192000"},
        {"384 kHz", 384000, 4000, "outside"},
        {"8 kHz, just over the longest", 8000, std::size_t(8000 * vantor::kMaxSoundSeconds + 8000),
         "longer than 300 s"},
        {"8 kHz, one second", 8000, 8000, nullptr},
        {"192 kHz, a tenth of a second", 192000, 19200, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file =
            writeWav(std::to_string(c.rate) + "-" + std::to_string(c.frames), c.rate, c.frames);
        auto r = vantor::decodeSoundFile(file, 48000);
        fs::remove(file);
        if (!c.says) {
            ASSERT_TRUE(r) << r.error();
            EXPECT_EQ(r->sampleRate, 48000);
            continue;
        }
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
    }
}

} // namespace
