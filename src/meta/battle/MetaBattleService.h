#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/battle/MetaFightRules.h"
#include "meta/units/MetaLevel.h"
#include "meta/units/MetaWarrior.h"
#include "progression/subtasks/SubTaskData.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaDataScene;
class MetaEnemy;
class MetaGameFactory;
class MetaGameService;
class MetaUIManager;
class RoutineRunner;

// The arena's cycle: the hero out of the start portal, the fight against a random enemy, the chests
// after a win and the end portal; a loss rebuilds the arena at once. Wins and losses in a row make
// the next enemies stronger or weaker.
class MetaBattleService : public IMetaBattleService,
                          public engine::IInitializable,
                          public engine::IDisposable {
public:
    static constexpr float kHudDelay = 2;
    static constexpr double kPortalSeconds = 2;
    static constexpr double kPortalCloseSeconds = 1;
    static constexpr float kBattleZoom = 10;
    static constexpr float kOverviewZoom = 13;
    static constexpr double kKillScore = 200;

    MetaBattleService(MetaGameFactory& factory, MetaDataScene& sceneData, MetaUIManager& uiManager,
                      MetaGameService& gameService, RoutineRunner& routineRunner, engine::Context& context);

    void Initialize() override;
    // Stops the portal routines too: they run on the app-wide runner and would outlive the service.
    void Dispose() override;

    MetaStates CurrentState() const override { return step_; }
    void CreatePlayer() override;
    void CheckState() override;
    void AddWarrior(MetaWarrior& warrior) override;
    void RemoveWarrior(MetaWarrior& warrior) override;
    // The first death decides: a second Win or Lose of the same fight is ignored.
    void Win() override;
    void Lose() override;
    void Die(MetaWarrior& warrior) override;
    engine::Transform* GetTarget() const override;
    bool HasDodgeEffect() const override;
    void ChangeTurn(engine::Transform* target) override;

    // A new random enemy, then a new random level with its chest.
    void CreateWorld();
    // The enemy card's fight button: the hero walks to the battle point.
    void GoToArena();
    void CreateEnemyPanel(MetaEnemy& enemy);
    // The chest reward popup has closed: on to the end point.
    void ChestComplete();
    // The black screen's action after the end portal or a loss.
    void Reset();

    // The fighters in the order added; the enemy first.
    std::vector<MetaWarrior*> Fighters() const;
    MetaLevel* Level() const { return level_.Get(); }

    // With whether it was the end portal.
    engine::Event<bool>& PortalCompleted() { return portalCompleted_; }

private:
    void Fight();
    // Ends the fight for every fighter; false when it had been decided already.
    bool EndFight(const char* result);
    // Reset 0.9 s later, behind the black screen.
    void ResetBehindBlackScreen();
    void StartPortal(bool isEnd);
    engine::Routine Portal(bool isEnd);

    MetaGameFactory& factory_;
    MetaDataScene& sceneData_;
    MetaUIManager& uiManager_;
    MetaGameService& gameService_;
    RoutineRunner& routineRunner_;
    engine::Context& context_;
    // What a won fight reports to the level's sub-tasks.
    const SubTaskData killRecord_ = [] {
        SubTaskData record;
        record.TaskId = SubTaskId::KillMetaEnemy;
        return record;
    }();

    MetaFighters fighters_;
    engine::Handle<MetaLevel> level_;
    MetaStates step_ = MetaStates::Start;
    bool fightDecided_ = false;
    std::vector<engine::RoutineHandle> portals_;
    engine::Event<bool> portalCompleted_;
    engine::Subscription cameraChanged_;
};

}  // namespace game
