#pragma once

#include "engine/async/Routine.h"
#include "meta/units/states/MetaWarriorTurnStates.h"

namespace game {

// Death: the fight learns of it at once; two seconds later the end action reports the result, and
// the fighter is gone.
class MetaWarriorDieState : public MetaWarriorState {
public:
    static constexpr double kSeconds = 2;

    using MetaWarriorState::MetaWarriorState;
    void EnterState() override;

protected:
    // An enemy's death wins the fight.
    virtual void EndAction(IMetaBattleService& battle);

private:
    engine::Routine Death();

    engine::RoutineHandle routine_;
};

}  // namespace game
