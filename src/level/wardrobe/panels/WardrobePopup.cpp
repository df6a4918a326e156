/*
 * Connects the preview slots and the item list to the CustomizeService. Start fills both from the
 * worn items and gives the slots their tap action; while the popup is enabled, the service's worn,
 * removed and upgraded events go through Refresh to the same widgets. Without a service only the
 * close button works.
 */
#include "level/wardrobe/panels/WardrobePopup.h"

#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/wardrobe/CustomizeService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "level/wardrobe/panels/ItemsPanels.h"
#include "level/wardrobe/panels/PreviewSlotWidget.h"

namespace game {

void WardrobePopup::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _customizeService = resolver.TryResolve<CustomizeService>();
}

void WardrobePopup::Start() {
    CloseOnTap(CloseButton, *this);
    if (!_customizeService)
        return;
    // The list is set up before the first Refresh, which already calls UpdateItems on it.
    if (WardrobeItemsPanel* panel = ItemsPanel.Get())
        panel->Init(*_customizeService);
    for (const DataItemPtr& item : _customizeService->WornItems())
        Refresh(item);
    for (const auto& handle : PreviewSlotWidgets) {
        PreviewSlotWidget* slot = handle.Get();
        if (!slot)
            continue;
        // The container is copied into the action because an empty slot passes no item to read it
        // from.
        slot->Init([self = engine::Handle<WardrobePopup>(this),
                    container = slot->Container](const DataItemPtr& worn) {
            WardrobePopup* popup = self.Get();
            if (!popup || !popup->_customizeService)
                return;
            // A tap on an empty slot opens the list for that slot. The service is told in both
            // cases, with a null item for the empty slot.
            if (!worn) {
                if (WardrobeItemsPanel* panel = popup->ItemsPanel.Get())
                    panel->Show(container);
            }
            popup->_customizeService->ItemSelected(worn);
        });
    }
}

void WardrobePopup::OnEnable() {
    WindowsWithContent::OnEnable();
    if (!_customizeService)
        return;
    auto refresh = [this](const DataItemPtr& item) { Refresh(item); };
    wardrobe_ += _customizeService->Weared().Subscribe(refresh);
    wardrobe_ += _customizeService->Removed().Subscribe(refresh);
    // An upgrade also rebuilds the list for the item's container, where the other two events only
    // refresh it.
    wardrobe_ += _customizeService->Upgraded().Subscribe([this](const DataItemPtr& item) {
        Refresh(item);
        if (WardrobeItemsPanel* panel = ItemsPanel.Get(); panel && item)
            panel->Create(item->Container());
    });
}

void WardrobePopup::OnDisable() {
    // The callbacks hold a bare this, so they are dropped with each disable and added anew by
    // OnEnable.
    wardrobe_.Clear();
    WindowsWithContent::OnDisable();
}

void WardrobePopup::Refresh(const DataItemPtr& item) {
    if (!item)
        return;
    if (WardrobeItemsPanel* panel = ItemsPanel.Get())
        panel->UpdateItems();
    // The item is offered to every slot; UpdateInfo of the slot decides whether it concerns it.
    for (const auto& handle : PreviewSlotWidgets) {
        if (PreviewSlotWidget* slot = handle.Get())
            slot->UpdateInfo(item);
    }
}

}  // namespace game
