/*
 * Replaces the bread winner's state factory with the builder's; the rest is inherited.
 */
#include "level/warriors/BuilderStateMachine.h"

#include "level/warriors/WarriorStateFactory.h"

namespace game {

std::unique_ptr<UnitBaseStateFactory> BuilderStateMachine::StateFactory() {
    return std::make_unique<BuilderStateFactory>(*this);
}

}  // namespace game
