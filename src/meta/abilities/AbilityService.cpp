/*
 * Turns key releases into ability events and answers from the save whether an ability is owned. A
 * key goes through the same UseAbility event as a button tap, so its listeners can't tell the two
 * apart.
 */
#include "meta/abilities/AbilityService.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "meta/abilities/AbilityManager.h"

namespace game {

AbilityManager* AbilityService::Manager() const {
    return manager_.Get();
}

void AbilityService::SetManager(AbilityManager* manager) {
    manager_ = manager;
}

// An ability with no mapped skill, a skill with no saved entry and a saved level of 0 all count as
// not owned.
bool AbilityService::HasAbility(AbilityType type) {
    const MetaSkillType* skill = GameProperties::AbilitiesMap().Find(type);
    const SkillPersistentData* saved =
        skill ? SaveLoadService::Storage().GeneralData->MetaData.Skills.Find(*skill) : nullptr;
    return saved && saved->Level > 0;
}

void AbilityService::Tick() {
    const engine::Input& input = engine_.GetInput();
    // The else-if chain passes one ability per tick: J and K released together fire Fireball only.
    if (input.GetKeyUp(engine::KeyCode::J))
        UseAbility(AbilityType::Fireball);
    else if (input.GetKeyUp(engine::KeyCode::K))
        UseAbility(AbilityType::Healing);
    else if (input.GetKeyUp(engine::KeyCode::L))
        UseAbility(AbilityType::ElectricShock);
}

}  // namespace game
