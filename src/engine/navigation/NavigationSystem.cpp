/*
 * Keeps the agents and graphs that register themselves on enabling, steps the agents with the
 * frame's delta time, and looks up a graph by scene.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/runtime/Engine.h"

namespace engine {

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) {
    walk_ = engine.OnPhase(FramePhase::Navigation, [this] {
        const float dt = engine_.GetTime().DeltaTime();
        agents_.ForEach([dt](NavAgent& a) { a.Walk(dt); });
    });
}

NavigationSystem& NavigationSystem::Of(Engine& engine) {
    return engine.Facility<NavigationSystem>();
}

WalkGraph* NavigationSystem::GraphFor(const GameObject& object) {
    const Scene* scene = &object.GetScene();
    WalkGraph* found = nullptr;
    graphs_.ForEach([&](WalkGraph& g) {
        // The loop is not cut short on a match, so !found keeps later graphs from replacing the
        // first.
        if (!found && &g.GetGameObject().GetScene() == scene)
            found = &g;
    });
    return found;
}

}  // namespace engine
