/*
 * Decodes sounds ahead on an AheadJobs queue and keeps its own record, m_asked, of which file and
 * batch each key belongs to. request() first drops finished sounds over the budget, then queues
 * what is new, and take() hands a result out once. The record and the queue are changed together,
 * so a key dropped from one is dropped from the other.
 */
#include "engine/assets/SoundAhead.hpp"

#include "engine/assets/SoundDecoder.hpp"

namespace vantor {

SoundAhead::SoundAhead(int sampleRate, int threads)
    : m_rate(sampleRate), m_jobs(threads > 0 ? threads : 1) {}

void SoundAhead::request(const std::vector<std::pair<std::string, std::filesystem::path>>& jobs) {
    ++m_batch;
    // What nobody took is let go of, oldest batches first, once it holds
    // more than the budget.
    std::size_t held = bytesHeld();
    // Three finished sounds of 40 MiB from batches 1, 2 and 3 hold 120 MiB: batch 1 goes and 80
    // MiB fit. Only finished jobs are candidates, and each turn erases one or ends the loop.
    while (held > kUntakenBudget) {
        auto oldest = m_asked.end();
        for (auto it = m_asked.begin(); it != m_asked.end(); ++it)
            if (m_jobs.done(it->first) &&
                (oldest == m_asked.end() || it->second.batch < oldest->second.batch))
                oldest = it;
        if (oldest == m_asked.end()) break;
        held -= bytesOf(oldest->first);
        m_jobs.cancel(oldest->first);
        m_asked.erase(oldest);
    }
    for (const auto& [key, file] : jobs) {
        auto it = m_asked.find(key);
        if (it != m_asked.end() && it->second.file == file) {
            // Asking again makes the entry young, so later clearing takes older ones first.
            it->second.batch = m_batch;
            continue;
        }
        m_jobs.cancel(key); // asked for before from another file
        m_asked[key] = Asked{file, m_batch};
        // File and rate are copied into the job, so the worker touches no member.
        m_jobs.request(key, [file = file, rate = m_rate]() -> AheadJobs::Result {
            auto snd = decodeSoundFile(file, rate);
            if (!snd) return nullptr;
            return std::make_shared<SoundBuffer>(std::move(*snd));
        });
    }
}

std::optional<std::optional<SoundBuffer>> SoundAhead::take(const std::string& key,
                                                           const std::filesystem::path& file) {
    auto it = m_asked.find(key);
    if (it == m_asked.end() || it->second.file != file) return std::nullopt;
    m_asked.erase(it);
    auto result = m_jobs.take(key, true);
    if (!result) return std::nullopt;
    if (!*result) return std::optional<SoundBuffer>{};
    // The job's result is this store's alone: moved out, not copied.
    return std::optional<SoundBuffer>(std::move(*std::static_pointer_cast<SoundBuffer>(*result)));
}

// A null from peek counts as 0; a second of stereo at 48000 Hz counts 384000 bytes.
std::size_t SoundAhead::bytesOf(const std::string& key) const {
    auto done = std::static_pointer_cast<SoundBuffer>(m_jobs.peek(key));
    return done ? done->samples.size() * sizeof(float) : 0;
}

std::size_t SoundAhead::bytesHeld() const {
    std::size_t held = 0;
    for (const auto& [key, asked] : m_asked)
        held += bytesOf(key);
    return held;
}

std::size_t SoundAhead::outstanding() const {
    return m_asked.size();
}

} // namespace vantor
