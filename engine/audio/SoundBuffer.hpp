#pragma once

#include <cstddef>
#include <vector>

namespace vantor {

/// A decoded sound at `sampleRate`: interleaved stereo float frames, or one
/// float a frame for a mono sound, which plays the same on both sides.
struct SoundBuffer {
    int sampleRate = 48000;
    int channels = 2;           // 1 or 2
    std::vector<float> samples; // -1..1, interleaved when stereo
    std::size_t frames() const { return samples.size() / (channels == 1 ? 1 : 2); }
    double duration() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

} // namespace vantor
