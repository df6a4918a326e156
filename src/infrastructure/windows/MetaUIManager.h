#pragma once

#include "engine/di/Lifecycle.h"
#include "infrastructure/windows/WindowManagerBase.h"

namespace game {

class HudTransitionElement;
class TransitionService;

// The arena's window manager, on the containers the level's manager built: its windows and HUD go
// into the Meta sub-containers, its sliding HUD plays in groups, and its queue waits only while an
// arena or shared window is registered.
class MetaUIManager : public WindowManagerBase, public engine::IInitializable, public engine::IDisposable {
public:
    // The arena HUD's sliding group.
    static constexpr int kHudGroup = 1;

    MetaUIManager(StaticDataService& staticData, WindowsService& windows, engine::Context& context,
                  TransitionService& transitions, engine::TemplateInstantiator& instantiator)
        : WindowManagerBase(windows, staticData, context, instantiator, UIContainerDiffId::Meta),
          transitions_(transitions) {}

    void Initialize() override { SubscribeQueue(); }
    void Dispose() override { UnsubscribeQueue(); }

    void CreateHud() { CreateHUDElements(); }
    // The enter button in the level's HUD; the exit button, top and bottom in the arena's, which
    // slide as one group.
    void CreateHUDElements();

    using WindowManagerBase::CreateHUDElement;
    // Under that layer's Meta sub-container.
    engine::RectTransform* CreateHUDElement(HUDElementId id, UIContainerId layer) {
        return CreateHUDElement(id, WorldContainer(layer), UIContainerDiffId::Meta);
    }

    // None while the id is registered (every overload); else the new window as T, or none when it
    // is not a T.
    template <typename T = WindowBase>
    T* CreateWindow(WindowId id, UIContainerId layer) {
        return dynamic_cast<T*>(MakeWindowInLayer(id, layer));
    }
    template <typename T = WindowBase>
    T* CreateWindow(WindowId id, engine::Transform& parent) {
        return Windows().Has(id) ? nullptr : dynamic_cast<T*>(MakeWindow(id, &parent));
    }
    // Queued instead while an arena or shared window is registered and the record lets it wait.
    template <typename T = WindowBase>
    T* TryCreateWindow(WindowId id, UIContainerId layer) {
        return dynamic_cast<T*>(TryMakeWindow(id, layer, Windows().IsQueueWindow(id) && HasOpenMetaWindow()));
    }
    template <typename T = WindowBase>
    T* GetWindow(WindowId id) const {
        return Windows().Get<T>(id);
    }

    // A registered window sits in a Meta or General sub-container.
    bool HasOpenMetaWindow() const;

    // The sliding elements of the exit button, top and bottom, in that order, into the HUD group.
    void AddTransitionInGroup();
    void AddTransitionInGroup(int group, HudTransitionElement& element);
    void RemoveTransitionInGroup(int group, HudTransitionElement& element);
    void TransitionGroup(int group, bool invert, float delay);

protected:
    bool HoldsQueue() const override { return HasOpenMetaWindow(); }

private:
    TransitionService& transitions_;
};

}  // namespace game
