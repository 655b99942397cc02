#include "engine/audio/WavWriter.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace vantor {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr std::uint64_t kHeaderBytes = 44;
// A RIFF file counts its bytes in 32 bits; stop before the count would wrap.
constexpr std::uint64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

std::int16_t toPcm16(float s) {
    if (s != s) return 0;
    s = std::clamp(s, -1.0f, 1.0f);
    return std::int16_t(std::lrint(s * 32767.0f));
}

} // namespace

Result<std::unique_ptr<WavWriter>> WavWriter::open(const std::filesystem::path& file,
                                                   int sampleRate) {
    if (sampleRate <= 0) return Error{"cannot record '" + file.string() + "': bad sample rate"};
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = kChannels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) return Error{"cannot record to '" + file.string() + "': " + sf_strerror(nullptr)};
    return std::unique_ptr<WavWriter>(new WavWriter(f));
}

WavWriter::~WavWriter() {
    close();
}

void WavWriter::write(const float* interleaved, std::size_t frames) {
    if (!m_file || !m_ok || !interleaved) return;
    const std::uint64_t room =
        (kMaxDataBytes - std::uint64_t(m_frames) * kChannels * kBytesPerSample) /
        (kChannels * kBytesPerSample);
    frames = std::size_t(std::min<std::uint64_t>(frames, room));

    // Converted here rather than by the library, so clipping and NaN are ours to decide.
    short buf[2048];
    constexpr std::size_t kFramesPerChunk = std::size(buf) / kChannels;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kFramesPerChunk, frames - done);
        for (std::size_t i = 0; i < n * kChannels; ++i)
            buf[i] = toPcm16(interleaved[done * kChannels + i]);
        const sf_count_t put = sf_writef_short(m_file, buf, sf_count_t(n));
        if (put > 0) m_frames += std::size_t(put);
        if (put != sf_count_t(n)) {
            m_ok = false;
            return;
        }
        done += n;
    }
}

void WavWriter::close() {
    if (!m_file) return;
    // The header's sizes are written here; a full disk shows as an error from the library.
    sf_write_sync(m_file);
    if (sf_error(m_file) != SF_ERR_NO_ERROR) m_ok = false;
    if (sf_close(m_file) != 0) m_ok = false;
    m_file = nullptr;
}

} // namespace vantor
