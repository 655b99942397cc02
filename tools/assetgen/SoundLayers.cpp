#include "SoundLayers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace assetgen {

namespace {

// What a layer function works with during one call. It refers to the caller's mix and generator
// and does not own them. The pitch p is a frequency in hertz with the layer's own factor already
// applied.
struct At {
    Mix& m;
    Rng& rng;
    double t, d, a, p; // start, length, level, pitch
};

// Frequency ratio of n equal-tempered semitones: 12 gives 2, and -5 gives about 0.749.
double semis(double n) {
    return std::pow(2.0, n / 12.0);
}

// One brass note: 1:1 FM whose index jumps up at the attack and settles, a small scoop
// up to pitch and a late vibrato. Two slightly detuned copies left and right.
void brassNote(At& c, double at, double len, double hz, double amp, double release = 0.35) {
    // The attack lasts 45 ms, given as a share of the note: 0.0375 for a note of 1.2 s. Very short
    // notes stop at half their length, and the lower limit on len prevents a division by zero.
    const double attack = std::min(0.5, 0.045 / std::max(len, 0.05));
    // The copies are 0.3 percent sharp and flat. At 440 Hz that is 441.3 against 438.7, a slow
    // beat that widens the note. Each has half the level.
    for (int side : {-1, 1}) {
        addFm(c.m, {.at = at,
                    .dur = len,
                    .hz = hz * (side > 0 ? 1.003 : 0.997),
                    .ratio = 1,
                    .modRatio = 1,
                    .amp = amp * 0.5,
                    .pan = side * 0.35,
                    .scoop = 0.035,
                    .vibHz = 5.5,
                    .vibDepth = 0.005,
                    .env = swell(attack, release),
                    .index = [attack](double u) {
                        // Brightness climbs to 4.8 during the attack. The second branch takes over
                        // just below that, at 4.8 - 1.2 * attack, and settles near 1 at the end of
                        // the note.
                        if (u < attack) return 4.8 * u / attack;
                        return 2.2 + 2.6 * std::exp(-(u - attack) * 9) - 1.2 * u;
                    }});
    }
}

// Both tones climb about two octaves. The upper one starts slightly off a pure fifth (1.503) and
// ends exactly on it (6 / 4), so the beating between them disappears as they arrive.
void riser(At& c) {
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p,
                  .f1 = c.p * 4,
                  .amp = 0.3 * c.a,
                  .pan = -0.3,
                  .harmonics = 6,
                  .vibHz = 6,
                  .vibDepth = 0.01,
                  .env = swell(0.3, 0.02)});
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p * 1.503,
                  .f1 = c.p * 6,
                  .amp = 0.18 * c.a,
                  .pan = 0.3,
                  .harmonics = 4,
                  .env = swell(0.5, 0.02)});
    // Starts 5 percent late and is shorter by as much, so it ends together with the tones.
    addNoise(c.m, c.rng,
             {.at = c.t + 0.05 * c.d,
              .dur = 0.95 * c.d,
              .amp = 0.25 * c.a,
              .c0 = 300,
              .c1 = 5000,
              .q = 1.5,
              .env = swell(0.85, 0.02)});
}

// Two pick-up notes before the hit, then the chord held from the hit on.
void fanfare(At& c, bool minor) {
    const double f = c.p * 2;
    // The pick-ups come before the layer's start, so c.t is the moment of the hit: a fanfare at
    // 1.0 is first heard at 0.78. They step from a fourth below the root to one semitone below it,
    // or two in minor.
    brassNote(c, c.t - 0.22, 0.1, f * semis(-5), 0.45 * c.a, 0.3);
    brassNote(c, c.t - 0.11, 0.1, f * semis(minor ? -2 : -1), 0.45 * c.a, 0.3);
    const double third = minor ? semis(3) : semis(4);
    // Root, third, fifth and octave, with the root loudest. The extra note after the loop adds the
    // octave below.
    for (double k : {1.0, third, 1.5, 2.0})
        brassNote(c, c.t, c.d, f * k, (k == 1.0 ? 0.42 : 0.3) * c.a);
    brassNote(c, c.t, c.d, f / 2, 0.3 * c.a);
}

// Root, fifth and octave without a third, so the stab fits both the major and the minor fanfare.
void brass(At& c) {
    for (double k : {1.0, 1.5, 2.0})
        brassNote(c, c.t, c.d, c.p * 2 * k, 0.35 * c.a, 0.6);
}

// A modulator at twice the carrier adds only odd harmonics. The index drops from 7 to about 0.5,
// so the stab starts bright and ends almost pure.
void fmStab(At& c) {
    for (double k : {1.0, 1.5}) {
        addFm(c.m, {.at = c.t,
                    .dur = c.d,
                    .hz = c.p * 2 * k,
                    .ratio = 1,
                    .modRatio = 2,
                    .amp = 0.4 * c.a,
                    .pan = k > 1 ? 0.3 : -0.3,
                    .env = decay(),
                    .index = [](double u) { return 0.5 + 6.5 * std::exp(-u * 6); }});
    }
}

// All frequencies are fixed, so a pitch given with '^' has no effect here. The same holds for
// whoosh, crackle, sub, clack, shot and thunder.
void boom(At& c) {
    addThump(c.m, c.t, 160, 40, c.d, 1.0 * c.a);
    addTone(c.m, {.at = c.t, .dur = c.d, .f0 = 58, .f1 = 40, .amp = 0.5 * c.a, .env = decay()});
    addNoise(c.m, c.rng,
             {.at = c.t,
              .dur = 0.6 * c.d,
              .amp = 0.5 * c.a,
              .c0 = 2500,
              .c1 = 300,
              .q = 0.7,
              .env = decay()});
}

// The crack is held to 0.25 s, so a longer hit stretches only the rumble, the thump and the ring.
// The bell is the one part that follows the pitch.
void impact(At& c) {
    addClick(c.m, c.rng, c.t, 1200, 0.9 * c.a);
    addThump(c.m, c.t, 190, 45, c.d, 1.0 * c.a);
    addNoise(c.m, c.rng,
             {.at = c.t,
              .dur = std::min(0.25, c.d),
              .amp = 0.8 * c.a,
              .c0 = 3500,
              .c1 = 700,
              .q = 0.6,
              .env = decay()});
    addNoise(
        c.m, c.rng,
        {.at = c.t, .dur = c.d, .amp = 0.45 * c.a, .c0 = 900, .c1 = 150, .q = 0.6, .env = decay()});
    addBell(c.m, c.t, c.p * 2.5, 0.25 * c.a, c.d * 0.8);
}

// The second, darker copy starts 6 percent later and is shorter by the same amount, so both end
// together. Their places left and right give the rush its width.
void whoosh(At& c) {
    for (int k = 0; k < 2; ++k)
        addNoise(c.m, c.rng,
                 {.at = c.t + k * 0.06 * c.d,
                  .dur = c.d * (1 - k * 0.06),
                  .amp = (k ? 0.3 : 0.55) * c.a,
                  .pan = k ? 0.3 : -0.3,
                  .c0 = k ? 250.0 : 400.0,
                  .c1 = k ? 1800.0 : 3000.0,
                  .q = 1.8,
                  .env = hump(0.7)});
}

// The bells ring three octaves above the base, close to a major chord, since 1.26 is about four
// semitones. Each starts 60 ms after the last and is shortened by its delay, so they share one
// end. The shimmer lies an octave above the first bell.
void chime(At& c) {
    const double ratios[] = {1.0, 1.26, 1.5};
    for (int i = 0; i < 3; ++i)
        addBell(c.m, c.t + i * 0.06, c.p * 8 * ratios[i], 0.45 * c.a, c.d - i * 0.06,
                (i - 1) * 0.3);
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p * 16,
                  .f1 = c.p * 16,
                  .amp = 0.06 * c.a,
                  .tremHz = 12,
                  .tremDepth = 0.8,
                  .env = swell(0.02, 0.9)});
}

// About 16 bells a second, and at least 4 however short the layer is. Starts stay within the first
// 80 percent to leave room for ringing: in a layer of 1 s the last can begin at 0.8 s and lasts
// 0.25 s.
void sparkle(At& c) {
    const int n = std::max(4, int(c.d * 16));
    for (int i = 0; i < n; ++i)
        addBell(c.m, c.t + c.rng.range(0, 0.8) * c.d, c.p * c.rng.range(12, 24),
                c.a * c.rng.range(0.06, 0.14), 0.25, c.rng.bipolar() * 0.8);
    addNoise(c.m, c.rng,
             {.at = c.t,
              .dur = c.d,
              .amp = 0.08 * c.a,
              .c0 = 8000,
              .c1 = 9000,
              .q = 3,
              .env = hump(0.2)});
}

// About 14 clicks a second and never fewer than 3: the default 0.8 s gives 11.
void crackle(At& c) {
    const int n = std::max(3, int(c.d * 14));
    for (int i = 0; i < n; ++i)
        addClick(c.m, c.rng, c.t + c.rng.range(0, c.d), c.rng.range(1500, 5000),
                 0.4 * c.a * c.rng.range(0.4, 1.0), c.rng.bipolar() * 0.7);
}

// Vibrato at 47 Hz is too fast to be heard as wobble and turns into a rough buzz. The pitch itself
// sinks by a fourth.
void zap(At& c) {
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p * 2,
                  .f1 = c.p * 1.5,
                  .amp = 0.3 * c.a,
                  .harmonics = 9,
                  .oddOnly = true,
                  .vibHz = 47,
                  .vibDepth = 0.05,
                  .env = hump(0.2)});
}

void sub(At& c) {
    addTone(c.m, {.at = c.t, .dur = c.d, .f0 = 90, .f1 = 35, .amp = 0.8 * c.a, .env = decay()});
}

// Two steady tones an octave apart. Only the upper one has tremolo, so the drone pulses twice a
// second over an even bass.
void hum(At& c) {
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p / 2,
                  .f1 = c.p / 2,
                  .amp = 0.4 * c.a,
                  .harmonics = 4,
                  .env = swell(0.15, 0.2)});
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p,
                  .f1 = c.p,
                  .amp = 0.25 * c.a,
                  .harmonics = 3,
                  .tremHz = 2,
                  .tremDepth = 0.5,
                  .env = swell(0.15, 0.2)});
}

// Tone and noise both swell towards the end, the noise later than the tone, so the hiss takes over
// just before the release.
void charge(At& c) {
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p,
                  .f1 = c.p * 3,
                  .amp = 0.35 * c.a,
                  .harmonics = 4,
                  .vibHz = 7,
                  .vibDepth = 0.015,
                  .tremHz = 10,
                  .tremDepth = 0.5,
                  .env = swell(0.7, 0.08)});
    addNoise(c.m, c.rng,
             {.at = c.t,
              .dur = c.d,
              .amp = 0.2 * c.a,
              .c0 = 800,
              .c1 = 8000,
              .q = 3,
              .env = swell(0.9, 0.08)});
}

// The counterpart of riser: the tone falls to a sixth of its starting frequency while the noise
// darkens with it.
void drain(At& c) {
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p * 4,
                  .f1 = c.p / 1.5,
                  .amp = 0.35 * c.a,
                  .harmonics = 6,
                  .env = swell(0.05, 0.5)});
    addNoise(c.m, c.rng,
             {.at = c.t,
              .dur = c.d,
              .amp = 0.3 * c.a,
              .c0 = 5000,
              .c1 = 250,
              .q = 1.2,
              .env = swell(0.1, 0.6)});
}

// Two clicks 18 ms apart sound like one part striking twice. Times are fixed, so the layer's
// length changes nothing.
void clack(At& c) {
    addClick(c.m, c.rng, c.t, 900, c.a);
    addClick(c.m, c.rng, c.t + 0.018, 1400, c.a * 0.6);
    addThump(c.m, c.t, 220, 90, 0.08, c.a * 0.5);
}

void servo(At& c) {
    addTone(c.m, {.at = c.t,
                  .dur = c.d,
                  .f0 = c.p * 2,
                  .f1 = c.p * 3,
                  .amp = 0.2 * c.a,
                  .harmonics = 6,
                  .tremHz = 40,
                  .tremDepth = 0.3,
                  .env = swell(0.1, 0.15)});
}

void thunder(At& c) {
    addNoise(c.m, c.rng,
             {.at = c.t,
              .dur = 0.15,
              .amp = 0.8 * c.a,
              .c0 = 5000,
              .c1 = 2500,
              .q = 0.6,
              .env = decay()});
    addClick(c.m, c.rng, c.t + 0.002, 2000, 0.6 * c.a);
    // Six overlapping rumbles, each quieter than the one before, from 0.5 down to 0.2 of the
    // level. The random delay and position keep the roll uneven. It outlasts the stated length: at
    // 1.5 s the last rumble begins about 1 s in and lasts 0.9 s more.
    for (int k = 0; k < 6; ++k)
        addNoise(c.m, c.rng,
                 {.at = c.t + 0.05 + k * c.d * 0.12 + c.rng.range(0, 0.05),
                  .dur = c.d * 0.6,
                  .amp = 0.5 * (1 - k * 0.12) * c.a,
                  .pan = c.rng.bipolar() * 0.5,
                  .c0 = 180,
                  .c1 = 80,
                  .q = 0.8,
                  .env = decay()});
    addThump(c.m, c.t + 0.02, 90, 35, c.d * 0.7, 0.6 * c.a);
}

using LayerFn = std::function<void(At&)>;

// The length in seconds is used when a layer gives none. The description is what layerNames
// prints.
struct LayerSpec {
    double length;
    const char* says;
    LayerFn fn;
};

// Created on first use and constant afterwards. The map is sorted, so names appear alphabetically
// in messages and lists.
const std::map<std::string, LayerSpec, std::less<>>& table() {
    static const std::map<std::string, LayerSpec, std::less<>> t = {
        {"riser", {1.5, "a harmonic stack and noise rising to the end", riser}},
        {"fanfare",
         {1.2, "brass pick-ups, then a major chord from its start (the hit)",
          [](At& c) { fanfare(c, false); }}},
        {"menace", {1.2, "the fanfare in minor, for a dark hero", [](At& c) { fanfare(c, true); }}},
        {"brass", {0.5, "a short brass chord stab", brass}},
        {"fm", {0.6, "a bright FM stab that decays", fmStab}},
        {"boom", {1.2, "a deep thump, a sub and a burst of noise", boom}},
        {"impact", {0.6, "a hit: click, thump, crack and a metal ring", impact}},
        {"whoosh", {0.5, "air rushing past, loudest late", whoosh}},
        {"chime", {1.2, "three bells rising and a shimmer", chime}},
        {"sparkle", {1.0, "tiny high bells scattered over the length", sparkle}},
        {"crackle", {0.8, "electric crackle", crackle}},
        {"zap", {0.4, "an electric buzz", zap}},
        {"sub", {0.8, "a sub-bass drop", sub}},
        {"hum", {1.0, "a low humming drone", hum}},
        {"charge", {1.5, "a tone rising with tremolo and hiss", charge}},
        {"drain", {1.5, "a tone and noise falling away", drain}},
        {"shot",
         {0.25, "a gunshot: click, crack, thump and a short tail",
          [](At& c) { addGunshot(c.m, c.rng, c.t, c.a, c.d - 0.012); }}},
        {"clack", {0.1, "a mechanical clack", clack}},
        {"servo", {0.5, "a servo whine rising", servo}},
        {"thunder", {1.5, "a thunderclap and its roll", thunder}},
    };
    return t;
}

// Accepts a number only if it takes up the whole text, so "1.5s" and an empty string fail. The
// finite test is needed because from_chars also reads "inf" and "nan".
bool number(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

} // namespace

// A burst of fixed length, plus a quieter tail that starts 10 ms in and is left out at 0.02 s or
// less. The scale multiplies levels, and tone multiplies frequencies, so values below 1 give a
// deeper shot. The shot layer passes its length minus 0.012, or 0.238 by default.
void addGunshot(Mix& m, Rng& rng, double at, double scale, double tail, double tone) {
    addClick(m, rng, at, 1800 * tone, 0.8 * scale);
    addNoise(m, rng,
             {.at = at,
              .dur = 0.12,
              .amp = 0.9 * scale,
              .c0 = 2500 * tone,
              .c1 = 700 * tone,
              .q = 0.6,
              .env = decay()});
    addThump(m, at, 170 * tone, 55 * tone, 0.12, 0.9 * scale);
    if (tail > 0.02)
        addNoise(m, rng,
                 {.at = at + 0.01,
                  .dur = tail,
                  .amp = 0.15 * scale,
                  .c0 = 1200 * tone,
                  .c1 = 400 * tone,
                  .q = 0.7,
                  .env = decay()});
}

// Items are separated by spaces. The first bad one ends parsing with an error that quotes it, and
// no partial list is returned.
Result<std::vector<Layer>> parseLayers(std::string_view text) {
    std::vector<Layer> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = text.substr(i, end - i);
        i = end;
        // Reached with trailing spaces; i is then at the end of the text, so the loop stops.
        if (item.empty()) continue;
        Layer l;
        l.text = std::string(item);
        const auto bad = [&](const std::string& why) {
            return Error{"layer '" + l.text + "': " + why};
        };
        const size_t atSign = item.find('@');
        if (atSign == std::string_view::npos) return bad("expected name@start");
        l.name = std::string(item.substr(0, atSign));
        if (!table().count(l.name)) {
            std::string names;
            for (const auto& [n, spec] : table())
                names += (names.empty() ? "" : ", ") + n;
            return bad("unknown layer '" + l.name + "'; known: " + names);
        }
        // The numbers after '@', each introduced by its mark: start, :length, *level, ^pitch.
        std::string_view rest = item.substr(atSign + 1);
        char mark = '@';
        while (true) {
            // Each round reads the number up to the next mark. For "0.5:2*0.8" that is start 0.5,
            // length 2, level 0.8. After the start, marks may come in any order, and a repeated
            // one overrides the earlier value.
            const size_t next = rest.find_first_of(":*^");
            double v = 0;
            if (!number(rest.substr(0, next), v))
                return bad("expected a number after '" + std::string(1, mark) + "'");
            if (mark == '@') {
                if (v < 0) return bad("starts before the cue");
                l.at = v;
            } else if (mark == ':') {
                if (!(v > 0)) return bad("a length must be above 0");
                l.dur = v;
            } else if (mark == '*') {
                if (v < 0 || v > 4) return bad("a level is 0 to 4");
                l.amp = v;
            } else {
                if (v < 0.125 || v > 8) return bad("a pitch is 0.125 to 8 times the base");
                l.pitch = v;
            }
            if (next == std::string_view::npos) break;
            mark = rest[next];
            rest.remove_prefix(next + 1);
        }
        // A length read from the text is above 0, so a negative one can only mean that none was
        // given.
        if (l.dur < 0) l.dur = defaultLength(l.name);
        out.push_back(std::move(l));
    }
    if (out.empty()) return Error{"no layers given"};
    return out;
}

std::vector<std::string> layerNames() {
    std::vector<std::string> names;
    for (const auto& [n, spec] : table())
        names.push_back(n + ": " + spec.says);
    return names;
}

// Unknown names get 0.5 s rather than an error.
double defaultLength(const std::string& name) {
    const auto it = table().find(name);
    return it == table().end() ? 0.5 : it->second.length;
}

// A name missing from the table adds nothing; parseLayers has already turned such names away with
// a message. The base pitch p is multiplied by the layer's own, so 220 with '^2' plays at 440.
void addLayer(Mix& m, Rng& rng, const Layer& l, double p) {
    const auto it = table().find(l.name);
    if (it == table().end()) return;
    At c{m, rng, l.at, l.dur, l.amp, p * l.pitch};
    it->second.fn(c);
}

} // namespace assetgen
