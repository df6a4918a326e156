/*
 * Adds selection to the plain item and blueprint cards. Init passes the action through
 * UpgradeCardState::Wrap, whose tap handler flips IsSelected and calls UpdateInfo, which redraws
 * the base card and then the overlays.
 */
#include "level/wardrobe/panels/UpgradeItemWidgets.h"

namespace game {

void UpgradeCardState::Show(const DataItemPtr& item) const {
    // A missing item counts as not worn, so only the selection can darken its card.
    const bool worn = item && item->IsWorn();
    if (engine::GameObject* black = BlackScreen.Get())
        black->SetActive(worn || IsSelected);
    if (engine::GameObject* checker = Checker.Get())
        checker->SetActive(IsSelected);
}

void UpgradeItemWidget::Init(const DataItemPtr& item, ItemAction action) {
    ItemWidget::Init(item, UpgradeCardState::Wrap(*this, std::move(action)));
}

void UpgradeItemWidget::UpdateInfo() {
    ItemWidget::UpdateInfo();
    // Set after the base redraw, so this value stands.
    if (engine::GameObject* header = Header.Get())
        header->SetActive(true);
    State.Show(_dataItem);
}

void UpgradeBlueprintWidget::Init(const DataItemPtr& item, ItemAction action) {
    BlueprintWidget::Init(item, UpgradeCardState::Wrap(*this, std::move(action)));
}

void UpgradeBlueprintWidget::UpdateInfo() {
    BlueprintWidget::UpdateInfo();
    State.Show(_dataItem);
}

}  // namespace game
