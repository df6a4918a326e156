/*
 * Prepares a boss scene in Awake, in a fixed order: UI root, its containers, skills, equipment,
 * boss data and finally the player. A service that is not bound skips its own step and leaves the
 * later ones running.
 */
#include "infrastructure/starters/MetaBossStarter.h"

#include "engine/di/Context.h"
#include "infrastructure/windows/UIManager.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/boss/MetaBossService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/skills/MetaSkillsService.h"

namespace game {

void MetaBossStarter::Inject(const engine::Resolver& resolver) {
    // The base binds the save service and the clock that its pause, quit and disable callbacks
    // dereference.
    SavingStarter::Inject(resolver);
    uiManager_ = resolver.TryResolve<UIManager>();
    battleService_ = resolver.TryResolve<IMetaBattleService>();
    equipService_ = resolver.TryResolve<MetaCharacterEquipService>();
    skillsService_ = resolver.TryResolve<MetaSkillsService>();
    bossService_ = resolver.TryResolve<MetaBossService>();
}

void MetaBossStarter::Awake() {
    if (uiManager_) {
        uiManager_->CreateUIRoot();
        uiManager_->CreateContainers();
    }
    if (skillsService_)
        skillsService_->Init();
    if (equipService_)
        equipService_->Init();
    if (bossService_)
        bossService_->ApplyBossData();
    if (battleService_)
        battleService_->CreatePlayer();
}

}  // namespace game
