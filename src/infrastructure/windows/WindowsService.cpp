/*
 * Registers, finds and closes windows by id, with the id's static record deciding whether it is
 * registered, may queue, counts as a popup or has its own layer. A window enters through AddWindow
 * and leaves through RemoveWindow or DestroyWindow, which share Unregister. An entry can outlast
 * its window, since handles do not own it: Has then stays true while Get gives null, so test what
 * Get returns.
 */
#include "infrastructure/windows/WindowsService.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/DataWindow.h"

namespace game {

WindowBase* WindowsService::Get(WindowId id) const {
    const engine::Handle<WindowBase>* window = windows_.Find(id);
    return window ? window->Get() : nullptr;
}

const DataWindow* WindowsService::GetData(WindowId id) const {
    return staticData_.GetData<DataWindow>(id);
}

void WindowsService::AddWindow(WindowId id, WindowBase& window) {
    window.Init(id);
    const DataWindow* data = GetData(id);
    // Init has already run here, so a window turned away by this test is open but cannot be
    // reached through Get or CloseAll, and no event is raised for it.
    if (!data || !data->AddInCollection || Has(id))
        return;
    windows_.InsertOrAssign(id, engine::Handle<WindowBase>(window));
    windowCreated_.Raise(id);
}

void WindowsService::RemoveWindow(WindowId id) {
    if (Has(id))
        Unregister(id);
}

void WindowsService::RemoveWindow(WindowId id, const WindowBase& closing) {
    const engine::Handle<WindowBase>* registered = windows_.Find(id);
    if (registered && registered->Get() == &closing)
        Unregister(id);
}

void WindowsService::DestroyWindow(WindowId id) {
    if (!Has(id))
        return;
    // The handle may be empty by now; the entry is dropped and WindowRemoved raised either way.
    if (WindowBase* window = Get(id))
        window->GetGameObject().Destroy();
    Unregister(id);
}

void WindowsService::Unregister(WindowId id) {
    // Removal comes before the event, so a listener that asks Has about this id gets false.
    windows_.Remove(id);
    windowRemoved_.Raise(id);
}

bool WindowsService::IsQueueWindow(WindowId id) const {
    const DataWindow* data = GetData(id);
    return data && data->CanWait && !windows_.Empty();
}

bool WindowsService::HasPopup(WindowBase*& popup) const {
    popup = nullptr;
    for (const auto& [id, window] : windows_) {
        const DataWindow* data = GetData(id);
        // Later entries overwrite earlier ones: with popups A and B registered in that order, the
        // result is B.
        if (WindowBase* w = window.Get(); w && data && data->UseCloseButton)
            popup = w;
    }
    return popup != nullptr;
}

void WindowsService::CloseLastWindow() {
    // Steps back before reading, because end() is no element. With HUD, A, B registered, B is
    // closed; with HUD alone, nothing is.
    for (auto it = windows_.end(); it != windows_.begin();) {
        --it;
        if (it->first == WindowId::HUD)
            continue;
        if (WindowBase* window = it->second.Get())
            window->Close();
        return;
    }
}

void WindowsService::CloseAll() {
    // Closing a window may change windows_, which would upset a loop over it, so the handles are
    // copied first. Each is checked again below, as closing one window may have destroyed another.
    std::vector<engine::Handle<WindowBase>> open;
    for (const auto& [id, window] : windows_) {
        if (id != WindowId::HUD)
            open.push_back(window);
    }
    for (const auto& handle : open) {
        if (WindowBase* window = handle.Get())
            window->Close();
    }
}

UIContainerId WindowsService::GetContainerId(WindowId id, UIContainerId layer,
                                             UIContainerDiffId& subContainer) const {
    const DataWindow* data = GetData(id);
    if (!data) {
        subContainer = UIContainerDiffId::Main;
        return layer;
    }
    subContainer = data->ContainerDiff;
    return data->Container == UIContainerId::None ? layer : data->Container;
}

engine::RectTransform* WindowsService::GetHUDElement(HUDElementId id) const {
    const engine::Handle<engine::RectTransform>* element = hud_.Find(id);
    return element ? element->Get() : nullptr;
}

bool WindowsService::AddHUD(HUDElementId id, engine::RectTransform& element) {
    return hud_.TryAdd(id, engine::Handle<engine::RectTransform>(element));
}

void WindowsService::RemoveHUD(HUDElementId id) {
    hud_.Remove(id);
}

}  // namespace game
