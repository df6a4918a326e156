/*
 * Shows the item worn in one slot and reports taps on it. UpdateInfo decides from an item's worn
 * state whether the slot is filled or empty and records the result in _currentItem. The tap wired
 * by Init reads that field when it happens, so Init need not be repeated as items change.
 */
#include "level/wardrobe/panels/PreviewSlotWidget.h"

#include <string>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

void PreviewSlotWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void PreviewSlotWidget::Init(std::function<void(const DataItemPtr&)> action) {
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(
            *button, [self = engine::Handle<PreviewSlotWidget>(this), action = std::move(action)] {
                // An empty slot passes a null item, so the action must accept one.
                if (PreviewSlotWidget* slot = self.Get(); slot && action)
                    action(slot->_currentItem);
            });
}

void PreviewSlotWidget::UpdateInfo(const DataItemPtr& item) {
    // Items of other slots are ignored, so a caller may offer any item to each slot.
    if (!item || item->Container() != Container || !item->ItemProgressData())
        return;
    if (engine::Text* level = Level.Get())
        level->SetText(std::to_string(item->Level()));
    engine::Image* frame = Frame.Get();
    if (frame)
        frame->SetColor(GameExtensions::GetItemColor(item->RarityType(), false));
    engine::Transform* frameParent = frame ? frame->GetTransform().Parent() : nullptr;
    const bool worn = item->IsWorn();
    // The default sprite stands in when the item is not worn, and also when there is no sprite
    // store.
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(worn && store_ ? store_->FindSprite(item->Icon()) : DefaultSprite);
    // Switches the frame's parent, so whatever else sits under it appears and disappears with the
    // frame.
    if (frameParent)
        frameParent->GetGameObject().SetActive(worn);
    // The last call for this slot wins. When one item replaces another, the one taken off must be
    // reported first, or the slot ends up empty.
    _currentItem = worn ? item : nullptr;
}

}  // namespace game
