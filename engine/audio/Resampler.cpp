#include "engine/audio/Resampler.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

namespace vantor {

namespace {

// Half the filter length, in input samples, when raising the rate. With the
// Kaiser window below this keeps images and aliases about 70 dB down while
// passing everything up to about 90% of the lower rate's Nyquist frequency.
constexpr int kHalfTaps = 24;
constexpr double kKaiserBeta = 7.0;
constexpr double kBandwidth = 0.9;
// Rates whose ratio needs more distinct filter phases than this (odd rates
// such as 44101 Hz) round the phase to the nearest of this many rows; the
// timing error stays under 1/8192 of a sample.
constexpr std::uint64_t kMaxRows = 4096;
// Lowering the rate by a huge factor widens the filter; this caps the cost.
constexpr int kMaxHalfTaps = 512;

double besselI0(double x) {
    // Power series; converges quickly for the arguments a Kaiser window uses.
    double sum = 1.0, term = 1.0;
    const double q = x * x / 4.0;
    for (int k = 1; k < 64; ++k) {
        term *= q / (double(k) * double(k));
        sum += term;
        if (term < sum * 1e-17) break;
    }
    return sum;
}

float dot(const float* a, const float* b, int n) {
    // Eight running sums so the compiler can keep them in one vector register
    // without reassociating a single float sum.
    float acc[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < n; k += 8)
        for (int m = 0; m < 8; ++m)
            acc[m] += a[k + m] * b[k + m];
    return ((acc[0] + acc[4]) + (acc[1] + acc[5])) + ((acc[2] + acc[6]) + (acc[3] + acc[7]));
}

} // namespace

std::size_t Resampler::outputFrames(std::size_t framesIn, int rateIn, int rateOut) {
    if (rateIn <= 0 || rateOut <= 0) return 0;
    if (rateIn == rateOut) return framesIn;
    // Round half up. Whole seconds first, so that no file length can overflow.
    const std::uint64_t in = std::uint64_t(rateIn), out = std::uint64_t(rateOut);
    const std::uint64_t q = framesIn / in, rem = framesIn % in;
    return std::size_t(q * out + (rem * out * 2 + in) / (2 * in));
}

Resampler::Resampler(int rateIn, int rateOut) : m_rateIn(rateIn), m_rateOut(rateOut) {
    assert(rateIn > 0 && rateOut > 0);
    if (rateIn <= 0 || rateOut <= 0 || rateIn == rateOut) return;

    const std::uint64_t g = std::gcd(std::uint64_t(rateIn), std::uint64_t(rateOut));
    m_stepNum = std::uint64_t(rateIn) / g;
    m_phases = std::uint64_t(rateOut) / g;
    m_rows = std::min(m_phases, kMaxRows);

    // Cutoff in cycles per input sample, below the lower of the two Nyquist
    // frequencies; lowering the rate stretches the filter to match.
    const double ratio = double(rateOut) / double(rateIn);
    const double scale = std::min(1.0, ratio);
    const double fc = 0.5 * scale * kBandwidth;
    m_half = std::min(kMaxHalfTaps, int(std::ceil(kHalfTaps / scale)));
    m_taps = (2 * m_half + 7) / 8 * 8;

    const double i0Beta = besselI0(kKaiserBeta);
    m_table.assign(std::size_t(m_rows) * std::size_t(m_taps), 0.0f);
    std::vector<double> row(static_cast<std::size_t>(m_taps));
    for (std::uint64_t r = 0; r < m_rows; ++r) {
        const double frac = double(r) / double(m_rows);
        double sum = 0.0;
        for (int m = 0; m < m_taps; ++m) {
            double c = 0.0;
            if (m < 2 * m_half) {
                const double t = double(m - m_half + 1) - frac;
                const double u = t / m_half;
                const double window =
                    u * u < 1.0 ? besselI0(kKaiserBeta * std::sqrt(1.0 - u * u)) / i0Beta : 0.0;
                const double x = 2.0 * fc * t;
                const double sinc = std::abs(x) < 1e-12 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
                c = 2.0 * fc * sinc * window;
            }
            row[std::size_t(m)] = c;
            sum += c;
        }
        // Each row passes a constant level unchanged, so the filter adds no
        // ripple at the rate of the phase pattern.
        float* dst = &m_table[std::size_t(r) * std::size_t(m_taps)];
        for (int m = 0; m < m_taps; ++m)
            dst[m] = float(row[std::size_t(m)] / sum);
    }
}

template <int Channels>
void Resampler::run(const float* const* planes, std::size_t framesIn, float* out) const {
    const std::size_t framesOut = outputFrames(framesIn, m_rateIn, m_rateOut);
    // Zero padding on both sides: input index i sits at padded[i + m_half - 1],
    // so output frame j reads padded[base .. base + m_taps).
    const std::size_t padded = framesIn + 2 * std::size_t(m_taps) + 8;
    std::vector<float> buf[Channels];
    for (int c = 0; c < Channels; ++c) {
        buf[c].assign(padded, 0.0f);
        std::copy(planes[c], planes[c] + framesIn, buf[c].begin() + (m_half - 1));
    }

    std::uint64_t base = 0, phase = 0;
    const std::uint64_t whole = m_stepNum / m_phases, part = m_stepNum % m_phases;
    for (std::size_t j = 0; j < framesOut; ++j) {
        std::uint64_t rowIndex = phase, at = base;
        if (m_rows != m_phases) {
            rowIndex = (phase * m_rows + m_phases / 2) / m_phases;
            if (rowIndex == m_rows) {
                rowIndex = 0;
                ++at;
            }
        }
        const float* coeffs = &m_table[std::size_t(rowIndex) * std::size_t(m_taps)];
        for (int c = 0; c < Channels; ++c)
            out[j * Channels + std::size_t(c)] = dot(buf[c].data() + at, coeffs, m_taps);
        base += whole;
        phase += part;
        if (phase >= m_phases) {
            phase -= m_phases;
            ++base;
        }
    }
}

std::vector<float> Resampler::process(std::span<const float> in) const {
    if (m_rateIn <= 0 || m_rateOut <= 0) return {};
    if (m_rateIn == m_rateOut) return {in.begin(), in.end()};
    std::vector<float> out(outputFrames(in.size(), m_rateIn, m_rateOut));
    const float* planes[1] = {in.data()};
    run<1>(planes, in.size(), out.data());
    return out;
}

std::vector<float> Resampler::processStereo(std::span<const float> left,
                                            std::span<const float> right) const {
    assert(left.size() == right.size());
    const std::size_t framesIn = std::min(left.size(), right.size());
    if (m_rateIn <= 0 || m_rateOut <= 0) return {};
    if (m_rateIn == m_rateOut) {
        std::vector<float> out(framesIn * 2);
        for (std::size_t i = 0; i < framesIn; ++i) {
            out[2 * i] = left[i];
            out[2 * i + 1] = right[i];
        }
        return out;
    }
    std::vector<float> out(outputFrames(framesIn, m_rateIn, m_rateOut) * 2);
    const float* planes[2] = {left.data(), right.data()};
    run<2>(planes, framesIn, out.data());
    return out;
}

} // namespace vantor
