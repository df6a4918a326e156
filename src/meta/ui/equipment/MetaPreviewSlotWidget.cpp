/*
 * Shows the item worn in one equipment slot and passes it to an action on a tap. UpdateInfo first
 * filters the incoming item, then switches the icon, frame and level between worn and empty, and
 * last stores _currentItem, which the tap callback reads.
 */
#include "meta/ui/equipment/MetaPreviewSlotWidget.h"

#include <string>

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

void MetaPreviewSlotWidget::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void MetaPreviewSlotWidget::Init(std::function<void(const DataEquipPtr&)> action) {
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(
            *button, [self = engine::Handle<MetaPreviewSlotWidget>(this), action = std::move(action)] {
                // The item is read at the tap and not at Init, so one Init serves all later
                // changes of the slot.
                if (MetaPreviewSlotWidget* slot = self.Get(); slot && action)
                    action(slot->_currentItem);
            });
}

void MetaPreviewSlotWidget::UpdateInfo(const DataEquipPtr& item) {
    if (!item || item->Container() != Container)
        return;
    const bool worn = item->IsWorn();
    // Taking off another item than the one shown leaves the slot as it is.
    if (!worn && _currentItem && _currentItem != item && _currentItem->IsWorn())
        return;
    engine::Image* frame = Frame.Get();
    engine::Transform* frameParent = frame ? frame->GetTransform().Parent() : nullptr;
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(worn && store_ ? store_->FindSprite(item->Icon()) : DefaultSprite);
    if (frameParent)
        frameParent->GetGameObject().SetActive(worn);
    // An empty slot keeps its old level text and frame colour, since their parent is hidden.
    if (worn) {
        if (engine::Text* level = Level.Get())
            level->SetText(std::to_string(item->Level()));
        if (frame)
            frame->SetColor(GameExtensions::GetItemColor(item->RarityType(), false));
    }
    _currentItem = worn ? item : nullptr;
}

}  // namespace game
