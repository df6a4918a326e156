/*
 * Supplies the siege warrior's own state factory, which decides the states it runs through.
 */
#include "level/warriors/SiegeWarriorStateMachine.h"

#include "level/warriors/WarriorStateFactory.h"

namespace game {

std::unique_ptr<UnitBaseStateFactory> SiegeWarriorStateMachine::StateFactory() {
    return std::make_unique<SiegeWarriorStateFactory>(*this);
}

}  // namespace game
