/*
 * Builds and rebuilds the card lists of a wear slot, for the wardrobe and for the upgrade popup.
 * Each Create goes through Rebuild, which destroys the old cards and returns the slot's items in
 * display order, and then makes a card per item with its own tap action. _items tracks the live
 * cards, and names, refreshes and clearing all work from it. Inject must run before cards can be
 * made.
 */
#include "level/wardrobe/panels/ItemsPanels.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "level/wardrobe/CustomizeService.h"

namespace game {

void ItemsPanel::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

// Sorts a copy, so the service's owned order is untouched. Entries must not be null. Unworn
// rarities 1, 3 and a worn 0 come out as the worn 0, then 3, then 1; the stable sort keeps equal
// items in their owned order.
std::vector<DataItemPtr> ItemsPanel::ListOrder(const std::vector<DataItemPtr>& items) {
    std::vector<DataItemPtr> ordered = items;
    std::stable_sort(ordered.begin(), ordered.end(), [](const DataItemPtr& a, const DataItemPtr& b) {
        if (a->IsWorn() != b->IsWorn())
            return a->IsWorn();
        return static_cast<int>(a->RarityType()) > static_cast<int>(b->RarityType());
    });
    return ordered;
}

// Counts the cards already in the list with the same type and blueprint flag. The first gets the
// plain name, the second finds one match and ends in "_2". An item and a blueprint of one type are
// counted apart.
std::string ItemsPanel::CardName(const DataItem& item) const {
    const std::string base = (item.IsBlueprint() ? "Blueprint_" : "Item_") + engine::EnumToString(item.Type);
    int same = 0;
    for (const auto& card : _items) {
        if (const ItemWidgetBase* c = card.Get(); c && c->DataItem() && c->DataItem()->Type == item.Type &&
                                                  c->DataItem()->IsBlueprint() == item.IsBlueprint())
            ++same;
    }
    return same == 0 ? base : base + "_" + std::to_string(same + 1);
}

ItemWidgetBase* ItemsPanel::CreateItemWidget(const DataItemPtr& item, ItemAction action) {
    engine::Transform* content = Content.Get();
    if (!item || !content || !instantiator_ || !context_)
        return nullptr;
    const engine::Template* t = item->IsBlueprint() ? BlueprintTemplate : ItemTemplate;
    if (!t)
        return nullptr;
    // Taken before the new card joins _items, or the card would count itself and the first would
    // already end in "_2".
    const std::string name = CardName(*item);
    engine::GameObject* made = instantiator_->Instantiate(*t, *context_, &content->GetGameObject());
    ItemWidgetBase* card = made ? made->GetComponent<ItemWidgetBase>() : nullptr;
    if (!card) {
        engine::Console::LogError("ItemsPanel: the card template has no item card at its root");
        // The instance is already under the content, so it is removed rather than left there as an
        // empty entry.
        if (made)
            made->Destroy();
        return nullptr;
    }
    made->SetName(name);
    // Moves the card in the scene only; _items keeps creation order. Of two tutorial items, the
    // one created later ends up first.
    if (item->IsTutorialItem())
        made->GetTransform().SetAsFirstSibling();
    card->Init(item, std::move(action));
    _items.emplace_back(card);
    return card;
}

void ItemsPanel::UpdateItems() {
    for (const auto& card : _items) {
        if (ItemWidgetBase* c = card.Get())
            c->UpdateInfo();
    }
}

// The old cards go even when the slot has no entry or there is no service; the result is then
// empty. The returned list is separate from the service's own, so callers can loop over it while
// making cards.
std::vector<DataItemPtr> ItemsPanel::Rebuild(const CustomizeService* customizeService, ItemContainer slot) {
    Clear();
    const CustomizeService::SlotItems* items =
        customizeService ? customizeService->Items().Find(slot) : nullptr;
    return items ? ListOrder(*items) : std::vector<DataItemPtr>{};
}

void ItemsPanel::Clear() {
    for (const auto& card : _items) {
        if (ItemWidgetBase* c = card.Get())
            c->GetGameObject().Destroy();
    }
    // Emptying the list also restarts the numbering of repeated names.
    _items.clear();
}

// Tabs call Create directly, not Show, because Show would select the tab again. The opening slot
// is the first non-empty one in the order of the service's Items(); if every slot is empty, no
// list is built.
void WardrobeItemsPanel::Init(CustomizeService& customizeService) {
    _customizeService = &customizeService;
    if (game::TabsGroup* tabs = TabsGroup.Get())
        tabs->Init([self = engine::Handle<WardrobeItemsPanel>(this)](ItemContainer slot) {
            if (WardrobeItemsPanel* panel = self.Get())
                panel->Create(slot);
        });
    for (const auto& [slot, items] : customizeService.Items()) {
        if (!items.empty()) {
            Show(slot);
            return;
        }
    }
}

void WardrobeItemsPanel::Show(ItemContainer slot) {
    Create(slot);
    if (game::TabsGroup* tabs = TabsGroup.Get())
        tabs->Select(slot);
}

void WardrobeItemsPanel::Create(ItemContainer slot) {
    for (const DataItemPtr& item : Rebuild(_customizeService, slot))
        CreateItemWidget(item, [service = _customizeService](const DataItemPtr& tapped) {
            service->ItemSelected(tapped);
        });
}

// Shows the salvage choices for the item and rebuilds them after each upgrade. The item is stored
// before Create, which leaves it out of the list. A null item builds nothing and does not
// subscribe.
void UpgradeItemsPanel::Init(CustomizeService& customizeService, const DataItemPtr& item) {
    _customizeService = &customizeService;
    _dataItem = item;
    if (!item)
        return;
    Create(item->Container());
    upgraded_ = customizeService.Upgraded().Subscribe([this](const DataItemPtr& upgraded) {
        if (upgraded)
            Create(upgraded->Container());
    });
}

void UpgradeItemsPanel::Create(ItemContainer slot) {
    for (const DataItemPtr& item : Rebuild(_customizeService, slot)) {
        // The item being upgraded cannot be picked as its own salvage. Other items of the same
        // type still get cards.
        if (item == _dataItem)
            continue;
        // The guide's pointer to the next tutorial card joins this action (guides).
        CreateItemWidget(item, [service = _customizeService](const DataItemPtr& tapped) {
            service->SelectUpgradeItem(tapped);
        });
    }
}

void UpgradeItemsPanel::OnDisable() {
    // The handler captures a plain this, so it is dropped when the panel is disabled; only Init
    // subscribes again.
    upgraded_.Reset();
}

}  // namespace game
