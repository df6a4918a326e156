/*
 * Runs a single duel from the hero's entrance to its outcome. CreatePlayer starts the Portal
 * routine and adds the hero, other warriors join through AddWarrior, and when the portal's wait is
 * over the routine calls Fight with whoever has joined by then. Turns, targets and deaths are
 * worked out by MetaFightRules on the list of live fighters. Win and Lose both pass through
 * EndFight, whose flag lets one outcome per fight reach the boss service.
 */
#include "meta/boss/MetaBossBattleService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/battle/MetaFightRules.h"
#include "meta/battle/MetaGameFactory.h"
#include "meta/boss/MetaBossService.h"
#include "meta/units/MetaPlayer.h"

namespace game {

MetaBossBattleService::MetaBossBattleService(MetaBossService& bossService, MetaUIManager& uiManager,
                                             MetaGameFactory& factory, MetaDataScene& sceneData,
                                             RoutineRunner& routineRunner, engine::Context& context)
    : bossService_(bossService),
      uiManager_(uiManager),
      factory_(factory),
      sceneData_(sceneData),
      routineRunner_(routineRunner),
      context_(context) {}

void MetaBossBattleService::Dispose() {
    routineRunner_.Stop(portal_);
}

std::vector<MetaWarrior*> MetaBossBattleService::Fighters() const {
    return fighters_.Live();
}

void MetaBossBattleService::CreatePlayer() {
    // The handle is kept so that Dispose can stop the routine. The routine does not depend on the
    // hero: if the factory returns none, the wait and the fight still follow.
    portal_ = routineRunner_.Run(Portal());
    if (MetaPlayer* player = factory_.CreatePlayer())
        AddWarrior(*player);
    uiManager_.TransitionGroup(MetaUIManager::kHudGroup, false, kHudDelay);
}

void MetaBossBattleService::AddWarrior(MetaWarrior& warrior) {
    fighters_.Add(warrior);
}

void MetaBossBattleService::RemoveWarrior(MetaWarrior& warrior) {
    fighters_.Remove(warrior);
}

// The start point serves three ends: the hero is created there, the portal stands there, and it is
// the target given to callers.
engine::Transform* MetaBossBattleService::GetTarget() const {
    return sceneData_.Point(MetaStates::Start);
}

bool MetaBossBattleService::HasDodgeEffect() const {
    return MetaFightRules::HasDodgeEffect(Fighters());
}

void MetaBossBattleService::ChangeTurn(engine::Transform* target) {
    MetaFightRules::ChangeTurn(target, Fighters().size());
}

void MetaBossBattleService::Die(MetaWarrior& warrior) {
    // The rules get the list with the dying warrior still in it; removing it first would hide it
    // from them.
    MetaFightRules::Die(Fighters(), warrior);
    RemoveWarrior(warrior);
}

void MetaBossBattleService::Fight() {
    fightDecided_ = false;
    // One copy of the list serves all the steps, so the fighters given targets are the same ones
    // that are ordered and put in combat.
    const std::vector<MetaWarrior*> fighters = Fighters();
    MetaFightRules::AssignTargets(fighters);
    MetaFightRules::CalculateFirstAttack(fighters);
    for (MetaWarrior* fighter : fighters)
        fighter->SetInCombat(true);
    uiManager_.CreateWindow(WindowId::MetaAbilitiesPanel, UIContainerId::None);
    // The fight-start analytics join here with the game analytics.
}

bool MetaBossBattleService::EndFight(const char* result) {
    if (fightDecided_) {
        engine::Console::LogWarning(fmt::format(
            "MetaBossBattleService: the fight was decided already; a {} after it is ignored", result));
        return false;
    }
    // Set before the caller acts, so an outcome arriving while the first is being handled is
    // turned away. Fight clears it again.
    fightDecided_ = true;
    return true;
}

void MetaBossBattleService::Win() {
    if (!EndFight("win"))
        return;
    uiManager_.DestroyWindow(WindowId::MetaAbilitiesPanel);
    // The survivors leave combat before the boss service takes over.
    for (MetaWarrior* fighter : Fighters())
        fighter->SetInCombat(false);
    bossService_.Win();
    // The fight-completed analytics join here with the game analytics.
}

void MetaBossBattleService::Lose() {
    if (!EndFight("loss"))
        return;
    uiManager_.DestroyWindow(WindowId::MetaAbilitiesPanel);
    // The fight-completed analytics join here with the game analytics.
    bossService_.Lose();
}

engine::Routine MetaBossBattleService::Portal() {
    // A handle, not a pointer, because the object may be gone by the time the wait ends.
    engine::Handle<engine::GameObject> portal;
    const engine::Transform* point = GetTarget();
    auto* instantiator = context_.TryResolve<engine::TemplateInstantiator>();
    if (sceneData_.Portal && point && instantiator) {
        engine::Transform* world = sceneData_.WorldTransform.Get();
        portal = instantiator->Instantiate(*sceneData_.Portal, context_, world ? &world->GetGameObject() : nullptr,
                                           point->Position(), engine::Quaternion::Identity());
    }
    // Waited out even when no portal could be made, so the fight starts at the same moment either
    // way.
    co_await engine::WaitSeconds{kPortalSeconds};
    if (engine::GameObject* made = portal.Get())
        made->Destroy();
    Fight();
}

}  // namespace game
