#pragma once

#include "Recipe.hpp"

#include <filesystem>
#include <vector>

namespace assetgen {

/// A synthesized sound at `rate`: interleaved stereo floats, or one float a
/// frame (`channels` 1) when both sides are the same.
struct Audio {
    int rate = 48000;
    int channels = 2;
    std::vector<float> samples;
    size_t frames() const { return samples.size() / size_t(channels); }
};

/// Whether the recipe makes a seamless loop (its end joins its start).
bool isLoop(const Recipe& r);

/// Synthesizes the recipe's sound: the kind's voices, peaks at `gain` dB (default -3),
/// short fades on one-shots, none on loops.
Result<Audio> synthesize(const Recipe& r);

/// Writes as the file's type says: MP3, WAV (16-bit PCM) or Ogg Vorbis.
Result<void> writeSound(const Recipe& r, const Audio& a, const std::filesystem::path& file);

/// synthesize + writeSound.
Result<void> renderSound(const Recipe& r, const std::filesystem::path& file);

} // namespace assetgen
