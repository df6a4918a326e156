#include "infrastructure/states/LoadMetaState.h"

#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/battle/MetaGameService.h"
#include "meta/boss/MetaBossService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/skills/MetaSkillsService.h"
#include "progression/daily/DailyRewardService.h"

namespace game {

LoadMetaState::~LoadMetaState() {
    if (machine_)
        machine_->RemoveState(typeid(LoadMetaState), *this);
}

void LoadMetaState::Enter() {
    if (metaUIManager_)
        metaUIManager_->CreateHUDElements();
    if (dailyRewardService_)
        dailyRewardService_->Init();
    if (bossService_)
        bossService_->Init();
    if (skillsService_)
        skillsService_->Init();
    if (equipService_)
        equipService_->Init();
    // The arena pack offer is set up here with its service.
    if (battleService_)
        battleService_->CreateWorld();
    // A return from a boss scene finds the world state still Meta; the arena starts hidden, so the
    // switch that follows opens it.
    if (GameExtensions::CurrentWorldState == WorldState::Meta)
        GameExtensions::CurrentWorldState = WorldState::Core;
    if (gameService_)
        gameService_->EnableRoot(false);
}

}  // namespace game
