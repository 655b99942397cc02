#include "engine/assets/SoundDecoder.hpp"

#include "engine/audio/Resampler.hpp"

#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vantor {

namespace {

constexpr int kMaxChannels = 64;
constexpr int kMaxRate = 768000;
constexpr sf_count_t kChunkFrames = 8192;

// Float files may hold anything; NaN becomes silence, the rest is clipped.
float clean(float s) {
    return s != s ? 0.0f : std::clamp(s, -1.0f, 1.0f);
}

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

} // namespace

Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate) {
    if (sampleRate <= 0 || sampleRate > kMaxRate) return Error{"bad output sample rate"};

    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> sf(sf_open(file.c_str(), SFM_READ, &info));
    if (!sf) return Error{std::string("cannot open sound: ") + sf_strerror(nullptr)};
    if (info.channels <= 0 || info.channels > kMaxChannels)
        return Error{"unsupported channel count " + std::to_string(info.channels)};
    if (info.samplerate < kMinSoundRate || info.samplerate > kMaxSoundRate)
        return Error{"sample rate " + std::to_string(info.samplerate) + " Hz is outside " +
                     std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate) +
                     " Hz"};
    if (info.frames > 0 && double(info.frames) > kMaxSoundSeconds * info.samplerate + 0.5)
        return Error{"sound of " + std::to_string(info.frames / info.samplerate) +
                     " s is longer than " + std::to_string(int(kMaxSoundSeconds)) + " s"};
    sf_command(sf.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);

    // The header's frame count may lie (truncated or damaged files), so it
    // only sizes the first allocation; the loop reads until the decoder gives
    // nothing more, an error, or the length cap. Every turn either adds
    // frames or ends the loop, so it cannot spin.
    const auto channels = std::size_t(info.channels);
    const bool mono = channels == 1;
    const std::size_t width = mono ? 1 : 2; // what we keep per frame
    const auto cap = std::size_t(kMaxSoundSeconds * info.samplerate);
    std::vector<float> kept; // mono, or interleaved stereo
    if (info.frames > 0)
        kept.reserve(width *
                     std::min(std::size_t(info.frames), std::min(cap, std::size_t(1) << 22)));
    std::vector<float> chunk(std::size_t(kChunkFrames) * channels);
    std::size_t frames = 0;
    while (frames < cap) {
        const sf_count_t want = std::min<sf_count_t>(kChunkFrames, sf_count_t(cap - frames));
        const sf_count_t got = sf_readf_float(sf.get(), chunk.data(), want);
        if (got <= 0) break;
        const auto n = std::size_t(got);
        if (channels <= 2) {
            for (std::size_t k = 0; k < n * channels; ++k)
                chunk[k] = clean(chunk[k]);
            kept.insert(kept.end(), chunk.data(), chunk.data() + n * channels);
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                kept.push_back(clean(chunk[k * channels]));
                kept.push_back(clean(chunk[k * channels + 1]));
            }
        }
        frames += n;
        if (got < want && sf_error(sf.get()) != SF_ERR_NO_ERROR) break;
    }
    if (frames == 0) return Error{"sound has no frames"};
    // A header that understated the length: refused all the same.
    if (frames >= cap && sf_readf_float(sf.get(), chunk.data(), 1) > 0)
        return Error{"sound is longer than " + std::to_string(int(kMaxSoundSeconds)) + " s"};

    SoundBuffer out;
    out.sampleRate = sampleRate;
    if (info.samplerate == sampleRate) {
        if (mono) {
            out.samples.resize(2 * frames);
            for (std::size_t k = 0; k < frames; ++k)
                out.samples[2 * k] = out.samples[2 * k + 1] = kept[k];
        } else {
            out.samples = std::move(kept);
        }
        return out;
    }
    const Resampler resampler(info.samplerate, sampleRate);
    if (mono) {
        // Convert once, then put the result on both sides.
        const std::vector<float> converted = resampler.process(kept);
        out.samples.resize(2 * converted.size());
        for (std::size_t k = 0; k < converted.size(); ++k)
            out.samples[2 * k] = out.samples[2 * k + 1] = std::clamp(converted[k], -1.0f, 1.0f);
    } else {
        out.samples = resampler.processStereo(kept);
        // Filtering can overshoot a full-scale edge a little; keep the promised range.
        for (float& v : out.samples)
            v = std::clamp(v, -1.0f, 1.0f);
    }
    if (out.samples.empty()) return Error{"sound has no frames"};
    return out;
}

} // namespace vantor
