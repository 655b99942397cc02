// Work done ahead on worker threads: what the frame's thread lets go of is
// handed back by a worker, before the jobs waiting in line.
#include "engine/core/AheadJobs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace vantor;

namespace {

// What happened, in order, and on which thread.
struct Log {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::thread::id freedOn;

    void add(const std::string& e) {
        std::lock_guard lock(mutex);
        events.push_back(e);
        changed.notify_all();
    }
    bool waitFor(std::size_t n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return events.size() >= n; });
    }
};

// Something big let go of: says where it went.
struct Held {
    Log* log;
    ~Held() {
        {
            std::lock_guard lock(log->mutex);
            log->freedOn = std::this_thread::get_id();
        }
        log->add("let go");
    }
};

// Keeps the one worker on a job ("busy") until `gate` is unlocked.
void keepBusy(AheadJobs& jobs, Log& log, std::mutex& gate) {
    jobs.request("busy", [&]() -> AheadJobs::Result {
        log.add("busy");
        std::lock_guard wait(gate);
        return nullptr;
    });
    ASSERT_TRUE(log.waitFor(1));
}

TEST(AheadJobs, WhatIsLetGoOfGoesOnAWorkerBeforeTheJobsWaiting) {
    Log log;
    AheadJobs jobs(1);
    // The one worker is busy; another job waits in line behind it.
    std::mutex gate;
    std::unique_lock closed(gate);
    ASSERT_NO_FATAL_FAILURE(keepBusy(jobs, log, gate));
    jobs.request("next", [&]() -> AheadJobs::Result {
        log.add("next");
        return nullptr;
    });
    jobs.letGo(std::make_shared<Held>(&log));
    {
        std::lock_guard lock(log.mutex);
        EXPECT_EQ(log.events.size(), 1u) << "nothing goes before the worker gets to it";
    }
    closed.unlock();
    ASSERT_TRUE(log.waitFor(3));
    EXPECT_EQ(log.events, (std::vector<std::string>{"busy", "let go", "next"}));
    EXPECT_NE(log.freedOn, std::this_thread::get_id());
    jobs.take("busy", true);
    jobs.take("next", true);
}

TEST(AheadJobs, QuickWorkAskedFirstGoesBeforeTheJobsWaiting) {
    // A screen's words are asked for after its pictures, and wanted sooner.
    Log log;
    AheadJobs jobs(1);
    std::mutex gate;
    std::unique_lock closed(gate);
    ASSERT_NO_FATAL_FAILURE(keepBusy(jobs, log, gate));
    auto job = [&](const char* name) {
        return [&log, name]() -> AheadJobs::Result {
            log.add(name);
            return nullptr;
        };
    };
    jobs.request("picture", job("picture"));
    jobs.request("words", job("words"), true);
    jobs.request("words", job("words again"), true); // asked for already: not again
    closed.unlock();
    ASSERT_TRUE(log.waitFor(3));
    EXPECT_EQ(log.events, (std::vector<std::string>{"busy", "words", "picture"}));
    for (const char* key : {"busy", "picture", "words"})
        jobs.take(key, true);
}

TEST(AheadJobs, WithoutWorkersWhatIsLetGoOfGoesAtOnce) {
    Log log;
    AheadJobs jobs(0);
    jobs.letGo(std::make_shared<Held>(&log));
    ASSERT_EQ(log.events, std::vector<std::string>{"let go"});
    EXPECT_EQ(log.freedOn, std::this_thread::get_id());
}

} // namespace
