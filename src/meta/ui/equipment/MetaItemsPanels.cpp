/*
 * Builds the card lists of the equipment screens. The base panel sorts items, instantiates a card
 * per item under Content and keeps handles to the cards in _items; the derived panels choose which
 * items are listed and what a tap does. Init stores the equip service before the first Create,
 * which lists nothing without it. The merge and upgrade panels also subscribe to the service and
 * rebuild after a merge or an upgrade, until OnDisable ends the subscription.
 */
#include "meta/ui/equipment/MetaItemsPanels.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "meta/equipment/MetaCharacterEquipService.h"

namespace game {

void MetaItemsPanel::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

std::vector<DataEquipPtr> MetaItemsPanel::ListOrder(const std::vector<DataEquipPtr>& items) {
    // Sorting a copy leaves the caller's list in its owned order.
    std::vector<DataEquipPtr> ordered = items;
    std::stable_sort(ordered.begin(), ordered.end(), [](const DataEquipPtr& a, const DataEquipPtr& b) {
        // Rarity decides only between two worn or two unworn items, so a worn item of the lowest
        // rarity still comes before an unworn one of the highest.
        if (a->IsWorn() != b->IsWorn())
            return a->IsWorn();
        return a->RarityType() > b->RarityType();
    });
    return ordered;
}

// The number comes from counting the live cards of the same item type. With two swords listed,
// same is 2 and the next card is "Item_Sword_3".
std::string MetaItemsPanel::CardName(const DataEquip& item) const {
    const std::string base = "Item_" + engine::EnumToString(item.ItemType());
    int same = 0;
    for (const auto& card : _items) {
        if (const MetaItemWidgetBase* c = card.Get(); c && c->DataEquip() && c->DataEquip()->ItemType() == item.ItemType())
            ++same;
    }
    return same == 0 ? base : base + "_" + std::to_string(same + 1);
}

MetaItemWidgetBase* MetaItemsPanel::CreateItemWidget(const DataEquipPtr& item, EquipAction action) {
    engine::Transform* content = Content.Get();
    // All the needs are checked before anything is instantiated, so this null return leaves no
    // object behind and _items unchanged.
    if (!item || !content || !instantiator_ || !context_ || !ItemTemplate)
        return nullptr;
    // The name is taken before the card joins _items; otherwise the card would count itself and
    // the first sword would become "Item_Sword_2".
    const std::string name = CardName(*item);
    engine::GameObject* made = instantiator_->Instantiate(*ItemTemplate, *context_, &content->GetGameObject());
    MetaItemWidgetBase* card = made ? made->GetComponent<MetaItemWidgetBase>() : nullptr;
    // An object without the card component is destroyed here, since Clear only reaches objects
    // listed in _items.
    if (!card) {
        engine::Console::LogError("MetaItemsPanel: the card template has no item card at its root");
        if (made)
            made->Destroy();
        return nullptr;
    }
    made->SetName(name);
    card->Init(item, std::move(action));
    _items.emplace_back(card);
    return card;
}

bool MetaItemsPanel::Contains(const DataEquipPtr& item) const {
    return std::any_of(_items.begin(), _items.end(), [&](const auto& card) {
        const MetaItemWidgetBase* c = card.Get();
        return c && c->DataEquip() == item;
    });
}

// Refreshes the present cards in place. Adding, removing or reordering cards takes a new Create.
void MetaItemsPanel::UpdateItems() {
    for (const auto& card : _items) {
        if (MetaItemWidgetBase* c = card.Get())
            c->UpdateInfo();
    }
}

void MetaItemsPanel::Clear() {
    for (const auto& card : _items) {
        if (MetaItemWidgetBase* c = card.Get())
            c->GetGameObject().Destroy();
    }
    // Emptying the list also restarts the count in CardName, so a rebuilt list begins again with
    // the plain names.
    _items.clear();
}

void InventoryItemsPanel::Init(MetaCharacterEquipService& service) {
    _customizeService = &service;
    if (game::TabsGroup* tabs = TabsGroup.Get())
        tabs->Init([self = engine::Handle<InventoryItemsPanel>(this)](ItemContainer slot) {
            if (InventoryItemsPanel* panel = self.Get())
                panel->Create(slot);
        });
    ChoiceTab();
}

void InventoryItemsPanel::ChoiceTab() {
    if (!_customizeService)
        return;
    // Slots are tried in the order the service's collection yields them. If all are empty, no list
    // is created and shown_ keeps its value.
    for (const auto& [slot, items] : _customizeService->Items()) {
        if (!items.empty()) {
            SelectTab(slot);
            return;
        }
    }
}

void InventoryItemsPanel::SelectTab(ItemContainer slot) {
    // Called directly, so the list is filled even when there is no tab group.
    Create(slot);
    if (game::TabsGroup* tabs = TabsGroup.Get())
        tabs->Select(slot);
}

void InventoryItemsPanel::Create(ItemContainer slot) {
    Clear();
    // Set before the lookup, so Shown() names the chosen slot even when the service has no list
    // for it.
    shown_ = slot;
    const auto* items = _customizeService ? _customizeService->Items().Find(slot) : nullptr;
    if (!items)
        return;
    for (const DataEquipPtr& item : ListOrder(*items))
        CreateItemWidget(item, [service = _customizeService](const DataEquipPtr& tapped) {
            // The action captures the service pointer and not the panel, so the service has to
            // outlive the cards.
            service->ItemSelected(tapped);
        });
}

void MetaMergeItemsPanel::Init(MetaCharacterEquipService& service) {
    _customizeService = &service;
    merged_ = service.Merged().Subscribe([this](const DataEquipPtr&) {
        // Dropping the last picked item first makes Create list every mergeable item again, unless
        // two or more are still selected.
        _dataEquip = nullptr;
        Create(ItemContainer::None);
    });
    Create(ItemContainer::None);
}

// The selection decides the list. With nothing picked, or no last item known, it holds all items
// below Ultimate by falling rarity; with one picked, it holds the items of the last item's type
// and rarity by falling level.
void MetaMergeItemsPanel::Create(ItemContainer) {
    if (!_customizeService)
        return;
    const std::vector<DataEquipPtr>& picked = _customizeService->SelectedItems().Get();
    // With two or more picked the cards keep their own marks.
    if (picked.size() >= 2)
        return;
    // Comes after the early return, so a second pick keeps the cards that are already there.
    Clear();
    auto pick = [service = _customizeService](const DataEquipPtr& tapped) { service->SelectItem(tapped); };
    std::vector<DataEquipPtr> listed;
    // OnItemSelected has to store the item before Create runs, or a single pick still gives the
    // full list.
    if (picked.empty() || !_dataEquip) {
        // With an empty selection the old item is forgotten, so it can't filter a later list.
        _dataEquip = nullptr;
        for (const auto& [slot, items] : _customizeService->Items()) {
            for (const DataEquipPtr& item : items) {
                if (item->RarityType() < RarityType::Ultimate)
                    listed.push_back(item);
            }
        }
        std::stable_sort(listed.begin(), listed.end(),
                         [](const DataEquipPtr& a, const DataEquipPtr& b) { return a->RarityType() > b->RarityType(); });
        for (const DataEquipPtr& item : listed)
            CreateItemWidget(item, pick);
        return;
    }
    if (const auto* items = _customizeService->Items().Find(_dataEquip->Container())) {
        for (const DataEquipPtr& item : *items) {
            // The last picked item passes this test itself, so it stays in the list as long as its
            // slot holds it.
            if (item->ItemType() == _dataEquip->ItemType() && item->RarityType() == _dataEquip->RarityType())
                listed.push_back(item);
        }
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const DataEquipPtr& a, const DataEquipPtr& b) { return a->Level() > b->Level(); });
    for (const DataEquipPtr& item : listed) {
        // The cast gives null both for a card that wasn't made and for a card of another class;
        // the latter stays listed without a mark.
        auto* card = dynamic_cast<MetaPickItemWidget*>(CreateItemWidget(item, pick));
        if (!card)
            continue;
        card->IsSelected = std::find(picked.begin(), picked.end(), item) != picked.end();
        // IsSelected is set after CreateItemWidget has already run the card's Init, hence this
        // extra refresh.
        card->UpdateInfo();
    }
}

void MetaMergeItemsPanel::OnDisable() {
    // The callback captures this, so it must not outlast the active panel. Only Init subscribes
    // again.
    merged_.Reset();
}

void MetaUpgradeItemsPanel::Init(MetaCharacterEquipService& service, const DataEquipPtr& item) {
    _customizeService = &service;
    // Stored before Create, which leaves this item out of the list.
    _dataItem = item;
    if (!item)
        return;
    Create(item->Container());
    upgraded_ = service.Upgraded().Subscribe([this](const DataEquipPtr& upgraded) {
        if (upgraded)
            Create(upgraded->Container());
    });
}

void MetaUpgradeItemsPanel::Create(ItemContainer slot) {
    Clear();
    const auto* items = _customizeService ? _customizeService->Items().Find(slot) : nullptr;
    if (!items)
        return;
    for (const DataEquipPtr& item : ListOrder(*items)) {
        if (item == _dataItem)
            continue;
        CreateItemWidget(item, [service = _customizeService](const DataEquipPtr& tapped) {
            service->SelectItem(tapped);
        });
    }
}

void MetaUpgradeItemsPanel::OnDisable() {
    upgraded_.Reset();
}

}  // namespace game
