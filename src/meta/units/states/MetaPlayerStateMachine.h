#pragma once

#include "meta/units/states/MetaWarriorStateMachine.h"

namespace game {

class MetaPlayer;

// The hero's machine: it starts by appearing out of the portal.
class MetaPlayerStateMachine : public MetaWarriorStateMachine {
public:
    MetaPlayer* Player() const;
    void UseAbility();

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
    void SetStartState() override;
};

}  // namespace game
