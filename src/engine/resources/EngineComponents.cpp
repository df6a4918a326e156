#include "engine/resources/ComponentRegistry.h"

#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    (void)registry;  // each facility adds its registration call here
    RegisterUiComponents(registry);
}

}  // namespace engine
