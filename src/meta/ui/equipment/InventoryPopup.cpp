/*
 * Keeps the equipment window in step with MetaCharacterEquipService, whose events refresh the item
 * list, the stats and the preview slots. The subscriptions last from OnEnable to OnDisable, while
 * Start does the setup and sends the items already worn through the same handler as the events.
 */
#include "meta/ui/equipment/InventoryPopup.h"

#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/ui/equipment/MetaItemsPanels.h"
#include "meta/ui/equipment/MetaPreviewSlotWidget.h"
#include "meta/ui/stats/StatsPanel.h"

namespace game {

void InventoryPopup::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    // Has to happen before OnEnable, which subscribes only if the service is already set.
    _customizeService = resolver.TryResolve<MetaCharacterEquipService>();
}

void InventoryPopup::OnEnable() {
    WindowsWithContent::OnEnable();
    if (!_customizeService)
        return;
    equip_ += _customizeService->Weared().Subscribe([this](const DataEquipPtr& item) { OnWeared(item); });
    equip_ += _customizeService->Removed().Subscribe([this](const DataEquipPtr& item) { OnWeared(item); });
    equip_ += _customizeService->Upgraded().Subscribe([this](const DataEquipPtr& item) { OnUpgraded(item); });
    equip_ += _customizeService->Merged().Subscribe([this](const DataEquipPtr& item) { OnMerged(item); });
}

void InventoryPopup::OnDisable() {
    // Without this, the next OnEnable would add a second set of subscriptions and each event would
    // be handled twice.
    equip_.Clear();
    WindowsWithContent::OnDisable();
}

void InventoryPopup::Start() {
    CloseOnTap(CloseButton, *this);
    if (!_customizeService)
        return;
    MetaCharacterEquipService* service = _customizeService;
    if (InventoryItemsPanel* panel = ItemsPanel.Get())
        panel->Init(*service);
    // The game:: prefix is needed because the member StatsPanel hides the type of the same name
    // inside this class.
    if (game::StatsPanel* stats = StatsPanel.Get())
        stats->Init(*service);
    if (engine::Button* merge = MergeButton.Get())
        AudioExtensions::ClickWithSound(*merge, [service] { service->CreateMergePopup(); });
    // The events report only later changes, so what is already equipped is passed on by hand.
    for (const DataEquipPtr& item : service->GetEquippedItems())
        OnWeared(item);
    for (const auto& handle : PreviewSlotWidgets) {
        MetaPreviewSlotWidget* slot = handle.Get();
        if (!slot)
            continue;
        // The popup is held by handle because the slot keeps this handler and may call it once the
        // popup is gone.
        slot->Init([self = engine::Handle<InventoryPopup>(this), container = slot->Container](const DataEquipPtr& worn) {
            InventoryPopup* popup = self.Get();
            if (!popup || !popup->_customizeService)
                return;
            if (!worn) {
                if (InventoryItemsPanel* panel = popup->ItemsPanel.Get())
                    panel->SelectTab(container);
            }
            popup->_customizeService->ItemSelected(worn);
        });
    }
}

void InventoryPopup::OnWeared(const DataEquipPtr& item) {
    if (!item)
        return;
    if (InventoryItemsPanel* panel = ItemsPanel.Get())
        panel->UpdateItems();
    if (game::StatsPanel* stats = StatsPanel.Get())
        stats->UpdateInfo();
    for (const auto& handle : PreviewSlotWidgets) {
        if (MetaPreviewSlotWidget* slot = handle.Get())
            slot->UpdateInfo(item);
    }
}

void InventoryPopup::Rebuild(const DataEquipPtr& item) {
    // The tabs keep their selection.
    if (InventoryItemsPanel* panel = ItemsPanel.Get(); panel && item)
        panel->Create(item->Container());
}

void InventoryPopup::OnUpgraded(const DataEquipPtr& item) {
    OnWeared(item);
    Rebuild(item);
}

void InventoryPopup::OnMerged(const DataEquipPtr& item) {
    // Only a worn result needs the preview slots updated. The list and the stats are refreshed
    // below in either case, even for a null item, for which Rebuild does nothing.
    if (item && item->IsWorn())
        OnWeared(item);
    if (InventoryItemsPanel* panel = ItemsPanel.Get())
        panel->UpdateItems();
    if (game::StatsPanel* stats = StatsPanel.Get())
        stats->UpdateInfo();
    Rebuild(item);
}

}  // namespace game
