#pragma once

#include "engine/audio/SoundBuffer.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace vantor {

/// Mixes any number of voices into interleaved stereo float output. Thread-safe: the game
/// thread starts/stops voices while an audio device thread calls mix().
///
/// A stopped voice fades out over a few milliseconds so it does not click, but it counts as
/// ended from the moment stop() returns. Voices play on a bus (effects or music), each with its
/// own gain; the sum of all voices goes through a limiter (instant attack, a short hold, smooth
/// release) whose ceiling is 1 dB under full scale, so output never reaches full scale while
/// anything that stays under the ceiling passes unchanged.
class Mixer {
  public:
    using VoiceId = std::uint64_t; // 0 is never a valid id

    /// The buses voices play on. Music sits under the effects by default.
    enum class Bus { Effects, Music };
    /// The limiter's ceiling: -1 dBFS.
    static constexpr float kCeiling = 0.89125094f;
    /// The music bus's gain unless changed.
    static constexpr double kDefaultMusicDb = -6.0;

    /// Told of each change to the voices as it is made, on the thread that
    /// makes it: a front end that mixes the same voices elsewhere (the
    /// browser's audio thread) replays them there.
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void played(VoiceId id, const std::shared_ptr<const SoundBuffer>& sound,
                            double fromSeconds, double volumeDb, Bus bus, double rate,
                            bool loop) = 0;
        virtual void stopped(VoiceId id) = 0;
        virtual void stoppedAll() = 0;
        virtual void volumeChanged(VoiceId id, double volumeDb) = 0;
        virtual void busGainChanged(Bus bus, double volumeDb) = 0;
    };

    /// A rate of 0 or less means 48000.
    explicit Mixer(int sampleRate = 48000);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return m_rate; }

    /// Starts `sound` `fromSeconds` in, at `volumeDb` (0 dB = unchanged). Returns the voice.
    /// A null sound or an offset past the end returns 0 and plays nothing; a negative offset
    /// starts at the beginning. A sound at another rate than the mixer's is played at its own
    /// speed (linear interpolation).
    /// `rate` plays it faster (and higher) or slower; 1 is its own speed. A looping voice goes
    /// on from its first frame when it reaches the end, without a gap, until it is stopped.
    VoiceId play(std::shared_ptr<const SoundBuffer> sound, double fromSeconds, double volumeDb,
                 Bus bus = Bus::Effects, double rate = 1.0, bool loop = false);
    /// No-op for unknown/ended voices.
    void stop(VoiceId id);
    /// Changes the volume; applied over a ~10 ms ramp in the mixed output.
    void setVolumeDb(VoiceId id, double volumeDb);
    /// True while the voice still has samples to give (it ends itself when its samples run out in
    /// mix()).
    bool isActive(VoiceId id) const;
    std::size_t activeVoices() const;
    /// Adds all voices into `out` (frames*2 floats, overwritten, not accumulated), limited to
    /// the ceiling.
    void mix(float* out, std::size_t frames);
    void stopAll();

    /// A bus's gain in dB (0 for effects and -6 for music unless set); a change ramps over
    /// ~10 ms in the mixed output.
    void setBusGainDb(Bus bus, double volumeDb);
    double busGainDb(Bus bus) const;
    /// A number in [0, 1) from the mixer's own generator (fixed seed), for choosing sound
    /// variants: the app's random numbers are left alone.
    double variation();

    /// From the thread that starts voices; null for none. A listener set
    /// while voices play is told of the bus gains and of each voice still
    /// playing, as if it started now where it is, so it can take over from
    /// here.
    void setListener(Listener* listener);

    /// Linear gain for a volume in dB; -80 dB or below (or NaN) is silence.
    static float dbToGain(double volumeDb);

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const SoundBuffer> sound;
        std::size_t pos = 0; // next frame to read
        double frac = 0.0;   // between pos and pos + 1, for sounds at another rate
        double step = 1.0;   // source frames per output frame
        Bus bus = Bus::Effects;
        float gain = 1.0f;
        float target = 1.0f;
        float gainStep = 0.0f;
        std::size_t rampLeft = 0; // frames until gain reaches target
        bool stopping = false;    // fading out after stop(); already ended for callers
        bool loop = false;        // starts again from frame 0 at the end
    };

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void rampTo(Voice& v, float target, std::size_t frames);
    // Mixes one voice into out; returns false when the voice is done.
    static bool mixVoice(Voice& v, float* out, std::size_t frames);
    // Mixes until the output or the sound runs out; returns the output frames used.
    static std::size_t mixPass(Voice& v, float* out, std::size_t frames);
    void limit(float* out, std::size_t frames);
    void mixBlock(float* out, std::size_t frames);
    // Takes buffers of ended voices out of the lock, so that the audio thread never frees them.
    std::vector<std::shared_ptr<const SoundBuffer>> takeRetired();

    const int m_rate;
    const std::size_t m_rampFrames; // ~10 ms
    const std::size_t m_fadeFrames; // ~5 ms
    const std::size_t m_holdFrames; // limiter hold, ~25 ms
    const float m_release;          // limiter gain recovery per frame

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<std::shared_ptr<const SoundBuffer>> m_retired;
    VoiceId m_nextId = 1;
    float m_limiterGain = 1.0f;
    std::size_t m_limiterHold = 0;
    struct BusState {
        double db = 0.0;
        float gain = 1.0f; // what the last mixed frame used
        float target = 1.0f;
        float step = 0.0f;
        std::size_t left = 0; // frames until gain reaches target
    };
    BusState m_buses[2];
    std::vector<float> m_busMix; // the music bus, mixed apart before it joins the effects
    std::uint64_t m_random = 0x9e3779b97f4a7c15ull;
    Listener* m_listener = nullptr;
};

} // namespace vantor
