#pragma once

#include "engine/core/Result.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>

struct sf_private_tag; // libsndfile's SNDFILE

namespace vantor {

/// Streams interleaved stereo float to a 16-bit PCM WAV file (the runner's --record FILE.wav),
/// written through libsndfile. close() finalises the header; the destructor closes.
class WavWriter {
  public:
    static Result<std::unique_ptr<WavWriter>> open(const std::filesystem::path& file,
                                                   int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Appends frames (values outside ±1 are clipped, NaN is silence). Ignored after close() or
    /// a failed write.
    void write(const float* interleaved, std::size_t frames);
    /// Writes the final sizes into the header and closes the file. Safe to call twice.
    void close();

    std::size_t framesWritten() const { return m_frames; }
    /// False once a write to the file has failed (disk full, say).
    bool ok() const { return m_ok; }

  private:
    WavWriter(sf_private_tag* file) : m_file(file) {}

    sf_private_tag* m_file;
    std::size_t m_frames = 0;
    bool m_ok = true;
};

} // namespace vantor
