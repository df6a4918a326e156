#include "infrastructure/scenes/ISceneLoadGate.h"

#include "kit/core/Zelvanto.h"

namespace game {

bool SceneLoadGate::KitInitialized() const {
    return kit::Zelvanto::Initialized();
}

}  // namespace game
