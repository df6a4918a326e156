#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    (void)registry;  // each facility adds its registration call here
}

}  // namespace engine
