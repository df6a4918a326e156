#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/panels/ItemsPanels.h"
#include "level/wardrobe/panels/UpgradeItemPanel.h"

namespace game {

class CustomizeService;

// The salvage upgrade of one item: the item's panel and the list of the other items of its slot.
class ItemUpgradePopup : public WindowsWithContent {
public:
    engine::Handle<game::UpgradeItemPanel> UpgradeItemPanelHandle;
    engine::Handle<UpgradeItemsPanel> ItemsPanelHandle;
    engine::Handle<engine::Button> CloseButton;

    using WindowsWithContent::Init;
    void Init(CustomizeService& customizeService, const DataItemPtr& item);

    game::UpgradeItemPanel* UpgradeItemPanel() const { return UpgradeItemPanelHandle.Get(); }
    UpgradeItemsPanel* ItemsPanel() const { return ItemsPanelHandle.Get(); }
    const DataItemPtr& DataItem() const { return _dataItem; }

private:
    DataItemPtr _dataItem;
};

}  // namespace game
