#pragma once

#include <memory>
#include <vector>

#include "infrastructure/ticks/MonoCache.h"
#include "level/units/StateKey.h"
#include "level/units/UnitArgs.h"
#include "level/units/UnitBaseState.h"
#include "level/units/UnitBaseStateFactory.h"

namespace game {

// A unit's state machine: when the component starts it builds its own class's state table and
// enters the start state. A switch names a key; a unit kind that refines a generic behaviour has
// put its own state under that behaviour's key.
class UnitBaseStateMachine : public MonoCache {
public:
    UnitBaseState* PrevState = nullptr;

    virtual UnitBaseState* CurrentState() const { return _currentState; }
    virtual void SetCurrentState(UnitBaseState* state) { _currentState = state; }

    // The state under key T.
    template <typename T>
    void SwitchState() {
        SwitchState(StateKey::Of<T>());
    }
    void SwitchState(StateKey key);
    // The state under the record's key, which receives the record as its EventArgs.
    void SwitchState(std::shared_ptr<UnitArgs> args);

    // The table in use; none before the component started.
    UnitBaseStateFactory* Factory() const { return _stateFactory.get(); }

protected:
    // A new table of the machine's own kind on every read.
    virtual std::unique_ptr<UnitBaseStateFactory> StateFactory() = 0;
    virtual void SetStartState() {}
    void Start() override;

private:
    void Switch(StateKey key, std::shared_ptr<UnitArgs> args);
    void ReportMissing(StateKey key);

    UnitBaseState* _currentState = nullptr;
    std::unique_ptr<UnitBaseStateFactory> _stateFactory;
    std::vector<StateKey> _reportedMissing;
};

}  // namespace game
