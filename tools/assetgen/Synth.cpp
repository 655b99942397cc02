/*
 * Renders sounds by adding voices, sample by sample, into a stereo Mix. The voice functions turn
 * their start and length into frames, walk those frames under an envelope and hand the samples to
 * Mix::add or add2, where the mix decides whether a sample past the end wraps round or is dropped.
 * Voices add to what is already there, so they can overlap. Noise and clicks draw from the
 * caller's Rng, so the order of those calls shapes the result. normalise, saturate and fadeEnds
 * rework the whole buffer in place, and saturate counts on peaks already brought to full scale.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * M_PI;

// Times at or below zero give frame 0, because a negative value cast to size_t would become a huge
// index.
size_t frameOf(double seconds) {
    return seconds <= 0 ? 0 : size_t(std::lround(seconds * kRate));
}

} // namespace

void BandPass::tune(double hz, double q) {
    // The ceiling, 0.45 * 48000 = 21600 Hz, keeps the centre below half the sample rate, where
    // sin(w) and with it the gain would reach zero.
    hz = std::clamp(hz, 30.0, 0.45 * kRate);
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
}

// The x1 term has a zero coefficient, yet x1 must be kept to become x2 on the next call. tune
// leaves the history alone, so a band can be retuned in mid-sound.
double BandPass::run(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

// The two ramps multiply, so they may overlap when a + r passes 1. With a = 0.05, t = 0.025 gives
// 0.5.
Envelope swell(double a, double r) {
    return [a, r](double t) {
        double g = 1;
        if (a > 0 && t < a) g *= 0.5 - 0.5 * std::cos(M_PI * t / a);
        if (r > 0 && t > 1 - r) g *= 0.5 - 0.5 * std::cos(M_PI * std::max(0.0, 1 - t) / r);
        return g;
    };
}

Envelope decay() {
    return [](double t) { return std::min(1.0, t * 400) * std::exp(-6.9 * t); };
}

Envelope hann() {
    return [](double t) {
        const double s = std::sin(M_PI * t);
        return s * s;
    };
}

Envelope steady() {
    return [](double) { return 1.0; };
}

Envelope hump(double peak) {
    // Keeps both divisors below away from zero.
    peak = std::clamp(peak, 0.01, 0.99);
    return [peak](double t) {
        const double x = t < peak ? t / peak : (1 - t) / (1 - peak);
        return std::sin(0.5 * M_PI * std::clamp(x, 0.0, 1.0));
    };
}

void Mix::add(size_t i, double v, double pan) {
    // Maps pan to an angle from 0 to pi/2. At the centre cos and sin are 0.707, which M_SQRT2
    // brings back to a gain of 1 per side; hard left gives 1.414 and 0.
    const double a = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
    add2(i, v * std::cos(a) * M_SQRT2, v * std::sin(a) * M_SQRT2);
}

void Mix::add2(size_t i, double vl, double vr) {
    if (i >= frames()) {
        if (!m_circular) return;
        i %= frames();
    }
    l[i] += vl;
    r[i] += vr;
}

double loopFrequency(double hz, size_t frames) {
    // For 440.3 Hz in 96000 frames (2 s), 880.6 periods round to 881, giving 440.5 Hz. At least
    // one period is kept, so a very low pitch cannot round to 0 Hz.
    const double periods = std::max(1.0, std::round(hz * double(frames) / kRate));
    return periods * kRate / double(frames);
}

void addTone(Mix& m, const Tone& t) {
    const size_t start = frameOf(t.at), n = std::max<size_t>(1, frameOf(t.dur));
    // The sum of the overtone weights, 1 + 1/2 + 1/3 = 1.83 for three harmonics, so that dividing
    // by it keeps the peak within amp.
    double norm = 0;
    for (int h = 1; h <= t.harmonics; h += t.oddOnly ? 2 : 1)
        norm += 1.0 / h;
    const double ratio = t.f1 / t.f0;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double u = double(i) / double(n), sec = double(i) / kRate;
        double f = t.f0 * std::pow(ratio, u);
        // Modulators run on the mix's clock, so two voices of one loop stay in step.
        const double clock = t.at + sec;
        if (t.vibDepth > 0) f *= 1 + t.vibDepth * std::sin(kTwoPi * t.vibHz * clock);
        double v = 0;
        for (int h = 1; h <= t.harmonics; h += t.oddOnly ? 2 : 1) {
            // f * h grows with h, so the remaining overtones are too high as well; this keeps them
            // under the 24000 Hz limit, past which they would fold back.
            if (f * h > 18000) break;
            v += std::sin(phase * h) / h;
        }
        double g = t.amp * t.env(u) / norm;
        if (t.tremDepth > 0)
            g *= 1 - t.tremDepth * (0.5 + 0.5 * std::sin(kTwoPi * t.tremHz * clock));
        m.add(start + i, v * g, t.pan);
        // Adding up the phase lets the pitch glide without jumps, which sin(2 pi f t) with a
        // changing f would cause.
        phase += kTwoPi * f / kRate;
        // Whole turns are taken off, so sin(phase * h) is unchanged for integer h.
        if (phase > kTwoPi * 1024) phase -= kTwoPi * 1024;
    }
}

void addNoise(Mix& m, Rng& rng, const Noise& n) {
    const size_t start = frameOf(n.at), len = std::max<size_t>(1, frameOf(n.dur));
    BandPass fl, fr;
    const double ratio = n.c1 / n.c0;
    // The squares add up to 1, so the noise power stays the same at any width.
    const double shared = std::sqrt(1 - n.width), own = std::sqrt(n.width);
    double gain = 1;
    for (size_t i = 0; i < len; ++i) {
        const double u = double(i) / double(len);
        // Retunes three times a millisecond, which spares the trigonometry on the frames between.
        if (i % 16 == 0) {
            double c = n.c0 * std::pow(ratio, u);
            if (n.lfoOct > 0)
                c *= std::pow(2.0,
                              n.lfoOct * std::sin(kTwoPi * n.lfoHz * (n.at + double(i) / kRate)));
            fl.tune(c, n.q);
            fr.tune(c, n.q);
            // Keep the loudness steady as the band moves: a wider band carries more power.
            gain = std::clamp(std::sqrt(n.q * 2000.0 / std::max(c, 30.0)), 0.05, 10.0);
        }
        const double common = rng.bipolar();
        const double xl = common * shared + rng.bipolar() * own;
        const double xr = common * shared + rng.bipolar() * own;
        const double g = n.amp * n.env(u) * gain;
        const double a = (std::clamp(n.pan, -1.0, 1.0) + 1) * M_PI / 4;
        m.add2(start + i, fl.run(xl) * g * std::cos(a) * M_SQRT2,
               fr.run(xr) * g * std::sin(a) * M_SQRT2);
    }
}

void addFm(Mix& m, const Fm& v) {
    const size_t start = frameOf(v.at), n = std::max<size_t>(1, frameOf(v.dur));
    double pc = 0, pm = 0;
    for (size_t i = 0; i < n; ++i) {
        const double u = double(i) / double(n), sec = double(i) / kRate;
        double f = v.hz;
        // The pitch error shrinks to 37% after 20 ms and 5% after 60 ms.
        if (v.scoop > 0) f *= 1 - v.scoop * std::exp(-sec / 0.02);
        if (v.vibDepth > 0)
            f *= 1 + v.vibDepth * std::min(1.0, u * 2) * std::sin(kTwoPi * v.vibHz * sec);
        const double mod = std::sin(pm);
        m.add(start + i, v.amp * v.env(u) * std::sin(pc + v.index(u) * mod), v.pan);
        pc += kTwoPi * f * v.ratio / kRate;
        pm += kTwoPi * f * v.modRatio / kRate;
        if (pc > kTwoPi * 1024) pc -= kTwoPi * 1024;
        if (pm > kTwoPi * 1024) pm -= kTwoPi * 1024;
    }
}

void addBell(Mix& m, double at, double hz, double amp, double length, double pan) {
    static constexpr double kRatio[] = {1.0, 2.0, 2.76, 5.4, 8.93};
    static constexpr double kAmp[] = {1.0, 0.35, 0.5, 0.22, 0.1};
    static constexpr double kLife[] = {1.0, 0.7, 0.55, 0.3, 0.18};
    const size_t start = frameOf(at), n = frameOf(length);
    for (int p = 0; p < 5; ++p) {
        const double f = hz * kRatio[p];
        // At hz = 3000 the partial at 8.93 would be 26790 Hz and is skipped, while the one at 5.4
        // (16200 Hz) stays.
        if (f > 18000) continue;
        const double life = length * kLife[p];
        for (size_t i = 0; i < n; ++i) {
            const double sec = double(i) / kRate;
            const double env = std::min(1.0, sec / 0.002) * std::exp(-6.9 * sec / life);
            m.add(start + i, amp * kAmp[p] * env * std::sin(kTwoPi * f * sec) * 0.5, pan);
        }
    }
}

void addThump(Mix& m, double at, double f0, double f1, double length, double amp) {
    const size_t start = frameOf(at), n = frameOf(length);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double sec = double(i) / kRate;
        // The drop's time constant is 15% of the length: from 150 to 50 Hz over 0.4 s, the pitch
        // is about 87 Hz after 60 ms.
        const double f = f1 + (f0 - f1) * std::exp(-sec / (length * 0.15));
        const double env = std::min(1.0, sec / 0.001) * std::exp(-6.9 * sec / length);
        m.add(start + i, amp * env * std::sin(phase), 0);
        phase += kTwoPi * f / kRate;
    }
}

void addClick(Mix& m, Rng& rng, double at, double hz, double amp, double pan) {
    const size_t start = frameOf(at), n = frameOf(0.04);
    BandPass bp;
    bp.tune(hz * 2.5, 0.8);
    for (size_t i = 0; i < n; ++i) {
        const double sec = double(i) / kRate;
        const double burst = bp.run(rng.bipolar()) * std::exp(-sec / 0.002) * 2.5;
        const double ping = std::sin(kTwoPi * hz * sec) * std::exp(-sec / 0.012) * 0.6;
        m.add(start + i, amp * (burst + ping) * std::min(1.0, sec / 0.0003), pan);
    }
}

bool normalise(Mix& m, double dB) {
    double peak = 0;
    for (size_t i = 0; i < m.frames(); ++i)
        peak = std::max({peak, std::abs(m.l[i]), std::abs(m.r[i])});
    // Stops a near-silent mix from being divided by almost nothing; the samples stay as they were.
    if (!(peak > 1e-9)) return false;
    const double k = std::pow(10.0, dB / 20) / peak;
    for (size_t i = 0; i < m.frames(); ++i) {
        m.l[i] *= k;
        m.r[i] *= k;
    }
    return true;
}

void saturate(Mix& m, double drive) {
    // Maps an input of 1 back to 1. With drive = 2, a sample of 0.5 rises to about 0.79.
    const double k = 1 / std::tanh(drive);
    for (size_t i = 0; i < m.frames(); ++i) {
        m.l[i] = std::tanh(drive * m.l[i]) * k;
        m.r[i] = std::tanh(drive * m.r[i]) * k;
    }
}

void fadeEnds(Mix& m, double inSeconds, double outSeconds) {
    const size_t n = m.frames();
    // Each fade is held to half the buffer, so the two cannot overlap in a short sound.
    const size_t fi = std::min(n / 2, frameOf(inSeconds)),
                 fo = std::min(n / 2, frameOf(outSeconds));
    for (size_t i = 0; i < fi; ++i) {
        const double g = 0.5 - 0.5 * std::cos(M_PI * double(i) / double(fi));
        m.l[i] *= g;
        m.r[i] *= g;
    }
    for (size_t i = 0; i < fo; ++i) {
        const double g = 0.5 - 0.5 * std::cos(M_PI * double(i) / double(fo));
        m.l[n - 1 - i] *= g;
        m.r[n - 1 - i] *= g;
    }
}

} // namespace assetgen
