#include "engine/async/WorkerThread.h"

#include <utility>

#include "engine/core/Console.h"

namespace engine {

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (running_)
            outside_.Release(*running_);
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void WorkerThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // Taken on the calling thread, so the clock holds for the job from the frame that gave it.
        queue_.push_back(Job{outside_.Begin(0), std::move(job)});
        if (!thread_.joinable())
            thread_ = std::thread([this] { Loop(); });
    }
    changed_.notify_all();
}

void WorkerThread::Join() {
    std::unique_lock lock(mutex_);
    ++joining_;
    if (running_)
        outside_.Release(*running_);
    changed_.wait(lock, [this] { return queue_.empty() && !running_; });
    --joining_;
}

void WorkerThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        running_ = job.token;
        // Whoever waits for the jobs now lets them through.
        const bool atOnce = stopping_ || joining_ > 0;
        lock.unlock();
        if (!atOnce)
            outside_.PassGate(job.token);
        Guarded(job.run);
        job.run = nullptr;  // what it captured goes before the clock moves on
        outside_.End(job.token);
        lock.lock();
        running_.reset();
        changed_.notify_all();
    }
}

}  // namespace engine
