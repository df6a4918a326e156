/*
 * Fills one item's window and keeps its level and profit texts current while it is open. Init
 * stores the service and the item first, because the star and button helpers and the later taps
 * read them from the fields. It then subscribes to the service's Upgraded event, and OnDisable
 * ends that subscription. The wear tap changes the item through the service and closes the window;
 * the upgrade tap asks the service for the upgrade popup.
 */
#include "level/wardrobe/panels/ItemInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/panels/BoostsInfo.h"
#include "level/wardrobe/panels/CloseOnTap.h"

namespace game {

void ItemInfoPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void ItemInfoPanel::Init(CustomizeService& customizeService, const DataItemPtr& item) {
    _customizeService = &customizeService;
    _dataItem = item;
    // The helpers below dereference _dataItem without a check, so a null item must stop here.
    if (!item)
        return;
    if (game::BoostsInfo* boosts = BoostsInfo.Get())
        boosts->Init(*item);
    ShowStars();
    // The guide's tutorial panel is removed here first once guides exist.
    CloseOnTap(CloseButton, *this);
    InitWearButton();
    InitUpgradeButton();
    const engine::Color colour = GameExtensions::GetItemColor(item->RarityType(), false);
    if (engine::Text* name = ItemName.Get())
        name->SetText(engine::EnumDisplayName(item->Type));
    if (engine::Text* rarity = RarityType.Get()) {
        rarity->SetText(std::string(engine::EnumName(item->RarityType())));
        rarity->SetColor(colour);
    }
    if (engine::Image* frame = Frame.Get())
        frame->SetColor(colour);
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(item->Icon()));
    if (engine::Text* level = Level.Get())
        level->SetText(std::to_string(item->Level()));
    // Only this window's item: crafting another item closes the window anyway.
    upgraded_ = customizeService.Upgraded().Subscribe([this](const DataItemPtr& upgraded) {
        // Compares the item itself, not its type, so upgrading a second item of the same type
        // leaves this window alone. Only the profit line and the level are written again; the
        // name, rarity, stars and icon stay as Init set them.
        if (upgraded != _dataItem)
            return;
        if (game::BoostsInfo* boosts = BoostsInfo.Get())
            boosts->UpdateProfit(*upgraded);
        if (engine::Text* level = Level.Get())
            level->SetText(std::to_string(upgraded->Level()));
    });
    // The guide hears of the opened window here once guides exist.
}

void ItemInfoPanel::ShowStars() {
    for (size_t i = 0; i < std::min<size_t>(4, Stars.size()); ++i) {
        if (engine::GameObject* star = Stars[i].Get())
            star->SetActive(false);
    }
    // The rarity's numeric value plus one is the number of stars to light: value 2 lights stars 0,
    // 1 and 2. The loop below stops at the end of Stars if there are fewer.
    const size_t shown = static_cast<size_t>(_dataItem->RarityType()) + 1;
    for (size_t i = 0; i < std::min(shown, Stars.size()); ++i) {
        if (engine::GameObject* star = Stars[i].Get())
            star->SetActive(true);
    }
}

// Sets the button's label and sprite from the worn state at opening. The tap does not rely on that
// state and asks the item again.
void ItemInfoPanel::InitWearButton() {
    ButtonWithText* wear = WearButtonHandle.Get();
    if (!wear)
        return;
    // A blueprint cannot be worn until it is crafted.
    if (_dataItem->IsBlueprint()) {
        wear->GetGameObject().SetActive(false);
        return;
    }
    const bool worn = _dataItem->IsWorn();
    if (engine::Text* text = wear->TextMesh())
        text->SetText(worn ? "Remove" : "Wear");
    // The same flag as the label: true while the button offers to wear the item.
    if (SwitchSpritesWithIcon* sprites = SwitchSprite.Get())
        sprites->Switch(!worn, true);
    // The handle lets a tap do nothing once the panel is gone.
    AudioExtensions::ClickWithSound(*wear, [self = engine::Handle<ItemInfoPanel>(this)] {
        ItemInfoPanel* p = self.Get();
        if (!p || !p->_customizeService)
            return;
        if (p->_dataItem->IsWorn()) {
            p->_customizeService->TakeOffItem(p->_dataItem);
        } else {
            p->_customizeService->WearItem(p->_dataItem);
        }
        // Closing after the change means the label and sprite need no refresh here.
        p->Close();
    });
}

void ItemInfoPanel::InitUpgradeButton() {
    engine::Button* upgrade = UpgradeButtonHandle.Get();
    if (!upgrade)
        return;
    // Shown once the guide's upgrade step is done (always, until guides exist); never for a
    // tutorial item, which is never upgraded.
    upgrade->GetGameObject().SetActive(!_dataItem->IsTutorialItem());
    // This tap does not close the window itself, so an upgrade made while it stays enabled reaches
    // the subscription made in Init.
    AudioExtensions::ClickWithSound(*upgrade, [self = engine::Handle<ItemInfoPanel>(this)] {
        if (ItemInfoPanel* p = self.Get(); p && p->_customizeService)
            p->_customizeService->CreateUpgradePopup(p->_dataItem);
    });
}

void ItemInfoPanel::OnDisable() {
    // The handler captures a plain this, so it must not outlive the panel's active time. Enabling
    // the panel again does not subscribe again; that takes another Init.
    upgraded_.Reset();
    WindowsWithContent::OnDisable();
}

}  // namespace game
