#include "level/wardrobe/panels/ItemUpgradePopup.h"

#include "level/wardrobe/panels/CloseOnTap.h"
#include "level/wardrobe/panels/ItemsPanels.h"
#include "level/wardrobe/panels/UpgradeItemPanel.h"

namespace game {

void ItemUpgradePopup::Init(CustomizeService& customizeService, const DataItemPtr& item) {
    _dataItem = item;
    CloseOnTap(CloseButton, *this);
    // The guide's tutorial items (AddTutorialItems) are added here, and 0.3 s later it points at
    // the first of them (ShowUpgradeItems), once guides exist.
    if (game::UpgradeItemPanel* panel = UpgradeItemPanelHandle.Get())
        panel->Init(customizeService, item);
    if (UpgradeItemsPanel* list = ItemsPanelHandle.Get())
        list->Init(customizeService, item);
}

}  // namespace game
