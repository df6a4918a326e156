#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/widgets/TabsGroup.h"
#include "level/wardrobe/panels/ItemWidgets.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class CustomizeService;

// A list of item cards of one wear slot. Cards are named after their items ("Item_Cowboy_Hat",
// "Blueprint_King_Crown", a repeat "Item_Citizen_Hat_2"), so scripts can tap them.
class ItemsPanel : public engine::Component {
public:
    engine::Handle<engine::Transform> Content;
    // Owned by the resources.
    const engine::Template* ItemTemplate = nullptr;
    const engine::Template* BlueprintTemplate = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    const std::vector<engine::Handle<ItemWidgetBase>>& Items() const { return _items; }
    virtual void Create(ItemContainer slot) = 0;
    // A card under the content, a tutorial item's first; none for no item.
    ItemWidgetBase* CreateItemWidget(const DataItemPtr& item, ItemAction action);
    void UpdateItems();
    void Clear();

    // Worn items first, then by descending rarity, then in owned order.
    static std::vector<DataItemPtr> ListOrder(const std::vector<DataItemPtr>& items);

protected:
    // Clears the list and gives the slot's items in list order.
    std::vector<DataItemPtr> Rebuild(const CustomizeService* customizeService, ItemContainer slot);

    std::vector<engine::Handle<ItemWidgetBase>> _items;

private:
    std::string CardName(const DataItem& item) const;

    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

// The wardrobe's list: one tab per wear slot; a card opens the item's window.
class WardrobeItemsPanel : public ItemsPanel {
public:
    engine::Handle<game::TabsGroup> TabsGroup;

    // Opens the first slot that holds an item.
    void Init(CustomizeService& customizeService);
    void Create(ItemContainer slot) override;
    // The slot's list with its tab selected.
    void Show(ItemContainer slot);

private:
    CustomizeService* _customizeService = nullptr;
};

// The upgrade popup's salvage list: the other items of the upgraded item's slot.
class UpgradeItemsPanel : public ItemsPanel {
public:
    void Init(CustomizeService& customizeService, const DataItemPtr& item);
    void Create(ItemContainer slot) override;

protected:
    void OnDisable() override;

private:
    CustomizeService* _customizeService = nullptr;
    DataItemPtr _dataItem;
    engine::Subscription upgraded_;
};

}  // namespace game
