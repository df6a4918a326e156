#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// The start queue and the per-frame call lists of live components, in the order they joined.
class ComponentScheduler {
public:
    enum List { kUpdate = 0, kFixedUpdate = 1, kLateUpdate = 2 };

    void QueueStart(Component& c);
    // Runs Start for every queued component that is still live, including those queued meanwhile.
    void RunStartPass();

    void Join(Component& c);   // a started component became live
    void Leave(Component& c);  // it stopped being live

    void Run(List list);
    size_t Count(List list) const { return lists_[list].size() - holes_[list]; }

private:
    void Remove(Component& c, List list);
    void Compact(List list);

    std::vector<Handle<Component>> startQueue_;
    std::vector<Component*> lists_[3];
    size_t holes_[3] = {0, 0, 0};
    bool running_[3] = {false, false, false};
};

}  // namespace engine
