#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "meta/equipment/DataEquip.h"

namespace game {

class InventoryItemsPanel;
class MetaCharacterEquipService;
class MetaPreviewSlotWidget;
class StatsPanel;

// The arena's equipment screen: the three wear slots, the tabbed list of one slot's items, the
// hero's stats and the merge button.
class InventoryPopup : public WindowsWithContent {
public:
    engine::Handle<InventoryItemsPanel> ItemsPanel;
    std::vector<engine::Handle<MetaPreviewSlotWidget>> PreviewSlotWidgets;
    engine::Handle<game::StatsPanel> StatsPanel;
    engine::Handle<engine::Button> MergeButton;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;
    InventoryItemsPanel* Panel() const { return ItemsPanel.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWeared(const DataEquipPtr& item);
    void OnUpgraded(const DataEquipPtr& item);
    void OnMerged(const DataEquipPtr& item);
    void Rebuild(const DataEquipPtr& item);

    MetaCharacterEquipService* _customizeService = nullptr;
    engine::SubscriptionBag equip_;
};

}  // namespace game
