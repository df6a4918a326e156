#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ItemContainer.h"
#include "level/wardrobe/DataItem.h"

namespace engine {
class ResourceStore;
}

namespace game {

// One wear slot of the wardrobe popup: the worn item's icon, frame and level, or the empty slot.
class PreviewSlotWidget : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    ItemContainer Container = ItemContainer::None;
    engine::Handle<engine::Button> Button;
    // Its parent holds the frame and the level.
    engine::Handle<engine::Image> Frame;
    engine::Handle<engine::Text> Level;
    const engine::Sprite* DefaultSprite = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // A tap runs the action with the worn item shown, or none.
    void Init(std::function<void(const DataItemPtr&)> action);
    // Only an item of this slot that has a progress record counts.
    void UpdateInfo(const DataItemPtr& item);

    const DataItemPtr& CurrentItem() const { return _currentItem; }

private:
    DataItemPtr _currentItem;
    engine::ResourceStore* store_ = nullptr;
};

}  // namespace game
