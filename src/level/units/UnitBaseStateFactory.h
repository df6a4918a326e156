#pragma once

#include <memory>

#include "engine/data/Dictionary.h"
#include "level/units/StateKey.h"
#include "level/units/UnitBaseState.h"

namespace game {

// A unit's state table, filled by constructors only: the root class of a chain adds its states,
// and each derived class, after its parent's constructor, add-or-replaces its own, so a state
// that refines a generic behaviour takes that behaviour's key.
class UnitBaseStateFactory {
public:
    UnitBaseStateFactory() = default;
    UnitBaseStateFactory(const UnitBaseStateFactory&) = delete;
    UnitBaseStateFactory& operator=(const UnitBaseStateFactory&) = delete;
    virtual ~UnitBaseStateFactory() = default;

    // The state stored under the key, or none.
    template <typename T>
    UnitBaseState* GetState() const {
        return GetState(StateKey::Of<T>());
    }
    UnitBaseState* GetState(StateKey key) const;

protected:
    // For the root of a chain, whose keys are new. A key that is taken keeps its first state.
    template <typename TKey>
    void Add(std::unique_ptr<UnitBaseState> state) {
        Add(StateKey::Of<TKey>(), std::move(state));
    }
    void Add(StateKey key, std::unique_ptr<UnitBaseState> state);

    // For derived tables: replaces the key's state, or adds the key.
    template <typename TKey>
    void AddOrReplace(std::unique_ptr<UnitBaseState> state) {
        AddOrReplace(StateKey::Of<TKey>(), std::move(state));
    }
    void AddOrReplace(StateKey key, std::unique_ptr<UnitBaseState> state);

private:
    engine::Dictionary<StateKey, std::unique_ptr<UnitBaseState>> _states;
};

}  // namespace game
