#pragma once
// Sound files the engine tests write for themselves.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace vantor::testing {

/// Interleaved samples written as a sound file in `format` (a libsndfile
/// format), its folder made first.
inline void writeSound(const std::filesystem::path& file, int format, int rate, int channels,
                       const std::vector<float>& interleaved) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    const auto frames = sf_count_t(interleaved.size() / std::size_t(channels));
    EXPECT_EQ(sf_writef_float(sf, interleaved.data(), frames), frames);
    sf_close(sf);
}

} // namespace vantor::testing
