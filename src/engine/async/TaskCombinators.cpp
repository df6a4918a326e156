/*
 * Reduces a list of task states to one outcome: WhenAnyOf reports the index of the first to end,
 * WhenAllOf counts arrivals in a shared core until its finish callback runs. Both register
 * continuations on their inputs. An id of 0 means the input was already done, so it is handled on
 * the spot.
 */
#include "engine/async/TaskCombinators.h"

namespace engine::detail {

namespace {

struct AnyCore {
    TaskCompletionSource<size_t> source;
    std::vector<std::pair<std::weak_ptr<TaskStateBase>, ContinuationId>> registered;

    void Win(size_t index) {
        if (!source.TrySetResult(index))
            return;
        // Takes the callbacks off the losing inputs, which may stay pending long after this; an
        // input that is already gone is skipped.
        for (auto& [weak, id] : registered) {
            if (auto state = weak.lock())
                state->RemoveContinuation(id);
        }
        registered.clear();
    }
};

}  // namespace

Task<size_t> WhenAnyOf(const StateList& states) {
    auto core = std::make_shared<AnyCore>();
    if (states.empty()) {
        core->source.TrySetError("WhenAny needs at least one task");
        return core->source.GetTask();
    }
    // Checked before registering anything: with inputs 1 and 2 both done, index 1 wins whichever
    // ended first.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i]->IsDone()) {
            core->Win(i);
            return core->source.GetTask();
        }
    }
    for (size_t i = 0; i < states.size() && !core->source.IsDone(); ++i) {
        const ContinuationId id = states[i]->AddContinuation([core, i] { core->Win(i); });
        if (id == 0) {
            core->Win(i);  // completed on another thread meanwhile
        } else {
            core->registered.emplace_back(states[i], id);
        }
    }
    return core->source.GetTask();
}

void AllCore::Arrive(size_t index, TaskStateBase& state) {
    switch (state.Status()) {
        case TaskStatus::Succeeded:
            if (keep)
                keep(index, state);
            break;
        case TaskStatus::Faulted:
            errors[index] = state.Error();
            break;
        case TaskStatus::Canceled:
            canceled = true;
            break;
        case TaskStatus::Pending:
            return;
    }
    Leave();
}

void AllCore::Leave() {
    if (--remaining == 0 && finish)
        std::exchange(finish, nullptr)(*this);
}

void WhenAllOf(const std::shared_ptr<AllCore>& core, const StateList& states) {
    core->errors.resize(states.size());
    // Added to the initial 1: two inputs give 3, their arrivals leave 1 and the closing Leave
    // makes 0, so finish cannot run halfway through the loop.
    core->remaining += states.size();
    for (size_t i = 0; i < states.size(); ++i) {
        TaskStateBase& state = *states[i];
        std::weak_ptr<TaskStateBase> weak = states[i];
        const ContinuationId id = state.AddContinuation([core, i, weak] {
            if (auto s = weak.lock())
                core->Arrive(i, *s);
        });
        if (id == 0)
            core->Arrive(i, state);
    }
    core->Leave();
}

}  // namespace engine::detail
