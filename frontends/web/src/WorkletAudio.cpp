#include "frontends/web/src/WorkletAudio.hpp"

#include <emscripten.h>

// The page's side is in frontends/web/site/host.js.
// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(void, vantor_js_audio_reset, (double at), { VantorHost.audioReset(at); });
EM_JS(void, vantor_js_audio_sound, (int id, const float* samples, int count, int channels, int rate),
      { VantorHost.audioSound(id, HEAPF32.subarray(samples >> 2, (samples >> 2) + count), channels, rate); });
EM_JS(void, vantor_js_audio_forget, (int id), { VantorHost.audioForget(id); });
EM_JS(void, vantor_js_audio_batch, (const double* cmds, int count, double at, int played), {
    VantorHost.audioBatch(HEAPF64.subarray(cmds >> 3, (cmds >> 3) + count), at, played !== 0);
});
// clang-format on

namespace vantor::web {

namespace {
// The command numbers the worklet reads.
enum Cmd { Play = 1, Stop = 2, StopAll = 3, Volume = 4, BusGain = 5 };
} // namespace

void WorkletAudio::attach(Mixer* mixer, std::uint64_t at) {
    detach();
    if (!mixer) return;
    m_mixer = mixer;
    m_sent.clear();
    m_cmds.clear();
    vantor_js_audio_reset(double(at));
    // Told of the voices playing now: they go with the next flush.
    m_mixer->setListener(this);
}

void WorkletAudio::detach() {
    if (m_mixer) m_mixer->setListener(nullptr);
    m_mixer = nullptr;
}

int WorkletAudio::soundId(const std::shared_ptr<const SoundBuffer>& sound) {
    auto it = m_sent.find(sound.get());
    if (it != m_sent.end()) {
        if (it->second.sound.lock() == sound) return it->second.id;
        // Another sound where a gone one was.
        vantor_js_audio_forget(it->second.id);
        m_sent.erase(it);
    }
    const int id = m_nextSound++;
    m_sent.emplace(sound.get(), Sent{id, sound});
    // One channel goes as one: the worklet's mixer puts it on both sides.
    vantor_js_audio_sound(id, sound->samples.data(), int(sound->samples.size()),
                          sound->channels == 1 ? 1 : 2, sound->sampleRate);
    return id;
}

void WorkletAudio::forgetGone() {
    for (auto it = m_sent.begin(); it != m_sent.end();) {
        if (it->second.sound.expired()) {
            vantor_js_audio_forget(it->second.id);
            it = m_sent.erase(it);
        } else {
            ++it;
        }
    }
}

void WorkletAudio::played(Mixer::VoiceId id, const std::shared_ptr<const SoundBuffer>& sound,
                          double fromSeconds, double volumeDb, Mixer::Bus bus, double rate,
                          bool loop) {
    if (!sound) return;
    const int s = soundId(sound);
    m_cmds.insert(m_cmds.end(), {double(Play), double(id), double(s), fromSeconds, volumeDb,
                                 bus == Mixer::Bus::Music ? 1.0 : 0.0, rate, loop ? 1.0 : 0.0});
    m_played = true;
}

void WorkletAudio::stopped(Mixer::VoiceId id) {
    m_cmds.insert(m_cmds.end(), {double(Stop), double(id)});
}

void WorkletAudio::stoppedAll() {
    m_cmds.push_back(double(StopAll));
}

void WorkletAudio::volumeChanged(Mixer::VoiceId id, double volumeDb) {
    m_cmds.insert(m_cmds.end(), {double(Volume), double(id), volumeDb});
}

void WorkletAudio::busGainChanged(Mixer::Bus bus, double volumeDb) {
    m_cmds.insert(m_cmds.end(), {double(BusGain), bus == Mixer::Bus::Music ? 1.0 : 0.0, volumeDb});
}

void WorkletAudio::flush(std::uint64_t at) {
    if (!m_mixer) return;
    // Sounds nobody plays any more are let go of there too, now and then.
    if (++m_flushes % 120 == 0) forgetGone();
    if (m_cmds.empty()) return;
    vantor_js_audio_batch(m_cmds.data(), int(m_cmds.size()), double(at), m_played ? 1 : 0);
    m_cmds.clear();
    m_played = false;
}

} // namespace vantor::web
