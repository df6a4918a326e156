#pragma once

namespace engine {

class ComponentRegistry;

// The camera and the UI components, with the fields templates may set.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
