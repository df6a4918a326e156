/*
 * Fills a window for one item and follows upgrades made while it is open. Inject fetches the
 * instantiator and context that the property rows need, so it has to run before Init. Init stores
 * the service and item, wires the buttons, draws every section and subscribes to upgrades, each of
 * which rewrites the level and the stat boxes. OnDisable ends that subscription, and Init is what
 * starts it again.
 */
#include "meta/ui/equipment/MetaItemInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/StatHelper.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/ui/equipment/ItemTitle.h"
#include "meta/ui/equipment/MetaItemWidgets.h"
#include "meta/ui/stats/PropertyInfoPanelWidget.h"

namespace game {

void MetaItemInfoPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void MetaItemInfoPanel::Init(MetaCharacterEquipService& service, const DataEquipPtr& item) {
    _customizeService = &service;
    _dataItem = item;
    if (!item)
        return;
    // ShowStars only switches stars on, so these are put out first; otherwise stars lit for an
    // earlier, rarer item would stay lit.
    for (size_t i = 0; i < std::min<size_t>(4, Stars.size()); ++i) {
        if (engine::GameObject* star = Stars[i].Get())
            star->SetActive(false);
    }
    CloseOnTap(CloseButton, *this);
    if (ButtonWithText* wear = WearButton.Get()) {
        if (engine::Text* text = wear->TextMesh())
            text->SetText(item->IsWorn() ? "Remove" : "Wear");
        // The click goes through a handle because the panel may be gone by then. Whether the item
        // is worn is read at the click, not when the label was written.
        AudioExtensions::ClickWithSound(*wear, [self = engine::Handle<MetaItemInfoPanel>(this)] {
            MetaItemInfoPanel* panel = self.Get();
            if (!panel || !panel->_customizeService)
                return;
            if (panel->_dataItem->IsWorn())
                panel->_customizeService->TakeOffItem(panel->_dataItem);
            else
                panel->_customizeService->WearItem(panel->_dataItem);
            panel->Close();
        });
    }
    if (engine::Button* upgrade = UpgradeButton.Get())
        AudioExtensions::ClickWithSound(*upgrade, [self = engine::Handle<MetaItemInfoPanel>(this)] {
            if (MetaItemInfoPanel* panel = self.Get(); panel && panel->_customizeService)
                panel->_customizeService->CreateUpgradePopup(panel->_dataItem);
        });
    ShowItemTitle(*item, ItemName.Get(), RarityType.Get(), RarityTypeSymbol.Get(), Frame.Get());
    if (engine::Text* level = Level.Get())
        level->SetText(std::to_string(item->Level()));
    if (MetaItemWidget* widget = ItemWidget.Get())
        widget->Init(item, nullptr);
    if (SwitchSpritesWithIcon* sprites = SwitchSprite.Get())
        sprites->Switch(!item->IsWorn(), true);
    ShowStars();
    // The callback holds a bare this, so the subscription must not outlast the panel; OnDisable
    // drops it.
    upgraded_ = service.Upgraded().Subscribe([this](const DataEquipPtr& upgraded) {
        if (!upgraded)
            return;
        if (engine::Text* level = Level.Get())
            level->SetText(std::to_string(upgraded->Level()));
        UpdateStatBoxes();
    });
    UpdateStatBoxes();
    CreateProperties();
}

void MetaItemInfoPanel::ShowStars() {
    // Rarity numbers start at zero, hence the one added: rarity 2 gives 3 and lights stars 0 to 2.
    // The loop bound keeps a high rarity within the stars the window has.
    const size_t shown = static_cast<size_t>(_dataItem->RarityType()) + 1;
    for (size_t i = 0; i < std::min(shown, Stars.size()); ++i) {
        if (engine::GameObject* star = Stars[i].Get())
            star->SetActive(true);
    }
}

void MetaItemInfoPanel::UpdateStatBoxes() {
    if (!_customizeService || !_dataItem)
        return;
    const DataEquipPtr worn = _customizeService->GetEquippedItem(_dataItem->Container());
    const Stats own = _dataItem->Stats();
    const Stats other = worn ? worn->Stats() : Stats();
    // With nothing worn in the slot, null is passed instead of the empty Stats, so the comparison
    // is not made against a row of defaults.
    const std::vector<StatComparisonResult> rows = StatHelper::CompareStats(own, worn ? &other : nullptr);
    size_t box = 0;
    for (const StatComparisonResult& row : rows) {
        // Skipped rows do not advance box, so the shown stats leave no gaps: own values 5, 0 and 3
        // put the first in box 0 and the third in box 1. Rows beyond the last box are dropped.
        if (!(row.Value1 > 0) || box >= StatBoxWidgets.size())
            continue;
        if (StatBoxWidget* widget = StatBoxWidgets[box].Get()) {
            widget->GetGameObject().SetActive(true);
            widget->Init(row, false);
        }
        ++box;
    }
    // Boxes beyond the item's positive stats have nothing to show.
    for (; box < StatBoxWidgets.size(); ++box) {
        if (StatBoxWidget* widget = StatBoxWidgets[box].Get())
            widget->GetGameObject().SetActive(false);
    }
}

void MetaItemInfoPanel::CreateProperties() {
    engine::Transform* content = PropertyWidgetContent.Get();
    // The instantiator is resolved optionally, so the window still works without it and merely has
    // no property rows.
    if (!content || !PropertyTemplate || !instantiator_ || !context_)
        return;
    for (const EquipProperty& property : _dataItem->Properties()) {
        engine::GameObject* made = instantiator_->Instantiate(*PropertyTemplate, *context_, &content->GetGameObject());
        auto* row = made ? made->GetComponent<PropertyInfoPanelWidget>() : nullptr;
        // The flag is true only for a property rarer than its item: on an item of rarity 1, a
        // property of rarity 2 sets it and one of rarity 1 does not.
        if (row)
            row->Init(property, property.RarityType() > _dataItem->RarityType());
    }
}

void MetaItemInfoPanel::OnDisable() {
    upgraded_.Reset();
    WindowsWithContent::OnDisable();
}

}  // namespace game
