#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Shared by a source and its tokens. Cancel may come from any thread; callbacks run on that thread.
class CancelState {
public:
    bool IsCanceled() const { return canceled_.load(std::memory_order_acquire); }
    // 0 when already canceled: the caller runs the callback itself.
    uint64_t Add(std::function<void()> callback);
    void Remove(uint64_t id);
    void Cancel();

private:
    std::mutex mutex_;
    std::atomic<bool> canceled_{false};
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks_;
    uint64_t nextId_ = 1;
};

}  // namespace detail

// Unregisters its callback when dropped.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Dispose();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::CancelState> state_;
    uint64_t id_ = 0;
};

// Observes a source's cancellation. A default token is never canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->IsCanceled(); }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    // Throws OperationCanceled.
    void ThrowIfCancellationRequested() const;

    // The callback runs once, on the thread that cancels; at once when already canceled. A cancel
    // on another thread racing the registration's disposal may still run it that once.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancelState> state_;
};

// Copies share one cancellation.
class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    // Runs the registered callbacks in registration order; later calls do nothing.
    void Cancel() const { state_->Cancel(); }
    bool IsCancellationRequested() const { return state_->IsCanceled(); }

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
