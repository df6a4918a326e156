#pragma once

#include "engine/math/Vector.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/windows/WindowBase.h"

namespace game {

struct DataScene;

// A screen widget that follows a point of the game world: after every frame it stands at the level
// camera's screen point of the target, moved by the offset in pixels.
class WorldElement : public WindowBase, public ILateTick {
public:
    void Inject(const engine::Resolver& resolver) override;
    void LateTick() override;

protected:
    const DataScene* _dataScene = nullptr;
    engine::Vector3 _targetPosition;
    engine::Vector3 _offset;
};

}  // namespace game
