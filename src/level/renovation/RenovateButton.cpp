/*
 * Switches its own object off at the start when the level's renovation record sets HideButton;
 * without a record the button stays as it was.
 */
#include "level/renovation/RenovateButton.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

void RenovateButton::Inject(const engine::Resolver& resolver) {
    _dataScene = resolver.TryResolve<DataScene>();
}

void RenovateButton::Start() {
    if (_dataScene && _dataScene->DataRenovate && _dataScene->DataRenovate->HideButton)
        GetGameObject().SetActive(false);
}

}  // namespace game
