#pragma once

#include <functional>
#include <string_view>

#include "engine/resources/ContentRegistry.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/enums/HUDElementId.h"

namespace game {

// Reports a HUD element that a feature makes by its id when the root of its template fails the
// test.
void CheckHudElementRoot(engine::ContentCheckContext& c, HUDElementId id, std::string_view wanted,
                         const std::function<bool(const engine::GameObject&)>& fits);

// The same for a component the root must carry.
template <typename T>
void CheckHudElementRoot(engine::ContentCheckContext& c, HUDElementId id, std::string_view component) {
    CheckHudElementRoot(c, id, component,
                        [](const engine::GameObject& root) { return root.GetComponent<T>(); });
}

}  // namespace game
