#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/resources/ContentRegistry.h"
#include "engine/resources/FieldReader.h"

namespace game {

class UnitStateMachine;

// The unit components that templates may name.
void RegisterUnitComponents(engine::ContentRegistry& registry);

// Hands a referenced component of the template to set, when the field names one.
template <typename T, typename Set>
void ReadReference(engine::FieldReader& f, std::string_view name, Set set) {
    engine::Handle<T> found;
    if (f.ReadComponent(name, found))
        set(found.Get());
}

// The fields every unit machine reads: its unit, animator and agent.
void ReadUnitStateMachine(UnitStateMachine& m, engine::FieldReader& f);

}  // namespace game
