/*
 * Runs coroutines as routines held in a table of reusable slots. Begin puts a coroutine in a slot
 * and runs it to its first wait; each awaiter then records what the slot waits for and queues a
 * reference to it. The frame loop's two passes, a finished task or the end of another routine lead
 * back to Resume, which runs the coroutine to its next wait or hands it to Finish. References
 * carry the slot's generation and wait number, so outdated ones are skipped when met instead of
 * being searched for and removed. Running a routine can grow the table, so slots are looked up
 * again afterwards.
 */
#include "engine/async/RoutineScheduler.h"

#include <string>
#include <utility>

#include "engine/async/TaskScope.h"
#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Keeps 1/60 steps that sum to a due time from missing it by a rounding error.
constexpr double kTimeEps = 1e-7;

// Packs the index into the upper half and the generation into the lower, so index 2, generation 3
// gives 8589934595. A later object that reuses the index gets a different key.
uint64_t KeyOf(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace

// ---- the awaiters ----------------------------------------------------------------------------

namespace detail {

// Returning from here takes the coroutine to its final suspend point, so Resume sees it as done
// and finishes it as a normal end, not as a stop.
void RoutinePromise::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const OperationCanceled&) {
        // A canceled wait ends the routine; that is not a fault.
    } catch (...) {
        Console::LogCurrentException();
    }
}

void TimedWait::await_suspend(std::coroutine_handle<>) const {
    using Wait = RoutineScheduler::WaitKind;
    const Wait kind = kind_ == kFrame         ? Wait::Frame
                      : kind_ == kGameSeconds ? Wait::GameSeconds
                                              : Wait::RealSeconds;
    promise_->scheduler->WaitTimed(promise_->index, kind, seconds_);
}

void EndOfFrameWait::await_suspend(std::coroutine_handle<>) const {
    promise_->scheduler->WaitEndOfFrame(promise_->index);
}

void PredicateWait::await_suspend(std::coroutine_handle<>) const {
    // The awaiter lives in the suspended coroutine's frame, so this pointer holds until the
    // routine is resumed or its frame destroyed.
    promise_->scheduler->WaitPredicate(promise_->index, this);
}

bool RoutineEndWait::await_ready() const {
    return !promise_->scheduler->IsRunning(target_);
}

bool RoutineEndWait::await_suspend(std::coroutine_handle<>) const {
    // False means the coroutine goes on without suspending, as when the target has ended or is the
    // waiting routine itself.
    return promise_->scheduler->WaitRoutine(promise_->index, target_, false);
}

bool NestedRoutineWait::await_ready() {
    // The child runs to its first wait inside this call. If it ends there, or could not be
    // started, the parent never suspends.
    child_ = promise_->scheduler->StartNested(promise_->index, std::move(routine_));
    return !promise_->scheduler->IsRunning(child_);
}

bool NestedRoutineWait::await_suspend(std::coroutine_handle<>) const {
    return promise_->scheduler->WaitRoutine(promise_->index, child_, true);
}

RoutineRef BeginTaskWait(RoutinePromise& promise) {
    RoutineScheduler& s = *promise.scheduler;
    // The kind is set before the continuation is added, since ResumeAfterTask ignores a slot that
    // is not in a task wait.
    s.slots_[promise.index].kind = RoutineScheduler::WaitKind::Task;
    return s.RefOf(promise.index);
}

void ResumeAfterTask(RoutineScheduler& scheduler, RoutineRef ref) {
    // The routine may have been stopped, or its slot reused, before the task's continuation gets
    // here.
    if (scheduler.Matches(ref) && scheduler.slots_[ref.index].kind == RoutineScheduler::WaitKind::Task) {
        scheduler.Resume(ref.index);
    }
}

}  // namespace detail

// ---- the scheduler ---------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine), slots_(1) {
    subscriptions_ += engine_.OnPhase(FramePhase::Routines, [this] { RunFrameWaits(); });
    subscriptions_ += engine_.OnPhase(FramePhase::EndOfFrame, [this] { RunEndOfFrameWaits(); });
    // Deactivating an object stops the routines of all its components; destroying a component
    // stops only its own.
    subscriptions_ +=
        engine_.ObjectDeactivated().Subscribe([this](GameObject& o) { StopOwnedBy(o.Id(), nullptr); });
    subscriptions_ += engine_.ComponentDestroyed().Subscribe(
        [this](Component& c) { StopOwnedBy(c.GetGameObject().Id(), &c); });
}

RoutineScheduler::~RoutineScheduler() {
    // From here Begin refuses new routines, so destructors of coroutine locals cannot start more
    // while the table is emptied.
    shuttingDown_ = true;
    subscriptions_.Clear();
    for (uint32_t i = 1; i < slots_.size(); ++i) {
        // A coroutine may only be destroyed while suspended, so one that is still executing is
        // passed over.
        if (slots_[i].live && !slots_[i].running)
            Finish(i, true);
    }
    // Finishing routines as stopped queued their waiters here; they are dropped, not resumed.
    ready_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    return Begin(nullptr, std::move(routine));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetGameObject().ActiveInHierarchy()) {
        Console::LogError("Routine not started: the object '" + owner.GetGameObject().Name() +
                          "' is inactive");
        return {};
    }
    return Begin(&owner, std::move(routine));
}

RoutineHandle RoutineScheduler::Begin(Component* owner, Routine routine) {
    if (shuttingDown_)
        return {};
    if (!routine.Valid()) {
        Console::LogError("Routine not started: it is empty (moved from or already started)");
        return {};
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.frame = routine.Release();
    s.frame.promise().scheduler = this;
    s.frame.promise().index = index;
    s.live = true;
    s.kind = WaitKind::None;
    if (owner) {
        s.owner = Handle<Component>(owner);
        s.ownerObject = owner->GetGameObject().Id();
        s.hasOwner = true;
        // Indexed before the first run, so that deactivating the owner during that run already
        // finds the routine.
        Index(index);
    }
    ++live_;
    // Built before Resume, which may end the routine and bump the generation. The caller then gets
    // a handle that reads as not running.
    const RoutineHandle handle{index, s.generation};
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(uint32_t index) {
    Slot* s = &slots_[index];
    // Also keeps a routine from being re-entered while it is executing.
    if (!s->live || s->running)
        return;
    s->running = true;
    s->kind = WaitKind::None;
    s->child = {};
    // Makes every reference to the earlier wait stale: one queued with wait number 4 no longer
    // matches once this is 5.
    ++s->waitSeq;
    // Copied out because the slot may move while the coroutine runs.
    const auto frame = s->frame;
    {
        // Tasks a routine starts belong to the app scope, whoever resumed it.
        detail::ScopeGuard appScope(nullptr);
        frame.resume();
    }
    s = &slots_[index];  // starts may have grown the table
    s->running = false;
    // Tested before the stop request: a routine that was asked to stop but ran to its end counts
    // as ended normally, and its waiters resume at once.
    if (frame.done()) {
        Finish(index, false);
    } else if (s->stopRequested) {
        Finish(index, true);
    }
}

// Frees the slot first and runs outside code last. Everything still needed is moved into locals,
// because destroying the frame, completing tasks and resuming waiters can all reuse this slot or
// grow the table.
void RoutineScheduler::Finish(uint32_t index, bool stopped) {
    Slot& s = slots_[index];
    const auto frame = std::exchange(s.frame, {});
    const RoutineHandle child = std::exchange(s.child, {});
    std::vector<detail::RoutineRef> waiters;
    waiters.swap(s.waiters);
    std::vector<TaskCompletionSource<void>> ends;
    ends.swap(s.endSources);
    Unindex(index);
    s.owner = {};
    s.hasOwner = false;
    s.live = false;
    s.stopRequested = false;
    s.kind = WaitKind::None;
    s.predicate = nullptr;
    // The new generation invalidates old handles and references; 0 is skipped when the counter
    // wraps.
    if (++s.generation == 0)
        s.generation = 1;
    free_.push_back(index);
    --live_;

    // Its locals' destructors may start or stop routines; the slot is already free.
    frame.destroy();
    // Stop has already dealt with the child on its own path; this covers the destructor, which
    // calls Finish directly.
    if (child)
        Stop(child);
    for (const auto& end : ends)
        end.TrySetResult();
    for (const auto& w : waiters) {
        if (stopped) {
            // Queued, not resumed on the spot. When Stop works down from a parent to its child,
            // the parent is among the child's waiters and would otherwise run again in the middle
            // of being stopped. By the time the queue is read, its reference no longer matches.
            ready_.push_back(w);
        } else if (Matches(w) && slots_[w.index].kind == WaitKind::Routine) {
            Resume(w.index);
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (!IsRunning(routine))
        return;
    Slot& s = slots_[routine.index];
    if (s.stopRequested)
        return;
    // Set before the child is stopped, so a nested call for the same routine returns early. A
    // routine that is executing keeps the flag until it next suspends, when Resume finishes it.
    s.stopRequested = true;
    const RoutineHandle child = s.child;
    if (child)
        Stop(child);
    // Looked up afresh, since stopping the child can run code that ends this routine or moves the
    // slots.
    if (IsRunning(routine) && !slots_[routine.index].running)
        Finish(routine.index, true);
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopOwnedBy(owner.GetGameObject().Id(), &owner);
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    // Slot 0 is never handed out, so a default handle is never running. The generation tells a
    // slot's present routine from earlier ones.
    return routine.index > 0 && routine.index < slots_.size() && slots_[routine.index].live &&
           slots_[routine.index].generation == routine.generation;
}

bool RoutineScheduler::IsOwnedBy(RoutineHandle routine, const Component& owner) const {
    return IsRunning(routine) && slots_[routine.index].hasOwner &&
           slots_[routine.index].owner.Id() == owner.Id();
}

Task<void> RoutineScheduler::WhenEnded(RoutineHandle routine) {
    TaskCompletionSource<void> source;
    if (IsRunning(routine)) {
        // Finish completes these whether the routine ran to its end or was stopped.
        slots_[routine.index].endSources.push_back(source);
    } else {
        source.TrySetResult();
    }
    return source.GetTask();
}

size_t RoutineScheduler::CountOwnedBy(const Component& owner) const {
    const auto it = byObject_.find(KeyOf(owner.GetGameObject().Id()));
    if (it == byObject_.end())
        return 0;
    size_t n = 0;
    for (uint32_t index : it->second)
        n += slots_[index].owner.Id() == owner.Id() ? 1 : 0;
    return n;
}

bool RoutineScheduler::Matches(const detail::RoutineRef& ref) const {
    const Slot& s = slots_[ref.index];
    // True only while the routine is still suspended at the very wait the reference was made for.
    // The index is not range-checked, so references must come from RefOf.
    return s.live && !s.running && s.generation == ref.generation && s.waitSeq == ref.waitSeq;
}

detail::RoutineRef RoutineScheduler::RefOf(uint32_t index) const {
    const Slot& s = slots_[index];
    return {index, s.generation, s.waitSeq};
}

void RoutineScheduler::StopOwnedBy(ObjectId object, const Component* only) {
    const auto it = byObject_.find(KeyOf(object));
    if (it == byObject_.end())
        return;
    // Handles are collected first because each Stop edits the list and may erase its map entry.
    // Their generations protect a slot that is reused before its turn comes. A null `only` takes
    // every routine of the object.
    std::vector<RoutineHandle> targets;
    for (uint32_t index : it->second) {
        const Slot& s = slots_[index];
        if (!only || s.owner.Id() == only->Id())
            targets.push_back({index, s.generation});
    }
    for (const RoutineHandle& h : targets)
        Stop(h);
}

void RoutineScheduler::Index(uint32_t index) {
    Slot& s = slots_[index];
    auto& list = byObject_[KeyOf(s.ownerObject)];
    // Remembers the place in the list so that Unindex needs no search.
    s.ownerPos = static_cast<uint32_t>(list.size());
    list.push_back(index);
}

void RoutineScheduler::Unindex(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.hasOwner)
        return;
    const auto it = byObject_.find(KeyOf(s.ownerObject));
    if (it == byObject_.end())
        return;
    auto& list = it->second;
    const uint32_t last = list.back();
    // The last entry fills the gap: removing 7 from {4, 7, 9} gives {4, 9}, and slot 9's position
    // becomes 1. Removing the last entry just writes it over itself first.
    list[s.ownerPos] = last;
    slots_[last].ownerPos = s.ownerPos;
    list.pop_back();
    if (list.empty())
        byObject_.erase(it);
}

// ---- the passes ------------------------------------------------------------------------------

void RoutineScheduler::RunFrameWaits() {
    ResumeReady();
    const Time& time = engine_.GetTime();
    const int64_t frame = time.FrameCount();
    const double gameTime = time.GameTime();
    const double realTime = time.RealtimeSinceStartup();
    // Waits entered during the pass go into the emptied frameWaits_, so the loop does not visit
    // them until the next frame.
    pass_.swap(frameWaits_);
    for (const detail::RoutineRef& ref : pass_) {
        if (!Matches(ref))
            continue;
        const Slot& s = slots_[ref.index];
        // A wait entered in frame 10 is first considered in frame 11, however short it is.
        bool due = frame > s.waitFrame;
        if (due) {
            switch (s.kind) {
                case WaitKind::Frame:
                    break;
                case WaitKind::GameSeconds:
                    due = gameTime + kTimeEps >= s.due;
                    break;
                case WaitKind::RealSeconds:
                    due = realTime + kTimeEps >= s.due;
                    break;
                case WaitKind::Predicate:
                    try {
                        due = s.predicate->Satisfied();
                    } catch (...) {
                        Console::LogCurrentException();
                        // A throwing predicate ends its own routine only; the pass goes on with
                        // the others.
                        Stop({ref.index, ref.generation});
                        continue;
                    }
                    break;
                default:
                    continue;
            }
        }
        // A predicate may have stopped or started routines.
        if (!Matches(ref))
            continue;
        if (due) {
            Resume(ref.index);
        } else {
            frameWaits_.push_back(ref);
        }
    }
    pass_.clear();
    // Waiters of routines stopped during this pass go on in the same frame.
    ResumeReady();
}

void RoutineScheduler::RunEndOfFrameWaits() {
    ResumeReady();
    // A routine that waits for the end of frame again as it resumes lands in the emptied list and
    // so runs at the next pass, not in this one.
    pass_.swap(endWaits_);
    for (const detail::RoutineRef& ref : pass_) {
        if (Matches(ref) && slots_[ref.index].kind == WaitKind::EndOfFrame)
            Resume(ref.index);
    }
    pass_.clear();
    ResumeReady();
}

void RoutineScheduler::ResumeReady() {
    // Repeats because a resumed routine may stop others and queue more waiters. Each batch is
    // swapped out so that those additions do not disturb the loop over it.
    while (!ready_.empty()) {
        std::vector<detail::RoutineRef> batch;
        batch.swap(ready_);
        for (const auto& ref : batch) {
            if (Matches(ref) && slots_[ref.index].kind == WaitKind::Routine)
                Resume(ref.index);
        }
    }
}

// ---- waits -----------------------------------------------------------------------------------

void RoutineScheduler::WaitTimed(uint32_t index, WaitKind kind, double seconds) {
    Slot& s = slots_[index];
    const Time& time = engine_.GetTime();
    s.kind = kind;
    s.waitFrame = time.FrameCount();
    // Zero and negative waits become due at once, but the frame check still holds them to the next
    // frame. A wait of 0.5 entered at 2.0 is due at 2.5.
    const double wait = seconds > 0 ? seconds : 0;
    s.due = kind == WaitKind::GameSeconds ? time.GameTime() + wait : time.RealtimeSinceStartup() + wait;
    frameWaits_.push_back(RefOf(index));
}

void RoutineScheduler::WaitEndOfFrame(uint32_t index) {
    slots_[index].kind = WaitKind::EndOfFrame;
    endWaits_.push_back(RefOf(index));
}

void RoutineScheduler::WaitPredicate(uint32_t index, const detail::PredicateWait* predicate) {
    Slot& s = slots_[index];
    s.kind = WaitKind::Predicate;
    s.predicate = predicate;
    s.waitFrame = engine_.GetTime().FrameCount();
    frameWaits_.push_back(RefOf(index));
}

bool RoutineScheduler::WaitRoutine(uint32_t index, RoutineHandle target, bool nested) {
    if (!IsRunning(target))
        return false;
    if (target.index == index) {
        Console::LogError("A routine cannot wait for itself to end");
        return false;
    }
    // The waiter is still executing here, so the reference only begins to match once it has
    // suspended.
    slots_[target.index].waiters.push_back(RefOf(index));
    Slot& s = slots_[index];
    s.kind = WaitKind::Routine;
    // Only a nested routine is tied to its waiter, so that stopping the waiter stops it too; a
    // routine awaited by handle runs on.
    if (nested)
        s.child = target;
    return true;
}

RoutineHandle RoutineScheduler::StartNested(uint32_t parent, Routine routine) {
    const Slot& s = slots_[parent];
    // The child shares the parent's owner, or has none if the parent has none. When the owner is
    // gone the empty handle reads as ended, and the parent goes on without waiting.
    if (!s.hasOwner)
        return Start(std::move(routine));
    if (Component* owner = s.owner.Get())
        return Start(*owner, std::move(routine));
    return {};
}

}  // namespace engine
