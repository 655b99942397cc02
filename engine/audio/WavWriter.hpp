#pragma once

#include "engine/core/Result.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace vantor {

/// Streams interleaved stereo float to a 16-bit PCM WAV file (the runner's --record FILE.wav).
/// close() finalises the header; the destructor closes.
class WavWriter {
  public:
    static Result<std::unique_ptr<WavWriter>> open(const std::filesystem::path& file,
                                                   int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Appends frames (values outside ±1 are clipped). Ignored after close() or a failed write.
    void write(const float* interleaved, std::size_t frames);
    /// Writes the final sizes into the header and closes the file. Safe to call twice.
    void close();

    std::size_t framesWritten() const { return m_frames; }
    /// False once a write to the file has failed (disk full, say).
    bool ok() const { return m_ok; }

  private:
    WavWriter(std::FILE* file, int sampleRate) : m_file(file), m_rate(sampleRate) {}
    bool writeHeader(std::uint32_t dataBytes);

    std::FILE* m_file;
    int m_rate;
    std::size_t m_frames = 0;
    bool m_ok = true;
};

} // namespace vantor
