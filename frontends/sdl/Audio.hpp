#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace vantor {
class Mixer;
}

namespace vantor::sdl {

/// The engine's mixer played on the default sound device, pulled by the
/// device's own thread in small buffers (about 5 ms) so sounds start
/// right away. When there is no device, `open()` is false and the app
/// keeps the mixer going itself (see drain()).
class AudioOut {
  public:
    /// The buffer asked of the device, in sample frames (5.3 ms at 48 kHz):
    /// the smallest that plays without gaps on the machines we tried, where
    /// mixing costs a fraction of a percent of a core.
    /// $VANTOR_AUDIO_FRAMES (64 to 4096) asks for another.
    static constexpr int kBufferFrames = 256;

    explicit AudioOut(Mixer& mixer);
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool open() const { return m_device != 0; }
    /// The device's buffer, in milliseconds and in frames.
    double bufferMs() const;
    int bufferFrames() const { return m_frames; }
    /// Called on the device's thread with each buffer just mixed (stereo
    /// frames), for measurements. Set it before sound matters; it is not
    /// guarded against a change while the device runs.
    void setMixedHook(std::function<void(const float*, std::size_t)> hook) {
        m_hook = std::move(hook);
    }
    /// Without a device: mixes and drops `seconds` of sound, so voices still
    /// end when they should (kept when recording).
    void drain(double seconds);

    /// Keeps a copy of everything mixed from now on, on the device's thread
    /// or by drain(), for takeRecorded() to collect (--record in a window).
    void startRecording();
    /// The stereo frames mixed since the last call, interleaved.
    std::vector<float> takeRecorded();

  private:
    static void callback(void* self, unsigned char* stream, int len);
    void keep(const float* stereo, std::size_t frames);

    Mixer& m_mixer;
    unsigned m_device = 0;
    int m_frames = 0;
    int m_rate = 0;
    double m_carry = 0;
    std::function<void(const float*, std::size_t)> m_hook;
    bool m_initialised = false;
    // What was mixed and not yet collected; the device's thread appends,
    // the frame's thread takes. Both hold the lock only to copy or swap.
    std::mutex m_recordLock;
    std::vector<float> m_recorded;
    std::atomic<bool> m_recording = false;
};

} // namespace vantor::sdl
