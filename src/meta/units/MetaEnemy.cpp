/*
 * Prepares an arena enemy: Awake puts it on its layer, and Start derives its stats and effects
 * from the saved levelling step before CommonStart runs.
 */
#include "meta/units/MetaEnemy.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameLayers.h"
#include "meta/stats/StatHelper.h"

namespace game {

void MetaEnemy::Awake() {
    MetaWarrior::Awake();
    const int layer = GetEngine().GetLayers().NameToLayer(GameLayers::Enemy);
    // A negative index means the layer name is unknown; the object then keeps its layer.
    if (layer >= 0)
        GetGameObject().SetLayer(layer);
}

void MetaEnemy::Start() {
    const int n = SaveLoadService::Storage().GeneralData->MetaData.AutoLeveling;
    // Grown from BaseStats and not from Stats, so the levelling is applied to the unchanged
    // template values.
    Stats = StatHelper::AddAutoLeveling(BaseStats, n, kHealthMultiplier, kOtherMultiplier);
    EffectManager()->Init(StatHelper::ApplyAutoLeveling(EquipProperties, n));
    CommonStart();
}

void MetaEnemy::ApplyPush(engine::Vector3 /*direction*/, float force, float angle) {
    PushBack(Rigidbody.Get(), force, angle);
}

}  // namespace game
