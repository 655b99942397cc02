#pragma once

#include <cstddef>
#include <vector>

namespace vantor {

/// A decoded sound: interleaved stereo float frames at `sampleRate`.
struct SoundBuffer {
    int sampleRate = 48000;
    std::vector<float> samples; // interleaved stereo, -1..1
    std::size_t frames() const { return samples.size() / 2; }
    double duration() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

} // namespace vantor
