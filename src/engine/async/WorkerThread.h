#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/OutsideOperations.h"

namespace engine {

// The thread an outside SDK calls back on: its jobs run one at a time, in the order given. A job
// holds the virtual clock from the call that gives it until it has run and, while a virtual clock is
// attached, runs whole between two frames (see OutsideOperations). The thread starts with the first
// job; the destructor runs what is left and joins it, so the owner keeps it as its last member.
class WorkerThread {
public:
    explicit WorkerThread(OutsideOperations& outside) : outside_(outside) {}
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Any thread. What escapes the job is logged.
    void Run(std::function<void()> job);
    // Not from a job: waits until every job given so far has run; those still held for the virtual
    // clock run at once.
    void Join();

private:
    struct Job {
        OutsideOperations::Token token;
        std::function<void()> run;
    };

    void Loop();

    OutsideOperations& outside_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::optional<OutsideOperations::Token> running_;
    int joining_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
