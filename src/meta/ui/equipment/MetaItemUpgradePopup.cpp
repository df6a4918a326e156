/*
 * Previews and carries out the upgrade of a kept item with the items picked in the service's
 * selection. Each selection change makes the panel ask the level system for the next progress and
 * hand it to the bar, while a level change reported by that system rewrites the level text and the
 * stat widgets. Init sets up this chain and must precede the other calls. Upgrade commits the
 * progress, lets the service do its part with the selection unheard, then listens again.
 */
#include "meta/ui/equipment/MetaItemUpgradePopup.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "level/wardrobe/panels/UpgradeItemProgressBar.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/equipment/MetaItemLevelSystem.h"
#include "meta/stats/StatHelper.h"
#include "meta/ui/equipment/MetaItemWidgets.h"
#include "meta/ui/equipment/MetaItemsPanels.h"

namespace game {

void UpgradeStatInfoWidget::Init(const StatComparisonResult& row) {
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(GetIcon(row.Type));
    // Both values use the wallet's number format, so stats read like money amounts.
    if (engine::Text* current = Current.Get())
        current->SetText(WalletService::ConvertMoney(row.Value1));
    if (engine::Text* next = Next.Get())
        next->SetText(WalletService::ConvertMoney(row.Value2));
}

const engine::Sprite* UpgradeStatInfoWidget::GetIcon(StatType type) const {
    const auto index = static_cast<size_t>(type);
    // A type without an entry gives null instead of reading past the end: with three icons, types
    // 0 to 2 have one and type 3 has none.
    return index < Icons.size() ? Icons[index] : nullptr;
}

void MetaUpgradeItemPanel::Init(MetaCharacterEquipService& service, const DataEquipPtr& item) {
    _customizeService = &service;
    service_ = service.WeakSelf();
    _dataItem = item;
    if (!item)
        return;
    // The panel and the progress bar share this level system. The panel subscribes before the bar
    // receives it, so a change raised during the bar's setup is already heard.
    _levelSystem = std::make_shared<MetaItemLevelSystem>(item);
    levelChanged_ = _levelSystem->LevelChanged().Subscribe([this](int levels) { OnLevelChanged(levels); });
    if (engine::Text* name = Name.Get())
        name->SetText(engine::EnumDisplayName(item->ItemType()));
    if (UpgradeItemProgressBar* bar = ProgressBar.Get())
        bar->Init(_levelSystem);
    if (MetaItemWidget* card = ItemWidget.Get())
        card->Init(item, nullptr);
    FollowSelection();
    ResetInfo();
    if (engine::Button* button = UpgradeButton.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<MetaUpgradeItemPanel>(this)] {
            if (MetaUpgradeItemPanel* panel = self.Get())
                panel->Upgrade(panel->_dataItem);
        });
    // Nothing is added yet, so the preview starts at the saved level.
    UpdateStatBoxes(item->Level());
}

// Used by Init and again at the end of Upgrade, which drops the subscription while the service
// works. The reported item is ignored because the handler reads the whole selection afresh.
void MetaUpgradeItemPanel::FollowSelection() {
    if (_customizeService)
        selection_ = _customizeService->SelectedItems().Changed().Subscribe(
            [this](const DataEquipPtr&) { OnSelectionChanged(); });
}

void MetaUpgradeItemPanel::ResetInfo() {
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(ButtonStateType::Inactive);
    if (MetaItemWidget* card = ItemWidget.Get())
        card->UpdateInfo();
    if (engine::Text* level = Level.Get(); level && _dataItem)
        level->SetText(fmt::format("Level {0}", _dataItem->Level()));
    if (engine::Text* selected = SelectedItems.Get())
        selected->SetText("item selected salvage");
}

void MetaUpgradeItemPanel::OnSelectionChanged() {
    if (!_customizeService)
        return;
    const std::vector<DataEquipPtr>& selection = _customizeService->SelectedItems().Get();
    const bool any = !selection.empty();
    if (engine::Button* button = UpgradeButton.Get())
        button->SetInteractable(any);
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(any ? ButtonStateType::Active : ButtonStateType::Inactive);
    if (MetaItemWidget* card = ItemWidget.Get())
        card->UpdateInfo();
    // Three picks read "3 items selected salvage"; with none the number is left out, matching the
    // text ResetInfo sets.
    if (engine::Text* selected = SelectedItems.Get())
        selected->SetText(any ? fmt::format("{0} items selected salvage", selection.size())
                              : std::string("item selected salvage"));
    // This runs for an empty selection too, so the bar also hears of the last pick being taken
    // back.
    if (UpgradeItemProgressBar* bar = ProgressBar.Get(); bar && _levelSystem)
        bar->NextLevelInfoValue(_levelSystem->GetNextProgress(selection));
}

void MetaUpgradeItemPanel::OnLevelChanged(int levels) {
    if (!_dataItem)
        return;
    // The argument is the gain over the saved level, not the level itself: saved 4 with a gain of
    // 2 shows 4 and a green + 2, and the stats are previewed at level 6.
    const int saved = _dataItem->Level();
    if (engine::Text* level = Level.Get())
        level->SetText(levels == 0 ? fmt::format("Level {0}", saved)
                                   : fmt::format("Level {0} <color=green><b>+ {1}</b></color>", saved, levels));
    UpdateStatBoxes(saved + levels);
}

void MetaUpgradeItemPanel::UpdateStatBoxes(int level) {
    if (!_dataItem)
        return;
    const Stats current = _dataItem->Stats();
    // The rarity is kept the same, so the two columns differ by level alone.
    const Stats next = _dataItem->GetStats(_dataItem->RarityType(), level);
    size_t widget = 0;
    for (const StatComparisonResult& row : StatHelper::CompareStats(current, &next)) {
        // The test is on the present value, so a stat that is zero now gets no widget even if the
        // new level would raise it. Skipped rows do not use up a widget.
        if (!(row.Value1 > 0) || widget >= StatInfoWidgets.size())
            continue;
        if (UpgradeStatInfoWidget* box = StatInfoWidgets[widget].Get()) {
            box->GetGameObject().SetActive(true);
            box->Init(row);
        }
        ++widget;
    }
    // Widgets beyond the item's positive stats have nothing to show.
    for (; widget < StatInfoWidgets.size(); ++widget) {
        if (UpgradeStatInfoWidget* box = StatInfoWidgets[widget].Get())
            box->GetGameObject().SetActive(false);
    }
}

void MetaUpgradeItemPanel::Upgrade(const DataEquipPtr& item) {
    // Without a pick the next progress is not computed and would replace the saved one.
    if (!_customizeService || !item || !_levelSystem || _customizeService->SelectedItems().Get().empty())
        return;
    // The progress must be committed while the picks it was computed from still stand, before the
    // service upgrades the item.
    _levelSystem->SetNextProgress();
    if (UpgradeItemProgressBar* bar = ProgressBar.Get())
        bar->UpdateInfo();
    // Selection changes made by the service during the upgrade would otherwise run
    // OnSelectionChanged halfway through. ResetInfo puts the panel in its state for no picks
    // before listening resumes.
    selection_.Reset();
    _customizeService->Upgrade(item);
    ResetInfo();
    FollowSelection();
    UpdateStatBoxes(item->Level());
}

void MetaUpgradeItemPanel::OnDisable() {
    // Clearing comes before the resets, so a change it raises still reaches OnSelectionChanged;
    // the locked pointer keeps the service alive meanwhile. Both callbacks hold a bare this, which
    // is why they end here.
    if (auto service = service_.lock())
        service->SelectedItems().Clear();
    selection_.Reset();
    levelChanged_.Reset();
}

void MetaItemUpgradePopup::Init(MetaCharacterEquipService& service, const DataEquipPtr& item) {
    _dataItem = item;
    CloseOnTap(CloseButton, *this);
    // The panel goes first, so it already follows the selection when the list is set up.
    if (MetaUpgradeItemPanel* panel = UpgradeItemPanel.Get())
        panel->Init(service, item);
    if (MetaUpgradeItemsPanel* list = ItemsPanel.Get())
        list->Init(service, item);
}

}  // namespace game
