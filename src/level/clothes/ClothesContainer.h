#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "infrastructure/enums/ItemContainer.h"

namespace game {

// One socket of a character model: the wear slot and where its item's model goes.
struct ClothesContainer {
    game::ItemContainer ItemContainer = game::ItemContainer::None;
    engine::Handle<engine::Transform> ItemPosTransform;
};

}  // namespace game
