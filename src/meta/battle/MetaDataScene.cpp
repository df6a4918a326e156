/*
 * Looks up a step's point by its enum number, null past the end.
 */
#include "meta/battle/MetaDataScene.h"

namespace game {

engine::Transform* MetaDataScene::Point(MetaStates step) const {
    const auto index = static_cast<size_t>(step);
    return index < Points.size() ? Points[index].Get() : nullptr;
}

}  // namespace game
