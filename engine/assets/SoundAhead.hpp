#pragma once

#include "engine/audio/SoundBuffer.hpp"

#include "engine/core/AheadJobs.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// Decodes sound files on a worker thread ahead of their first play (a
/// screen's sounds while it is built under the cover), so the play finds
/// them decoded instead of decoding inside its frame. Used from one thread;
/// the worker only decodes. Results nobody takes are let go of, oldest
/// first, when they hold more than kUntakenBudget.
class SoundAhead {
  public:
    static constexpr std::size_t kUntakenBudget = std::size_t(96) << 20;
    /// `threads` 0: one, or none where there are no threads (the browser),
    /// where each job is done when it is taken.
    explicit SoundAhead(int sampleRate, int threads = 0);
    SoundAhead(const SoundAhead&) = delete;
    SoundAhead& operator=(const SoundAhead&) = delete;

    /// A new batch: each (key, file) is decoded unless it is already on its
    /// way; what earlier batches made and nobody took is let go of.
    void request(const std::vector<std::pair<std::string, std::filesystem::path>>& jobs);
    /// The decoded sound of `key` from `file`, waiting for it (or decoding
    /// it here when no worker has started on it); none when it was not
    /// asked for from that file; an empty optional inside when it cannot be
    /// decoded.
    std::optional<std::optional<SoundBuffer>> take(const std::string& key,
                                                   const std::filesystem::path& file);
    std::size_t outstanding() const;
    /// Bytes of the sounds decoded and not taken yet.
    std::size_t bytesHeld() const;

  private:
    std::size_t bytesOf(const std::string& key) const;
    struct Asked {
        std::filesystem::path file;
        std::uint64_t batch = 0;
    };

    const int m_rate;
    std::map<std::string, Asked> m_asked;
    std::uint64_t m_batch = 0;
    AheadJobs m_jobs; // last: its workers stop before what they use goes
};

} // namespace vantor
