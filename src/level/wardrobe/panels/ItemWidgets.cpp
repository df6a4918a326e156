/*
 * Fills the item cards and refreshes them on demand. The base Init stores the item, wires the tap,
 * colours the frame and then calls the virtual UpdateInfo, so a plain item's card also gets its
 * level and worn header on first show. Later calls of UpdateInfo reread the stored item.
 */
#include "level/wardrobe/panels/ItemWidgets.h"

#include <string>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

void ItemWidgetBase::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void ItemWidgetBase::Init(const DataItemPtr& item, ItemAction action) {
    _dataItem = item;
    if (!item)
        return;
    // Without an action no handler is added at all. The tap keeps its own copy of the item pointer
    // and passes that, not the _dataItem field.
    if (engine::Button* button = Button.Get(); button && action)
        AudioExtensions::ClickWithSound(*button, [item, action = std::move(action)] { action(item); });
    if (engine::Image* frame = Frame.Get())
        frame->SetColor(GameExtensions::GetItemColor(item->RarityType(), false));
    UpdateInfo();
}

void ItemWidgetBase::UpdateInfo() {
    if (!_dataItem)
        return;
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(_dataItem->Icon()));
    if (engine::Text* rarity = RarityText.Get())
        rarity->SetText(std::string(engine::EnumName(_dataItem->RarityType())));
}

void ItemWidget::UpdateInfo() {
    ItemWidgetBase::UpdateInfo();
    // Checked again because the base version returns normally when there is no item.
    if (!_dataItem)
        return;
    if (engine::Text* level = Level.Get())
        level->SetText(std::to_string(_dataItem->Level()));
    if (engine::GameObject* header = Header.Get())
        header->SetActive(_dataItem->IsWorn());
}

void BlueprintWidget::Init(const DataItemPtr& item, ItemAction action) {
    ItemWidgetBase::Init(item, std::move(action));
    // The base Init has already written the rarity's name through UpdateInfo, so only the colour
    // is added. The item is tested here because the base also accepts null.
    if (engine::Text* rarity = RarityText.Get(); rarity && item)
        rarity->SetColor(GameExtensions::GetItemColor(item->RarityType(), false));
}

}  // namespace game
