/*
 * Builds the window that shows a forged item beside the one worn in its slot. The window
 * instantiates one item panel for each from a template, and each panel fills in its title, stat
 * boxes and property rows. Inject must run before Init, because the instantiator and the context
 * it stores are needed to create the panels and rows; without them those parts are left out. The
 * item is already in the inventory when the window opens, so the buttons only decide whether it is
 * worn as well.
 */
#include "meta/forge/MetaForgeMakePanel.h"

#include <algorithm>
#include <string>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameExtensions.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/StatHelper.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/ui/equipment/ItemTitle.h"
#include "meta/ui/equipment/MetaItemWidgets.h"
#include "meta/ui/stats/PropertyInfoPanelWidget.h"

namespace game {

void MetaForgeItemInfoPanel::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void MetaForgeItemInfoPanel::Init(MetaCharacterEquipService& service, const DataEquipPtr& item) {
    _dataItem = item;
    if (!item)
        return;
    ShowItemTitle(*item, ItemName.Get(), RarityType.Get(), RarityTypeSymbol.Get(), Frame.Get());
    if (MetaItemWidget* widget = ItemWidget.Get())
        widget->Init(item, nullptr);
    ShowStats(service, *item);
    // The title and stats are already filled in by now, so a missing container, template or
    // instantiator costs only the property rows.
    engine::Transform* content = PropertyWidgetContent.Get();
    if (!content || !PropertyTemplate || !instantiator_ || !context_)
        return;
    for (const EquipProperty& property : item->Properties()) {
        engine::GameObject* made = instantiator_->Instantiate(*PropertyTemplate, *context_, &content->GetGameObject());
        // The flag marks a property as locked: it is true only when the property's rarity is above
        // the item's, so one of equal rarity counts as unlocked.
        if (auto* row = made ? made->GetComponent<PropertyInfoPanelWidget>() : nullptr)
            row->Init(property, property.RarityType() > item->RarityType());
    }
}

// Deals the item's active stats out to a fixed set of boxes, one stat each, in the order of the
// comparison rows. Stats left over when the boxes run out aren't shown.
void MetaForgeItemInfoPanel::ShowStats(MetaCharacterEquipService& service, const DataEquip& item) {
    engine::Dictionary<StatType, double> remaining = StatHelper::GetActiveStats(item);
    const DataEquipPtr worn = service.GetEquippedItem(item.Container());
    const Stats own = item.Stats();
    const Stats other = worn ? worn->Stats() : Stats();
    // A null second argument tells the comparison that nothing is worn, which is different from
    // passing a worn item whose stats are empty.
    const std::vector<StatComparisonResult> rows = StatHelper::CompareStats(own, worn ? &other : nullptr);
    for (const auto& handle : StatBoxWidgets) {
        StatBoxWidget* box = handle.Get();
        if (!box)
            continue;
        // Takes the first row whose stat is active and not yet shown. With rows A, B, C and active
        // stats A and C, the first box gets A, the second gets C, and a third finds no row and is
        // hidden.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const StatComparisonResult& r) { return remaining.Contains(r.Type); });
        // Set both ways, so a box hidden earlier comes back when it has a row again.
        box->GetGameObject().SetActive(row != rows.end());
        if (row == rows.end())
            continue;
        box->Init(*row, false);
        // Removing the type moves the next box on; otherwise every box would show the same first
        // row.
        remaining.Remove(row->Type);
    }
}

void MetaForgeMakePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void MetaForgeMakePanel::Init(MetaCharacterEquipService& service, const DataEquipPtr& item, const DataEquipPtr& worn) {
    // The window may outlive the arena's services.
    const std::weak_ptr<MetaCharacterEquipService> weak = service.WeakSelf();
    // The handler holds the window by handle and the service weakly, and checks each at the click.
    // If the service has expired, nothing is worn but the window still closes.
    if (engine::Button* wear = Wear.Get())
        AudioExtensions::ClickWithSound(*wear, [self = engine::Handle<MetaForgeMakePanel>(this), weak, item] {
            if (auto equip = weak.lock())
                equip->WearItem(item);
            if (MetaForgeMakePanel* p = self.Get())
                p->Close();
        });
    // Closing is enough to keep the item, because the forge added it to the inventory before
    // opening this window.
    if (engine::Button* take = Take.Get())
        AudioExtensions::ClickWithSound(*take, [self = engine::Handle<MetaForgeMakePanel>(this)] {
            if (MetaForgeMakePanel* p = self.Get())
                p->Close();
        });
    // Both panels go under the same parent, the worn one first. With an empty slot only the new
    // item's panel is made and the arrow is hidden.
    if (worn)
        CreateItemPanel(service, worn, "Worn");
    CreateItemPanel(service, item, "New");
    if (engine::GameObject* arrow = ArrowIcon.Get())
        arrow->SetActive(worn != nullptr);
}

void MetaForgeMakePanel::CreateItemPanel(MetaCharacterEquipService& service, const DataEquipPtr& item,
                                         const char* name) {
    engine::Transform* parent = Panels.Get();
    if (!parent || !ItemPanelTemplate || !instantiator_ || !context_)
        return;
    engine::GameObject* made = instantiator_->Instantiate(*ItemPanelTemplate, *context_, &parent->GetGameObject());
    if (!made)
        return;
    made->SetName(name);
    if (auto* panel = made->GetComponent<MetaForgeItemInfoPanel>())
        panel->Init(service, item);
}

}  // namespace game
