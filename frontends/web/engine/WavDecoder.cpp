/*
 * Turns the bytes of a RIFF/WAVE file into interleaved stereo floats at the caller's rate.
 * decodeWav walks the chunks to collect a Format and the range of sample bytes, checks both, and
 * only then reads samples through sampleAt, which relies on those checks for its tag and bit
 * depth. Sound at another rate is split into two channels, resampled and joined again.
 * interleaveStereo stands apart from that path: it rearranges floats that are already decoded.
 */
#include "frontends/web/engine/WavDecoder.hpp"

#include "engine/assets/SoundDecoder.hpp"
#include "engine/audio/Resampler.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vantor::web {

namespace {

constexpr int kMaxRate = 768000;
constexpr unsigned kMaxChannels = 64;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t u16(const std::uint8_t* p) {
    // Low byte first: 0x44 0xAC gives 0xAC44, which is 44100.
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint32_t u32(const std::uint8_t* p) {
    // Each byte is widened before its shift, as a plain int shifted by 24 could run into the sign
    // bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

struct Format {
    std::uint16_t tag = 0;
    unsigned channels = 0;
    int rate = 0;
    unsigned bits = 0;
    unsigned blockAlign = 0;
};

// One sample at p as a float in -1..1 (NaN and overshoot cleaned up).
float sampleAt(const std::uint8_t* p, const Format& f) {
    float v = 0.0f;
    if (f.tag == kFormatFloat) {
        if (f.bits == 32) {
            std::uint32_t raw = u32(p);
            std::memcpy(&v, &raw, 4);
        } else {
            std::uint64_t raw = std::uint64_t(u32(p)) | std::uint64_t(u32(p + 4)) << 32;
            double d;
            std::memcpy(&d, &raw, 8);
            v = float(d);
        }
        // Only NaN differs from itself. This has to come before the clamp, whose comparisons are
        // all false for NaN and would let it through.
        if (v != v) return 0.0f;
        return std::clamp(v, -1.0f, 1.0f);
    }
    switch (f.bits) {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
        // about 0.992.
        return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
        return float(std::int16_t(u16(p))) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that their sign bit lands on bit 31; the
        // shift back down then extends the sign. FF FF FF becomes 0xFFFFFF00, then -1.
        std::int32_t s = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 |
                                      std::uint32_t(p[2]) << 24) >>
                         8;
        return float(s) / 8388608.0f;
    }
    default:
        // Reached for 32 bits only, since decodeWav refuses other depths. The division is done in
        // double because a float cannot hold every 32-bit integer.
        return float(double(std::int32_t(u32(p))) / 2147483648.0);
    }
}

} // namespace

bool looksLikeWav(std::span<const std::uint8_t> b) {
    // The length test comes first so that both comparisons stay inside the bytes. The size field
    // at offset 4 is not looked at.
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 &&
           std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

Result<SoundBuffer> decodeWav(std::span<const std::uint8_t> b, int sampleRate) {
    if (sampleRate <= 0 || sampleRate > kMaxRate) return Error{"bad output sample rate"};
    if (!looksLikeWav(b)) return Error{"not a WAV file (the web build reads WAV sounds only)"};

    Format f;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    std::size_t at = 12;
    // Chunks: 4-byte id, 4-byte size, body padded to an even length. A size
    // past the end of the file is cut to what is there (a truncated file).
    while (at + 8 <= b.size()) {
        const std::uint8_t* id = b.data() + at;
        std::size_t size = u32(b.data() + at + 4);
        std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap below
        // zero.
        std::size_t avail = std::min(size, b.size() - body);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (avail < 16) return Error{"WAV format chunk too short"};
            const std::uint8_t* p = b.data() + body;
            f.tag = u16(p);
            f.channels = u16(p + 2);
            // Rates above the limit are all stored as 768001, which fits an int and still fails
            // the range check after the loop.
            f.rate = int(std::min<std::uint32_t>(u32(p + 4), std::uint32_t(kMaxRate) + 1));
            f.blockAlign = u16(p + 12);
            f.bits = u16(p + 14);
            if (f.tag == kFormatExtensible) {
                if (avail < 40) return Error{"WAV extensible format chunk too short"};
                f.tag = u16(p + 24); // the sub-format GUID starts with the plain tag
            }
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            data = b.data() + body;
            dataBytes = avail;
            // The walk ends at the first data chunk, so a format chunk has to come before it to be
            // seen.
            break;
        }
        // Tested before moving on, so body + size cannot overflow. An odd size skips one pad byte:
        // a body at 20 of size 5 puts the next chunk at 26.
        if (size > b.size() - body) break;
        at = body + size + (size & 1);
    }
    if (!haveFormat) return Error{"WAV file without a format chunk"};
    if (!data) return Error{"WAV file without data"};
    if (f.channels == 0 || f.channels > kMaxChannels)
        return Error{"unsupported channel count " + std::to_string(f.channels)};
    if (f.rate <= 0 || f.rate > kMaxRate) return Error{"unsupported sample rate"};
    // sampleAt does not check the tag or depth itself, so a new encoding needs a change both here
    // and there.
    const bool intOk =
        f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatOk = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (!intOk && !floatOk)
        return Error{"unsupported WAV encoding (format " + std::to_string(f.tag) + ", " +
                     std::to_string(f.bits) + " bits)"};
    const unsigned bytesPerSample = f.bits / 8;
    // A frame size that disagrees with the depth and channel count is replaced. Both are nonzero
    // by now, so the division below is too: 16-bit stereo gives 4.
    if (f.blockAlign != bytesPerSample * f.channels) f.blockAlign = bytesPerSample * f.channels;

    // Whole frames only: 10 bytes at 4 a frame give 2, and the last 2 bytes are dropped. Sound
    // beyond the longest length is cut rather than refused.
    std::size_t frames = dataBytes / f.blockAlign;
    frames = std::min(frames, std::size_t(kMaxSoundSeconds * f.rate));
    if (frames == 0) return Error{"sound has no frames"};
    SoundBuffer out;
    out.sampleRate = sampleRate;
    if (f.rate == sampleRate) {
        // At the mixer's rate (what the page's decoder gives): straight in.
        out.samples.resize(frames * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            const std::uint8_t* fr = data + i * f.blockAlign;
            out.samples[2 * i] = sampleAt(fr, f);
            out.samples[2 * i + 1] =
                f.channels > 1 ? sampleAt(fr + bytesPerSample, f) : out.samples[2 * i];
        }
    } else {
        std::vector<float> left(frames), right(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            const std::uint8_t* fr = data + i * f.blockAlign;
            left[i] = sampleAt(fr, f);
            right[i] = f.channels > 1 ? sampleAt(fr + bytesPerSample, f) : left[i];
        }
        const Resampler rs(f.rate, sampleRate);
        // Both channels hold the same number of frames and share one resampler; the loop below
        // counts by l alone and relies on r being as long.
        const std::vector<float> l = rs.process(left), r = rs.process(right);
        out.samples.resize(l.size() * 2);
        for (std::size_t i = 0; i < l.size(); ++i) {
            // Resampling can overshoot even when its input stayed within -1..1.
            out.samples[2 * i] = std::clamp(l[i], -1.0f, 1.0f);
            out.samples[2 * i + 1] = std::clamp(r[i], -1.0f, 1.0f);
        }
    }
    if (out.samples.empty()) return Error{"sound has no frames"};
    return out;
}

void interleaveStereo(std::span<float> samples) {
    if (samples.empty() || samples.size() % 2 != 0) return;
    const std::size_t n = samples.size() / 2;
    // The right channel aside; then from the last frame back, each left
    // sample moves to twice its place, which nothing earlier has written.
    const std::unique_ptr<float[]> right(new float[n]);
    std::memcpy(right.get(), samples.data() + n, n * sizeof(float));
    // The test reads i before lowering it, so the unsigned index stops after 0. With L0 L1 R0 R1,
    // i = 1 writes L1 R1 to places 2 and 3, then i = 0 writes L0 R0 to 0 and 1.
    for (std::size_t i = n; i-- > 0;) {
        samples[2 * i] = samples[i];
        samples[2 * i + 1] = right[i];
    }
}

} // namespace vantor::web
