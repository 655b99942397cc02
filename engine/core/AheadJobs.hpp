#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace vantor {

/// Work done on worker threads ahead of when its result is wanted (pictures
/// and sounds decoded while a screen is built under its cover), one job per
/// key, in the order asked. Used from one thread; the jobs run on the
/// workers, which run at a lower priority than the thread that asks, so a
/// busy machine keeps the frames going first. Without workers (the browser)
/// each job is done when it is taken.
class AheadJobs {
  public:
    /// What a job makes: anything, or null for nothing (a file that could
    /// not be decoded).
    using Result = std::shared_ptr<void>;
    using Work = std::function<Result()>;

    /// `threads` workers; none where there are no threads (the browser).
    explicit AheadJobs(int threads);
    ~AheadJobs();
    AheadJobs(const AheadJobs&) = delete;
    AheadJobs& operator=(const AheadJobs&) = delete;

    /// The cores this process may run on (fewer than the machine's when it
    /// is pinned to some), at least one.
    static int usableCores();

    /// Starts `work` for `key`, unless `key` is asked for already; `first`
    /// puts it before the jobs waiting (quick work a frame is short of).
    void request(const std::string& key, Work work, bool first = false);
    bool requested(const std::string& key) const;
    /// Whether `key`'s job has finished.
    bool done(const std::string& key) const;
    /// Takes `key`'s result: none when `key` was never asked for, or is not
    /// done and `wait` is false. With `wait` it waits for the job, doing it
    /// here if no worker has started it yet.
    std::optional<Result> take(const std::string& key, bool wait);
    /// The result of a finished job, left in place; null when it is not
    /// finished (or made nothing).
    Result peek(const std::string& key) const;
    /// Forgets `key`; its result, if it comes, is dropped.
    void cancel(const std::string& key);
    /// Lets go of `what` on a worker, before the jobs waiting: handing big
    /// blocks back to the system takes a while (a screen's pictures, tens of
    /// milliseconds), and a frame's thread should not wait for it. Without
    /// workers it goes here, at once.
    void letGo(std::shared_ptr<const void> what);
    /// Jobs asked for and not taken.
    std::size_t outstanding() const;
    int threads() const { return int(m_workers.size()); }

  private:
    struct Job {
        Work work;
        bool started = false;
        bool done = false;
        Result result;
    };
    void workerLoop();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::unordered_map<std::string, std::shared_ptr<Job>> m_jobs;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::vector<std::thread> m_workers;
    bool m_stop = false;
};

} // namespace vantor
