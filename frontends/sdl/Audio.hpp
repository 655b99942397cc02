#pragma once

namespace vantor {
class Mixer;
}

namespace vantor::sdl {

/// The engine's mixer played on the default sound device, pulled by the
/// device's own thread in small buffers (about 10 ms) so sounds start
/// right away. When there is no device, `open()` is false and the app
/// keeps the mixer going itself (see drain()).
class AudioOut {
  public:
    /// The buffer asked of the device, in sample frames (10.7 ms at 48 kHz).
    static constexpr int kBufferFrames = 512;

    explicit AudioOut(Mixer& mixer);
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool open() const { return m_device != 0; }
    /// The device's buffer, in milliseconds.
    double bufferMs() const;
    /// Without a device: mixes and drops `seconds` of sound, so voices still
    /// end when they should.
    void drain(double seconds);

  private:
    static void callback(void* self, unsigned char* stream, int len);

    Mixer& m_mixer;
    unsigned m_device = 0;
    int m_frames = 0;
    int m_rate = 0;
    double m_carry = 0;
    bool m_initialised = false;
};

} // namespace vantor::sdl
