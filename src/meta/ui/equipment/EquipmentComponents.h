#pragma once

#include "engine/resources/ComponentRegistry.h"

namespace game {

// The arena equipment's windows, widgets and fighter views.
void RegisterEquipmentComponents(engine::ComponentRegistry& components);

}  // namespace game
