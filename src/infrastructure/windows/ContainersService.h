#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/enums/UIContainerDiffId.h"
#include "infrastructure/enums/UIContainerId.h"

namespace game {

// The window layers under the UI root, each with a sub-container per world. Later layers, and
// later children within a container, draw above earlier ones.
class ContainersService {
public:
    using SubContainers = engine::Dictionary<UIContainerDiffId, engine::Handle<engine::RectTransform>>;

    // The layers in drawing order; None has no container.
    static constexpr std::array<UIContainerId, 5> _containerTypes{UIContainerId::Low, UIContainerId::Normal,
                                                                  UIContainerId::HUD, UIContainerId::High,
                                                                  UIContainerId::VeryHigh};

    // Under the root, each layer in order with its Main, Meta and General sub-containers, all
    // stretched over their parents and named after their members.
    void InitializeAllContainers(engine::RectTransform& root);
    engine::RectTransform& CreateUIContainer(UIContainerId layer, engine::Transform& parent);
    engine::RectTransform& CreateUIContainer(UIContainerDiffId subContainer, engine::Transform& parent);
    // Shows or hides that sub-container in every layer that has it.
    void SetActiveParentChildren(UIContainerDiffId subContainer, bool isActive);
    // None when either key has no container.
    engine::RectTransform* GetContainer(UIContainerId layer, UIContainerDiffId subContainer) const;

private:
    engine::Dictionary<UIContainerId, SubContainers> _containersMap;
};

}  // namespace game
