#include "engine/audio/WavWriter.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vantor {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderBytes = 44;
// A RIFF file counts its bytes in 32 bits; stop before the count would wrap.
constexpr std::uint64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

void put16(unsigned char*& p, std::uint16_t v) {
    *p++ = std::uint8_t(v & 0xff);
    *p++ = std::uint8_t(v >> 8);
}

void put32(unsigned char*& p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        *p++ = std::uint8_t((v >> (8 * i)) & 0xff);
}

void putTag(unsigned char*& p, const char* tag) {
    std::memcpy(p, tag, 4);
    p += 4;
}

std::int16_t toPcm16(float s) {
    if (s != s) return 0;
    s = std::clamp(s, -1.0f, 1.0f);
    return std::int16_t(std::lrint(s * 32767.0f));
}

} // namespace

Result<std::unique_ptr<WavWriter>> WavWriter::open(const std::filesystem::path& file,
                                                   int sampleRate) {
    if (sampleRate <= 0) return Error{"cannot record '" + file.string() + "': bad sample rate"};
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return Error{"cannot record to '" + file.string() + "': " + std::strerror(errno)};
    std::unique_ptr<WavWriter> w(new WavWriter(f, sampleRate));
    if (!w->writeHeader(0)) return Error{"cannot write to '" + file.string() + "'"};
    return w;
}

WavWriter::~WavWriter() {
    close();
}

bool WavWriter::writeHeader(std::uint32_t dataBytes) {
    unsigned char header[kHeaderBytes];
    unsigned char* p = header;
    putTag(p, "RIFF");
    put32(p, std::uint32_t(36 + dataBytes));
    putTag(p, "WAVE");
    putTag(p, "fmt ");
    put32(p, 16);
    put16(p, 1); // PCM
    put16(p, kChannels);
    put32(p, std::uint32_t(m_rate));
    put32(p, std::uint32_t(m_rate * kChannels * kBytesPerSample));
    put16(p, kChannels * kBytesPerSample);
    put16(p, 8 * kBytesPerSample);
    putTag(p, "data");
    put32(p, dataBytes);
    return std::fseek(m_file, 0, SEEK_SET) == 0 &&
           std::fwrite(header, 1, kHeaderBytes, m_file) == kHeaderBytes;
}

void WavWriter::write(const float* interleaved, std::size_t frames) {
    if (!m_file || !m_ok || !interleaved) return;
    const std::uint64_t room =
        (kMaxDataBytes - std::uint64_t(m_frames) * kChannels * kBytesPerSample) /
        (kChannels * kBytesPerSample);
    frames = std::size_t(std::min<std::uint64_t>(frames, room));

    unsigned char buf[4096];
    constexpr std::size_t kFramesPerChunk = sizeof(buf) / (kChannels * kBytesPerSample);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kFramesPerChunk, frames - done);
        unsigned char* p = buf;
        for (std::size_t i = 0; i < n * kChannels; ++i)
            put16(p, std::uint16_t(toPcm16(interleaved[done * kChannels + i])));
        const std::size_t bytes = n * kChannels * kBytesPerSample;
        if (std::fwrite(buf, 1, bytes, m_file) != bytes) {
            m_ok = false;
            return;
        }
        done += n;
        m_frames += n;
    }
}

void WavWriter::close() {
    if (!m_file) return;
    const auto dataBytes = std::uint32_t(std::uint64_t(m_frames) * kChannels * kBytesPerSample);
    if (!writeHeader(dataBytes)) m_ok = false;
    if (std::fclose(m_file) != 0) m_ok = false;
    m_file = nullptr;
}

} // namespace vantor
