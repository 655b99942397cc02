#pragma once

#include "engine/audio/SoundBuffer.hpp"
#include "engine/core/Result.hpp"

#include <filesystem>

namespace vantor {

/// Longest sound we decode (the app's longest, the menu music, is 8 s): a
/// file that holds more is refused, so a small file cannot expand to
/// gigabytes.
inline constexpr double kMaxSoundSeconds = 5.0 * 60.0;
/// The sample rates a sound file may have; others are refused.
inline constexpr int kMinSoundRate = 8000;
inline constexpr int kMaxSoundRate = 192000;

/// Decodes a sound file (WAV, MP3, OGG and whatever else libsndfile reads; the
/// format comes from the content, not the extension) to stereo at `sampleRate`.
/// Mono plays on both sides; of more than two channels the first two are kept.
/// A truncated file that still opens gives the frames that decode before the
/// cut. A file that does not open, gives no frames, lasts longer than
/// kMaxSoundSeconds or has a rate outside kMinSoundRate..kMaxSoundRate is an
/// error that says so.
Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate);

} // namespace vantor
