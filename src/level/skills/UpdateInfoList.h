#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

// The displays a service refreshes after every change, held by checked handles: one that is
// destroyed drops out.
class UpdateInfoList {
public:
    // The component must implement IUpdateInfo (`owner` names the service in the error); one
    // already listed is not added twice.
    void Add(engine::Component& component, std::string_view owner);
    void Remove(const engine::Component& component);
    // Refreshes every live display, in the order they were added.
    void UpdateInfo();
    size_t Count() const;

private:
    std::vector<engine::Handle<engine::Component>> components_;
};

}  // namespace game
