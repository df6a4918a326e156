#pragma once

#include "level/units/UnitBaseStateFactory.h"

namespace game {

class MetaUnitStateMachine;
class MetaWarriorStateMachine;
class MetaPlayerStateMachine;

// The root table of arena units: idle and walk.
class MetaUnitStateFactory : public UnitBaseStateFactory {
public:
    explicit MetaUnitStateFactory(MetaUnitStateMachine& stateMachine);
};

// The fighters' table: their own idle and walk under the base keys, and the turn.
class MetaWarriorStateFactory : public MetaUnitStateFactory {
public:
    explicit MetaWarriorStateFactory(MetaWarriorStateMachine& stateMachine);
};

// The hero's table: the fighters' with its own idle, walk and death, and its appearance.
class MetaPlayerStateFactory : public MetaWarriorStateFactory {
public:
    explicit MetaPlayerStateFactory(MetaPlayerStateMachine& stateMachine);
};

}  // namespace game
