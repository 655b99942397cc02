#pragma once

// The app's voices replayed on the page's audio thread: the app's mixer
// tells this of every voice it starts, stops or turns up or down, and each
// frame the changes go to the AudioWorklet (site/host.js) in one message,
// each sound the first time it is played. The worklet mixes them with the
// same mixer code (worklet/WorkletMixer.cpp), where the sound is played.

#include "engine/audio/Mixer.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vantor::web {

class WorkletAudio : public Mixer::Listener {
  public:
    /// Starts listening to `mixer`; the worklet forgets what it had and
    /// takes over the voices playing now, its clock at `at` (the app's sound
    /// clock, as flush() gives it).
    void attach(Mixer* mixer, std::uint64_t at);
    void detach();
    bool attached() const { return m_mixer != nullptr; }
    /// Sends the changes since the last call, stamped with `at`: the app's
    /// sound clock in frames (what its own mixer has run through).
    void flush(std::uint64_t at);

    void played(Mixer::VoiceId id, const std::shared_ptr<const SoundBuffer>& sound,
                double fromSeconds, double volumeDb, Mixer::Bus bus, double rate,
                bool loop) override;
    void stopped(Mixer::VoiceId id) override;
    void stoppedAll() override;
    void volumeChanged(Mixer::VoiceId id, double volumeDb) override;
    void busGainChanged(Mixer::Bus bus, double volumeDb) override;

  private:
    struct Sent {
        int id = 0;
        std::weak_ptr<const SoundBuffer> sound;
    };
    int soundId(const std::shared_ptr<const SoundBuffer>& sound);
    void forgetGone();

    Mixer* m_mixer = nullptr;
    std::unordered_map<const SoundBuffer*, Sent> m_sent;
    std::vector<double> m_cmds;
    bool m_played = false;
    int m_nextSound = 1;
    std::uint64_t m_flushes = 0;
};

} // namespace vantor::web
