#pragma once

namespace engine {

class ComponentRegistry;

// Colliders, rigidbodies, navigation agents and walk graphs, animators, particles, trails, audio
// sources and world visuals, with their template fields.
void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace engine
