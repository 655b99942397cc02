#include "engine/assets/SoundAhead.hpp"

#include "engine/assets/SoundDecoder.hpp"

namespace vantor {

namespace {
std::optional<SoundBuffer> decode(const std::filesystem::path& file, int rate) {
    auto snd = decodeSoundFile(file, rate);
    if (!snd) return std::nullopt;
    return std::move(*snd);
}
} // namespace

SoundAhead::SoundAhead(int sampleRate, int threads) : m_rate(sampleRate) {
    if (threads <= 0) threads = 1;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threads = 0;
#endif
    for (int i = 0; i < threads; ++i)
        m_workers.emplace_back([this] { workerLoop(); });
}

SoundAhead::~SoundAhead() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& w : m_workers)
        w.join();
}

void SoundAhead::workerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            job = m_queue.front();
            m_queue.pop_front();
            if (job->started) continue;
            job->started = true;
        }
        auto result = decode(job->file, m_rate);
        {
            std::lock_guard lock(m_mutex);
            job->result = std::move(result);
            job->done = true;
        }
        m_finished.notify_all();
    }
}

void SoundAhead::request(const std::vector<std::pair<std::string, std::filesystem::path>>& jobs) {
    {
        std::lock_guard lock(m_mutex);
        ++m_batch;
        // What nobody took is let go of, oldest batches first, once it holds
        // more than the budget.
        std::size_t held = 0;
        for (const auto& [key, job] : m_jobs)
            if (job->done && job->result) held += job->result->samples.size() * sizeof(float);
        while (held > kUntakenBudget) {
            auto oldest = m_jobs.end();
            for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it)
                if (it->second->done &&
                    (oldest == m_jobs.end() || it->second->batch < oldest->second->batch))
                    oldest = it;
            if (oldest == m_jobs.end()) break;
            if (oldest->second->result)
                held -= oldest->second->result->samples.size() * sizeof(float);
            m_jobs.erase(oldest);
        }
        for (const auto& [key, file] : jobs) {
            auto it = m_jobs.find(key);
            if (it != m_jobs.end() && it->second->file == file) {
                it->second->batch = m_batch;
                continue;
            }
            auto job = std::make_shared<Job>();
            job->file = file;
            job->batch = m_batch;
            m_jobs[key] = job;
            // Without workers each job is done when it is taken.
            if (!m_workers.empty()) m_queue.push_back(std::move(job));
        }
    }
    m_wake.notify_all();
}

std::optional<std::optional<SoundBuffer>> SoundAhead::take(const std::string& key,
                                                           const std::filesystem::path& file) {
    std::shared_ptr<Job> job;
    {
        std::unique_lock lock(m_mutex);
        auto it = m_jobs.find(key);
        if (it == m_jobs.end() || it->second->file != file) return std::nullopt;
        job = it->second;
        m_jobs.erase(it);
        if (job->started) {
            m_finished.wait(lock, [&] { return job->done; });
            return std::move(job->result);
        }
        job->started = true; // no worker has it: quicker to do it here
    }
    return decode(job->file, m_rate);
}

std::size_t SoundAhead::outstanding() const {
    std::lock_guard lock(m_mutex);
    return m_jobs.size();
}

} // namespace vantor
