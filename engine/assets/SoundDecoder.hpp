#pragma once

#include "engine/audio/SoundBuffer.hpp"
#include "engine/core/Result.hpp"

#include <filesystem>

namespace vantor {

/// Longest sound we decode; anything past this is dropped.
inline constexpr double kMaxSoundSeconds = 20.0 * 60.0;

/// Decodes a sound file (WAV, MP3, OGG and whatever else libsndfile reads; the
/// format comes from the content, not the extension) to stereo at `sampleRate`.
/// Mono plays on both sides; of more than two channels the first two are kept.
/// A truncated file that still opens gives the frames that decode before the
/// cut. A file that does not open, or gives no frames, is an error.
Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate);

} // namespace vantor
