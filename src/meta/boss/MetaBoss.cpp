/*
 * Registers a boss with the running fight and scales it before the common warrior start-up. The
 * services come from Inject, so Start depends on that having run.
 */
#include "meta/boss/MetaBoss.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "infrastructure/shared/GameLayers.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/boss/MetaBossService.h"
#include "meta/stats/StatHelper.h"

namespace game {

void MetaBoss::Inject(const engine::Resolver& resolver) {
    MetaWarrior::Inject(resolver);
    battleService_ = resolver.TryResolve<IMetaBattleService>();
    bossService_ = resolver.TryResolve<MetaBossService>();
}

void MetaBoss::Awake() {
    MetaWarrior::Awake();
    const int layer = GetEngine().GetLayers().NameToLayer(GameLayers::Enemy);
    // A negative number means the layer is unknown, and the object keeps the one it has.
    if (layer >= 0)
        GetGameObject().SetLayer(layer);
}

void MetaBoss::Start() {
    if (battleService_)
        battleService_->AddWarrior(*this);
    const MetaBossPersistentData* saved = bossService_ ? bossService_->PersistentData() : nullptr;
    // Without the service or a saved entry the boss fights at difficulty 1.
    const int n = saved ? saved->Difficulty : 1;
    Stats = StatHelper::AddAutoLeveling(BaseStats, n, kHealthMultiplier, kOtherMultiplier);
    EffectManager()->Init(StatHelper::ApplyAutoLeveling(EquipProperties, n));
    // Comes last, once the stats and effects hold their scaled values.
    CommonStart();
}

}  // namespace game
