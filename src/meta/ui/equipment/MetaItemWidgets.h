#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/equipment/DataEquip.h"

namespace engine {
class ResourceStore;
}

namespace game {

using EquipAction = std::function<void(const DataEquipPtr&)>;

// The card of an arena item: its icon on its rarity's colours; a tap runs the card's action.
class MetaItemWidgetBase : public engine::Component {
public:
    engine::Handle<engine::Image> Bg;
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Button> Button;

    void Inject(const engine::Resolver& resolver) override;
    // No action: a tap does nothing.
    virtual void Init(const DataEquipPtr& item, EquipAction action);
    virtual void UpdateInfo();

    const DataEquipPtr& DataEquip() const { return _dataEquip; }

protected:
    DataEquipPtr _dataEquip;
    engine::ResourceStore* store_ = nullptr;
};

// Also the level, the rarity's first letter and, while worn, the badge.
class MetaItemWidget : public MetaItemWidgetBase {
public:
    engine::Handle<engine::Text> Rarity;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::GameObject> Header;

    void UpdateInfo() override;
};

// A pickable card of the merge and upgrade lists: checked while picked, darkened while picked (and,
// for an upgrade, while worn).
class MetaPickItemWidget : public MetaItemWidget {
public:
    engine::Handle<engine::GameObject> BlackScreen;
    engine::Handle<engine::GameObject> Checker;
    bool IsSelected = false;

    void Init(const DataEquipPtr& item, EquipAction action) override;
    void UpdateInfo() override;

protected:
    // A worn item's card cannot be picked and stays dark.
    virtual bool BlocksWorn() const = 0;
};

class MetaMergeItemWidget : public MetaPickItemWidget {
protected:
    bool BlocksWorn() const override { return false; }
};

class MetaUpgradeItemWidget : public MetaPickItemWidget {
protected:
    bool BlocksWorn() const override { return true; }
};

// A slot of the merge panel: an item card inside, hidden while the slot is empty.
class MetaMergeItemPreviewWidget : public engine::Component {
public:
    engine::Handle<MetaItemWidgetBase> Widget;

    void Init(const DataEquipPtr& item);
};

}  // namespace game
