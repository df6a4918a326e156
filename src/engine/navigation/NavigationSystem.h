#pragma once

#include "engine/core/Event.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkGraph.h"
#include "engine/world/ComponentList.h"

namespace engine {

class Engine;
class GameObject;

// The agents and walk graphs of one engine; walks the agents in FramePhase::Navigation.
class NavigationSystem {
public:
    explicit NavigationSystem(Engine& engine);
    static NavigationSystem& Of(Engine& engine);

    // The first enabled walk graph of the object's scene, or none (agents then walk straight).
    WalkGraph* GraphFor(const GameObject& object);
    size_t AgentCount() const { return agents_.Size(); }

    void Register(NavAgent& a) {
        if (!agents_.Contains(a))
            agents_.Add(a);
    }
    void Unregister(NavAgent& a) { agents_.Remove(a); }
    void Register(WalkGraph& g) {
        if (!graphs_.Contains(g))
            graphs_.Add(g);
    }
    void Unregister(WalkGraph& g) { graphs_.Remove(g); }

private:
    Engine& engine_;
    ComponentList<NavAgent> agents_;
    ComponentList<WalkGraph> graphs_;
    Subscription walk_;
};

}  // namespace engine
