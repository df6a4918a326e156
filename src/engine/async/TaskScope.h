#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class TaskScope;

namespace detail {

class TaskPromiseBase;

struct TaskScopeState : std::enable_shared_from_this<TaskScopeState> {
    bool ended = false;
    TaskPromiseBase* head = nullptr;  // the frames of the scope
    size_t frames = 0;
};

// Unwinds a task frame whose scope ended while it ran; not a std::exception, so ordinary handlers
// let it pass.
struct Abandoned {};

// The scope new task frames join: the innermost one entered, else the engine's app scope. Main thread.
TaskScopeState* CurrentScope();
void SetAppScope(std::shared_ptr<TaskScopeState> scope);
void ClearAppScope(const TaskScopeState* scope);  // when it is still the app scope

// Makes a scope current until dropped; a null scope means the app scope.
class ScopeGuard {
public:
    explicit ScopeGuard(TaskScopeState* scope);
    ~ScopeGuard();
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    TaskScopeState* previous_;
};

// What every task frame's promise shares: its place in a scope and whether it is suspended.
class TaskPromiseBase {
public:
    TaskPromiseBase();
    ~TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    void ThrowIfAbandoned() const {
        if (scope_ && scope_->ended)
            throw Abandoned{};
    }
    TaskScopeState* Scope() const { return scope_.get(); }
    void SetSuspended(bool suspended) { suspended_ = suspended; }

protected:
    std::coroutine_handle<> frame_;

private:
    friend class engine::TaskScope;

    std::shared_ptr<TaskScopeState> scope_;
    TaskPromiseBase* prev_ = nullptr;
    TaskPromiseBase* next_ = nullptr;
    bool suspended_ = false;
};

}  // namespace detail

// Owns the task frames started in it. Ending it destroys every frame of the scope that waits, so
// their locals and captures are freed and they never resume; a frame running at that moment unwinds
// at its next wait. Tasks of ended frames read as canceled to waiters outside the scope.
// Task frames join the scope current when they are created (see Enter) and inherit it as they go.
class TaskScope {
public:
    TaskScope() : state_(std::make_shared<detail::TaskScopeState>()) {}
    TaskScope(TaskScope&&) noexcept = default;
    TaskScope& operator=(TaskScope&& other) noexcept {
        if (this != &other) {
            End();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~TaskScope() { End(); }

    void End();
    bool Ended() const { return !state_ || state_->ended; }
    // Frames of the scope that are still alive.
    size_t FrameCount() const { return state_ ? state_->frames : 0; }

    // Task frames created while the guard lives join this scope. Keep it within one synchronous
    // stretch of code, never across a wait.
    [[nodiscard]] detail::ScopeGuard Enter() const { return detail::ScopeGuard(state_.get()); }
    // Calls f (which starts tasks) inside the scope and returns what it returns.
    template <typename F>
    auto Start(F&& f) const {
        detail::ScopeGuard guard(state_.get());
        return std::forward<F>(f)();
    }

private:
    friend class TaskScheduler;
    std::shared_ptr<detail::TaskScopeState> state_;
};

}  // namespace engine
