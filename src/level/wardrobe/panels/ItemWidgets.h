#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/wardrobe/DataItem.h"

namespace engine {
class ResourceStore;
}

namespace game {

using ItemAction = std::function<void(const DataItemPtr&)>;

// The card of a wardrobe item: its icon, its rarity's name and frame colour; a tap runs the card's
// action with the item.
class ItemWidgetBase : public engine::Component {
public:
    engine::Handle<engine::Text> RarityText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Button> Button;

    void Inject(const engine::Resolver& resolver) override;

    // No action: a tap does nothing.
    virtual void Init(const DataItemPtr& item, ItemAction action);
    virtual void UpdateInfo();

    const DataItemPtr& DataItem() const { return _dataItem; }

protected:
    DataItemPtr _dataItem;
    engine::ResourceStore* store_ = nullptr;
};

// A plain item's card: also its level and, while it is worn, its header.
class ItemWidget : public ItemWidgetBase {
public:
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::GameObject> Header;

    void UpdateInfo() override;
};

// A blueprint's card: its rarity's name in the rarity's colour.
class BlueprintWidget : public ItemWidgetBase {
public:
    void Init(const DataItemPtr& item, ItemAction action) override;
};

}  // namespace game
