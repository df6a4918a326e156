#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/panels/ItemsPanels.h"

namespace game {

class CustomizeService;
class PreviewSlotWidget;

// The wardrobe: one preview slot per wear slot, the tabbed list of one slot's items, and the
// preview of the character (a Preview in its template).
class WardrobePopup : public WindowsWithContent {
public:
    engine::Handle<WardrobeItemsPanel> ItemsPanel;
    std::vector<engine::Handle<PreviewSlotWidget>> PreviewSlotWidgets;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    WardrobeItemsPanel* Panel() const { return ItemsPanel.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(const DataItemPtr& item);

    CustomizeService* _customizeService = nullptr;
    engine::SubscriptionBag wardrobe_;
};

}  // namespace game
