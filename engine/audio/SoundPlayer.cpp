/*
 * Plays one sound stream as a scene node, keeping its own clock beside the mixer's voice. Starting
 * a sound picks a file variant and pitch, loads the buffer and asks the tree's mixer for a voice,
 * whose id is kept so that later volume changes and stops can reach it. The per-frame advance
 * moves the position by elapsed time and decides when the sound loops or finishes, without asking
 * the mixer, so the timing also works when there is none. Playing needs the node to be in a tree,
 * since the assets, mixer and observer come from there.
 */
#include "engine/audio/SoundPlayer.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundBuffer.hpp"
#include "engine/scene/SceneTree.hpp"

#include <cmath>

#include <algorithm>

namespace vantor {

const KindInfo& SoundPlayer::kindInfo() {
    static const KindInfo info = [] {
        using S = SoundPlayer;
        KindInfo k;
        k.name = "SoundPlayer";
        k.base = &Node::kindInfo();
        k.spatial = false;
        k.properties = {
            keepingProp<S>(
                "stream", ValueType::Text, [](const S& s) { return optionalText(s.m_stream); },
                [](S& s, Value&& v) { s.setStream(textOrNone(std::move(v))); }),
            prop<S>(
                "volume_db", ValueType::Real, [](const S& s) { return s.m_volumeDb; },
                [](S& s, const Value& v) { s.setVolumeDb(v.asReal()); }),
            prop<S>(
                "music", ValueType::Bool, [](const S& s) { return s.m_music; },
                [](S& s, const Value& v) { s.m_music = v.asBool(); }),
            prop<S>(
                "loop_streams", ValueType::List,
                [](const S& s) {
                    ValueList l;
                    for (const auto& p : s.m_loopStreams)
                        l.emplace_back(p);
                    return Value(std::move(l));
                },
                [](S& s, const Value& v) {
                    // A value that is not a list clears the paths, and entries that are not text
                    // are skipped.
                    std::vector<std::string> paths;
                    if (v.isList())
                        for (const Value& p : v.asList())
                            if (p.isText()) paths.push_back(p.asText());
                    s.m_loopStreams = std::move(paths);
                }),
            prop<S>(
                "autoplay", ValueType::Bool, [](const S& s) { return s.m_autoplay; },
                [](S& s, const Value& v) { s.m_autoplay = v.asBool(); }),
            PropertyDef{"playing", ValueType::Bool,
                        [](const Node& n) { return Value(static_cast<const S&>(n).isPlaying()); },
                        nullptr},
        };
        // The 0 lets play be called with no argument, in which case it starts at 0 seconds.
        k.methods = {
            {"play",
             {ValueType::Real},
             0,
             [](Node& n, std::span<const Value> a) {
                 static_cast<S&>(n).play(a.empty() ? 0.0 : a[0].asReal());
                 return Value{};
             }},
            {"stop",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<S&>(n).stop();
                 return Value{};
             }},
        };
        k.signals = {{"finished", 0}};
        k.make = [] { return std::make_unique<S>(); };
        return k;
    }();
    return info;
}

SoundPlayer::~SoundPlayer() {
    silence();
}

// Ends only the mixer voice: m_playing stays as it is and the observer is not told, so callers
// handle both themselves. Zeroing the id makes a second call harmless.
void SoundPlayer::silence() {
    if (m_voice && tree() && tree()->mixer()) tree()->mixer()->stop(m_voice);
    m_voice = 0;
}

// Stopping comes first, so the observer hears of it while the old stream is still set. Zeroing
// m_variants makes the next play() count the new stream's variants.
void SoundPlayer::setStream(std::optional<std::string> path) {
    if (m_playing) stop();
    m_stream = std::move(path);
    m_buffer.reset();
    m_variants = 0;
}

namespace {

constexpr int kMostVariants = 8;
constexpr double kPitchSpread = 0.03;

// "AudioLib/Shot.wav" with n = 2 is "AudioLib/Shot~2.wav".
std::string variantPath(const std::string& path, int n) {
    const auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/Shot" has no extension and becomes
    // "a.b/Shot~2".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
    return path.substr(0, dot) + "~" + std::to_string(n) + path.substr(dot);
}

} // namespace

void SoundPlayer::play(double from) {
    if (!tree()) return;
    silence();
    m_playing = false;
    if (!m_stream) return;
    AssetStore* assets = tree()->assets();
    Mixer* mixer = tree()->mixer();
    // The count includes the plain file and stops at the first missing number: with ~2 and ~4
    // present but no ~3 it is 2. It is kept until the stream is set again.
    if (m_variants == 0) {
        m_variants = 1;
        while (assets && m_variants < kMostVariants &&
               assets->resolve(variantPath(*m_stream, m_variants + 1)))
            ++m_variants;
    }
    // One of the variants, a little higher or lower; the mixer's own numbers choose, so
    // the app's random numbers stay as they were.
    std::string path = *m_stream;
    m_pitch = 1.0;
    if (m_variants > 1 && mixer) {
        // With 3 variants, a draw of 0.5 gives int(1.5) = 1, which is the "~2" file; 0 is the
        // plain file.
        const int pick = std::min(m_variants - 1, int(mixer->variation() * m_variants));
        if (pick > 0) path = variantPath(*m_stream, pick + 1);
        // Maps [0, 1) to a rate from 0.97 up to 1.03; a draw of 0.75 gives 1.015.
        m_pitch = 1.0 + (2 * mixer->variation() - 1) * kPitchSpread;
    }
    // Loaded at each play: a file placed or changed meanwhile is picked up.
    m_buffer = assets ? assets->loadSound(path) : nullptr;
    // A variant that fails to load falls back to the plain file.
    if (!m_buffer && path != *m_stream) m_buffer = assets->loadSound(*m_stream);
    if (!m_buffer) return; // cannot be loaded: silent, never starts, never finishes
    if (tree()->observer()) tree()->observer()->soundStarted(*this, *m_stream, from);
    m_duration = m_buffer->duration();
    m_position = from < 0 ? 0 : from;
    m_looping =
        std::find(m_loopStreams.begin(), m_loopStreams.end(), *m_stream) != m_loopStreams.end();
    // The mixer refuses an offset past the end, so a loop wraps it first: 7 s into a 3 s sound
    // starts at 1 s.
    if (m_looping && m_duration > 0) m_position = std::fmod(m_position, m_duration);
    m_playing = true;
    // Without a mixer, or from past the end, there is no voice but m_playing stays true, so
    // advance() still brings the sound to its finish.
    if (mixer && m_position < m_duration)
        m_voice =
            mixer->play(m_buffer, m_position, m_volumeDb,
                        m_music ? Mixer::Bus::Music : Mixer::Bus::Effects, m_pitch, m_looping);
}

// Does not emit "finished"; that signal is for a sound that runs out in advance().
void SoundPlayer::stop() {
    bool was = m_playing;
    silence();
    m_playing = false;
    if (was && tree() && tree()->observer()) tree()->observer()->soundStopped(*this);
}

// The stored value also serves the next play().
void SoundPlayer::setVolumeDb(double db) {
    m_volumeDb = db;
    if (m_voice && tree() && tree()->mixer()) tree()->mixer()->setVolumeDb(m_voice, db);
}

void SoundPlayer::onReady() {
    if (m_autoplay) play(0.0);
}

void SoundPlayer::onExitTree() {
    // A player leaving the tree takes its sound with it.
    silence();
    m_playing = false;
}

void SoundPlayer::advance(double dt) {
    if (!m_playing) return;
    // Position is in seconds of the sound itself, so it moves at the voice's rate: at pitch 1.03,
    // one second advances it by 1.03.
    m_position += dt * m_pitch;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly under 1.0 and would
    // otherwise need another frame to finish.
    if (m_position + 1e-9 < m_duration) return;
    if (m_looping && m_duration > 0) {
        // Keeps the overshoot, so 2.05 s in a 2 s loop continues at 0.05 and the clock does not
        // drift.
        m_position = std::fmod(m_position, m_duration);
        return;
    }
    // State is cleared before the signal goes out, so a handler that calls play() again keeps its
    // new voice.
    m_playing = false;
    m_voice = 0; // the mixer's voice ends by itself with its last sample
    emit("finished");
}

} // namespace vantor
