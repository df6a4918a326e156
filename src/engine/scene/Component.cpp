/*
 * Forwards a component's requests to its engine and routine scheduler, both reached through the
 * owning game object. That pointer is null until a game object takes the component in, so none of
 * these may be called from a component's constructor.
 */
#include "engine/scene/Component.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }

void Component::SetEnabled(bool enabled) { GetEngine().SetComponentEnabled(*this, enabled); }
void Component::Destroy() { GetEngine().Destroy(*this); }

void Component::Invoke(std::function<void()> action, float seconds) {
    Engine& e = GetEngine();
    // The due time is absolute: at game time 10, a delay of 2.5 falls due at 12.5.
    e.delayedCalls_.push_back({Handle<Component>(this), e.GetTime().GameTime() + seconds, std::move(action)});
}

void Component::CancelInvoke() {
    // Drops all pending calls of this component, whatever their action.
    std::erase_if(GetEngine().delayedCalls_, [this](const auto& d) { return d.owner.Get() == this; });
}

}  // namespace engine

namespace engine {

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineScheduler& routines = GetEngine().Routines();
    // A handle to another component's routine is silently ignored.
    if (routines.IsOwnedBy(routine, *this)) routines.Stop(routine);
}

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

}  // namespace engine
