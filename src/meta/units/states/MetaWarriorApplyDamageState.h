#pragma once

#include "engine/async/Routine.h"
#include "meta/units/states/MetaWarriorTurnStates.h"

namespace game {

// The hit reaction: the fighter stops, plays it and PushTime seconds later goes idle, whatever it is
// doing by then (a turn handed to it meanwhile restarts from idle). Death stops it.
class MetaWarriorApplyDamageState : public MetaWarriorState {
public:
    using MetaWarriorState::MetaWarriorState;
    void EnterState() override;
    void ExitState() override;
    void StopReaction();

private:
    engine::Routine Reaction();

    engine::RoutineHandle routine_;
};

}  // namespace game
