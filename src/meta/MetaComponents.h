#pragma once

#include "engine/resources/ComponentRegistry.h"

namespace game {

// The arena components that templates and scenes may name.
void RegisterMetaComponents(engine::ComponentRegistry& components);

}  // namespace game
