// The voices of each sound kind. Times are fractions of the cue's length T where the
// shape should stretch with it, seconds where a click or thump has its own length.

#include "Sound.hpp"
#include "SoundLayers.hpp"
#include "Synth.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Everything a voice needs, built once per call of synthesize and passed by reference. The mix,
// generator and recipe belong to synthesize, so a Ctx must not outlive that call. The voices and
// the recipe's extra layers draw from the one generator, so a draw added to a voice shifts the
// random values of everything that comes after it.
struct Ctx {
    Mix& m;
    Rng& rng;
    const Recipe& r;
    // Read back from the mix, so it matches the frame count after rounding, not the duration as
    // the recipe wrote it.
    double T; ///< length in seconds
    double p; ///< base pitch in Hz
    std::string style;
    // True only when the recipe's dir is exactly "down"; a missing or different word counts as up.
    // Only henshin, voice and whoosh read it.
    bool down;
};

// The form is tested before the hero, so a recipe with form Storm gets 247 whatever its hero is,
// and a recipe matching neither list gets 220. Both synthesize and shot use this table: the first
// as the fallback pitch, the second as the reference for how far a shot is from its normal tone.
double defaultPitch(const Recipe& r) {
    const std::string hero = r.text("hero"), form = r.text("form");
    if (form == "Flame") return 220;
    if (form == "Storm") return 247;
    if (form == "Ground") return 196;
    if (form == "Burn") return 175;
    if (form == "Shine") return 262;
    if (hero == "Tessik") return 233;
    if (hero == "Another_Orvane") return 185;
    if (hero == "Kordan") return 147;
    if (hero == "Taviro") return 165;
    if (hero == "Lunmar") return 208;
    if (hero == "Zavek") return 131;
    return 220;
}

// A rushing band of noise moving from c0 to c1: the air of a swing or a camera move.
void swish(Ctx& c, double at, double dur, double c0, double c1, double amp, double pan = 0) {
    // Filter width and envelope are fixed here, so callers shape a swing only by its time, band,
    // level and side.
    addNoise(c.m, c.rng,
             {.at = at,
              .dur = dur,
              .amp = amp,
              .pan = pan,
              .c0 = c0,
              .c1 = c1,
              .q = 1.8,
              .env = hump(0.4)});
}

// The times bound where clicks start, not where they end, and come in no order. Level varies from
// 0.4 to 1.0 of amp so the clicks don't sound like one repeated tick.
void crackle(Ctx& c, double from, double to, int count, double amp) {
    for (int i = 0; i < count; ++i)
        addClick(c.m, c.rng, c.rng.range(from, to), c.rng.range(1500, 5000),
                 amp * c.rng.range(0.4, 1.0), c.rng.bipolar() * 0.7);
}

// --- One-shots ---------------------------------------------------------------------

// The layers of a built-in design, at the times it gives them.
struct Placed {
    const char* name;
    double at, dur, amp;
};
// Turns the short form into full Layers and sends them down the same path as layers named in a
// recipe, so both sound alike. Pitch stays at 1, and a negative dur would mean the layer's own
// length.
void layers(Ctx& c, std::initializer_list<Placed> ls) {
    for (const auto& p : ls) {
        Layer l;
        l.name = p.name;
        l.at = p.at;
        l.dur = p.dur;
        l.amp = p.amp;
        addLayer(c.m, c.rng, l, c.p);
    }
}

// Both directions are built around one "hit" time, which the recipe can set so that the sound
// meets its animation. The default is 0.55 T going up and 0.8 T going down.
void henshin(Ctx& c) {
    const double T = c.T, p = c.p;
    if (!c.down) {
        // Power rising through the belt, then at the hit (when the suit appears) a brass
        // fanfare, a boom, a chime and a sparkle as the suit locks on.
        const double h = c.r.real("hit", 0.55 * T), tail = T - h;
        // With T = 2 and no hit given, h is 1.1 and tail 0.9: the riser fills 0 to 1.1 and the
        // boom is cut from 1.2 to 0.9 s. The chime and sparkle start late but are shortened by the
        // same amount, so they end at T. A hit must leave more than 0.1 s after it, because a
        // negative length would be read as "use the layer's own".
        layers(c, {{"riser", 0, h, 1.0},
                   {"fanfare", h, tail, 0.9},
                   {"boom", h, std::min(1.2, tail), 1.0},
                   {"chime", h + 0.05, tail - 0.05, 0.6},
                   {"sparkle", h + 0.1, tail - 0.1, 0.5}});
    } else {
        // The reverse: a chime falling, power draining away, a soft thud as it ends.
        addBell(c.m, 0, p * 8 * 1.5, 0.35, 0.8, 0.2);
        // The second bell is a fifth below the first (8p after 12p), 80 ms later and on the other
        // side, which is what makes the chime fall.
        addBell(c.m, 0.08, p * 8, 0.35, 0.8, -0.2);
        // Glides from 4p to p/1.5, so at p = 220 it drops from 880 to about 147 Hz.
        addTone(c.m, {.at = 0.05 * T,
                      .dur = 0.75 * T,
                      .f0 = p * 4,
                      .f1 = p / 1.5,
                      .amp = 0.35,
                      .harmonics = 6,
                      .env = swell(0.05, 0.5)});
        addNoise(c.m, c.rng,
                 {.at = 0.05 * T,
                  .dur = 0.75 * T,
                  .amp = 0.3,
                  .c0 = 5000,
                  .c1 = 250,
                  .q = 1.2,
                  .env = swell(0.1, 0.6)});
        // The default is where the draining tone and noise stop, 0.05 T + 0.75 T. The thump's
        // length is capped at what is left, so a later hit from the recipe still fits in the cue.
        const double h = c.r.real("hit", 0.8 * T);
        addThump(c.m, h, 110, 40, std::min(0.2 * T, T - h), 0.6);
    }
}

// Any style other than rocket, thunder or beam gets the impact. Only the impact reads the recipe's
// hit; the other three have their turning points built in.
void finisher(Ctx& c) {
    const double T = c.T, p = c.p;
    if (c.style == "rocket") {
        addClick(c.m, c.rng, 0.005, 900, 0.8);
        addThump(c.m, 0.005, 120, 50, 0.4, 0.6);
        // Two noises share this span: this one rises from 600 to 2500 Hz while the next sinks from
        // 150 to 90, so the roar spreads apart as the rocket leaves.
        addNoise(c.m, c.rng,
                 {.at = 0.02,
                  .dur = T - 0.02,
                  .amp = 0.6,
                  .c0 = 600,
                  .c1 = 2500,
                  .q = 0.6,
                  .env = hump(0.15)});
        addNoise(c.m, c.rng,
                 {.at = 0.02,
                  .dur = T - 0.02,
                  .amp = 0.35,
                  .c0 = 150,
                  .c1 = 90,
                  .q = 0.7,
                  .env = hump(0.1)});
        addTone(c.m, {.at = 0.05,
                      .dur = 0.9 * T,
                      .f0 = p * 6,
                      .f1 = p * 2,
                      .amp = 0.12,
                      .pan = 0.3,
                      .harmonics = 2,
                      .env = hump(0.2)});
    } else if (c.style == "thunder") {
        addNoise(
            c.m, c.rng,
            {.at = 0, .dur = 0.15, .amp = 0.8, .c0 = 5000, .c1 = 2500, .q = 0.6, .env = decay()});
        addClick(c.m, c.rng, 0.002, 2000, 0.6);
        // Six rolls start about 0.12 T apart, each shifted by up to 50 ms so the rumble has no
        // beat. Their levels step down from 0.5 to 0.2, and each lasts 0.6 T, so they overlap
        // heavily.
        for (int k = 0; k < 6; ++k)
            addNoise(c.m, c.rng,
                     {.at = 0.05 + k * T * 0.12 + c.rng.range(0, 0.05),
                      .dur = T * 0.6,
                      .amp = 0.5 * (1 - k * 0.12),
                      .pan = c.rng.bipolar() * 0.5,
                      .c0 = 180,
                      .c1 = 80,
                      .q = 0.8,
                      .env = decay()});
        addThump(c.m, 0.02, 90, 35, T * 0.7, 0.6);
    } else if (c.style == "beam") {
        // The charge-up ends here and the beam, its hiss and the thump all start here. The tone
        // climbs two octaves to 4p, then the beam drops back to 2p and sags to 1.8p.
        const double h = 0.3 * T;
        addTone(c.m, {.at = 0,
                      .dur = h,
                      .f0 = p,
                      .f1 = p * 4,
                      .amp = 0.3,
                      .harmonics = 5,
                      .env = swell(0.9, 0.05)});
        addTone(c.m, {.at = h,
                      .dur = T - h,
                      .f0 = p * 2,
                      .f1 = p * 1.8,
                      .amp = 0.4,
                      .harmonics = 7,
                      .oddOnly = true,
                      .vibHz = 30,
                      .vibDepth = 0.02,
                      .env = swell(0.02, 0.5)});
        addNoise(c.m, c.rng,
                 {.at = h,
                  .dur = T - h,
                  .amp = 0.3,
                  .c0 = 3000,
                  .c1 = 1500,
                  .q = 1.5,
                  .env = swell(0.02, 0.6)});
        addThump(c.m, h, 150, 50, 0.5, 0.7);
    } else { // impact: a charge, then the blow lands
        // The charge fills 0 to h and the whole blow starts at h, so moving the hit moves both
        // together. With T = 2 the default h is 0.9, leaving 1.1 s, of which the thump takes its
        // maximum of 1 s.
        const double h = c.r.real("hit", 0.45 * T);
        addTone(c.m, {.at = 0,
                      .dur = h,
                      .f0 = p,
                      .f1 = p * 3,
                      .amp = 0.3,
                      .harmonics = 5,
                      .env = swell(0.9, 0.05)});
        addNoise(c.m, c.rng,
                 {.at = 0,
                  .dur = h,
                  .amp = 0.2,
                  .c0 = 500,
                  .c1 = 6000,
                  .q = 2,
                  .env = swell(0.9, 0.05)});
        addThump(c.m, h, 180, 40, std::min(1.0, T - h), 1.0);
        addNoise(
            c.m, c.rng,
            {.at = h, .dur = T - h, .amp = 0.7, .c0 = 3000, .c1 = 200, .q = 0.5, .env = decay()});
        addBell(c.m, h, p * 2, 0.4, T - h);
        addClick(c.m, c.rng, h, 1200, 0.8);
    }
}

void charge(Ctx& c) {
    // The charge layer, an octave above it and sparks that grow denser toward the end.
    const double T = c.T, p = c.p;
    layers(c, {{"charge", 0, T, 1.0}});
    // 2.005 instead of 2 keeps this tone just off the exact octave, 441.1 Hz against 440 at p =
    // 220, so it shimmers against the base pitch instead of merging with it.
    addTone(c.m, {.at = 0,
                  .dur = T,
                  .f0 = p * 2.005,
                  .f1 = p * 6,
                  .amp = 0.15,
                  .harmonics = 2,
                  .env = swell(0.8, 0.08)});
    for (int i = 0; i < 12; ++i) {
        // The start times come from one span, 0.2 T to 0.92 T; what grows toward the end is the
        // level, 0.2 * at / T, from 0.04 for the earliest spark to about 0.18 for the last.
        const double at = c.rng.range(0.2, 0.92) * T;
        addClick(c.m, c.rng, at, c.rng.range(3000, 6000), 0.2 * at / T, c.rng.bipolar());
    }
}

// Without a pitch in the recipe, c.p is the same default pitch and tone comes out as exactly 1.
// With a default of 220, a recipe pitch of 242 gives 1.1, a gun 10% brighter.
void shot(Ctx& c) {
    const double T = c.T;
    // A pitch away from the hero's own makes a variant: the same gun, a little brighter
    // or duller.
    const double tone = c.p / defaultPitch(c.r);
    if (c.style == "burst") {
        // The shots split the cue evenly and each tail fills its own slot: for T = 0.5 they start
        // at 0, 0.1, 0.2, 0.3 and 0.4 with tails of 0.1 s. The random scale keeps the five from
        // sounding identical.
        const int n = 5;
        for (int i = 0; i < n; ++i)
            addGunshot(c.m, c.rng, i * T / n, c.rng.range(0.8, 1.0), T / n, tone);
    } else if (c.style == "heavy") {
        addGunshot(c.m, c.rng, 0.002, 1.0, T - 0.01, tone);
        addThump(c.m, 0.002, 120, 35, std::min(0.3, T), 1.0);
        addNoise(c.m, c.rng,
                 {.at = 0.002,
                  .dur = std::min(0.25, T),
                  .amp = 0.5,
                  .c0 = 800,
                  .c1 = 200,
                  .q = 0.6,
                  .env = decay()});
    } else {
        // The tail is a little shorter than the cue to allow for the 2 ms start, so T has to be
        // longer than 12 ms.
        addGunshot(c.m, c.rng, 0.002, 1.0, T - 0.012, tone);
    }
}

// An unknown style falls through to metal. In every style the opening swish carries the movement,
// and what is laid over it tells the blades apart.
void slash(Ctx& c) {
    const double T = c.T, p = c.p;
    if (c.style == "fire") {
        swish(c, 0, 0.7 * T, 600, 3000, 0.5);
        addNoise(c.m, c.rng,
                 {.at = 0, .dur = T, .amp = 0.4, .c0 = 400, .c1 = 250, .q = 0.6, .env = hump(0.3)});
        crackle(c, 0.05 * T, 0.9 * T, 8, 0.35);
    } else if (c.style == "wind") {
        swish(c, 0, 0.5 * T, 500, 2500, 0.5, -0.5);
        // The second gust starts at the middle of the first, on the other side and slightly
        // higher, so the wind seems to cross over.
        swish(c, 0.25 * T, 0.7 * T, 700, 3500, 0.45, 0.5);
    } else if (c.style == "shine") {
        swish(c, 0, 0.6 * T, 1200, 8000, 0.5);
        // The two bells are a fifth apart (8p and 12p). Start and length add up to T in both, so
        // they ring to the end together despite the staggered start.
        addBell(c.m, 0.2 * T, p * 8, 0.3, 0.8 * T, -0.3);
        addBell(c.m, 0.24 * T, p * 12, 0.25, 0.76 * T, 0.3);
    } else if (c.style == "claw") {
        // Three claws raking past one after another.
        for (int i = 0; i < 3; ++i) {
            // Starts at 0, 0.12 T and 0.24 T with pans of -0.4, 0 and 0.4, so the rake travels
            // from one side to the other. Each claw's click comes 0.3 T after its start, two
            // thirds of the way through its swish.
            swish(c, i * 0.12 * T, 0.45 * T, 1500, 5000, 0.45, (i - 1) * 0.4);
            addClick(c.m, c.rng, i * 0.12 * T + 0.3 * T, 2600, 0.3, (i - 1) * 0.4);
        }
    } else if (c.style == "electric") {
        addTone(c.m, {.at = 0,
                      .dur = T,
                      .f0 = p * 2,
                      .f1 = p * 1.5,
                      .amp = 0.3,
                      .harmonics = 9,
                      .oddOnly = true,
                      .vibHz = 47,
                      .vibDepth = 0.05,
                      .env = hump(0.2)});
        crackle(c, 0, 0.8 * T, 10, 0.4);
        swish(c, 0, 0.6 * T, 1000, 6000, 0.35);
    } else if (c.style == "ring") {
        swish(c, 0, 0.3 * T, 1000, 5000, 0.5);
        addBell(c.m, 0.1 * T, p * 6, 0.6, 0.9 * T);
        addBell(c.m, 0.1 * T, p * 9, 0.3, 0.8 * T);
    } else { // metal
        swish(c, 0, 0.6 * T, 900, 6000, 0.6);
        addBell(c.m, 0.25 * T, p * 10, 0.35, 0.75 * T);
    }
}

// These cues are meant to be short: the beep lasts at most 60 ms and the dry thump 50 ms, whatever
// T is. Only the ping rings for the full length. Any style but beep and ping is dry.
void click(Ctx& c) {
    const double T = c.T, p = c.p;
    if (c.style == "beep") {
        addTone(c.m, {.at = 0.002,
                      .dur = std::min(T, 0.06),
                      .f0 = p * 5,
                      .f1 = p * 5,
                      .amp = 0.5,
                      .harmonics = 3,
                      .env = swell(0.05, 0.4)});
        addClick(c.m, c.rng, 0.002, 2500, 0.3);
    } else if (c.style == "ping") {
        addBell(c.m, 0.002, p * 8, 0.6, T);
    } else { // dry: an empty trigger or a switch
        addClick(c.m, c.rng, 0.002, 1500, 0.9);
        addThump(c.m, 0.002, 300, 120, std::min(T, 0.05), 0.4);
    }
}

void menuCue(Ctx& c) {
    const double T = c.T, p = c.p;
    if (c.style == "open") {
        // The factors 1, 1.26 and 1.5 make a major chord, since 1.26 is about four semitones.
        // Bells start at 0, 0.2 T and 0.4 T and are shortened to match, so all three end at T.
        for (int i = 0; i < 3; ++i)
            addBell(c.m, i * 0.2 * T,
                    p * 4 *
                        (i == 0   ? 1
                         : i == 1 ? 1.26
                                  : 1.5),
                    0.45, T * (1 - i * 0.2));
        swish(c, 0, 0.6 * T, 800, 4000, 0.2);
    } else if (c.style == "select") {
        // The same major chord as "open", but struck at once: at p = 220 the bells are at 880,
        // about 1109 and 1320 Hz.
        for (double k : {1.0, 1.26, 1.5})
            addBell(c.m, 0, p * 4 * k, 0.35, T);
        addTone(c.m, {.at = 0,
                      .dur = T,
                      .f0 = p * 2,
                      .f1 = p * 2,
                      .amp = 0.25,
                      .harmonics = 5,
                      .env = decay()});
        swish(c, 0, 0.5 * T, 1000, 6000, 0.2);
        addThump(c.m, 0.002, 200, 80, std::min(0.12, T), 0.35);
    } else { // in: a soft two-note blip
        addBell(c.m, 0, p * 4, 0.5, T * 0.9);
        // A fifth above the first note, which is still ringing when this one enters, and it lasts
        // exactly to T.
        addBell(c.m, T * 0.35, p * 6, 0.5, T * 0.65);
    }
}

// A robot announcer: a buzz shaped into vowels, a hiss for each consonant, a beep.
void voice(Ctx& c) {
    const double T = c.T;
    // About one syllable per 0.28 s, at least one: T = 1 gives 3.57, rounded to 4. A count from
    // the recipe is used as it stands and must be 1 or more, because the span is divided by it.
    const int n = c.r.integer("syllables", std::max(1, int(std::lround(T / 0.28))));
    // Centres in Hz of the first two band-passes, one pair for each vowel. The third filter stays
    // at 2500 for all of them.
    static constexpr double kVowels[][2] = {
        {800, 1200}, {400, 2200}, {300, 2700}, {500, 900}, {350, 800}};
    // Speech ends at 0.8 T, or 0.85 T going down, and the closing beep starts 0.02 T later. The
    // beep always takes 70 ms, so it fits whole only if T is at least about 0.39 s, or 0.54 s
    // going down.
    const double start = 0.05 * T, span = (c.down ? 0.8 : 0.75) * T;
    const double syl = span / n;
    const size_t total = c.m.frames();
    // Declared outside the loop so the filters keep their state from one syllable to the next;
    // only f1 and f2 are retuned.
    BandPass f1, f2, f3;
    f3.tune(2500, 6);
    // Matches no vowel, so the first pick is taken as drawn.
    int vowel = -1;
    double phase = 0;
    for (int k = 0; k < n; ++k) {
        const int next = int(c.rng.next() % 5);
        // Never the same vowel twice running: a repeat moves on two places, so 4 after 4 becomes
        // 1. Two steps in a ring of five can't lead back to the start.
        vowel = next == vowel ? (next + 2) % 5 : next;
        const double at = start + k * syl;
        addNoise(c.m, c.rng,
                 {.at = at,
                  .dur = 0.03,
                  .amp = 0.25,
                  .c0 = 4500,
                  .c1 = 4000,
                  .q = 2,
                  .width = 0.1,
                  .env = decay()});
        // The vowel fills 85% of its slot and the rest is a gap that separates the syllables. With
        // T = 1 and four syllables a slot is 0.1875 s, of which about 0.16 s is voiced.
        const size_t i0 = size_t(at * kRate), len = size_t(syl * 0.85 * kRate);
        f1.tune(kVowels[vowel][0], 5);
        f2.tune(kVowels[vowel][1], 8);
        const Envelope env = swell(0.15, 0.25);
        // The samples are written straight to the mix here, so the loop itself has to stop at the
        // last frame.
        for (size_t i = 0; i < len && i0 + i < total; ++i) {
            // Position in the whole cue, not in the syllable, so the pitch sinks over the phrase
            // like a spoken sentence.
            const double u = double(i0 + i) / kRate / T;
            // The last factor lifts each syllable's start by 8% and fades with a 50 ms time
            // constant. At p = 220 going up, the first sample has u = 0.05 and a pitch of 132 *
            // 1.09 * 1.08, about 155 Hz.
            const double pitch = c.p * 0.6 * (c.down ? 1.05 - 0.4 * u : 1.1 - 0.2 * u) *
                                 (1 + 0.08 * std::exp(-double(i) / (0.05 * kRate)));
            // Phase is counted in cycles and added up sample by sample. Working it out from time
            // and the current pitch instead would make the wave jump whenever the pitch moves.
            phase += pitch / kRate;
            phase -= std::floor(phase);
            // Maps the phase to a sawtooth from -1 to 1, whose many harmonics give the vowel
            // filters something to pick out.
            const double src = 2 * phase - 1;
            double v = f1.run(src) + 0.6 * f2.run(src) + 0.25 * f3.run(src);
            // Swings the level between 0.4 and 1.0 sixty times a second for the robot buzz. It
            // runs on the absolute frame, so it doesn't restart with each syllable.
            v *= 0.7 + 0.3 * std::sin(2 * M_PI * 60 * double(i0 + i) / kRate);
            c.m.add(i0 + i, v * 1.6 * env(double(i) / double(len)), 0);
        }
    }
    const double beep = start + span + 0.02 * T;
    // The beep holds its pitch going up and falls to 0.7 of it going down.
    const double f = c.p * 6;
    addTone(c.m, {.at = beep,
                  .dur = 0.07,
                  .f0 = f,
                  .f1 = c.down ? f * 0.7 : f,
                  .amp = 0.3,
                  .harmonics = 2,
                  .env = swell(0.05, 0.3)});
}

// Most styles put a movement first and a clack where it stops. The recipe's pitch reaches only
// open, close, unfold, setup and horn; the other styles use fixed frequencies and sound alike for
// every hero.
void mechanical(Ctx& c) {
    const double T = c.T, p = c.p;
    // Two clicks 18 ms apart over a short thump, the second higher and weaker, so it reads as a
    // part seating and not as a single tap. The offsets are seconds and don't stretch with T.
    const auto clack = [&](double at, double amp) {
        addClick(c.m, c.rng, at, 900, amp);
        addClick(c.m, c.rng, at + 0.018, 1400, amp * 0.6);
        addThump(c.m, at, 220, 90, 0.08, amp * 0.5);
    };
    // The start and end pitch are passed in so a motion can be mirrored: open runs 2p to 3.5p and
    // close runs 3.5p back to 2p.
    const auto servo = [&](double at, double dur, double f0, double f1) {
        addTone(c.m, {.at = at,
                      .dur = dur,
                      .f0 = f0,
                      .f1 = f1,
                      .amp = 0.2,
                      .harmonics = 6,
                      .tremHz = 40,
                      .tremDepth = 0.3,
                      .env = swell(0.1, 0.15)});
    };
    const std::string& s = c.style;
    if (s == "slide_in") {
        addNoise(c.m, c.rng,
                 {.at = 0,
                  .dur = 0.6 * T,
                  .amp = 0.4,
                  .c0 = 1500,
                  .c1 = 3000,
                  .q = 2,
                  .env = swell(0.3, 0.1)});
        // Comes 0.02 T after the slide noise stops, a tiny gap before the part hits home.
        clack(0.62 * T, 1.0);
    } else if (s == "slide_out") {
        clack(0.02, 0.9);
        addNoise(c.m, c.rng,
                 {.at = 0.05,
                  .dur = 0.6 * T,
                  .amp = 0.4,
                  .c0 = 3000,
                  .c1 = 1400,
                  .q = 2,
                  .env = swell(0.1, 0.4)});
        addClick(c.m, c.rng, 0.7 * T, 1200, 0.3);
    } else if (s == "drop") {
        // Release, a short fall, then the magazine hits the floor and bounces: the hit
        // lands late in the file, as the screens play it from partway in.
        addClick(c.m, c.rng, 0.01, 1300, 0.6);
        addNoise(c.m, c.rng,
                 {.at = 0.03,
                  .dur = 0.5 * T,
                  .amp = 0.15,
                  .c0 = 500,
                  .c1 = 1500,
                  .q = 1,
                  .env = hump(0.7)});
        // With T = 1 the hit is at 0.6 and the bounces at 0.75 and 0.86. Both the gaps (0.15,
        // 0.11) and the click levels (1.0, 0.5, 0.3) shrink. Moving this fraction also moves the
        // hit against the point the screens start playing from.
        const double hit = 0.6 * T;
        addThump(c.m, hit, 260, 90, 0.1, 0.8);
        addClick(c.m, c.rng, hit, 700, 1.0);
        addNoise(
            c.m, c.rng,
            {.at = hit, .dur = 0.15, .amp = 0.5, .c0 = 2000, .c1 = 800, .q = 0.7, .env = decay()});
        addClick(c.m, c.rng, 0.75 * T, 900, 0.5, 0.2);
        addClick(c.m, c.rng, 0.86 * T, 1100, 0.3, -0.2);
    } else if (s == "pump") {
        addClick(c.m, c.rng, 0.02, 800, 0.9);
        addNoise(c.m, c.rng,
                 {.at = 0.03,
                  .dur = 0.35 * T,
                  .amp = 0.4,
                  .c0 = 1200,
                  .c1 = 2400,
                  .q = 2,
                  .env = hump(0.5)});
        clack(0.45 * T, 1.0);
    } else if (s == "open") {
        servo(0, 0.75 * T, p * 2, p * 3.5);
        addNoise(c.m, c.rng,
                 {.at = 0,
                  .dur = 0.7 * T,
                  .amp = 0.15,
                  .c0 = 3000,
                  .c1 = 3000,
                  .q = 3,
                  .env = swell(0.2, 0.2)});
        clack(0.78 * T, 1.0);
    } else if (s == "close") {
        clack(0.01, 1.0);
        servo(0.05, 0.6 * T, p * 3.5, p * 2);
    } else if (s == "unfold") {
        // A ratchet that speeds up as the blade swings out, then locks.
        servo(0, 0.75 * T, p * 2, p * 4);
        for (int i = 0; i < 6; ++i) {
            // The exponent makes the gaps shrink: u goes 0.21, 0.40, 0.57, 0.72, 0.85, 0.95.
            // Scaled by 0.7 T, the last tick comes at about 0.66 T, before the lock at 0.8 T.
            const double u = 1 - std::pow(1 - (i + 1) / 7.0, 1.5);
            addClick(c.m, c.rng, u * 0.7 * T, 1800, 0.45);
        }
        clack(0.8 * T, 1.0);
        addBell(c.m, 0.8 * T, p * 10, 0.2, 0.2 * T);
    } else if (s == "setup") {
        servo(0, 0.5 * T, p * 2.5, p * 3);
        clack(0.5 * T, 0.9);
        clack(0.7 * T, 0.7);
    } else if (s == "horn") {
        // The rising octave and the noise both stop at 0.5 T, where the clack and the bell land;
        // the bell then has the second half to itself.
        addTone(c.m, {.at = 0,
                      .dur = 0.5 * T,
                      .f0 = p * 4,
                      .f1 = p * 8,
                      .amp = 0.25,
                      .harmonics = 3,
                      .env = swell(0.6, 0.1)});
        addNoise(c.m, c.rng,
                 {.at = 0,
                  .dur = 0.5 * T,
                  .amp = 0.3,
                  .c0 = 3000,
                  .c1 = 7000,
                  .q = 2,
                  .env = hump(0.8)});
        clack(0.5 * T, 0.9);
        addBell(c.m, 0.5 * T, p * 8, 0.35, 0.5 * T);
    } else { // latch
        addClick(c.m, c.rng, 0.01, 900, 1.0);
        addThump(c.m, 0.01, 250, 100, 0.08, 0.6);
        addBell(c.m, 0.01, 2200, 0.2, 0.3 * T);
        addClick(c.m, c.rng, 0.35 * T, 1300, 0.6);
    }
}

void whoosh(Ctx& c) {
    const double T = c.T, p = c.p;
    const double lo = 400, hi = 3000;
    // Going down swaps the ends of the band, so the same two swishes fall from 3000 to 400 Hz
    // instead of rising.
    const double c0 = c.down ? hi : lo, c1 = c.down ? lo : hi;
    // The air is quieter for the servo style, leaving the motor tone added below in front.
    const double amp = c.style == "servo" ? 0.35 : 0.6;
    swish(c, 0, T, c0, c1, amp, -0.3);
    // A second pass at 0.6 of the band and level, on the other side and slightly late, gives the
    // move width. It ends at 0.98 T.
    swish(c, 0.08 * T, 0.9 * T, c0 * 0.6, c1 * 0.6, amp * 0.6, 0.3);
    if (c.style == "metal") {
        addBell(c.m, 0.6 * T, p * 10, 0.25, 0.4 * T);
        addNoise(c.m, c.rng,
                 {.at = 0.2 * T,
                  .dur = 0.5 * T,
                  .amp = 0.15,
                  .c0 = 6000,
                  .c1 = 7000,
                  .q = 4,
                  .env = hump(0.6)});
    } else if (c.style == "servo") {
        addTone(c.m, {.at = 0,
                      .dur = T,
                      .f0 = c.down ? p * 3 : p * 2,
                      .f1 = c.down ? p * 2 : p * 3,
                      .amp = 0.25,
                      .harmonics = 6,
                      .tremHz = 50,
                      .tremDepth = 0.3,
                      .env = swell(0.15, 0.3)});
    }
}

// --- Loops ----------------------------------------------------------------------------
// The mix is circular: whatever runs past the end continues at the start. Held tones
// use whole numbers of periods; noise comes as two sin^2-windowed layers half a loop
// apart, which sum to a steady bed with no seam.

struct Loop {
    // Borrowed, so a Loop is only good while the voice that made it runs. Its methods count on a
    // circular mix, which synthesize makes for the loop and bgm kinds.
    Ctx& c;
    // Moves a frequency to one that fits whole periods into the loop: in a loop of 2 s, a multiple
    // of 0.5 Hz. Without it a held tone would click at the seam.
    double fit(double hz) const { return loopFrequency(hz, c.m.frames()); }
    void drone(double hz, double amp, int harmonics, double pan = 0, double trem = 0,
               double tremDepth = 0, double vib = 0, double vibDepth = 0, bool odd = false) {
        // Start and end pitch are the same, as a glide couldn't meet itself at the seam. Vibrato
        // and tremolo rates are fitted too, because a wobble cut in mid-swing would also be heard
        // there; a rate of 0 means none and is left alone.
        const double f = fit(hz);
        addTone(c.m, {.at = 0,
                      .dur = c.T,
                      .f0 = f,
                      .f1 = f,
                      .amp = amp,
                      .pan = pan,
                      .harmonics = harmonics,
                      .oddOnly = odd,
                      .vibHz = vib > 0 ? fit(vib) : 0,
                      .vibDepth = vibDepth,
                      .tremHz = trem > 0 ? fit(trem) : 0,
                      .tremDepth = tremDepth,
                      .env = steady()});
    }
    void bed(double centre, double q, double amp, double lfo = 0, double lfoOct = 0) {
        // Each layer lasts a full loop, so the second runs past the end and wraps round. Their
        // windows add up to 1 everywhere: 0 and 1 at the start, 0.5 and 0.5 a quarter of the way
        // in.
        for (double at : {0.0, c.T / 2})
            addNoise(c.m, c.rng,
                     {.at = at,
                      .dur = c.T,
                      .amp = amp,
                      .c0 = centre,
                      .c1 = centre,
                      .q = q,
                      .lfoHz = lfo > 0 ? fit(lfo) : 0,
                      .lfoOct = lfoOct,
                      .env = hann()});
    }
};

void loop(Ctx& c) {
    Loop L{c};
    const double p = c.p, T = c.T;
    const std::string& s = c.style;
    if (s == "siren") {
        // The belt waiting to be pressed: a rising-falling wail.
        L.drone(p * 3, 0.35, 5, 0, 0, 0, 2, 0.2, true);
        // The arguments after the harmonics are pan, then tremolo rate and depth, then vibrato
        // rate and depth, so this one pulses at about 4 Hz while the wail above bends its pitch.
        L.drone(p * 1.5, 0.15, 1, 0, 4, 0.6);
    } else if (s == "pulse") {
        // Eight equal beats, each sounding for 0.9 of its slot, so the gap before the seam is the
        // same as the others.
        for (int k = 0; k < 8; ++k)
            addTone(c.m, {.at = k * T / 8,
                          .dur = T / 8 * 0.9,
                          .f0 = L.fit(p * 2),
                          .f1 = L.fit(p * 2),
                          .amp = 0.4,
                          .harmonics = 5,
                          .env = swell(0.02, 0.8)});
        L.drone(p / 2, 0.3, 3);
        L.bed(2000, 2, 0.08);
    } else if (s == "wobble") {
        L.drone(p / 2, 0.35, 6, 0, 3, 0.7);
        L.bed(600, 2, 0.35, 3, 1.2);
    } else if (s == "whirl") {
        L.bed(1500, 2.5, 0.5, 4, 1.5);
        L.drone(p * 4, 0.08, 1, 0, 0, 0, 4, 0.05);
    } else if (s == "charge") {
        L.drone(p, 0.3, 6, 0, 12, 0.5);
        // Slightly off the octave so it beats against the drone above. Fitting works in steps of
        // 1/T, so a short loop can shift the offset: at p = 220 and T = 2, 442.2 becomes about
        // 442.
        L.drone(p * 2.01, 0.2, 3, 0, 0, 0, 6, 0.01);
        L.bed(5000, 3, 0.15);
        crackle(c, 0, T, 10, 0.25);
    } else if (s == "fire") {
        L.bed(300, 0.6, 0.5);
        L.bed(1200, 1, 0.2, 5, 0.5);
        crackle(c, 0, T, 25, 0.3);
    } else if (s == "flare") {
        L.bed(800, 0.8, 0.5, 2, 1);
        L.drone(p, 0.2, 5, 0, 8, 0.4);
        crackle(c, 0, T, 10, 0.3);
    } else if (s == "engine") {
        L.drone(p / 4, 0.45, 8, 0, 10, 0.3);
        // A vibrato of 1 / T is a single slow swing over the whole loop.
        L.drone(p * 2.5, 0.08, 1, 0, 0, 0, 1 / T, 0.02);
        L.bed(200, 0.7, 0.2);
        // The last tick is at 7T/8, so the step back to the first one is T/8 like the rest and the
        // engine keeps its rhythm across the seam.
        for (int k = 0; k < 8; ++k)
            addClick(c.m, c.rng, k * T / 8, 600, 0.15);
    } else if (s == "spin") {
        L.bed(1200, 2, 0.5, 5, 1.3);
        L.drone(p * 3, 0.1, 2, 0, 0, 0, 5, 0.03);
        L.drone(p, 0.15, 3);
    } else { // hum
        // The fallback for any other style. The three drones stand at 1, 2 and 3 times p/2, that
        // is 110, 220 and 330 Hz at p = 220.
        L.drone(p / 2, 0.4, 4);
        L.drone(p, 0.25, 3, 0, 2, 0.5);
        L.drone(p * 1.5, 0.12, 2);
        L.bed(400, 0.7, 0.1);
    }
}

// A calm loop for the menus: four chords with pads, a soft bass and a slow arpeggio,
// every note placed on the circular mix so the last chord fades into the first.
void bgm(Ctx& c) {
    const double T = c.T, root = c.p;
    // Semitones from the root. With the default root of 220 Hz, an A, the chords are A minor, F, C
    // and G.
    static constexpr int kChords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};
    const double bar = T / 4, overlap = bar * 0.3;
    const auto note = [&](double semis) { return root * std::pow(2.0, semis / 12.0); };
    for (int k = 0; k < 4; ++k) {
        // Each chord starts half an overlap early so neighbours crossfade. For T = 16 a bar is 4 s
        // and the overlap 1.2, which puts the first chord at -0.6; adding T and taking the
        // remainder turns that into 15.4, and its 5.2 s wrap round to 4.6.
        const double at = std::fmod(k * bar - overlap / 2 + T, T);
        // The pad notes skip Loop::fit, since each one fades in and out and never has to meet
        // itself at the seam.
        for (int v = 0; v < 3; ++v)
            addTone(c.m, {.at = at,
                          .dur = bar + overlap,
                          .f0 = note(kChords[k][v]),
                          .f1 = note(kChords[k][v]),
                          .amp = 0.12,
                          .pan = (v - 1) * 0.4,
                          .harmonics = 3,
                          .vibHz = 4.5,
                          .vibDepth = 0.003,
                          .env = swell(0.3, 0.3)});
        // The bass doubles the chord's first note an octave lower.
        addTone(c.m, {.at = at,
                      .dur = bar + overlap,
                      .f0 = note(kChords[k][0] - 12),
                      .f1 = note(kChords[k][0] - 12),
                      .amp = 0.22,
                      .harmonics = 2,
                      .env = swell(0.25, 0.3)});
        // Entries 0 to 2 pick a chord note and 3 means the first note an octave up. The first
        // chord therefore plays 0, 3, 7, 3, 12, 7, 3, 7, all raised another octave when the tone
        // is added.
        static constexpr int kPattern[8] = {0, 1, 2, 1, 3, 2, 1, 2};
        for (int i = 0; i < 8; ++i) {
            const int idx = kPattern[i];
            const double semis = idx == 3 ? kChords[k][0] + 12 : kChords[k][idx];
            // Arpeggio notes sit on the bar itself, without the pads' early start. At T = 16 they
            // come every 0.5 s and last 1.2 s, so they ring into each other, and the last ones
            // wrap into the first bar.
            addTone(c.m, {.at = k * bar + i * bar / 8,
                          .dur = 1.2,
                          .f0 = note(semis + 12),
                          .f1 = note(semis + 12),
                          .amp = 0.1,
                          .pan = c.rng.bipolar() * 0.5,
                          .harmonics = 2,
                          .env = decay()});
        }
    }
    Loop{c}.bed(700, 0.5, 0.025);
}

} // namespace

// Decides more than the circular mix: looped sounds also skip the end fades and get a milder
// saturation. A new looping kind has to be added here as well as to the chain in synthesize.
bool isLoop(const Recipe& r) {
    return r.kind == "loop" || r.kind == "bgm";
}

// Runs one recipe through fixed stages: the kind's design, the recipe's extra layers, levelling,
// saturation, fades, final level and conversion to float samples. An unknown kind, layers that
// don't parse and a silent result each return an Error that starts with the recipe's path.
Result<Audio> synthesize(const Recipe& r) {
    const bool looped = isLoop(r);
    // At least one frame, so even a duration that rounds to zero gives a non-empty mix.
    const size_t frames = std::max<size_t>(1, size_t(std::lround(r.duration() * kRate)));
    Mix m(frames, looped);
    Rng rng(r.seed());
    Ctx c{m,
          rng,
          r,
          m.seconds(),
          r.real("pitch", defaultPitch(r)),
          r.text("style"),
          r.text("dir", "up") == "down"};
    // The menu music doesn't follow the hero or form; only a pitch written in the recipe moves it
    // off 220.
    if (r.kind == "bgm" && !r.has("pitch")) c.p = 220;

    // The empty branch for "cue" is needed: without it that kind would reach the final else and be
    // refused.
    if (r.kind == "henshin")
        henshin(c);
    else if (r.kind == "finisher")
        finisher(c);
    else if (r.kind == "charge")
        charge(c);
    else if (r.kind == "shot")
        shot(c);
    else if (r.kind == "slash")
        slash(c);
    else if (r.kind == "click")
        click(c);
    else if (r.kind == "menu_cue")
        menuCue(c);
    else if (r.kind == "voice")
        voice(c);
    else if (r.kind == "mechanical")
        mechanical(c);
    else if (r.kind == "whoosh")
        whoosh(c);
    else if (r.kind == "loop")
        loop(c);
    else if (r.kind == "bgm")
        bgm(c);
    else if (r.kind == "cue")
        ; // all layers, below
    else
        return Error{r.path + ": " + r.kind + " is not a sound kind"};

    // Layers the recipe names, on top of the kind's own design (a cue is only these).
    if (r.has("layers")) {
        // Extra layers are mixed in before any levelling, so they share the saturation and fades
        // with the kind's design, and they use the same base pitch.
        auto ls = parseLayers(r.text("layers"));
        if (!ls) return Error{r.path + ": " + ls.error()};
        for (const auto& l : *ls)
            addLayer(m, rng, l, c.p);
    }
    // Levelling comes before the saturation because saturation depends on how loud its input is;
    // this way a quiet and a loud design are driven equally hard.
    if (!normalise(m, 0)) return Error{r.path + ": the sound came out silent"};
    // Effects get some punch; the menu music stays as soft as it was written.
    if (r.kind != "bgm") saturate(m, looped ? 1.5 : 2.0);
    // A fade would leave a dip at a loop's seam, so only one-shots get it. The fade-out is a tenth
    // of the length up to 20 ms: a 50 ms click gets 5 ms.
    if (!looped) fadeEnds(m, 0.003, std::min(0.02, m.seconds() * 0.1));
    // Done again because the saturation and the fades have changed the peak. The recipe's gain
    // sets the final level.
    normalise(m, r.real("gain", -3.0));

    // A sound whose two sides came out the same is written as one: half the
    // file, and half the memory once the app has decoded it.
    bool sameSides = true;
    // Compares the values as the floats that will be written, so a difference too small to survive
    // the conversion doesn't force stereo. One differing frame is enough to keep both sides.
    for (size_t i = 0; i < frames && sameSides; ++i)
        sameSides = float(m.l[i]) == float(m.r[i]);
    Audio a;
    a.rate = kRate;
    a.channels = sameSides ? 1 : 2;
    a.samples.resize(frames * size_t(a.channels));
    for (size_t i = 0; i < frames; ++i) {
        if (sameSides) {
            a.samples[i] = float(m.l[i]);
        } else {
            // Stereo samples alternate left and right: frame 3 goes to places 6 and 7.
            a.samples[2 * i] = float(m.l[i]);
            a.samples[2 * i + 1] = float(m.r[i]);
        }
    }
    return a;
}

} // namespace assetgen
