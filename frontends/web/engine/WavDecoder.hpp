#pragma once

#include "engine/audio/SoundBuffer.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <span>

namespace vantor::web {

/// Decodes RIFF/WAVE bytes to stereo at `sampleRate`: integer PCM of 8, 16,
/// 24 or 32 bits and 32- or 64-bit float, plain or "extensible". Mono plays on
/// both sides; of more channels the first two are kept; another rate is
/// converted with the engine's resampler. A file cut short gives the frames
/// that are there. Anything else (not a WAV, compressed data, no frames) is
/// an error; nothing here trusts a size read from the file.
Result<SoundBuffer> decodeWav(std::span<const std::uint8_t> bytes, int sampleRate);

/// Whether the bytes start like a RIFF/WAVE file.
bool looksLikeWav(std::span<const std::uint8_t> bytes);

/// Turns `samples`, the left channel's frames followed by the right's (as
/// the browser keeps a decoded sound), into interleaved stereo in place.
/// An odd count is not two channels: it is left as it is.
void interleaveStereo(std::span<float> samples);

} // namespace vantor::web
