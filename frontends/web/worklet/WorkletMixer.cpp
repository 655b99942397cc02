// The engine's mixer on the browser's audio thread: a small wasm module of
// its own (no runtime, no file system) that the page's AudioWorklet runs.
// The app keeps its own mixer on the page's thread and sends every change
// to its voices here (site/host.js), with each sound once, so the sound is
// mixed where it is played: a touch waits for no queue of mixed sound, and a
// page busy drawing never leaves the output without sound.
#include "engine/audio/Mixer.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using vantor::Mixer;
using vantor::SoundBuffer;

struct Worklet {
    explicit Worklet(int rate) : mixer(rate) {}
    Mixer mixer;
    // The page's numbers for sounds and voices.
    std::map<int, std::shared_ptr<SoundBuffer>> sounds;
    std::map<double, Mixer::VoiceId> voices;
    std::vector<float> out;
};

Worklet* worklet = nullptr;

Mixer::VoiceId voiceOf(double key) {
    auto it = worklet->voices.find(key);
    return it == worklet->voices.end() ? 0 : it->second;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vw_start(int rate) {
    delete worklet;
    worklet = new Worklet(rate);
}

/// Room for a sound of `frames` frames of `channels` (1 or 2) at `rate`,
/// filled by the page.
EMSCRIPTEN_KEEPALIVE float* vw_sound(int id, int frames, int rate, int channels) {
    if (!worklet || frames <= 0) return nullptr;
    auto s = std::make_shared<SoundBuffer>();
    s->sampleRate = rate;
    s->channels = channels == 1 ? 1 : 2;
    s->samples.assign(std::size_t(frames) * std::size_t(s->channels), 0.0f);
    float* room = s->samples.data();
    worklet->sounds[id] = std::move(s);
    return room;
}

/// The page no longer plays this sound; voices still playing it keep it.
EMSCRIPTEN_KEEPALIVE void vw_forget(int id) {
    if (worklet) worklet->sounds.erase(id);
}

EMSCRIPTEN_KEEPALIVE void vw_play(double voice, int sound, double from, double db, int bus,
                                  double rate, int loop) {
    if (!worklet) return;
    auto it = worklet->sounds.find(sound);
    if (it == worklet->sounds.end()) return;
    const auto id = worklet->mixer.play(
        it->second, from, db, bus == 1 ? Mixer::Bus::Music : Mixer::Bus::Effects, rate, loop != 0);
    if (id) worklet->voices[voice] = id;
    // The page's voices only ever grow; ended ones are forgotten now and then.
    if (worklet->voices.size() > 256) {
        for (auto v = worklet->voices.begin(); v != worklet->voices.end();)
            v = worklet->mixer.isActive(v->second) ? std::next(v) : worklet->voices.erase(v);
    }
}

EMSCRIPTEN_KEEPALIVE void vw_stop(double voice) {
    if (worklet) worklet->mixer.stop(voiceOf(voice));
}

EMSCRIPTEN_KEEPALIVE void vw_stop_all() {
    if (worklet) worklet->mixer.stopAll();
}

EMSCRIPTEN_KEEPALIVE void vw_volume(double voice, double db) {
    if (worklet) worklet->mixer.setVolumeDb(voiceOf(voice), db);
}

EMSCRIPTEN_KEEPALIVE void vw_bus(int bus, double db) {
    if (worklet)
        worklet->mixer.setBusGainDb(bus == 1 ? Mixer::Bus::Music : Mixer::Bus::Effects, db);
}

/// `frames` of the mix, interleaved stereo.
EMSCRIPTEN_KEEPALIVE float* vw_mix(int frames) {
    if (!worklet || frames <= 0) return nullptr;
    worklet->out.resize(std::size_t(frames) * 2);
    worklet->mixer.mix(worklet->out.data(), std::size_t(frames));
    return worklet->out.data();
}

EMSCRIPTEN_KEEPALIVE int vw_voices() {
    return worklet ? int(worklet->mixer.activeVoices()) : 0;
}
}
