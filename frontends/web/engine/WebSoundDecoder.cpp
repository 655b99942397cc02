// The browser build's sound decoder. The browser decodes the pack's
// compressed sounds itself (site/host.js) and keeps their samples; the file
// system holds a short stand-in for each, so the asset store finds, stamps
// and caches it as any file, and loading it copies the page's samples
// straight into the sound. A pack's WAV files are read as they are.
#include "engine/assets/SoundDecoder.hpp"

#include "engine/audio/Resampler.hpp"
#include "frontends/web/engine/WavDecoder.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(int, vantor_js_page_sound, (const char* file, float* into, int count), {
    return VantorHost.pageSound(UTF8ToString(file), into, count) ? 1 : 0;
});
// clang-format on

namespace vantor {

namespace {

// What the page writes for a sound it decoded: "VPCM", then channels,
// sample rate and frames, each a little-endian u32 (site/host.js).
struct PageSound {
    int channels = 0;
    int rate = 0;
    std::size_t frames = 0;
};
constexpr std::size_t kStandInBytes = 16;

std::uint32_t u32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::optional<PageSound> standIn(const std::vector<std::uint8_t>& b) {
    if (b.size() != kStandInBytes || std::memcmp(b.data(), "VPCM", 4) != 0) return std::nullopt;
    return PageSound{int(std::min<std::uint32_t>(u32(b.data() + 4), 1000)),
                     int(std::min<std::uint32_t>(u32(b.data() + 8), 1u << 30)),
                     std::size_t(u32(b.data() + 12))};
}

Result<SoundBuffer> fromPage(const std::filesystem::path& file, const PageSound& s,
                             int sampleRate) {
    if (s.channels != 1 && s.channels != 2)
        return Error{"unsupported channel count " + std::to_string(s.channels) + ": " +
                     file.string()};
    if (s.rate < kMinSoundRate || s.rate > kMaxSoundRate)
        return Error{"unsupported sample rate " + std::to_string(s.rate) + ": " + file.string()};
    if (s.frames == 0) return Error{"sound has no frames: " + file.string()};
    if (double(s.frames) > kMaxSoundSeconds * s.rate)
        return Error{"sound longer than the longest allowed: " + file.string()};
    SoundBuffer out;
    out.channels = s.channels;
    out.sampleRate = s.rate;
    out.samples.resize(s.frames * std::size_t(s.channels));
    // The page writes a stereo sound's channels one after the other, as the
    // browser keeps them; interleaving them here is quicker than on the page.
    if (!vantor_js_page_sound(file.c_str(), out.samples.data(), int(out.samples.size())))
        return Error{"the page holds no samples for " + file.string()};
    if (s.channels == 2) web::interleaveStereo(out.samples);
    if (s.rate != sampleRate) {
        const Resampler rs(s.rate, sampleRate);
        out.samples = s.channels == 1 ? rs.process(out.samples) : rs.processStereo(out.samples);
        for (float& v : out.samples)
            v = std::clamp(v, -1.0f, 1.0f);
        out.sampleRate = sampleRate;
        if (out.samples.empty()) return Error{"sound has no frames: " + file.string()};
    }
    return out;
}

} // namespace

Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return Error{"cannot open sound: " + file.string()};
    // In one read: a WAV of music is megabytes of samples, and a stream
    // read character by character took longer than decoding it.
    const std::streamoff size = in.tellg();
    if (size < 0) return Error{"cannot read sound: " + file.string()};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return Error{"cannot read sound: " + file.string()};
    if (auto page = standIn(bytes)) return fromPage(file, *page, sampleRate);
    return web::decodeWav(bytes, sampleRate);
}

} // namespace vantor
