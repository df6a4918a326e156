#include "engine/async/TaskScope.h"

namespace engine {

namespace detail {

namespace {
thread_local TaskScopeState* tCurrent = nullptr;
// Only the engine's thread falls back to the app scope; frames made elsewhere join no scope.
thread_local bool tEngineThread = false;
std::shared_ptr<TaskScopeState>& AppScope() {
    static std::shared_ptr<TaskScopeState> scope;
    return scope;
}
}  // namespace

TaskScopeState* CurrentScope() {
    if (tCurrent || !tEngineThread)
        return tCurrent;
    return AppScope().get();
}
void SetAppScope(std::shared_ptr<TaskScopeState> scope) {
    tEngineThread = true;
    AppScope() = std::move(scope);
}
void ClearAppScope(const TaskScopeState* scope) {
    if (AppScope().get() == scope)
        AppScope().reset();
}

ScopeGuard::ScopeGuard(TaskScopeState* scope) : previous_(tCurrent) {
    tCurrent = scope;
}
ScopeGuard::~ScopeGuard() {
    tCurrent = previous_;
}

TaskPromiseBase::TaskPromiseBase() {
    TaskScopeState* scope = CurrentScope();
    if (!scope)
        return;
    scope_ = scope->shared_from_this();
    next_ = scope->head;
    if (next_)
        next_->prev_ = this;
    scope->head = this;
    ++scope->frames;
}

TaskPromiseBase::~TaskPromiseBase() {
    if (!scope_)
        return;
    if (prev_) {
        prev_->next_ = next_;
    } else {
        scope_->head = next_;
    }
    if (next_)
        next_->prev_ = prev_;
    --scope_->frames;
}

}  // namespace detail

void TaskScope::End() {
    if (!state_ || state_->ended)
        return;
    state_->ended = true;
    // Keeps the state alive while its last frames go.
    const std::shared_ptr<detail::TaskScopeState> state = state_;
    for (;;) {
        detail::TaskPromiseBase* waiting = state->head;
        while (waiting && !waiting->suspended_)
            waiting = waiting->next_;
        if (!waiting)
            break;
        // Unlinks itself; its task reads as canceled.
        waiting->frame_.destroy();
    }
}

}  // namespace engine
