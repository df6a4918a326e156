#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/battle/MetaFightRules.h"
#include "meta/units/MetaWarrior.h"

namespace engine {
class Context;
}

namespace game {

class MetaBossService;
class MetaDataScene;
class MetaGameFactory;
class MetaUIManager;
class RoutineRunner;

// A boss scene's fight: the hero out of the portal, one duel against the boss, and the outcome
// handed to the boss service. The turns are the arena's.
class MetaBossBattleService : public IMetaBattleService, public engine::IDisposable {
public:
    static constexpr float kHudDelay = 2;
    static constexpr double kPortalSeconds = 3;

    MetaBossBattleService(MetaBossService& bossService, MetaUIManager& uiManager, MetaGameFactory& factory,
                          MetaDataScene& sceneData, RoutineRunner& routineRunner, engine::Context& context);

    // The portal runs on the app-wide runner and would outlive the scene.
    void Dispose() override;

    MetaStates CurrentState() const override { return MetaStates::Start; }
    void CreatePlayer() override;
    void CheckState() override {}
    void AddWarrior(MetaWarrior& warrior) override;
    void RemoveWarrior(MetaWarrior& warrior) override;
    // The first death decides: a second Win or Lose is ignored.
    void Win() override;
    void Lose() override;
    void Die(MetaWarrior& warrior) override;
    engine::Transform* GetTarget() const override;
    bool HasDodgeEffect() const override;
    void ChangeTurn(engine::Transform* target) override;

    // In the order added: the hero first.
    std::vector<MetaWarrior*> Fighters() const;

private:
    void Fight();
    bool EndFight(const char* result);
    engine::Routine Portal();

    MetaBossService& bossService_;
    MetaUIManager& uiManager_;
    MetaGameFactory& factory_;
    MetaDataScene& sceneData_;
    RoutineRunner& routineRunner_;
    engine::Context& context_;
    MetaFighters fighters_;
    engine::RoutineHandle portal_{};
    bool fightDecided_ = false;
};

}  // namespace game
