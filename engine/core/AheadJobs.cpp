/*
 * Runs keyed jobs on a fixed set of worker threads, with one mutex guarding the map, the queue and
 * each job's flags. A request puts one shared job in the map, for lookup by key, and, if there are
 * workers, in the queue. Whoever first sets `started` under the lock owns the work: the worker
 * that pops it, or the caller of take() or cancel(). An entry claimed by a caller stays queued
 * until a worker pops and drops it. Work runs with the mutex released, so a long job does not hold
 * up other calls.
 */
#include "engine/core/AheadJobs.hpp"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace vantor {

namespace {

// Nice 10: the frame's thread gets about ten times the workers' share of a
// core they contend for, so work done ahead never makes a frame late.
void runBehindTheFrames() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
}

} // namespace

AheadJobs::AheadJobs(int threads) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threads = 0;
#endif
    for (int i = 0; i < threads; ++i)
        m_workers.emplace_back([this] {
            // Called from inside the new thread: on Linux the nice value belongs to the thread
            // whose id is given, here the worker's own.
            runBehindTheFrames();
            workerLoop();
        });
}

AheadJobs::~AheadJobs() {
    {
        // Set under the mutex, so a worker between testing its condition and falling asleep cannot
        // miss the wake-up. Jobs still queued are left undone; one already running is finished
        // before join() returns.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& w : m_workers)
        w.join();
}

int AheadJobs::usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void AheadJobs::workerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            if (job->started) continue; // taken or cancelled meanwhile
            job->started = true;
        }
        Result result = job->work();
        {
            std::lock_guard lock(m_mutex);
            job->work = nullptr; // what it holds goes now, not with the result
            job->result = std::move(result);
            job->done = true;
        }
        m_finished.notify_all();
    }
}

void AheadJobs::request(const std::string& key, Work work, bool first) {
    {
        std::lock_guard lock(m_mutex);
        if (m_jobs.count(key)) return;
        auto job = std::make_shared<Job>();
        job->work = std::move(work);
        m_jobs.emplace(key, job);
        if (!m_workers.empty()) {
            if (first)
                m_queue.push_front(std::move(job));
            else
                m_queue.push_back(std::move(job));
        }
    }
    m_wake.notify_one();
}

void AheadJobs::letGo(std::shared_ptr<const void> what) {
    if (!what) return;
    if (m_workers.empty()) {
        what.reset();
        return;
    }
    auto job = std::make_shared<Job>();
    // The reference is dropped inside the work, which runs unlocked; left to the closure's
    // destruction it would go while workerLoop() holds the mutex. The job has no key, so
    // outstanding() does not count it.
    job->work = [what = std::move(what)]() mutable -> Result {
        what.reset();
        return nullptr;
    };
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_front(std::move(job));
    }
    m_wake.notify_one();
}

bool AheadJobs::requested(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    return m_jobs.count(key) != 0;
}

bool AheadJobs::done(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_jobs.find(key);
    return it != m_jobs.end() && it->second->done;
}

std::optional<AheadJobs::Result> AheadJobs::take(const std::string& key, bool wait) {
    std::shared_ptr<Job> job;
    Work work;
    {
        std::unique_lock lock(m_mutex);
        auto it = m_jobs.find(key);
        if (it == m_jobs.end()) return std::nullopt;
        job = it->second;
        // Without workers nothing is done ahead, so a call that does not wait gets none here and
        // the key stays requested.
        if (!job->done && !wait) return std::nullopt;
        m_jobs.erase(it);
        if (job->started) {
            // The job has left the map, but the local pointer keeps it alive; the wait releases
            // the mutex so the worker can store the result.
            m_finished.wait(lock, [&] { return job->done; });
            return std::move(job->result);
        }
        // No worker has it yet: quicker to do it now than to wait in line.
        job->started = true;
        work = std::move(job->work);
    }
    return work();
}

AheadJobs::Result AheadJobs::peek(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_jobs.find(key);
    return it != m_jobs.end() && it->second->done ? it->second->result : nullptr;
}

void AheadJobs::cancel(const std::string& key) {
    std::lock_guard lock(m_mutex);
    auto it = m_jobs.find(key);
    if (it == m_jobs.end()) return;
    // A worker that has not begun it skips it; one that has finishes it.
    if (!it->second->started) it->second->work = nullptr;
    it->second->started = true;
    m_jobs.erase(it);
}

std::size_t AheadJobs::outstanding() const {
    std::lock_guard lock(m_mutex);
    return m_jobs.size();
}

} // namespace vantor
