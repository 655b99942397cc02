#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vantor {

/// Converts whole sounds from one sample rate to another with a Kaiser-windowed
/// sinc filter (32 taps when raising the rate, wider when lowering it).
/// Output frame j sits exactly at input time j * rateIn / rateOut, so the
/// converted sound starts and ends where the original does. Filters are built
/// once per pair of rates and shared; a Resampler is cheap to make.
class Resampler {
  public:
    Resampler(int rateIn, int rateOut);

    int rateIn() const { return m_rateIn; }
    int rateOut() const { return m_rateOut; }

    /// round(framesIn * rateOut / rateIn), computed exactly in integers.
    static std::size_t outputFrames(std::size_t framesIn, int rateIn, int rateOut);

    /// One channel in, one channel out (outputFrames(in.size()) samples).
    std::vector<float> process(std::span<const float> in) const;

    /// Interleaved stereo in, interleaved stereo out.
    std::vector<float> processStereo(std::span<const float> interleaved) const;
    /// Two channels in (the same length), interleaved stereo out.
    std::vector<float> processStereo(std::span<const float> left,
                                     std::span<const float> right) const;

    struct Filter;

  private:
    template <int Channels> void run(std::span<const float> interleaved, float* out) const;

    int m_rateIn;
    int m_rateOut;
    std::shared_ptr<const Filter> m_filter; // null when the rates are equal or invalid
};

} // namespace vantor
