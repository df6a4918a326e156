/*
 * Builds the tree of window containers under a UI root and keeps a map from layer and
 * sub-container to the rectangle made for them. InitializeAllContainers must run before the
 * lookups and the show and hide calls, which find nothing in an empty map.
 */
#include "infrastructure/windows/ContainersService.h"

#include <string>

#include "engine/data/Enum.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

engine::RectTransform& CreateStretched(std::string name, engine::Transform& parent) {
    engine::GameObject& owner = parent.GetGameObject();
    engine::GameObject& o = owner.GetEngine().CreateObject<engine::RectTransform>(std::move(name), &owner);
    // The cast holds because the object was created with a RectTransform as its transform just
    // above.
    auto& rect = static_cast<engine::RectTransform&>(o.GetTransform());
    rect.Stretch();
    rect.SetLocalScale(engine::Vector3::One());
    return rect;
}

}  // namespace

// Creation order sets drawing order, so the loops must keep the order of the layers. Five layers
// with three sub-containers each make 20 objects. Meant to run once: a second call would add
// another set and point the map at it.
void ContainersService::InitializeAllContainers(engine::RectTransform& root) {
    for (UIContainerId layer : _containerTypes) {
        engine::RectTransform& container = CreateUIContainer(layer, root);
        SubContainers children;
        for (UIContainerDiffId sub : engine::EnumValues<UIContainerDiffId>())
            children.InsertOrAssign(sub,
                                    engine::Handle<engine::RectTransform>(CreateUIContainer(sub, container)));
        _containersMap.InsertOrAssign(layer, std::move(children));
    }
}

engine::RectTransform& ContainersService::CreateUIContainer(UIContainerId layer, engine::Transform& parent) {
    return CreateStretched(std::string(engine::EnumName(layer)), parent);
}

engine::RectTransform& ContainersService::CreateUIContainer(UIContainerDiffId subContainer,
                                                            engine::Transform& parent) {
    return CreateStretched(std::string(engine::EnumName(subContainer)), parent);
}

void ContainersService::SetActiveParentChildren(UIContainerDiffId subContainer, bool isActive) {
    for (auto& [layer, children] : _containersMap) {
        if (const auto* container = children.Find(subContainer)) {
            // The map holds handles, so a container destroyed meanwhile is skipped.
            if (engine::RectTransform* rect = container->Get())
                rect->GetGameObject().SetActive(isActive);
        }
    }
}

engine::RectTransform* ContainersService::GetContainer(UIContainerId layer,
                                                       UIContainerDiffId subContainer) const {
    const SubContainers* children = _containersMap.Find(layer);
    if (!children)
        return nullptr;
    const auto* container = children->Find(subContainer);
    // Null also when the container was made but its object is gone.
    return container ? container->Get() : nullptr;
}

}  // namespace game
