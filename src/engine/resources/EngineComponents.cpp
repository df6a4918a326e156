/*
 * Fills the given registry with the engine's UI and world components, one call per group.
 */
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterUiComponents(registry);
    RegisterWorldComponents(registry);
}

}  // namespace engine
