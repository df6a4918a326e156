#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/scene/Component.h"
#include "kit/core/IThreadingService.h"

namespace kit {

// The dispatcher's thread-safe queue. Shared, so a worker thread can post to it without touching
// the dispatcher's object.
class DispatchQueue : public IThreadingService {
public:
    void ExecuteOnMainThread(std::function<void()> action, float delay = 0) override;
    void ExecuteOnMainThread(engine::Routine routine) override;
    engine::Task<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay = 0) override;

    // Main thread: runs the oldest action while there is one, also those queued meanwhile; routines
    // start on `owner`. A throwing action ends the drain and reaches the caller.
    void Drain(engine::Component& owner);
    size_t Pending() const;

private:
    using Work = std::function<void(engine::Component&)>;
    void Push(Work work);

    mutable std::mutex mutex_;
    std::deque<Work> executionQueue_;
};

// Drains its queue every frame, in the frame's updates: actions queued while draining run in the
// same frame. An action that throws ends this frame's drain (the engine logs it); the rest run next
// frame. Delays are real time. Lives on its own object, kept across scene loads.
class ZelvantoMainThreadDispatcher : public engine::Component, public IThreadingService {
public:
    static constexpr std::string_view ObjectName = "Zelvanto-MainThreadDispatcher";

    explicit ZelvantoMainThreadDispatcher(
        std::shared_ptr<DispatchQueue> queue = std::make_shared<DispatchQueue>())
        : queue_(std::move(queue)) {}

    void ExecuteOnMainThread(std::function<void()> action, float delay = 0) override {
        queue_->ExecuteOnMainThread(std::move(action), delay);
    }
    void ExecuteOnMainThread(engine::Routine routine) override {
        queue_->ExecuteOnMainThread(std::move(routine));
    }
    engine::Task<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay = 0) override {
        return queue_->ExecuteOnMainThreadAsync(std::move(action), delay);
    }

    void Enqueue(std::function<void()> action, float delay = 0) {
        ExecuteOnMainThread(std::move(action), delay);
    }
    void Enqueue(engine::Routine routine) { ExecuteOnMainThread(std::move(routine)); }
    engine::Task<void> EnqueueAsync(std::function<void()> action, float delay = 0) {
        return ExecuteOnMainThreadAsync(std::move(action), delay);
    }

    const std::shared_ptr<DispatchQueue>& Queue() const { return queue_; }

protected:
    void Update() override { queue_->Drain(*this); }

private:
    std::shared_ptr<DispatchQueue> queue_;
};

}  // namespace kit
