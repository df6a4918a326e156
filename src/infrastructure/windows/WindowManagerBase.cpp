/*
 * Carries out the steps both window managers share: making windows and HUD elements, registering
 * them, and keeping the close button and the queue in step with the registry. Requests go through
 * MakeWindowInLayer or TryMakeWindow to MakeWindow, and each removal through this class ends in
 * CheckCloseButton. The queue moves on when the registry reports a removed window, which works
 * only between SubscribeQueue and UnsubscribeQueue.
 */
#include "infrastructure/windows/WindowManagerBase.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/windows/DataHUDElement.h"
#include "infrastructure/windows/DataWindow.h"
#include "infrastructure/windows/WindowsService.h"

namespace game {

WindowManagerBase::WindowManagerBase(WindowsService& windows, StaticDataService& staticData,
                                     engine::Context& context, engine::TemplateInstantiator& instantiator,
                                     UIContainerDiffId world)
    : windows_(windows), factory_(staticData, context, instantiator), world_(world) {}

void WindowManagerBase::SubscribeQueue() {
    // The lambda captures this, so the subscription must not outlive the manager. The removed id
    // is ignored, since any removal may free the queue.
    windowRemoved_ = windows_.WindowRemoved().Subscribe([this](WindowId) { CheckWindowsInQueue(); });
}

engine::Transform* WindowManagerBase::WorldContainer(UIContainerId layer) const {
    return windows_.GetContainer(layer, world_);
}

engine::RectTransform* WindowManagerBase::CreateHUDElement(HUDElementId id, engine::Transform* parent,
                                                           UIContainerDiffId subContainer) {
    if (engine::RectTransform* existing = windows_.GetHUDElement(id))
        return existing;
    // An element destroyed behind the registry's back leaves a dead entry; a new one takes its place.
    windows_.RemoveHUD(id);
    if (!parent)
        parent = windows_.GetContainer(UIContainerId::HUD, subContainer);
    auto* element = factory_.CreateUIElement<DataHUDElement, engine::RectTransform>(id, parent);
    // Registered only on success, so after a failure the next request tries again.
    if (element)
        windows_.AddHUD(id, *element);
    return element;
}

engine::RectTransform* WindowManagerBase::GetHUDElement(HUDElementId id) const {
    return windows_.GetHUDElement(id);
}

void WindowManagerBase::DestroyHUDElement(HUDElementId id) {
    if (engine::RectTransform* element = windows_.GetHUDElement(id))
        element->GetGameObject().Destroy();
    // Runs even when no live element was found, which also clears an entry whose element is
    // already gone.
    windows_.RemoveHUD(id);
}

void WindowManagerBase::DestroyWindow(WindowId id) {
    windows_.DestroyWindow(id);
    CheckCloseButton();
}

void WindowManagerBase::RemoveWindow(WindowId id) {
    windows_.RemoveWindow(id);
    CheckCloseButton();
}

void WindowManagerBase::RemoveWindow(WindowId id, const WindowBase& closing) {
    // CreateWindow with a parent can make a second window of an id; closing that one must leave
    // the first registered.
    windows_.RemoveWindow(id, closing);
    CheckCloseButton();
}

void WindowManagerBase::CheckCloseButton() {
    WindowBase* popup = nullptr;
    if (!windows_.HasPopup(popup)) {
        DestroyHUDElement(HUDElementId::CloseButton);
        return;
    }
    // Safe to ask for on each check: CreateHUDElement returns the button already standing, so only
    // its place changes.
    engine::RectTransform* button =
        CreateHUDElement(HUDElementId::CloseButton, WorldContainer(UIContainerId::High), world_);
    if (!button)
        return;
    // A popup at sibling index 2 gives the button index 3. The index has meaning only when both
    // stand under the same parent.
    button->GetGameObject().SetSiblingIndex(popup->GetGameObject().SiblingIndex() + 1);
}

void WindowManagerBase::CheckWindowsInQueue() {
    if (queue_.empty() || HoldsQueue())
        return;
    const WindowId next = queue_.front();
    // Popped before the window is made, so a removal reported during creation cannot pick the same
    // id again. If creation fails, the id is not put back.
    queue_.pop_front();
    MakeWindowInLayer(next, UIContainerId::None);
}

void WindowManagerBase::EnableRoot(bool enable, engine::Camera* camera) {
    // The camera is optional; the containers are switched either way.
    if (camera)
        camera->GetGameObject().SetActive(enable);
    windows_.SetActiveParentChildren(world_, enable);
}

WindowBase* WindowManagerBase::MakeWindow(WindowId id, engine::Transform* parent) {
    // Makes a new instance even when the id is registered, so callers that want a single window
    // test Has first.
    WindowBase* window = factory_.CreateUIElement<DataWindow, WindowBase>(id, parent);
    if (!window)
        return nullptr;
    windows_.AddWindow(id, *window);
    CheckCloseButton();
    return window;
}

WindowBase* WindowManagerBase::MakeWindowInLayer(WindowId id, UIContainerId layer) {
    if (windows_.Has(id))
        return nullptr;
    UIContainerDiffId subContainer = UIContainerDiffId::Main;
    // The layer comes back as the result and the sub-container through the argument, so this call
    // has to precede GetContainer.
    const UIContainerId chosen = windows_.GetContainerId(id, layer, subContainer);
    WindowBase* window = MakeWindow(id, windows_.GetContainer(chosen, subContainer));
    // MakeWindow returns before its own check when nothing was made; this one covers that case
    // too.
    CheckCloseButton();
    return window;
}

WindowBase* WindowManagerBase::TryMakeWindow(WindowId id, UIContainerId layer, bool mustWait) {
    // Searching both the registry and the queue keeps an id from waiting twice.
    if (windows_.Has(id) || std::find(queue_.begin(), queue_.end(), id) != queue_.end())
        return nullptr;
    if (mustWait) {
        queue_.push_back(id);
        // Null here means queued, not failed; the result alone does not tell the two apart, but
        // Queue() does.
        return nullptr;
    }
    return MakeWindowInLayer(id, layer);
}

}  // namespace game
