#include "engine/assets/SoundDecoder.hpp"

#include "engine/audio/Resampler.hpp"

#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// What a file decodes to before it is converted: mono, or interleaved stereo
// (of more channels the first two), at the file's own rate.
struct Pcm {
    int rate = 0;
    bool mono = false;
    std::vector<float> kept;
    std::size_t frames = 0;
    std::size_t cap = 0; // frames allowed at this rate

    Result<void> start(int channels, int fileRate, double framesInHeader) {
        if (channels <= 0 || channels > kMaxChannels)
            return Error{"unsupported channel count " + std::to_string(channels)};
        if (fileRate < kMinSoundRate || fileRate > kMaxSoundRate)
            return Error{"sample rate " + std::to_string(fileRate) + " Hz is outside " +
                         std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate) +
                         " Hz"};
        if (framesInHeader > kMaxSoundSeconds * fileRate + 0.5)
            return Error{"sound of " + std::to_string(long(framesInHeader / fileRate)) +
                         " s is longer than " + std::to_string(int(kMaxSoundSeconds)) + " s"};
        rate = fileRate;
        mono = channels == 1;
        cap = std::size_t(kMaxSoundSeconds * fileRate);
        // The header's count may lie (truncated or damaged files): it only
        // sizes the first allocation.
        if (framesInHeader > 0)
            kept.reserve((mono ? 1 : 2) * std::min(std::size_t(framesInHeader),
                                                   std::min(cap, std::size_t(1) << 22)));
        return {};
    }
    // `n` frames of `channels` values each; `at(frame, channel)` reads one.
    template <class At> void add(std::size_t n, int channels, At at) {
        for (std::size_t k = 0; k < n; ++k) {
            kept.push_back(clean(at(k, 0)));
            if (!mono) kept.push_back(clean(at(k, channels > 1 ? 1 : 0)));
        }
        frames += n;
    }
};

Result<void> readWithSndfile(const std::filesystem::path& file, Pcm& pcm) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> sf(sf_open(file.c_str(), SFM_READ, &info));
    if (!sf) return Error{std::string("cannot open sound: ") + sf_strerror(nullptr)};
    if (auto r = pcm.start(info.channels, info.samplerate, double(info.frames)); !r) return r;
    sf_command(sf.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    // Reads until the decoder gives nothing more, an error, or the length
    // cap. Every turn either adds frames or ends the loop, so it cannot spin.
    const auto channels = std::size_t(info.channels);
    std::vector<float> chunk(std::size_t(kChunkFrames) * channels);
    while (pcm.frames <= pcm.cap) {
        const sf_count_t got = sf_readf_float(sf.get(), chunk.data(), kChunkFrames);
        if (got <= 0) break;
        pcm.add(std::size_t(got), info.channels,
                [&](std::size_t k, int c) { return chunk[k * channels + std::size_t(c)]; });
        if (got < kChunkFrames && sf_error(sf.get()) != SF_ERR_NO_ERROR) break;
    }
    return {};
}

// Ogg Vorbis is read by libvorbisfile itself: the sound-file library's own
// reader leaks on some damaged files. A file is taken as Ogg Vorbis when it
// starts as an Ogg stream and a Vorbis identification header comes within
// its first pages, not only at its place in a well-formed first page: a
// damaged first page would otherwise send the file to the leaking reader.
bool isOggVorbis(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!f) return false;
    unsigned char head[4096] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f.get());
    if (n < 35 || std::memcmp(head, "OggS", 4) != 0) return false;
    static constexpr unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    return std::search(head, head + n, std::begin(kId), std::end(kId)) != head + n;
}

Result<void> readVorbis(const std::filesystem::path& file, Pcm& pcm) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return Error{"cannot open sound: damaged Ogg Vorbis"};
    struct Clear {
        OggVorbis_File* vf;
        ~Clear() { ov_clear(vf); }
    } clear{&vf};
    const vorbis_info* vi = ov_info(&vf, -1);
    if (!vi) return Error{"cannot open sound: damaged Ogg Vorbis"};
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (auto r = pcm.start(vi->channels, int(vi->rate), total > 0 ? double(total) : 0.0); !r)
        return r;
    const int channels = vi->channels;
    for (int holes = 0; pcm.frames <= pcm.cap && holes < 64;) {
        float** data = nullptr;
        int section = 0;
        const long got = ov_read_float(&vf, &data, 4096, &section);
        if (got == OV_HOLE) {
            ++holes; // a gap in the data: go on after it
            continue;
        }
        if (got <= 0) break;
        // A chained stream may change its layout; such a part is not ours to play.
        const vorbis_info* part = ov_info(&vf, section);
        if (!part || part->channels != channels || part->rate != pcm.rate) break;
        pcm.add(std::size_t(got), channels, [&](std::size_t k, int c) { return data[c][k]; });
    }
    return {};
}

} // namespace

Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate) {
    if (sampleRate <= 0 || sampleRate > kMaxRate) return Error{"bad output sample rate"};
    Pcm pcm;
    if (auto r = isOggVorbis(file) ? readVorbis(file, pcm) : readWithSndfile(file, pcm); !r)
        return Error{r.error()};
    if (pcm.frames == 0) return Error{"sound has no frames"};
    // A header that understated the length: refused all the same.
    if (pcm.frames > pcm.cap)
        return Error{"sound is longer than " + std::to_string(int(kMaxSoundSeconds)) + " s"};

    const std::size_t frames = pcm.frames;
    std::vector<float>& kept = pcm.kept;
    // A mono sound stays mono: half the memory, and the mixer puts it on
    // both sides.
    SoundBuffer out;
    out.sampleRate = sampleRate;
    out.channels = pcm.mono ? 1 : 2;
    if (pcm.rate == sampleRate) {
        (void)frames;
        out.samples = std::move(kept);
        return out;
    }
    const Resampler resampler(pcm.rate, sampleRate);
    out.samples = pcm.mono ? resampler.process(kept) : resampler.processStereo(kept);
    // Filtering can overshoot a full-scale edge a little; keep the promised range.
    for (float& v : out.samples)
        v = std::clamp(v, -1.0f, 1.0f);
    if (out.samples.empty()) return Error{"sound has no frames"};
    return out;
}

} // namespace vantor
