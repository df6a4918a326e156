#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// Runs the routines of one engine: waits for the next frame, seconds and predicates resume at
// step 6, end-of-frame waits at step 11, task waits at step 12.
//
// A component's routine stops when stopped, when its component is destroyed, and when the
// component's object stops being active in the hierarchy; disabling the component alone does not
// stop it. A routine on the app-wide runner stops only when stopped. A routine stopped while it
// runs (it deactivated its own object, say) finishes its current step and is freed at its next wait.
// A routine waiting for another resumes right after it when it finishes, and at the next routine
// step (6 or 11) when it was stopped. Tasks a routine starts belong to the app scope. Main thread.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // On the app-wide runner. Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine);
    // Owned by the component; refused with an error when its object is inactive in the hierarchy.
    RoutineHandle Start(Component& owner, Routine routine);

    void Stop(RoutineHandle routine);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle routine) const;
    bool IsOwnedBy(RoutineHandle routine, const Component& owner) const;
    // Completes when the routine ends, however it ends; at once when it already has.
    Task<void> WhenEnded(RoutineHandle routine);

    size_t Count() const { return live_; }
    size_t CountOwnedBy(const Component& owner) const;

private:
    friend class detail::TimedWait;
    friend class detail::EndOfFrameWait;
    friend class detail::PredicateWait;
    friend class detail::RoutineEndWait;
    friend class detail::NestedRoutineWait;
    friend detail::RoutineRef detail::BeginTaskWait(detail::RoutinePromise&);
    friend void detail::ResumeAfterTask(RoutineScheduler&, detail::RoutineRef);

    enum class WaitKind : uint8_t {
        None,
        Frame,
        GameSeconds,
        RealSeconds,
        Predicate,
        EndOfFrame,
        Routine,
        Task
    };

    struct Slot {
        std::coroutine_handle<detail::RoutinePromise> frame;
        Handle<Component> owner;
        ObjectId ownerObject;
        uint32_t generation = 1;
        uint32_t waitSeq = 0;   // bumped at every resume, so stale wait entries are ignored
        uint32_t ownerPos = 0;  // position in its object's list
        WaitKind kind = WaitKind::None;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        bool hasOwner = false;
        int64_t waitFrame = 0;  // frame the wait was entered in
        double due = 0;
        const detail::PredicateWait* predicate = nullptr;  // lives in the suspended frame
        RoutineHandle child;                               // the nested routine it waits for
        std::vector<detail::RoutineRef> waiters;
        std::vector<TaskCompletionSource<void>> endSources;
    };

    RoutineHandle Begin(Component* owner, Routine routine);
    void Resume(uint32_t index);
    void Finish(uint32_t index, bool stopped);
    bool Matches(const detail::RoutineRef& ref) const;
    detail::RoutineRef RefOf(uint32_t index) const;
    void StopOwnedBy(ObjectId object, const Component* only);
    void Index(uint32_t index);
    void Unindex(uint32_t index);

    void RunFrameWaits();
    void RunEndOfFrameWaits();
    void ResumeReady();

    // For the awaiters.
    void WaitTimed(uint32_t index, WaitKind kind, double seconds);
    void WaitEndOfFrame(uint32_t index);
    void WaitPredicate(uint32_t index, const detail::PredicateWait* predicate);
    bool WaitRoutine(uint32_t index, RoutineHandle target, bool nested);
    RoutineHandle StartNested(uint32_t parent, Routine routine);

    Engine& engine_;
    std::vector<Slot> slots_;  // slot 0 stays empty: a zero handle names nothing
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    std::vector<detail::RoutineRef> frameWaits_;
    std::vector<detail::RoutineRef> endWaits_;
    std::vector<detail::RoutineRef> pass_;
    std::vector<detail::RoutineRef> ready_;  // waiters of stopped routines
    std::unordered_map<uint64_t, std::vector<uint32_t>> byObject_;
    bool shuttingDown_ = false;
    SubscriptionBag subscriptions_;
};

}  // namespace engine
