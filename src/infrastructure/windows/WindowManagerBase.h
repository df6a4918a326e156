#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/enums/HUDElementId.h"
#include "infrastructure/enums/UIContainerDiffId.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/windows/UIFactory.h"
#include "infrastructure/windows/WindowBase.h"
#include "infrastructure/windows/WindowsService.h"

namespace engine {
class Camera;
class Context;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

class StaticDataService;

// What the level's and the arena's window managers share: one registry, a factory of their own
// that instantiates through their context, a queue of waiting windows, and the world whose
// sub-containers they fill (Main for the level, Meta for the arena).
class WindowManagerBase {
public:
    WindowManagerBase(const WindowManagerBase&) = delete;
    WindowManagerBase& operator=(const WindowManagerBase&) = delete;

    WindowsService& Windows() const { return windows_; }
    // The ids waiting to open, first in first out.
    const std::deque<WindowId>& Queue() const { return queue_; }

    // The existing element of the id wherever it was made, else a new one under the parent (the HUD
    // layer's sub-container of that id when there is none).
    engine::RectTransform* CreateHUDElement(HUDElementId id, engine::Transform* parent,
                                            UIContainerDiffId subContainer);
    engine::RectTransform* GetHUDElement(HUDElementId id) const;
    void DestroyHUDElement(HUDElementId id);

    // Destroys the registered window without its close sequence, unregisters it and re-checks the
    // close button.
    void DestroyWindow(WindowId id);
    void RemoveWindow(WindowId id);
    // Unregisters the id only when `closing` is its registered instance.
    void RemoveWindow(WindowId id, const WindowBase& closing);

    // Shows the close button just above the last open window that uses it; none when there is none.
    void CheckCloseButton();
    // Opens the first waiting window once nothing holds it back.
    void CheckWindowsInQueue();
    // Shows or hides the camera's object and this world's sub-container in every layer.
    void EnableRoot(bool enable, engine::Camera* camera);

protected:
    WindowManagerBase(WindowsService& windows, StaticDataService& staticData, engine::Context& context,
                      engine::TemplateInstantiator& instantiator, UIContainerDiffId world);
    ~WindowManagerBase() = default;

    // Whether a waiting window must go on waiting.
    virtual bool HoldsQueue() const = 0;

    void SubscribeQueue();
    void UnsubscribeQueue() { windowRemoved_.Reset(); }

    // The layer's sub-container of this world; none when it does not exist.
    engine::Transform* WorldContainer(UIContainerId layer) const;
    // The common step: made under the parent, opened, registered when the record says so, close
    // button re-checked. Null when nothing could be made.
    WindowBase* MakeWindow(WindowId id, engine::Transform* parent);
    // In the record's layer (or `layer` when the record says None) and sub-container; none while
    // the id is registered.
    WindowBase* MakeWindowInLayer(WindowId id, UIContainerId layer);
    // Queued and none when it has to wait; none when it is registered or waiting already.
    WindowBase* TryMakeWindow(WindowId id, UIContainerId layer, bool mustWait);

    UIFactory& Factory() { return factory_; }

private:
    WindowsService& windows_;
    UIFactory factory_;
    UIContainerDiffId world_;
    std::deque<WindowId> queue_;
    engine::Subscription windowRemoved_;
};

}  // namespace game
