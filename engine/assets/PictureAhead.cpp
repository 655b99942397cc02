#include "engine/assets/PictureAhead.hpp"

#include "engine/assets/ImageDecoder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vantor {

namespace {
// Pictures are small; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(512) << 20;
} // namespace

PictureAhead::PictureAhead(Prepare prepare, int threads) : m_prepare(std::move(prepare)) {
    if (threads <= 0) {
        const unsigned cores = std::thread::hardware_concurrency();
        threads = int(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threads = 0; // every job is done when it is taken
#endif
    for (int i = 0; i < threads; ++i)
        m_workers.emplace_back([this] { workerLoop(); });
}

PictureAhead::~PictureAhead() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& w : m_workers)
        w.join();
}

std::shared_ptr<const void> PictureAhead::run(const std::filesystem::path& file) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    auto image = decodeImage(bytes);
    if (!image) return nullptr;
    return m_prepare ? m_prepare(std::move(*image)) : nullptr;
}

void PictureAhead::workerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            job = m_queue.front().second;
            m_queue.pop_front();
            if (job->started) continue; // taken by the frame's thread meanwhile
            job->started = true;
        }
        auto result = run(job->file);
        {
            std::lock_guard lock(m_mutex);
            job->result = std::move(result);
            job->done = true;
        }
        m_finished.notify_all();
    }
}

void PictureAhead::request(const std::string& key, std::filesystem::path file) {
    {
        std::lock_guard lock(m_mutex);
        if (m_jobs.count(key)) return;
        auto job = std::make_shared<Job>();
        job->file = std::move(file);
        m_jobs.emplace(key, job);
        m_queue.emplace_back(key, std::move(job));
    }
    m_wake.notify_one();
}

bool PictureAhead::requested(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    return m_jobs.count(key) != 0;
}

bool PictureAhead::done(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_jobs.find(key);
    return it != m_jobs.end() && it->second->done;
}

std::optional<std::shared_ptr<const void>> PictureAhead::take(const std::string& key, bool wait) {
    std::shared_ptr<Job> job;
    bool doHere = false;
    {
        std::unique_lock lock(m_mutex);
        auto it = m_jobs.find(key);
        if (it == m_jobs.end()) return std::nullopt;
        job = it->second;
        if (!job->done && !wait) return std::nullopt;
        if (!job->started) {
            // No worker has it yet: quicker to do it now than to wait in line.
            job->started = true;
            doHere = true;
        } else {
            m_finished.wait(lock, [&] { return job->done; });
        }
        if (!doHere) {
            m_jobs.erase(key);
            return job->result;
        }
    }
    auto result = run(job->file);
    std::lock_guard lock(m_mutex);
    job->done = true;
    m_jobs.erase(key);
    return result;
}

void PictureAhead::cancel(const std::string& key) {
    std::lock_guard lock(m_mutex);
    auto it = m_jobs.find(key);
    if (it == m_jobs.end()) return;
    it->second->started = true; // a worker that has not begun it skips it
    m_jobs.erase(it);
}

std::size_t PictureAhead::outstanding() const {
    std::lock_guard lock(m_mutex);
    return m_jobs.size();
}

} // namespace vantor
