#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vantor {

/// Converts whole sounds from one sample rate to another with a Kaiser-windowed
/// sinc filter (48 taps when raising the rate, wider when lowering it).
/// Output frame j sits exactly at input time j * rateIn / rateOut, so the
/// converted sound starts and ends where the original does.
class Resampler {
  public:
    Resampler(int rateIn, int rateOut);

    int rateIn() const { return m_rateIn; }
    int rateOut() const { return m_rateOut; }

    /// round(framesIn * rateOut / rateIn), computed exactly in integers.
    static std::size_t outputFrames(std::size_t framesIn, int rateIn, int rateOut);

    /// One channel in, one channel out (outputFrames(in.size()) samples).
    std::vector<float> process(std::span<const float> in) const;

    /// Two channels at once, sharing the filter work; `left` and `right`
    /// must have the same length. Returns interleaved stereo.
    std::vector<float> processStereo(std::span<const float> left,
                                     std::span<const float> right) const;

  private:
    template <int Channels>
    void run(const float* const* planes, std::size_t framesIn, float* out) const;

    int m_rateIn;
    int m_rateOut;
    // Input step per output frame as a fraction: m_stepNum / m_phases.
    std::uint64_t m_stepNum = 1;
    std::uint64_t m_phases = 1;
    // Filter rows used; when the exact phase count is large the phase is
    // rounded to one of m_rows rows.
    std::uint64_t m_rows = 1;
    int m_taps = 0;             // per row, a multiple of 8
    int m_half = 0;             // taps before the centre
    std::vector<float> m_table; // m_rows * m_taps
};

} // namespace vantor
