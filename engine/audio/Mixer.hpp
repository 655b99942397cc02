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
/// ended from the moment stop() returns. The sum of all voices goes through a limiter (instant
/// attack, a short hold, smooth release), so output never exceeds ±1 while anything that stays
/// within ±1 passes unchanged.
class Mixer {
  public:
    using VoiceId = std::uint64_t; // 0 is never a valid id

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
    VoiceId play(std::shared_ptr<const SoundBuffer> sound, double fromSeconds, double volumeDb);
    /// No-op for unknown/ended voices.
    void stop(VoiceId id);
    /// Changes the volume; applied over a ~10 ms ramp in the mixed output.
    void setVolumeDb(VoiceId id, double volumeDb);
    /// True while the voice still has samples to give (it ends itself when its samples run out in
    /// mix()).
    bool isActive(VoiceId id) const;
    std::size_t activeVoices() const;
    /// Adds all voices into `out` (frames*2 floats, overwritten, not accumulated), limited to ±1.0.
    void mix(float* out, std::size_t frames);
    void stopAll();

    /// Linear gain for a volume in dB; -80 dB or below (or NaN) is silence.
    static float dbToGain(double volumeDb);

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const SoundBuffer> sound;
        std::size_t pos = 0; // next frame to read
        double frac = 0.0;   // between pos and pos + 1, for sounds at another rate
        double step = 1.0;   // source frames per output frame
        float gain = 1.0f;
        float target = 1.0f;
        float gainStep = 0.0f;
        std::size_t rampLeft = 0; // frames until gain reaches target
        bool stopping = false;    // fading out after stop(); already ended for callers
    };

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void rampTo(Voice& v, float target, std::size_t frames);
    // Mixes one voice into out; returns false when the voice is done.
    static bool mixVoice(Voice& v, float* out, std::size_t frames);
    void limit(float* out, std::size_t frames);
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
};

} // namespace vantor
