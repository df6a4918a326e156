/*
 * Keeps the hero's stats, effects and attack clip in step with the worn equipment. Start loads the
 * present state, then starts the clothes, the common warrior part and the abilities. Between
 * OnEnable and OnDisable, two subscriptions carry later changes: one copies new stats, the other
 * runs OnEquipmentChanged.
 */
#include "meta/units/MetaPlayer.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "meta/abilities/AbilityManager.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "meta/units/MetaWarriorAnimator.h"
#include "meta/views/MetaClothes.h"

namespace game {

void MetaPlayer::Inject(const engine::Resolver& resolver) {
    equipService_ = resolver.TryResolve<MetaCharacterEquipService>();
}

void MetaPlayer::Start() {
    // If the animator is of another class the handle stays empty, and equipment changes leave the
    // attack clip alone.
    warriorAnimator_ = dynamic_cast<MetaWarriorAnimator*>(Animator.Get());
    // A null item loads the stats and properties without changing the attack clip.
    OnEquipmentChanged(nullptr);
    if (MetaClothes* clothes = Clothes.Get(); clothes && equipService_)
        clothes->Init(*equipService_);
    CommonStart();
    if (AbilityManager* abilities = Abilities.Get())
        abilities->Init(*this);
}

void MetaPlayer::OnEnable() {
    // The stats service replaces its set on every change, so the hero copies it again each time.
    if (equipService_)
        statsChanged_ = equipService_->StatsService().OnStatsChanged().Subscribe(
            [this](const game::Stats& stats) { Stats = stats; });
    if (MetaClothes* clothes = Clothes.Get())
        clothesChanged_ = clothes->Changed().Subscribe([this](const DataEquipPtr& item) { OnEquipmentChanged(item); });
}

void MetaPlayer::OnDisable() {
    // Both callbacks capture this, so they are dropped here and made anew by OnEnable.
    statsChanged_.Reset();
    clothesChanged_.Reset();
}

void MetaPlayer::OnEquipmentChanged(const DataEquipPtr& item) {
    if (!equipService_) {
        engine::Console::LogError(
            "MetaPlayer: no arena equipment in reach; the hero fights with the base stats");
        // A temporary stats service supplies the base stats, and the empty list leaves the hero
        // without equipment properties.
        Stats = MetaCharacterStatsService().BaseStats();
        EffectManager()->Init({});
        return;
    }
    // Stats is a copy, so it is read again here along with the properties.
    Stats = equipService_->StatsService().CurrentStats();
    EffectManager()->Init(equipService_->GetEquipProperties());
    if (MetaWarriorAnimator* animator = warriorAnimator_.Get(); animator && item)
        animator->ChangeAttackClip(item->ItemType());
}

void MetaPlayer::ApplyPush(engine::Vector3 /*direction*/, float force, float angle) {
    PushBack(Rigidbody.Get(), force, angle);
}

}  // namespace game
