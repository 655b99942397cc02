#include "engine/audio/Resampler.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <mutex>
#include <numeric>
#include <utility>

namespace vantor {

namespace {

// Half the filter length, in input samples, when raising the rate. With the
// Kaiser window below, 44.1 kHz to 48 kHz is flat (within 0.2 dB) up to
// 17 kHz, rolls off above it, and keeps images about 70 dB down. Longer
// filters cost decoding time that a hero screen's build cannot spare.
constexpr int kHalfTaps = 16;
constexpr double kKaiserBeta = 6.5;
constexpr double kBandwidth = 0.87;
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

// Eight running sums so the compiler keeps them in vector registers without
// having to reassociate a single float sum. n is a multiple of 8.
inline void dot8(const float* a, const float* b, int n, float acc[8]) {
    for (int m = 0; m < 8; ++m)
        acc[m] = 0.0f;
    for (int k = 0; k < n; k += 8)
        for (int m = 0; m < 8; ++m)
            acc[m] += a[k + m] * b[k + m];
}

} // namespace

struct Resampler::Filter {
    // Input step per output frame as a fraction: stepNum / phases.
    std::uint64_t stepNum = 1;
    std::uint64_t phases = 1;
    // Filter rows; when the exact phase count is large the phase is rounded
    // to one of `rows` rows.
    std::uint64_t rows = 1;
    int taps = 0;              // per row, a multiple of 8
    int half = 0;              // taps before the centre
    std::vector<float> mono;   // rows * taps
    std::vector<float> stereo; // rows * 2 * taps, each coefficient twice (for L R pairs)
};

namespace {

std::shared_ptr<const Resampler::Filter> buildFilter(int rateIn, int rateOut) {
    auto f = std::make_shared<Resampler::Filter>();
    const std::uint64_t g = std::gcd(std::uint64_t(rateIn), std::uint64_t(rateOut));
    f->stepNum = std::uint64_t(rateIn) / g;
    f->phases = std::uint64_t(rateOut) / g;
    f->rows = std::min(f->phases, kMaxRows);

    // Cutoff in cycles per input sample, below the lower of the two Nyquist
    // frequencies; lowering the rate stretches the filter to match.
    const double scale = std::min(1.0, double(rateOut) / double(rateIn));
    const double fc = 0.5 * scale * kBandwidth;
    f->half = std::min(kMaxHalfTaps, int(std::ceil(kHalfTaps / scale)));
    f->taps = (2 * f->half + 7) / 8 * 8;

    const auto taps = std::size_t(f->taps);
    const double i0Beta = besselI0(kKaiserBeta);
    f->mono.assign(std::size_t(f->rows) * taps, 0.0f);
    f->stereo.assign(std::size_t(f->rows) * taps * 2, 0.0f);
    std::vector<double> row(taps);
    for (std::uint64_t r = 0; r < f->rows; ++r) {
        const double frac = double(r) / double(f->rows);
        double sum = 0.0;
        for (std::size_t m = 0; m < taps; ++m) {
            double c = 0.0;
            if (int(m) < 2 * f->half) {
                const double t = double(int(m) - f->half + 1) - frac;
                const double u = t / f->half;
                const double window =
                    u * u < 1.0 ? besselI0(kKaiserBeta * std::sqrt(1.0 - u * u)) / i0Beta : 0.0;
                const double x = 2.0 * fc * t;
                const double sinc = std::abs(x) < 1e-12 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
                c = 2.0 * fc * sinc * window;
            }
            row[m] = c;
            sum += c;
        }
        // Each row passes a constant level unchanged, so the filter adds no
        // ripple at the rate of the phase pattern.
        float* mono = &f->mono[std::size_t(r) * taps];
        float* stereo = &f->stereo[std::size_t(r) * taps * 2];
        for (std::size_t m = 0; m < taps; ++m) {
            mono[m] = float(row[m] / sum);
            stereo[2 * m] = stereo[2 * m + 1] = mono[m];
        }
    }
    return f;
}

std::shared_ptr<const Resampler::Filter> sharedFilter(int rateIn, int rateOut) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::shared_ptr<const Resampler::Filter>> filters;
    std::lock_guard lock(mutex);
    auto& f = filters[{rateIn, rateOut}];
    if (!f) f = buildFilter(rateIn, rateOut);
    return f;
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
    if (rateIn > 0 && rateOut > 0 && rateIn != rateOut) m_filter = sharedFilter(rateIn, rateOut);
}

namespace {

template <int Channels>
void convolve(const Resampler::Filter& f, const float* in, std::size_t framesIn,
              std::size_t framesOut, float* out) {
    const float* table = Channels == 1 ? f.mono.data() : f.stereo.data();
    const auto taps = std::size_t(f.taps);
    const int n = f.taps * Channels;
    // Output frame j reads input frames [at - half + 1, at - half + 1 + taps).
    // Near the ends of the sound those run past it; they are read from a copy
    // padded with silence.
    std::vector<float> edge(taps * Channels);
    std::uint64_t base = 0, phase = 0;
    const std::uint64_t whole = f.stepNum / f.phases, part = f.stepNum % f.phases;
    for (std::size_t j = 0; j < framesOut; ++j) {
        std::uint64_t rowIndex = phase, at = base;
        if (f.rows != f.phases) {
            rowIndex = (phase * f.rows + f.phases / 2) / f.phases;
            if (rowIndex == f.rows) {
                rowIndex = 0;
                ++at;
            }
        }
        const std::ptrdiff_t first = std::ptrdiff_t(at) - (f.half - 1);
        const float* src;
        if (first >= 0 && std::size_t(first) + taps <= framesIn) {
            src = in + std::size_t(first) * Channels;
        } else {
            for (std::size_t k = 0; k < taps; ++k) {
                const std::ptrdiff_t frame = first + std::ptrdiff_t(k);
                const bool inside = frame >= 0 && std::size_t(frame) < framesIn;
                for (int c = 0; c < Channels; ++c)
                    edge[k * Channels + std::size_t(c)] =
                        inside ? in[std::size_t(frame) * Channels + std::size_t(c)] : 0.0f;
            }
            src = edge.data();
        }
        float acc[8];
        dot8(src, table + std::size_t(rowIndex) * std::size_t(n), n, acc);
        if constexpr (Channels == 1) {
            out[j] =
                ((acc[0] + acc[4]) + (acc[1] + acc[5])) + ((acc[2] + acc[6]) + (acc[3] + acc[7]));
        } else {
            // Even lanes hold the left channel, odd lanes the right.
            out[2 * j] = (acc[0] + acc[4]) + (acc[2] + acc[6]);
            out[2 * j + 1] = (acc[1] + acc[5]) + (acc[3] + acc[7]);
        }
        base += whole;
        phase += part;
        if (phase >= f.phases) {
            phase -= f.phases;
            ++base;
        }
    }
}

} // namespace

template <int Channels> void Resampler::run(std::span<const float> in, float* out) const {
    const std::size_t framesIn = in.size() / Channels;
    convolve<Channels>(*m_filter, in.data(), framesIn, outputFrames(framesIn, m_rateIn, m_rateOut),
                       out);
}

std::vector<float> Resampler::process(std::span<const float> in) const {
    if (m_rateIn <= 0 || m_rateOut <= 0) return {};
    if (!m_filter) return {in.begin(), in.end()};
    std::vector<float> out(outputFrames(in.size(), m_rateIn, m_rateOut));
    run<1>(in, out.data());
    return out;
}

std::vector<float> Resampler::processStereo(std::span<const float> interleaved) const {
    if (m_rateIn <= 0 || m_rateOut <= 0) return {};
    const std::size_t framesIn = interleaved.size() / 2;
    if (!m_filter) return {interleaved.begin(), interleaved.begin() + std::ptrdiff_t(2 * framesIn)};
    std::vector<float> out(outputFrames(framesIn, m_rateIn, m_rateOut) * 2);
    run<2>(interleaved, out.data());
    return out;
}

std::vector<float> Resampler::processStereo(std::span<const float> left,
                                            std::span<const float> right) const {
    assert(left.size() == right.size());
    const std::size_t frames = std::min(left.size(), right.size());
    std::vector<float> interleaved(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        interleaved[2 * i] = left[i];
        interleaved[2 * i + 1] = right[i];
    }
    return processStereo(interleaved);
}

} // namespace vantor
