#pragma once

#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/windows/WindowManagerBase.h"

namespace game {

// The window manager of the level world and of a boss scene: it builds the UI root with its
// layers, the level HUD, and opens, queues and closes windows in the Main sub-containers. The
// queue waits while any window at all is registered.
class UIManager : public WindowManagerBase, public engine::IInitializable, public engine::IDisposable {
public:
    UIManager(WindowsService& windows, StaticDataService& staticData, engine::Context& context,
              engine::TemplateInstantiator& instantiator)
        : WindowManagerBase(windows, staticData, context, instantiator, UIContainerDiffId::Main) {}

    // The queue check follows every removal.
    void Initialize() override { SubscribeQueue(); }
    void Dispose() override { UnsubscribeQueue(); }

    // True once the containers exist.
    bool IsInitializated() const { return initialized_; }
    engine::RectTransform* UIRoot() const { return root_.Get(); }

    void CreateUIRoot();
    void CreateContainers();
    // The level HUD, then the sub-task element when the level has sub-tasks.
    void CreateHud(bool useSubtask);
    // Top and Bottom, then the elements of the guide steps done (of every step with the tutorial off).
    void CreateHUDElements();

    using WindowManagerBase::CreateHUDElement;
    // Under that layer's Main sub-container.
    engine::RectTransform* CreateHUDElement(HUDElementId id, UIContainerId layer) {
        return CreateHUDElement(id, WorldContainer(layer), UIContainerDiffId::Main);
    }
    // In the HUD layer's sub-container of that id.
    engine::RectTransform* CreateHUDElement(HUDElementId id, UIContainerDiffId subContainer) {
        return CreateHUDElement(id, nullptr, subContainer);
    }

    // Each returns the new window as T, or none (also when it was made but is not a T). None while
    // the id is registered, but for the parent overload, which always makes a new instance.
    template <typename T = WindowBase>
    T* CreateWindow(WindowId id, UIContainerId layer) {
        return dynamic_cast<T*>(MakeWindowInLayer(id, layer));
    }
    // Exactly in that layer and sub-container, whatever the record says.
    template <typename T = WindowBase>
    T* CreateWindow(WindowId id, UIContainerDiffId subContainer, UIContainerId layer) {
        return dynamic_cast<T*>(MakeWindowInPlace(id, subContainer, layer));
    }
    template <typename T = WindowBase>
    T* CreateWindow(WindowId id, engine::Transform& parent) {
        return dynamic_cast<T*>(MakeWindow(id, &parent));
    }
    // Queued instead while a window is registered and the record lets it wait.
    template <typename T = WindowBase>
    T* TryCreateWindow(WindowId id, UIContainerId layer) {
        return dynamic_cast<T*>(TryMakeWindow(id, layer, Windows().IsQueueWindow(id)));
    }
    template <typename T = WindowBase>
    T* GetWindow(WindowId id) const {
        return Windows().Get<T>(id);
    }

protected:
    bool HoldsQueue() const override;

private:
    WindowBase* MakeWindowInPlace(WindowId id, UIContainerDiffId subContainer, UIContainerId layer);

    engine::Handle<engine::RectTransform> root_;
    bool initialized_ = false;
};

}  // namespace game
