/*
 * Gives the hero's machine its own state table and first state, and a typed view of its unit.
 */
#include "meta/units/states/MetaPlayerStateMachine.h"

#include "meta/units/MetaPlayer.h"
#include "meta/units/states/MetaPlayerStates.h"
#include "meta/units/states/MetaUnitStateFactory.h"

namespace game {

// Null when the unit is gone or is not a MetaPlayer, so callers check it before use.
MetaPlayer* MetaPlayerStateMachine::Player() const {
    return dynamic_cast<MetaPlayer*>(Unit.Get());
}

void MetaPlayerStateMachine::UseAbility() {
    SwitchState<MetaPlayerAbilityState>();
}

std::unique_ptr<UnitBaseStateFactory> MetaPlayerStateMachine::StateFactory() {
    return std::make_unique<MetaPlayerStateFactory>(*this);
}

void MetaPlayerStateMachine::SetStartState() {
    SwitchState<MetaPlayerShowState>();
}

}  // namespace game
