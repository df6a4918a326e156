#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/ticks/ITick.h"
#include "level/units/UnitBaseStateMachine.h"
#include "meta/units/MetaUnit.h"

namespace game {

// The machine of arena units: ticked every frame while enabled, it runs the current state's update
// and follows every StateChanged of the unit body on its object.
class MetaUnitStateMachine : public UnitBaseStateMachine, public ITick {
public:
    engine::Handle<MetaUnit> Unit;

    void Idle();
    void Move();
    void Tick() override;

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
    void SetStartState() override { Idle(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription stateChanged_;
};

// Arena units that walk only when something moves them: the base idle never leaves by itself.
class EnemyStateMachine : public MetaUnitStateMachine {};

}  // namespace game
