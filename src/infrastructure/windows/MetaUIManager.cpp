/*
 * Creates the arena's HUD, hands its sliding elements to the shared TransitionService in groups,
 * and tells whether an arena or shared window is open, which is what holds the queue.
 */
#include "infrastructure/windows/MetaUIManager.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/windows/DataWindow.h"
#include "infrastructure/windows/HudTransitionElement.h"
#include "infrastructure/windows/TransitionService.h"
#include "infrastructure/windows/WindowsService.h"

namespace game {

void MetaUIManager::CreateHUDElements() {
    CreateHUDElement(HUDElementId::MetaEnterButton, nullptr, UIContainerDiffId::Main);
    for (HUDElementId id : {HUDElementId::MetaExitButton, HUDElementId::MetaTop, HUDElementId::MetaBottom})
        CreateHUDElement(id, UIContainerId::HUD);
    // Comes last, because it looks up the elements made above.
    AddTransitionInGroup();
}

bool MetaUIManager::HasOpenMetaWindow() const {
    for (const auto& [id, window] : Windows().WindowsDictionary()) {
        const DataWindow* data = Windows().GetData(id);
        // Anything outside Main counts: a Meta or General window gives true, while Main windows
        // and ids without a record are passed over.
        if (data && data->ContainerDiff != UIContainerDiffId::Main)
            return true;
    }
    return false;
}

void MetaUIManager::AddTransitionInGroup() {
    for (HUDElementId id : {HUDElementId::MetaExitButton, HUDElementId::MetaTop, HUDElementId::MetaBottom}) {
        engine::RectTransform* element = GetHUDElement(id);
        // An element that was not created, or has no slide component on its root, is left out of
        // the group.
        if (auto* slide = element ? element->GetGameObject().GetComponent<HudTransitionElement>() : nullptr)
            AddTransitionInGroup(kHudGroup, *slide);
    }
}

void MetaUIManager::AddTransitionInGroup(int group, HudTransitionElement& element) {
    transitions_.AddInGroup(group, element);
}

void MetaUIManager::RemoveTransitionInGroup(int group, HudTransitionElement& element) {
    transitions_.RemoveInGroup(group, element);
}

void MetaUIManager::TransitionGroup(int group, bool invert, float delay) {
    transitions_.TransitionGroup(group, invert, delay);
}

}  // namespace game
