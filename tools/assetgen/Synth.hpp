#pragma once

// Small synthesis toolkit for the placeholder sounds: a stereo mix buffer and a few
// voices (tones with glides, filtered noise, bells, thumps) placed on it.

#include "Rng.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace assetgen {

constexpr int kRate = 48000;

/// An envelope over a voice's own life, t from 0 to 1.
using Envelope = std::function<double(double)>;

/// Rises over the first `a` of the voice and falls over the last `r` (raised cosine).
Envelope swell(double a, double r);
/// Instant attack, exponential decay that has fallen by 60 dB at the end.
Envelope decay();
/// sin^2 over the voice's life: two of them half a life apart sum to a steady level.
Envelope hann();
/// Full level throughout (drones held through a loop).
Envelope steady();
/// A hump peaking at `peak` (0..1).
Envelope hump(double peak);

/// Stereo buffer of `frames` samples. A circular mix wraps voices that run past
/// the end back to the start, which is how loops stay seamless.
class Mix {
  public:
    Mix(size_t frames, bool circular) : l(frames, 0.0), r(frames, 0.0), m_circular(circular) {}

    size_t frames() const { return l.size(); }
    bool circular() const { return m_circular; }
    double seconds() const { return double(frames()) / kRate; }
    /// Adds v at frame i, panned (-1 left .. 1 right, equal power).
    void add(size_t i, double v, double pan);
    /// Adds a stereo pair at frame i.
    void add2(size_t i, double vl, double vr);

    std::vector<double> l, r;

  private:
    bool m_circular;
};

/// Band-pass biquad with 0 dB gain at its centre.
struct BandPass {
    void tune(double hz, double q);
    double run(double x);

  private:
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// For a loop of `frames` samples: the nearest frequency that fits a whole number of
/// periods, so a tone held through the loop joins itself.
double loopFrequency(double hz, size_t frames);

struct Tone {
    double at = 0, dur = 1;    ///< seconds
    double f0 = 440, f1 = 440; ///< start and end frequency (exponential glide)
    double amp = 0.5, pan = 0;
    int harmonics = 1;              ///< 1 = sine; more add overtones falling as 1/n
    bool oddOnly = false;           ///< square-ish instead of saw-ish
    double vibHz = 0, vibDepth = 0; ///< vibrato rate and depth (fraction of the frequency)
    double tremHz = 0, tremDepth = 0;
    Envelope env = swell(0.05, 0.2);
};
void addTone(Mix& m, const Tone& t);

struct Noise {
    double at = 0, dur = 1;
    double amp = 0.5, pan = 0;
    double c0 = 1000, c1 = 1000;  ///< band centre sweep, Hz (exponential)
    double q = 1.0;               ///< band width: low q is wide
    double width = 0.6;           ///< 0 = the same noise in both ears, 1 = independent
    double lfoHz = 0, lfoOct = 0; ///< a wah on the band centre, in octaves
    Envelope env = swell(0.05, 0.3);
};
void addNoise(Mix& m, Rng& rng, const Noise& n);

/// Two-operator FM: a sine carrier at `hz` × `ratio`, phase-modulated by a sine at
/// `hz` × `modRatio` whose depth (the index) follows `index` over the voice's life.
/// Ratio 1:1 with an index that jumps up and settles is brass-like; 1:3.5 with a
/// falling index is a bell or a metallic stab.
struct Fm {
    double at = 0, dur = 1;
    double hz = 220, ratio = 1, modRatio = 1;
    double amp = 0.5, pan = 0;
    double scoop = 0;               ///< starts this fraction flat and rises to pitch in 60 ms
    double vibHz = 0, vibDepth = 0; ///< vibrato, fading in over the first half
    Envelope env = swell(0.05, 0.3);
    Envelope index = [](double) { return 2.0; };
};
void addFm(Mix& m, const Fm& v);

/// A struck bell or chime: a few inharmonic partials with their own decays.
void addBell(Mix& m, double at, double hz, double amp, double length, double pan = 0);
/// A kick-like thump: a sine dropping from f0 to f1.
void addThump(Mix& m, double at, double f0, double f1, double length, double amp);
/// A short mechanical click: a burst of bright noise with a resonant ping at `hz`.
void addClick(Mix& m, Rng& rng, double at, double hz, double amp, double pan = 0);

/// Scales so the highest peak is at `dB` (below full scale). Returns false on silence.
bool normalise(Mix& m, double dB);
/// Soft limiting (tanh) of a mix already at full scale: lifts the body of a cue
/// against its loudest transient. Memoryless, so loops stay seamless.
void saturate(Mix& m, double drive);
/// Short raised-cosine fades at both ends (for one-shots).
void fadeEnds(Mix& m, double inSeconds, double outSeconds);

} // namespace assetgen
