#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "level/battle/IDamageable.h"
#include "meta/effects/BattleEffectManager.h"
#include "meta/stats/Stats.h"
#include "meta/ui/MetaUIHealthBar.h"
#include "meta/units/Health.h"
#include "meta/units/IChangeState.h"
#include "meta/units/MetaUnit.h"

namespace game {

// A fighter of the arena duel: its stats, health and battle effects, the hit it gives and the hits
// it takes. Its state machine plays the turn; a hit asks it for the hit reaction or for death.
class MetaWarrior : public MetaUnit, public IDamageable, public IChangeState {
public:
    // Degrees and strength of the push its hits give; seconds of its own hit reaction.
    float PushAngle = 0;
    float PushForce = 0;
    float PushTime = 1;
    engine::Handle<MetaUIHealthBar> HealthBar;
    game::Stats Stats;
    // Its turn: it may attack.
    bool CanAttack = false;

    // None before the fighter started.
    game::Health* Health() const { return health_.get(); }
    const std::shared_ptr<game::Health>& HealthShared() const { return health_; }
    BattleEffectManager* EffectManager() const { return effectManager_.get(); }

    bool InCombat() const { return inCombat_; }
    // Also shows or hides the health bar.
    void SetInCombat(bool inCombat);
    // From the hit that left it below 1 on: it takes no more damage.
    bool IsDying() const { return dying_; }

    // With isTap (poison) only the health falls: no hit reaction, no death check.
    void ApplyDamage(double damage, bool isTap) override;
    // The hit of one attack on the target; nothing without one.
    void Attack();

    engine::Event<const IChangeState&, std::shared_ptr<UnitArgs>>& StateChanged() override {
        return stateChanged_;
    }

protected:
    void Awake() override;
    void Start() override { CommonStart(); }
    // Health from the Health stat, and the health bar bound to it and hidden.
    void CommonStart();
    // The push of a pushable fighter: back along its own facing, turned by the angle about the
    // vertical, as an instant velocity change.
    void PushBack(engine::Rigidbody* body, float force, float angle) const;

private:
    std::shared_ptr<game::Health> health_;
    std::shared_ptr<BattleEffectManager> effectManager_;
    bool inCombat_ = false;
    bool dying_ = false;
    engine::Event<const IChangeState&, std::shared_ptr<UnitArgs>> stateChanged_;
};

}  // namespace game
