/*
 * Sums playing sounds into interleaved stereo blocks, with a gain for each voice and bus and a
 * limiter at the end. Control calls change voices and buses under m_mutex, mostly by setting a
 * ramp; mix() takes the same mutex and works the ramps off frame by frame. A voice passes through
 * mixBlock, mixVoice and mixPass into its bus, and both buses are joined before limit(). Voices
 * that end are dropped in mixBlock, but their buffers wait in m_retired until the next play()
 * frees them. A listener, when set, is told of each control call outside the lock.
 */
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

// At this level or below the gain is exactly 0, not 0.0001, so mixPass can skip the voice's
// samples.
constexpr double kSilenceDb = -80.0;
// Louder than this is a mistake in the data, not a wish; the limiter would flatten it anyway.
constexpr double kMaxDb = 40.0;
constexpr double kVolumeRampSeconds = 0.010;
constexpr double kStopFadeSeconds = 0.005;
constexpr double kLimiterHoldSeconds = 0.025;
// While the limited sum keeps coming this close to the ceiling, the gain is held.
constexpr float kLimiterHoldLevel = 0.9f * Mixer::kCeiling;
constexpr double kLimiterReleaseSeconds = 0.100;

int validRate(int rate) {
    return rate > 0 ? rate : 48000;
}

// At 48000 Hz, 0.010 s gives 480 frames. The minimum of 1 keeps the divisions by a ramp length
// valid at very low rates.
std::size_t framesFor(int rate, double seconds) {
    return std::max<std::size_t>(1, std::size_t(std::lround(rate * seconds)));
}

} // namespace

// -20 dB gives 0.1 and 0 dB gives 1; 60 dB is held to 40 and gives 100.
float Mixer::dbToGain(double volumeDb) {
    if (!(volumeDb > kSilenceDb)) return 0.0f; // also NaN
    return float(std::pow(10.0, std::min(volumeDb, kMaxDb) / 20.0));
}

// The release factor is the share of the remaining way to 1 that the limiter's gain covers in a
// frame, about 0.0002 at 48000 Hz; after 100 ms some 37 % of the way is left.
Mixer::Mixer(int sampleRate)
    : m_rate(validRate(sampleRate)), m_rampFrames(framesFor(m_rate, kVolumeRampSeconds)),
      m_fadeFrames(framesFor(m_rate, kStopFadeSeconds)),
      m_holdFrames(framesFor(m_rate, kLimiterHoldSeconds)),
      m_release(float(1.0 - std::exp(-1.0 / (kLimiterReleaseSeconds * m_rate)))) {
    m_voices.reserve(128);
    m_retired.reserve(128);
    // Room for 4096 stereo frames. mix() takes its block length from this size, so it must not be
    // empty, or its loop would never advance.
    m_busMix.resize(2 * 4096);
    m_buses[1].db = kDefaultMusicDb;
    m_buses[1].gain = m_buses[1].target = dbToGain(kDefaultMusicDb);
}

void Mixer::setBusGainDb(Bus bus, double volumeDb) {
    // Called before the lock is taken, so a listener that asks the mixer something does not block
    // on m_mutex.
    if (m_listener) m_listener->busGainChanged(bus, volumeDb);
    std::lock_guard lock(m_mutex);
    BusState& b = m_buses[bus == Bus::Music ? 1 : 0];
    b.db = volumeDb;
    b.target = dbToGain(volumeDb);
    b.left = m_rampFrames;
    // Starts from the gain reached so far, so a change in the middle of a ramp makes no jump.
    b.step = (b.target - b.gain) / float(m_rampFrames);
}

// Brings a new listener up to date by replaying the bus levels and the voices still playing. They
// are copied under the lock and reported after it; the copied pointers keep each sound alive even
// if its voice ends in between.
void Mixer::setListener(Listener* listener) {
    m_listener = listener;
    if (!listener) return;
    struct Playing {
        VoiceId id;
        std::shared_ptr<const SoundBuffer> sound;
        double fromSeconds, volumeDb, rate;
        Bus bus;
        bool loop;
    };
    std::vector<Playing> playing;
    double busDb[2];
    {
        std::lock_guard lock(m_mutex);
        busDb[0] = m_buses[0].db;
        busDb[1] = m_buses[1].db;
        for (const Voice& v : m_voices) {
            if (v.stopping) continue;
            const int soundRate = v.sound->sampleRate > 0 ? v.sound->sampleRate : m_rate;
            // Undoes what play() worked out: a 44100 Hz sound in a 48000 Hz mixer at rate 1 has
            // step 0.91875, and times 48000 / 44100 that is 1 again. The volume comes from the
            // target, not from a gain still on its way.
            playing.push_back({v.id, v.sound, (double(v.pos) + v.frac) / soundRate,
                               v.target > 0.0f ? 20.0 * std::log10(double(v.target)) : kSilenceDb,
                               v.step * double(m_rate) / double(soundRate), v.bus, v.loop});
        }
    }
    listener->busGainChanged(Bus::Effects, busDb[0]);
    listener->busGainChanged(Bus::Music, busDb[1]);
    for (const Playing& p : playing)
        listener->played(p.id, p.sound, p.fromSeconds, p.volumeDb, p.bus, p.rate, p.loop);
}

double Mixer::busGainDb(Bus bus) const {
    std::lock_guard lock(m_mutex);
    return m_buses[bus == Bus::Music ? 1 : 0].db;
}

double Mixer::variation() {
    std::lock_guard lock(m_mutex);
    // xorshift64*: plenty for picking a variant and a small change of pitch.
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    // The top 53 bits divided by 2^53 give a value from 0 up to, but not including, 1.
    return double((m_random * 0x2545f4914f6cdd1dull) >> 11) / 9007199254740992.0;
}

Mixer::~Mixer() = default;

Mixer::Voice* Mixer::find(VoiceId id) {
    for (auto& v : m_voices)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    for (const auto& v : m_voices)
        if (v.id == id) return &v;
    return nullptr;
}

// Sets a straight ramp from the present gain. From 1 to 0 in 240 frames each step is -1/240. A
// voice already at the target gets no ramp, so a silent voice that is stopped ends at the next
// block.
void Mixer::rampTo(Voice& v, float target, std::size_t frames) {
    v.target = target;
    if (frames == 0 || v.gain == target) {
        v.gain = target;
        v.rampLeft = 0;
        v.gainStep = 0.0f;
        return;
    }
    v.rampLeft = frames;
    v.gainStep = (target - v.gain) / float(frames);
}

// Returns 0 when nothing is played: no sound, or a start at or past its end.
Mixer::VoiceId Mixer::play(std::shared_ptr<const SoundBuffer> sound, double fromSeconds,
                           double volumeDb, Bus bus, double rate, bool loop) {
    if (!sound) return 0;
    const std::size_t total = sound->frames();
    const int soundRate = sound->sampleRate > 0 ? sound->sampleRate : m_rate;
    const double startFrame = fromSeconds > 0.0 ? fromSeconds * soundRate : 0.0; // NaN → 0
    if (!(startFrame < double(total))) return 0;
    const auto start = std::size_t(std::llround(startFrame));
    // Rounding can reach the end: frame 99.6 of 100 passes the check above but becomes 100.
    if (start >= total) return 0;

    Voice v;
    if (m_listener)
        v.sound = sound; // told below, once the voice has its id
    else
        v.sound = std::move(sound);
    v.pos = start;
    const double speed = rate > 0.01 && rate < 100 ? rate : 1.0; // also NaN
    // Source frames per output frame: a 24000 Hz sound at 48000 Hz has step 0.5, and at rate 2 it
    // has 1.0, which takes mixPass's plain path.
    v.step = double(soundRate) / double(m_rate) * speed;
    v.bus = bus;
    v.gain = v.target = dbToGain(volumeDb);
    v.loop = loop;

    // Declared outside the locked block, so the buffers are freed after the mutex is released and
    // mix() does not wait for it.
    std::vector<std::shared_ptr<const SoundBuffer>> retired;
    VoiceId id = 0;
    {
        std::lock_guard lock(m_mutex);
        id = v.id = m_nextId++;
        m_voices.push_back(std::move(v));
        // Ended voices' buffers are released here, on the caller's thread.
        if (!m_retired.empty()) {
            retired.swap(m_retired);
            // The swap left an empty vector; its room is restored so that mixBlock seldom has to
            // grow it.
            m_retired.reserve(retired.capacity());
        }
    }
    if (m_listener) m_listener->played(id, sound, fromSeconds, volumeDb, bus, rate, loop);
    return id;
}

// The voice counts as inactive at once but stays in the list until its fade has been mixed.
void Mixer::stop(VoiceId id) {
    if (m_listener) m_listener->stopped(id);
    std::lock_guard lock(m_mutex);
    Voice* v = find(id);
    if (!v || v->stopping) return;
    v->stopping = true;
    rampTo(*v, 0.0f, m_fadeFrames);
}

void Mixer::stopAll() {
    if (m_listener) m_listener->stoppedAll();
    std::lock_guard lock(m_mutex);
    for (auto& v : m_voices) {
        if (v.stopping) continue;
        v.stopping = true;
        rampTo(v, 0.0f, m_fadeFrames);
    }
}

void Mixer::setVolumeDb(VoiceId id, double volumeDb) {
    if (m_listener) m_listener->volumeChanged(id, volumeDb);
    std::lock_guard lock(m_mutex);
    Voice* v = find(id);
    // A new ramp would replace the fade-out and leave a stopped voice sounding.
    if (!v || v->stopping) return;
    rampTo(*v, dbToGain(volumeDb), m_rampFrames);
}

bool Mixer::isActive(VoiceId id) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = find(id);
    return v && !v->stopping;
}

std::size_t Mixer::activeVoices() const {
    std::lock_guard lock(m_mutex);
    return std::size_t(std::count_if(m_voices.begin(), m_voices.end(),
                                     [](const Voice& v) { return !v.stopping; }));
}

// Mixes one voice into the block and tells whether to keep it: false once its fade is over or a
// sound that does not loop has reached its end.
bool Mixer::mixVoice(Voice& v, float* out, std::size_t frames) {
    const std::size_t total = v.sound->frames();
    if (v.stopping && v.rampLeft == 0) return false;
    if (total == 0) return false;
    std::size_t done = 0;
    for (;;) {
        done += mixPass(v, out + 2 * done, frames - done);
        if (v.stopping && v.rampLeft == 0) return false;
        // The pass ended before the sound did, so the block is full.
        if (v.pos < total) return true;
        if (!v.loop) return false;
        // The loop's first frame follows its last one in the same block.
        v.pos %= total;
        // With a large step the position can pass the end: 103 of 100 frames goes on at 3. A wrap
        // just at the block's end waits for the next block.
        if (done >= frames) return true;
    }
}

// Adds frames until the block is full, the sound ends or a fade-out finishes, and returns how
// many. It does not wrap; mixVoice does that.
std::size_t Mixer::mixPass(Voice& v, float* out, std::size_t frames) {
    const float* src = v.sound->samples.data();
    const std::size_t total = v.sound->frames();
    // A mono sound's one sample a frame goes to both sides.
    const std::size_t ch = v.sound->channels == 1 ? 1 : 2;
    // 0 for mono, so both sides read the same sample.
    const std::size_t right = ch - 1;

    std::size_t i = 0;
    // One source frame for each output frame needs no interpolation.
    if (v.step == 1.0) {
        const std::size_t n = std::min(frames, total - v.pos);
        const float* s = src + ch * v.pos;
        for (; i < n && v.rampLeft > 0; ++i) {
            // The last step takes the target itself, so rounding in the added steps does not
            // remain.
            v.gain = --v.rampLeft == 0 ? v.target : v.gain + v.gainStep;
            out[2 * i] += s[ch * i] * v.gain;
            out[2 * i + 1] += s[ch * i + right] * v.gain;
        }
        // Past the ramp the gain is constant. Silent or faded voices add nothing, yet the position
        // below still moves, so a muted voice keeps its time.
        if (!v.stopping && v.gain != 0.0f) {
            const float g = v.gain;
            float* o = out + 2 * i;
            if (ch == 2) {
                const float* p = s + 2 * i;
                for (std::size_t k = 0, end = 2 * (n - i); k < end; ++k)
                    o[k] += p[k] * g;
            } else {
                const float* p = s + i;
                for (std::size_t k = 0, end = n - i; k < end; ++k) {
                    const float x = p[k] * g;
                    o[2 * k] += x;
                    o[2 * k + 1] += x;
                }
            }
        }
        v.pos += n;
        return n;
    }
    {
        for (; i < frames && v.pos < total; ++i) {
            if (v.rampLeft > 0)
                v.gain = --v.rampLeft == 0 ? v.target : v.gain + v.gainStep;
            else if (v.stopping)
                break;
            // The last frame has no successor and is blended with itself, which avoids reading
            // past the buffer.
            const std::size_t next = v.pos + 1 < total ? v.pos + 1 : v.pos;
            const float t = float(v.frac);
            const float* a = src + ch * v.pos;
            const float* b = src + ch * next;
            const float l = a[0] + (b[0] - a[0]) * t;
            const float r = a[right] + (b[right] - a[right]) * t;
            out[2 * i] += l * v.gain;
            out[2 * i + 1] += r * v.gain;
            // With step 0.91875 and a fraction of 0.5, the sum 1.41875 moves the position by 1 and
            // leaves 0.41875.
            v.frac += v.step;
            const double whole = std::floor(v.frac);
            v.pos += std::size_t(whole);
            v.frac -= whole;
        }
    }
    return i;
}

void Mixer::limit(float* out, std::size_t frames) {
    // Instant attack: a frame that would go past the ceiling sets the gain that
    // brings it to the ceiling. The gain is held while the turned-down sum keeps
    // coming near the ceiling, and for a while after (longer than one cycle of a
    // low tone, so a steady loud sum is turned down as a whole instead of wave
    // by wave), then released back towards 1. Output that stays under the
    // ceiling while the gain is 1 is untouched. No look-ahead: it would delay
    // every sound, and the levels of the files and buses leave the limiter
    // little to do.
    float g = m_limiterGain;
    std::size_t hold = m_limiterHold;
    for (std::size_t i = 0; i < frames; ++i) {
        float l = out[2 * i], r = out[2 * i + 1];
        // Only NaN differs from itself; it becomes silence here, before it can reach the gain kept
        // for later frames.
        if (l != l) l = 0.0f;
        if (r != r) r = 0.0f;
        const float peak = std::max(std::abs(l), std::abs(r));
        // A peak of twice the ceiling sets the gain to 0.5, for both sides alike, so the balance
        // stays.
        if (peak * g > kCeiling) g = kCeiling / peak;
        if (g < 1.0f && peak * g > kLimiterHoldLevel) {
            hold = m_holdFrames;
        } else if (hold > 0) {
            --hold;
        } else if (g < 1.0f) {
            g += (1.0f - g) * m_release;
            // The release only creeps towards 1, so it is snapped there at the end.
            if (g > 0.9999f) g = 1.0f;
            // The raised gain may carry this same frame over the ceiling again.
            if (peak * g > kCeiling) g = kCeiling / peak;
        }
        out[2 * i] = std::clamp(l * g, -kCeiling, kCeiling);
        out[2 * i + 1] = std::clamp(r * g, -kCeiling, kCeiling);
    }
    m_limiterGain = g;
    m_limiterHold = hold;
}

void Mixer::mix(float* out, std::size_t frames) {
    if (!out || frames == 0) return;
    std::lock_guard lock(m_mutex);
    // In blocks the music buffer holds, so the audio thread never allocates.
    const std::size_t block = m_busMix.size() / 2;
    // A request for 10000 frames is mixed as 4096, 4096 and 1808.
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(block, frames - done);
        mixBlock(out + 2 * done, n);
        done += n;
    }
}

// Effects are summed straight into the output and music into its own buffer, so each bus can have
// its gain before they are joined.
void Mixer::mixBlock(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    float* music = m_busMix.data();
    std::fill(music, music + 2 * frames, 0.0f);
    std::size_t keep = 0;
    for (std::size_t k = 0; k < m_voices.size(); ++k) {
        Voice& v = m_voices[k];
        if (mixVoice(v, v.bus == Bus::Music ? music : out, frames)) {
            // Kept voices move down over ended ones, in order, and the tail is erased after the
            // loop.
            if (keep != k) m_voices[keep] = std::move(v);
            ++keep;
        } else {
            // Handing the buffer over keeps its release off the audio thread.
            m_retired.push_back(std::move(v.sound));
        }
    }
    m_voices.erase(m_voices.begin() + std::ptrdiff_t(keep), m_voices.end());
    // The buses' gains, each ramped to a new target over ~10 ms.
    for (std::size_t i = 0; i < frames; ++i) {
        for (BusState& b : m_buses) {
            // Bus ramps run on even while no voice plays.
            if (b.left > 0) b.gain = --b.left == 0 ? b.target : b.gain + b.step;
        }
        out[2 * i] = out[2 * i] * m_buses[0].gain + music[2 * i] * m_buses[1].gain;
        out[2 * i + 1] = out[2 * i + 1] * m_buses[0].gain + music[2 * i + 1] * m_buses[1].gain;
    }
    limit(out, frames);
}

} // namespace vantor
