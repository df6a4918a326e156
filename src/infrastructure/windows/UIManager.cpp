/*
 * Builds the UI of a level in a fixed order: the root, then the containers inside it, then the HUD
 * elements and windows that stand in those containers. The HUD set follows from tutorial progress,
 * and the base class does the actual making and registering.
 */
#include "infrastructure/windows/UIManager.h"

#include "engine/core/Console.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/WindowsService.h"

namespace game {

void UIManager::CreateUIRoot() {
    root_ = engine::Handle<engine::RectTransform>(Factory().CreateUIFromAssetPath(AssetPath::UIRoot));
    if (!root_)
        engine::Console::LogError("UIManager: no UI root; windows and HUD elements get no containers");
}

void UIManager::CreateContainers() {
    engine::RectTransform* root = root_.Get();
    if (!root) {
        engine::Console::LogError("UIManager: the containers need the UI root first");
        return;
    }
    Windows().InitializeAllContainers(*root);
    // Reached only with a live root, so after a failed attempt IsInitializated stays false and
    // CreateContainers can be called again once the root exists.
    initialized_ = true;
}

void UIManager::CreateHud(bool useSubtask) {
    CreateHUDElements();
    if (useSubtask)
        CreateHUDElement(HUDElementId::Tasks, UIContainerId::HUD);
}

void UIManager::CreateHUDElements() {
    CreateHUDElement(HUDElementId::Top, UIContainerId::HUD);
    CreateHUDElement(HUDElementId::Bottom, UIContainerId::HUD);
    const auto& map = GameProperties::HUDMap();
    std::vector<TutorialType> steps;
    if (GameBootstrap::EnableTutorial) {
        steps = SaveLoadService::Storage().GeneralData->CompleteGuideSteps;
    } else {
        // Taking the steps from the map itself lets the loop below serve both cases.
        for (const auto& [step, elements] : map)
            steps.push_back(step);
    }
    for (TutorialType step : steps) {
        // A step without an entry adds nothing. An element listed under two steps is made once,
        // because CreateHUDElement returns the existing one the second time.
        if (const auto* elements = map.Find(step)) {
            for (HUDElementId element : *elements)
                CreateHUDElement(element, UIContainerId::HUD);
        }
    }
}

WindowBase* UIManager::MakeWindowInPlace(WindowId id, UIContainerDiffId subContainer, UIContainerId layer) {
    // MakeWindow does not look for a registered id, so the test has to come before it.
    if (Windows().Has(id))
        return nullptr;
    WindowBase* window = MakeWindow(id, Windows().GetContainer(layer, subContainer));
    CheckCloseButton();
    return window;
}

bool UIManager::HoldsQueue() const {
    // One registered window of any id is enough. With B and C waiting behind A, removing A lets B
    // open, and if B registers, C waits until B is removed as well.
    return !Windows().WindowsDictionary().Empty();
}

}  // namespace game
