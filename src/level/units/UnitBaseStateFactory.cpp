/*
 * Stores a unit's states by key and hands them out as raw pointers. The table owns the states, so
 * a pointer from GetState is good only until the table is destroyed or the key's state is
 * replaced.
 */
#include "level/units/UnitBaseStateFactory.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "infrastructure/utils/CollectionExtensions.h"

namespace game {

UnitBaseState* UnitBaseStateFactory::GetState(StateKey key) const {
    const std::unique_ptr<UnitBaseState>* found = _states.Find(key);
    return found ? found->get() : nullptr;
}

void UnitBaseStateFactory::Add(StateKey key, std::unique_ptr<UnitBaseState> state) {
    // A taken key is logged and the new state is dropped, so derived tables have to use
    // AddOrReplace.
    if (!_states.TryAdd(key, std::move(state))) {
        engine::Console::LogError(fmt::format(
            "UnitBaseStateFactory: the key {} is added twice; the first state stays", key.Name()));
    }
}

void UnitBaseStateFactory::AddOrReplace(StateKey key, std::unique_ptr<UnitBaseState> state) {
    CollectionExtensions::AddOrReplace(_states, key, std::move(state));
}

}  // namespace game
