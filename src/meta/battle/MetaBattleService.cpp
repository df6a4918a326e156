/*
 * Runs the arena as a loop over one step value: Start, Battle, Chest, End and back to Start. The
 * step decides both where GetTarget points and what CheckState does when the hero arrives.
 * GoToArena, Win and ChestComplete move it forward, and Reset takes it back while rebuilding
 * enemy, level and hero. Win and Lose share one guard, so a fight changes the saved counters once.
 * Portals run as routines on a shared runner, and the end portal leads to the rebuild through the
 * black screen.
 */
#include "meta/battle/MetaBattleService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/battle/MetaFightRules.h"
#include "meta/battle/MetaGameFactory.h"
#include "meta/battle/MetaGameService.h"
#include "meta/ui/MetaBlackScreenPanel.h"
#include "meta/ui/MetaChestsPanel.h"
#include "meta/ui/MetaEnemyPanel.h"
#include "meta/units/MetaChest.h"
#include "meta/units/MetaEnemy.h"
#include "meta/units/MetaLevel.h"
#include "meta/units/MetaPlayer.h"
#include "meta/units/states/MetaWarriorStateMachine.h"
#include "meta/units/states/MetaWarriorTurnStates.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/subtasks/LevelSubTaskService.h"

namespace game {

namespace {

MetaData& Saved() {
    return SaveLoadService::Storage().GeneralData->MetaData;
}

}  // namespace

MetaBattleService::MetaBattleService(MetaGameFactory& factory, MetaDataScene& sceneData,
                                     MetaUIManager& uiManager, MetaGameService& gameService,
                                     RoutineRunner& routineRunner, engine::Context& context)
    : factory_(factory),
      sceneData_(sceneData),
      uiManager_(uiManager),
      gameService_(gameService),
      routineRunner_(routineRunner),
      context_(context) {}

void MetaBattleService::Initialize() {
    cameraChanged_ = gameService_.CameraChanged().Subscribe([this](bool isFirstTime) {
        // Only the first camera change brings the hero in; later ones, such as the zooms of a
        // fight, must not create another.
        if (isFirstTime)
            CreatePlayer();
    });
}

void MetaBattleService::Dispose() {
    cameraChanged_.Reset();
    // The routines hold this, so each one must stop before the service goes away.
    for (engine::RoutineHandle portal : portals_)
        routineRunner_.Stop(portal);
    portals_.clear();
}

std::vector<MetaWarrior*> MetaBattleService::Fighters() const {
    return fighters_.Live();
}

void MetaBattleService::CreateWorld() {
    // The enemy joins before the hero, which CreatePlayer adds later. This order also settles a
    // Dexterity tie in the enemy's favour, as the first listed fighter wins it.
    if (MetaWarrior* enemy = factory_.CreateEnemy())
        AddWarrior(*enemy);
    level_ = factory_.CreateLevel();
}

void MetaBattleService::CreatePlayer() {
    // The portal opens at the current step's point, so the step must be Start by now for it to
    // appear where the hero begins.
    StartPortal(false);
    if (MetaPlayer* player = factory_.CreatePlayer())
        AddWarrior(*player);
    uiManager_.TransitionGroup(MetaUIManager::kHudGroup, false, kHudDelay);
}

void MetaBattleService::AddWarrior(MetaWarrior& warrior) {
    fighters_.Add(warrior);
}

void MetaBattleService::RemoveWarrior(MetaWarrior& warrior) {
    fighters_.Remove(warrior);
}

// The answer changes with the step, so a caller that needs one point across a wait has to keep it.
engine::Transform* MetaBattleService::GetTarget() const {
    return sceneData_.Point(step_);
}

void MetaBattleService::CheckState() {
    // Arriving at Start needs no action: the hero waits there until GoToArena moves the step on.
    switch (step_) {
        case MetaStates::Start:
            break;
        case MetaStates::Battle:
            Fight();
            break;
        case MetaStates::Chest:
            if (auto* panel =
                    uiManager_.CreateWindow<MetaChestsPanel>(WindowId::MetaChestsPanel, UIContainerId::None))
                panel->Init();
            break;
        case MetaStates::End:
            StartPortal(true);
            break;
    }
}

void MetaBattleService::GoToArena() {
    uiManager_.TransitionGroup(MetaUIManager::kHudGroup, true, 0);
    // From here GetTarget returns the battle point, and CheckState will start the fight on
    // arrival.
    step_ = MetaStates::Battle;
    gameService_.CameraZoom(kBattleZoom);
}

void MetaBattleService::CreateEnemyPanel(MetaEnemy& enemy) {
    if (auto* panel = uiManager_.CreateWindow<MetaEnemyPanel>(WindowId::MetaEnemyPanel, UIContainerId::None))
        panel->Init(enemy);
}

void MetaBattleService::Fight() {
    // Reopens the guard that EndFight closes, so this fight can record one result of its own.
    fightDecided_ = false;
    // Targets and the first turn are set before anyone enters combat, so no fighter is in combat
    // without them.
    MetaFightRules::AssignTargets(Fighters());
    MetaFightRules::CalculateFirstAttack(Fighters());
    for (MetaWarrior* fighter : Fighters())
        fighter->SetInCombat(true);
    if (MetaLevel* level = level_.Get())
        level->Init(true);
    uiManager_.CreateWindow(WindowId::MetaAbilitiesPanel, UIContainerId::None);
    // The fight-start analytics join here with the game analytics.
}

void MetaBattleService::ChangeTurn(engine::Transform* target) {
    MetaFightRules::ChangeTurn(target, Fighters().size());
}

bool MetaBattleService::HasDodgeEffect() const {
    return MetaFightRules::HasDodgeEffect(Fighters());
}

void MetaBattleService::Die(MetaWarrior& warrior) {
    // The rules run while the dying fighter is still listed, so its own target and turn are
    // cleared too. Removing it afterwards leaves one of two fighters, and ChangeTurn then does
    // nothing.
    MetaFightRules::Die(Fighters(), warrior);
    RemoveWarrior(warrior);
}

bool MetaBattleService::EndFight(const char* result) {
    // The first result closes the fight. If both fighters die, the later call is logged and leaves
    // the save, the step and the windows alone.
    if (fightDecided_) {
        engine::Console::LogWarning(fmt::format(
            "MetaBattleService: the fight was decided already; a {} after it is ignored", result));
        return false;
    }
    fightDecided_ = true;
    return true;
}

void MetaBattleService::Win() {
    if (!EndFight("win"))
        return;
    MetaData& saved = Saved();
    ++saved.WinCount;
    saved.LoseCount = 0;
    ++saved.BattleCount;
    gameService_.CameraZoom(kOverviewZoom);
    // The count already includes this win, so wins one and two in a row change nothing and each
    // from the third on adds 1. The max lifts a negative saved value to 0.
    if (saved.WinCount > 2)
        saved.AutoLeveling = std::max(0, saved.AutoLeveling + 1);
    // The arrival at the chest point, not this method, opens the chest window.
    step_ = MetaStates::Chest;
    if (MetaLevel* level = level_.Get())
        level->Init(false);
    uiManager_.DestroyWindow(WindowId::MetaAbilitiesPanel);
    for (MetaWarrior* fighter : Fighters())
        fighter->SetInCombat(false);
    LeaderboardTaskEvents::UpdateTask(SubTaskId::KillMetaEnemy, kKillScore);
    // The level's arena-kill sub-tasks hear the win through their relay.
    if (auto* subTasks = context_.TryResolve<LevelSubTaskService>())
        subTasks->SubTaskCallbackHandler(killRecord_);
    // The fight-completed analytics join here with the game analytics.
}

void MetaBattleService::Lose() {
    if (!EndFight("loss"))
        return;
    MetaData& saved = Saved();
    saved.WinCount = 0;
    ++saved.LoseCount;
    ++saved.BattleCount;
    gameService_.CameraZoom(kOverviewZoom);
    // Mirrors the win streak: the third loss in a row and each later one take 1 off. At 0 the
    // result would be -1, and the max keeps it at 0.
    if (saved.LoseCount > 2)
        saved.AutoLeveling = std::max(0, saved.AutoLeveling - 1);
    // A loss skips the chest and end steps; Reset puts the step back to Start.
    ResetBehindBlackScreen();
    uiManager_.DestroyWindow(WindowId::MetaAbilitiesPanel);
    for (MetaWarrior* fighter : Fighters())
        fighter->SetInCombat(false);
}

void MetaBattleService::ChestComplete() {
    // The step moves on even when the level or its chest is missing, so the hero still has the end
    // point to go to.
    step_ = MetaStates::End;
    MetaLevel* level = level_.Get();
    if (MetaChest* chest = level ? level->GetGameObject().GetComponentInChildren<MetaChest>() : nullptr)
        chest->Init();
}

void MetaBattleService::Reset() {
    // Fighters returns a fresh vector, so removing from the list inside the loop doesn't disturb
    // the iteration.
    for (MetaWarrior* fighter : Fighters()) {
        RemoveWarrior(*fighter);
        fighter->GetGameObject().Destroy();
    }
    if (MetaLevel* level = level_.Get())
        level->GetGameObject().Destroy();
    level_ = nullptr;
    // Must come before CreatePlayer, whose portal takes its place from the step; otherwise it
    // would open at the old one.
    step_ = MetaStates::Start;
    CreateWorld();
    CreatePlayer();
}

void MetaBattleService::ResetBehindBlackScreen() {
    auto* panel =
        uiManager_.CreateWindow<MetaBlackScreenPanel>(WindowId::MetaBlackScreenPanel, UIContainerId::None);
    if (panel) {
        // The panel decides when the action runs, so the arena is still the old one when this
        // returns.
        panel->Init([this] { Reset(); });
        return;
    }
    // Without the black screen the arena would stay as it is for good.
    engine::Console::LogError(
        "MetaBattleService: no black screen for the rebuild; the arena is rebuilt at once");
    Reset();
}

void MetaBattleService::StartPortal(bool isEnd) {
    // Finished routines are dropped before each new one, so the list doesn't grow with every
    // round.
    std::erase_if(portals_, [this](engine::RoutineHandle h) { return !routineRunner_.IsRunning(h); });
    portals_.push_back(routineRunner_.Run(Portal(isEnd)));
}

engine::Routine MetaBattleService::Portal(bool isEnd) {
    engine::Handle<engine::GameObject> portal;
    // The point is taken before the waits, because the step can change during them. Without a
    // template, point or instantiator no portal is shown, but the timing, the rebuild and the
    // event stay the same.
    const engine::Transform* point = GetTarget();
    auto* instantiator = context_.TryResolve<engine::TemplateInstantiator>();
    if (sceneData_.Portal && point && instantiator) {
        engine::Transform* world = sceneData_.WorldTransform.Get();
        portal =
            instantiator->Instantiate(*sceneData_.Portal, context_, world ? &world->GetGameObject() : nullptr,
                                      point->Position(), engine::Quaternion::Identity());
    }
    // For the end portal the rebuild is requested after 2 s; the portal closes and the event is
    // raised 1 s later, at 3 s.
    co_await engine::WaitSeconds{kPortalSeconds};
    if (isEnd)
        ResetBehindBlackScreen();
    co_await engine::WaitSeconds{kPortalCloseSeconds};
    // The handle is read again after the waits, as the portal object may have been destroyed
    // meanwhile.
    if (engine::GameObject* made = portal.Get())
        made->Destroy();
    portalCompleted_.Raise(isEnd);
}

}  // namespace game
