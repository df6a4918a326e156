#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/enums/HUDElementId.h"
#include "infrastructure/enums/UIContainerDiffId.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/windows/ContainersService.h"
#include "infrastructure/windows/WindowBase.h"

namespace game {

class StaticDataService;
struct DataWindow;

// The registry of one loaded world (the level with its arena, or a boss scene), shared by both
// window managers: the open windows by id in order of registration, the live HUD elements, and the
// containers. It holds checked handles; the scene owns the objects.
class WindowsService {
public:
    using Windows = engine::Dictionary<WindowId, engine::Handle<WindowBase>>;
    using HUDElements = engine::Dictionary<HUDElementId, engine::Handle<engine::RectTransform>>;

    explicit WindowsService(StaticDataService& staticData) : staticData_(staticData) {}

    const Windows& WindowsDictionary() const { return windows_; }
    const HUDElements& HUDMap() const { return hud_; }
    ContainersService& Containers() { return containers_; }
    StaticDataService& StaticData() const { return staticData_; }

    // With the id, after a window is registered.
    engine::Event<WindowId>& WindowCreated() { return windowCreated_; }
    // With the id, after a registered window is removed.
    engine::Event<WindowId>& WindowRemoved() { return windowRemoved_; }

    bool Has(WindowId id) const { return windows_.Contains(id); }
    // The registered window of the id, or none.
    WindowBase* Get(WindowId id) const;
    // The same as T; none when it is not one.
    template <typename T>
    T* Get(WindowId id) const {
        return dynamic_cast<T*>(Get(id));
    }
    // None when the id has no record.
    const DataWindow* GetData(WindowId id) const;

    // Opens the window through its Init, then registers it when its record asks for that and no
    // window of the id is registered yet; a second live instance stays unregistered.
    void AddWindow(WindowId id, WindowBase& window);
    // Unregisters the id, raising WindowRemoved; nothing for an id that is not registered.
    void RemoveWindow(WindowId id);
    // The same, but only when `closing` is the registered instance: another instance of the id
    // closing leaves the registered one in place.
    void RemoveWindow(WindowId id, const WindowBase& closing);
    // Destroys the registered window without its close sequence and unregisters it.
    void DestroyWindow(WindowId id);

    // The record lets the window wait and some window is registered.
    bool IsQueueWindow(WindowId id) const;
    // The last registered window whose record uses the close button.
    bool HasPopup(WindowBase*& popup) const;
    // Closes the last registered window but HUD.
    void CloseLastWindow();
    // Closes every registered window but HUD, as registered when the call began.
    void CloseAll();

    // The record's layer, or `layer` when the record says None; the record's sub-container.
    UIContainerId GetContainerId(WindowId id, UIContainerId layer, UIContainerDiffId& subContainer) const;

    engine::RectTransform* GetHUDElement(HUDElementId id) const;
    // The first registration of an id wins; false when it was registered already.
    bool AddHUD(HUDElementId id, engine::RectTransform& element);
    void RemoveHUD(HUDElementId id);

    engine::RectTransform* GetContainer(UIContainerId layer, UIContainerDiffId subContainer) const {
        return containers_.GetContainer(layer, subContainer);
    }
    void InitializeAllContainers(engine::RectTransform& root) { containers_.InitializeAllContainers(root); }
    void SetActiveParentChildren(UIContainerDiffId subContainer, bool isActive) {
        containers_.SetActiveParentChildren(subContainer, isActive);
    }

private:
    void Unregister(WindowId id);

    StaticDataService& staticData_;
    ContainersService containers_;
    Windows windows_;
    HUDElements hud_;
    engine::Event<WindowId> windowCreated_;
    engine::Event<WindowId> windowRemoved_;
};

}  // namespace game
