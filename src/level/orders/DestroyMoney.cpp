/*
 * Clears away a finished money effect by listening to its particle system. The parent is looked up
 * when the effect stops; without one, the effect's own object is destroyed.
 */
#include "level/orders/DestroyMoney.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void DestroyMoney::Start() {
    auto* effect = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (!effect)
        return;
    stopped_ = effect->Stopped().Subscribe([this](engine::ParticleSystem&) {
        engine::Transform* parent = GetTransform().Parent();
        GetEngine().Destroy(parent ? parent->GetGameObject() : GetGameObject());
    });
}

}  // namespace game
