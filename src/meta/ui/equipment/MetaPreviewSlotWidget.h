#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ItemContainer.h"
#include "meta/equipment/DataEquip.h"

namespace engine {
class ResourceStore;
}

namespace game {

// One wear slot of the inventory: the worn item's icon, frame and level, or the empty slot.
class MetaPreviewSlotWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    ItemContainer Container = ItemContainer::None;
    engine::Handle<engine::Button> Button;
    // Its parent holds the frame and the level.
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Text> Level;
    const engine::Sprite* DefaultSprite = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    // A tap runs the action with the item shown, or none.
    void Init(std::function<void(const DataEquipPtr&)> action);
    // An item of another slot is ignored.
    void UpdateInfo(const DataEquipPtr& item);

    const DataEquipPtr& CurrentItem() const { return _currentItem; }

private:
    DataEquipPtr _currentItem;
    engine::ResourceStore* store_ = nullptr;
};

}  // namespace game
