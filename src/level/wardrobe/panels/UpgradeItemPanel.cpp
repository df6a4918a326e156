/*
 * Shows one item and previews what salvaging the selected items would add to it. A selection
 * change in the service sends a new total to the progress bar, and level changes of the shared
 * ItemLevelSystem come back through OnLevelChanged to the level and profit texts. Upgrade commits
 * the preview, hands the item to the service and returns the panel to its idle look. Init has to
 * run first, since it supplies the service, the item and the level system that the other methods
 * test for.
 */
#include "level/wardrobe/panels/UpgradeItemPanel.h"

#include <fmt/format.h>

#include "engine/data/Enum.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/DataItemBoosts.h"
#include "level/wardrobe/panels/BoostsInfo.h"
#include "level/wardrobe/panels/ItemWidgets.h"
#include "level/wardrobe/panels/UpgradeItemProgressBar.h"

namespace game {

void UpgradeItemPanel::Init(CustomizeService& customizeService, const DataItemPtr& item) {
    _customizeService = &customizeService;
    // The raw pointer serves the panel while it is in use; the weak one lets OnDisable find out
    // whether the service still exists.
    service_ = customizeService.WeakSelf();
    _dataItem = item;
    if (!item)
        return;
    _levelSystem = std::make_shared<ItemLevelSystem>(item);
    // The callback holds a bare this, so the subscription is kept as a member and dropped in
    // OnDisable.
    levelChanged_ = _levelSystem->LevelChanged().Subscribe([this](int levels) { OnLevelChanged(levels); });
    if (engine::Text* name = Name.Get())
        name->SetText(engine::EnumDisplayName(item->Type));
    // The bar gets the same level system object, so what its animation does to the working level
    // is seen by the panel too.
    if (UpgradeItemProgressBar* bar = ProgressBar.Get())
        bar->Init(_levelSystem);
    if (game::ItemWidget* card = ItemWidget.Get())
        card->Init(item, nullptr);
    FollowSelection();
    ResetInfo();
    // The click handler belongs to the button, so it holds a handle and does nothing once the
    // panel is gone.
    if (engine::Button* button = UpgradeButtonHandle.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<UpgradeItemPanel>(this)] {
            if (UpgradeItemPanel* panel = self.Get())
                panel->Upgrade();
        });
}

// Also called after each upgrade, because Upgrade drops the subscription while the service works.
void UpgradeItemPanel::FollowSelection() {
    if (_customizeService)
        selection_ = _customizeService->SelectedItems().Changed().Subscribe(
            [this](const DataItemPtr&) { OnSelectionChanged(); });
}

void UpgradeItemPanel::ResetInfo() {
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(ButtonStateType::Inactive);
    if (game::ItemWidget* card = ItemWidget.Get())
        card->UpdateInfo();
    if (engine::Text* level = Level.Get(); level && _dataItem)
        level->SetText(fmt::format("Level {0}", _dataItem->Level()));
    if (engine::Text* profit = Profit.Get())
        profit->SetText(ProfitText());
    if (engine::Text* selected = SelectedItems.Get())
        selected->SetText("item selected salvage");
}

// Starts from the no-effect text and lets a matching boost replace it. If an item had two
// AllProfitBoost entries, the later one would be shown.
std::string UpgradeItemPanel::ProfitText() const {
    std::string text = BoostLines::kNoEffect;
    if (!_dataItem)
        return text;
    for (const DataItemBoostPtr& boost : _dataItem->Boosts()) {
        if (dynamic_cast<const AllProfitBoost*>(boost.get()))
            text = boost->Description();
    }
    return text;
}

// Redraws whatever depends on the number of selected items. With three selected the text reads "3
// items selected salvage" and the button can be pressed; with none the count is left out and the
// button is disabled.
void UpgradeItemPanel::OnSelectionChanged() {
    if (!_customizeService)
        return;
    const std::vector<DataItemPtr>& selection = _customizeService->SelectedItems().Get();
    const bool any = !selection.empty();
    if (game::ButtonStateSwitcher* state = ButtonStateSwitcher.Get())
        state->Switch(any ? ButtonStateType::Active : ButtonStateType::Inactive);
    if (engine::Button* button = UpgradeButtonHandle.Get())
        button->SetInteractable(any);
    if (game::ItemWidget* card = ItemWidget.Get())
        card->UpdateInfo();
    if (engine::Text* selected = SelectedItems.Get())
        selected->SetText(any ? fmt::format("{0} items selected salvage", selection.size())
                              : std::string("item selected salvage"));
    // GetNextProgress turns the selection into a total, not an increment, so deselecting an item
    // simply animates the bar to a lower total.
    if (UpgradeItemProgressBar* bar = ProgressBar.Get(); bar && _levelSystem)
        bar->NextLevelInfoValue(_levelSystem->GetNextProgress(selection));
}

// Takes the levels gained over the saved one, not the new level. With level 3 saved and 2 gained,
// the text is "Level 3" followed by a green "+ 2"; zero or less shows the saved level alone.
void UpgradeItemPanel::OnLevelChanged(int levels) {
    if (!_dataItem)
        return;
    const int saved = _dataItem->Level();
    if (engine::Text* level = Level.Get())
        level->SetText(levels <= 0
                           ? fmt::format("Level {0}", saved)
                           : fmt::format("Level {0} <color=green><b>+ {1}</b></color>", saved, levels));
    if (engine::Text* profit = Profit.Get())
        profit->SetText(levels <= 0
                            ? ProfitText()
                            : ProfitText() + fmt::format("<color=green><b> +%{0}</b></color>",
                                                         _dataItem->Profit() * static_cast<float>(levels)));
}

void UpgradeItemPanel::Upgrade() {
    if (!_customizeService || !_dataItem || !_levelSystem || _dataItem->IsTutorialItem() ||
        _customizeService->SelectedItems().Get().empty())
        return;
    // The progress is stored while the selection is still there, before the service is asked to
    // upgrade.
    _levelSystem->SetNextProgress();
    if (UpgradeItemProgressBar* bar = ProgressBar.Get())
        bar->UpdateInfo();
    // Unsubscribed for the length of the call, so selection changes made by the upgrade do not
    // start a new preview. ResetInfo then reads the item's level afresh.
    selection_.Reset();
    _customizeService->Upgrade(_dataItem);
    ResetInfo();
    FollowSelection();
}

void UpgradeItemPanel::OnDisable() {
    // The selection belongs to the service and would otherwise outlast the panel. It is cleared
    // before the subscriptions go.
    if (auto service = service_.lock())
        service->SelectedItems().Clear();
    selection_.Reset();
    levelChanged_.Reset();
}

}  // namespace game
