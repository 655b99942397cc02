/*
 * Feeds the mixer's stereo float output to an SDL device, whose own thread pulls each buffer
 * through callback(). If no device opened, the object stays usable and drain() pulls the same
 * mixer by elapsed time instead. Either way, once recording is on, keep() appends the frames under
 * a lock and takeRecorded() swaps them out.
 */
#include "frontends/sdl/Audio.hpp"

#include "engine/audio/Mixer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace vantor::sdl {

namespace {
int bufferFramesWanted() {
    if (const char* env = std::getenv("VANTOR_AUDIO_FRAMES"); env && *env) {
        // Text that is no number gives 0, which falls outside the range and so leads to the
        // default.
        const int n = std::atoi(env);
        if (n >= 64 && n <= 4096) return n;
    }
    return AudioOut::kBufferFrames;
}
} // namespace

AudioOut::AudioOut(Mixer& mixer) : m_mixer(mixer), m_rate(mixer.sampleRate()) {
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vantor");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "vantor: no sound: " << SDL_GetError() << '\n';
        return;
    }
    // Set before the device is opened, so the destructor also shuts the subsystem down when
    // opening fails.
    m_initialised = true;
    SDL_AudioSpec want{};
    want.freq = m_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFramesWanted());
    want.callback = &AudioOut::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The mixer's own format; SDL converts if the device wants another.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        std::cerr << "vantor: no sound: " << SDL_GetError() << '\n';
        return;
    }
    m_frames = have.samples;
    // SDL opens a device paused; callbacks begin only after this, when the fields above are set.
    SDL_PauseAudioDevice(m_device, 0);
}

AudioOut::~AudioOut() {
    // Closing comes first: once it returns, the callback no longer runs and cannot touch this
    // object.
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioOut::bufferMs() const {
    return m_rate > 0 ? 1000.0 * m_frames / m_rate : 0.0;
}

void AudioOut::callback(void* self, unsigned char* stream, int len) {
    auto* out = static_cast<AudioOut*>(self);
    // len is in bytes and a stereo frame takes 8, so 2048 bytes are 256 frames.
    const auto frames = static_cast<std::size_t>(len) / (2 * sizeof(float));
    out->m_mixer.mix(reinterpret_cast<float*>(stream), frames);
    if (out->m_recording) out->keep(reinterpret_cast<const float*>(stream), frames);
    if (out->m_hook) out->m_hook(reinterpret_cast<const float*>(stream), frames);
}

void AudioOut::drain(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (open() || !(seconds > 0)) return;
    const double want = seconds * m_rate + m_carry;
    const auto frames = static_cast<std::size_t>(std::floor(want));
    // The fraction of a frame is carried over so that short calls don't lose time: 484.8 frames
    // mix 484 and leave 0.8 for the next call.
    m_carry = want - static_cast<double>(frames);
    // Keeps its capacity between calls, so steady frame times need no new allocation.
    static thread_local std::vector<float> scratch;
    scratch.resize(frames * 2);
    if (frames) m_mixer.mix(scratch.data(), frames);
    if (m_recording && frames) keep(scratch.data(), frames);
}

void AudioOut::startRecording() {
    m_recording = true;
}

void AudioOut::keep(const float* stereo, std::size_t frames) {
    std::lock_guard lock(m_recordLock);
    m_recorded.insert(m_recorded.end(), stereo, stereo + frames * 2);
}

std::vector<float> AudioOut::takeRecorded() {
    // The next batch's room is made here, not on the device's thread:
    // a quarter of a second at 48 kHz covers several frames.
    std::vector<float> taken;
    taken.reserve(static_cast<std::size_t>(std::max(m_rate, 1)) / 2);
    std::lock_guard lock(m_recordLock);
    taken.swap(m_recorded);
    return taken;
}

} // namespace vantor::sdl
