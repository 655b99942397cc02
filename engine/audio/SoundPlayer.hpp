#pragma once

#include "engine/scene/Node.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct SoundBuffer;

/// Plays one sound at a time. Setting a new sound stops the old one (with
/// no `finished`); `play(from)` starts `from` seconds in; `stop()` reports
/// nothing; `finished` comes when the sound's end is reached, timed by the
/// frame clock from the decoded length, so headless runs time sounds
/// exactly. A sound that cannot be loaded plays nothing and never finishes.
///
/// `music` puts the player on the mixer's music bus. A sound with variants
/// beside it (`Shot.wav`, `Shot~2.wav`, `Shot~3.wav`, ...) plays one of them
/// at each play, chosen at random and re-pitched by up to ±3 %, so a repeated
/// shot or hit never sounds like one sample; its timing follows the pitch.
/// The sounds named in `loop_streams` loop when this player plays them: they
/// go on from their start without a gap and never finish, until stopped or
/// replaced (a waiting hum, a charged loop), while its other sounds play once.
class SoundPlayer : public Node {
    VANTOR_KIND()
  public:
    ~SoundPlayer() override;
    const std::optional<std::string>& stream() const { return m_stream; }
    void setStream(std::optional<std::string> path);
    void play(double from = 0.0);
    void stop();
    bool isPlaying() const { return m_playing; }
    double volumeDb() const { return m_volumeDb; }
    void setVolumeDb(double db);
    bool music() const { return m_music; }
    /// How many files the sound has: 1, or more with variants beside it.
    int variants() const { return m_variants; }
    /// Seconds into the sound, while playing.
    double playbackPosition() const { return m_position; }
    /// Whether the sound now playing loops (it is one of `loop_streams`).
    bool isLooping() const { return m_playing && m_looping; }
    const std::vector<std::string>& loopStreams() const { return m_loopStreams; }
    void setLoopStreams(std::vector<std::string> paths) { m_loopStreams = std::move(paths); }

    void onReady() override;
    void onExitTree() override;
    void advance(double dt) override;
    int advanceGroup() const override { return 4; }

  private:
    void silence();

    std::optional<std::string> m_stream;
    std::vector<std::string> m_loopStreams;
    std::shared_ptr<const SoundBuffer> m_buffer;
    int m_variants = 0; // 0: not looked up yet
    double m_pitch = 1.0;
    bool m_music = false;
    std::uint64_t m_voice = 0;
    double m_volumeDb = 0.0;
    double m_position = 0.0;
    double m_duration = 0.0;
    bool m_playing = false;
    bool m_autoplay = false;
    bool m_looping = false;
};

} // namespace vantor
