#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/widgets/TabsGroup.h"
#include "meta/ui/equipment/MetaItemWidgets.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaCharacterEquipService;

// A list of arena item cards. Cards are named after their items ("Item_Sword", a repeat
// "Item_Sword_2"), so scripts can tap them.
class MetaItemsPanel : public engine::Component {
public:
    engine::Handle<engine::Transform> Content;
    // Owned by the resources.
    const engine::Template* ItemTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    const std::vector<engine::Handle<MetaItemWidgetBase>>& Items() const { return _items; }
    virtual void Create(ItemContainer slot) = 0;
    virtual void Clear();
    void UpdateItems();
    // None for no item.
    MetaItemWidgetBase* CreateItemWidget(const DataEquipPtr& item, EquipAction action);
    bool Contains(const DataEquipPtr& item) const;

    // Worn items first, then by descending rarity, ties in owned order.
    static std::vector<DataEquipPtr> ListOrder(const std::vector<DataEquipPtr>& items);

protected:
    std::vector<engine::Handle<MetaItemWidgetBase>> _items;

private:
    std::string CardName(const DataEquip& item) const;

    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

// The inventory's list: one tab per wear slot; a card opens the item's window.
class InventoryItemsPanel : public MetaItemsPanel {
public:
    engine::Handle<game::TabsGroup> TabsGroup;

    void Init(MetaCharacterEquipService& service);
    // The first slot that owns an item, with its tab selected; none selected without an item.
    void ChoiceTab();
    void SelectTab(ItemContainer slot);
    void Create(ItemContainer slot) override;
    ItemContainer Shown() const { return shown_; }

private:
    MetaCharacterEquipService* _customizeService = nullptr;
    ItemContainer shown_ = ItemContainer::None;
};

// The merge popup's list: every mergeable item until one is picked, then the items that merge
// with it.
class MetaMergeItemsPanel : public MetaItemsPanel {
public:
    void Init(MetaCharacterEquipService& service);
    // The slot is not used.
    void Create(ItemContainer slot) override;
    // The item whose pick or unpick changed the selection last.
    void OnItemSelected(const DataEquipPtr& item) { _dataEquip = item; }

protected:
    void OnDisable() override;

private:
    MetaCharacterEquipService* _customizeService = nullptr;
    DataEquipPtr _dataEquip;
    engine::Subscription merged_;
};

// The upgrade popup's list: the other items of the kept item's slot.
class MetaUpgradeItemsPanel : public MetaItemsPanel {
public:
    void Init(MetaCharacterEquipService& service, const DataEquipPtr& item);
    void Create(ItemContainer slot) override;

protected:
    void OnDisable() override;

private:
    MetaCharacterEquipService* _customizeService = nullptr;
    DataEquipPtr _dataItem;
    engine::Subscription upgraded_;
};

}  // namespace game
