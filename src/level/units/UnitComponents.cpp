/*
 * Ties the component names used in scene files to the unit classes and to the readers that fill
 * their references. A reference that the file does not name is never set, so the component's
 * handle stays as it was constructed.
 */
#include "level/units/UnitComponents.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "level/units/Unit.h"
#include "level/units/UnitAnimator.h"
#include "level/units/UnitStateMachine.h"

namespace game {

void RegisterUnitComponents(engine::ContentRegistry& registry) {
    auto& c = registry.components;
    c.Register<Unit>("Unit", [](Unit& u, engine::FieldReader& f) {
        ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { u.SetMeshAgent(a); });
    });
    c.Register<UnitAnimator>("UnitAnimator", [](UnitAnimator& u, engine::FieldReader& f) {
        ReadReference<engine::Animator>(f, "animator", [&](engine::Animator* a) { u.SetAnimator(a); });
    });
    c.Register<UnitStateMachine>("UnitStateMachine", ReadUnitStateMachine);
}

// Takes the machine by its base type, so the reader of a derived machine can call it for the
// shared fields.
void ReadUnitStateMachine(UnitStateMachine& m, engine::FieldReader& f) {
    ReadReference<Unit>(f, "unit", [&](Unit* u) { m.SetUnit(u); });
    ReadReference<UnitAnimator>(f, "unitAnimator", [&](UnitAnimator* a) { m.SetUnitAnimator(a); });
    // This is held apart from the Unit's own agent: the walk state sets the destination on this
    // one but tests arrival on the Unit's, so walking relies on both fields naming the same agent.
    ReadReference<engine::NavAgent>(f, "agent", [&](engine::NavAgent* a) { m.SetMeshAgent(a); });
}

}  // namespace game
