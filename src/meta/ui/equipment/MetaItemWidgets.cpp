/*
 * Draws item cards and turns taps on them into actions. Init stores the item, wires the tap and
 * calls the virtual UpdateInfo, so each kind of card adds its own parts to the shared icon and
 * colours. Pickable cards wrap the caller's action with a check for worn items and a toggle of
 * their picked state.
 */
#include "meta/ui/equipment/MetaItemWidgets.h"

#include <string>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"

namespace game {

void MetaItemWidgetBase::Inject(const engine::Resolver& resolver) {
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void MetaItemWidgetBase::Init(const DataEquipPtr& item, EquipAction action) {
    _dataEquip = item;
    if (engine::Button* button = Button.Get(); button && action && item) {
        // A card given a new item would otherwise still run the former item's action on a tap. The
        // new listener keeps its own copy of the item.
        button->RemoveAllClickListeners();
        AudioExtensions::ClickWithSound(*button, [item, action = std::move(action)] { action(item); });
    }
    UpdateInfo();
}

void MetaItemWidgetBase::UpdateInfo() {
    if (!_dataEquip)
        return;
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(_dataEquip->Icon()));
    if (engine::Image* bg = Bg.Get())
        bg->SetColor(GameExtensions::GetItemColor(_dataEquip->RarityType(), true));
    if (engine::Image* frame = Frame.Get())
        frame->SetColor(GameExtensions::GetItemColor(_dataEquip->RarityType(), false));
}

void MetaItemWidget::UpdateInfo() {
    if (_dataEquip) {
        if (engine::Text* level = Level.Get())
            level->SetText(std::to_string(_dataEquip->Level()));
        if (engine::GameObject* header = Header.Get())
            header->SetActive(_dataEquip->IsWorn());
        // Taking the substring from position 0 is valid even for an empty name, which gives empty
        // text.
        if (engine::Text* rarity = Rarity.Get())
            rarity->SetText(std::string(engine::EnumName(_dataEquip->RarityType())).substr(0, 1));
    }
    MetaItemWidgetBase::UpdateInfo();
}

void MetaPickItemWidget::Init(const DataEquipPtr& item, EquipAction action) {
    // The wrapper is passed even when the caller gives no action, so a tap still toggles the card.
    MetaItemWidget::Init(item, [self = engine::Handle<MetaPickItemWidget>(this),
                                action = std::move(action)](const DataEquipPtr& tapped) {
        MetaPickItemWidget* card = self.Get();
        if (!card || !tapped || (card->BlocksWorn() && tapped->IsWorn()))
            return;
        if (action)
            action(tapped);
        // The action may have destroyed the card by rebuilding its list.
        if ((card = self.Get())) {
            // The flag flips after the action, so during the action the card still shows its state
            // from before the tap.
            card->IsSelected = !card->IsSelected;
            card->UpdateInfo();
        }
    });
}

void MetaPickItemWidget::UpdateInfo() {
    MetaItemWidget::UpdateInfo();
    // A worn card that is blocked goes dark but gets no check mark, which sets it apart from a
    // picked one.
    const bool worn = BlocksWorn() && _dataEquip && _dataEquip->IsWorn();
    if (engine::GameObject* black = BlackScreen.Get())
        black->SetActive(IsSelected || worn);
    if (engine::GameObject* checker = Checker.Get())
        checker->SetActive(IsSelected);
}

void MetaMergeItemPreviewWidget::Init(const DataEquipPtr& item) {
    MetaItemWidgetBase* widget = Widget.Get();
    if (!widget)
        return;
    // Without an item the card is only hidden; it keeps its last content until the next item is
    // drawn.
    widget->GetGameObject().SetActive(item != nullptr);
    if (item)
        widget->Init(item, nullptr);
}

}  // namespace game
