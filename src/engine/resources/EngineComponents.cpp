#include "engine/resources/ComponentRegistry.h"
#include "engine/world/WorldComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Each facility adds its registration call here.
    RegisterWorldComponents(registry);
}

}  // namespace engine
