/*
 * Collects the skill records in enum order and opens the upgrade window for one of them, handing
 * that window the service itself so that an upgrade can refresh the registered displays.
 */
#include "level/skills/SkillsService.h"

#include "engine/data/Enum.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "level/skills/DataSkill.h"
#include "level/skills/SkillsUpgradePanel.h"

namespace game {

void SkillsService::Init() {
    // Clearing first lets a repeated call rebuild the list instead of doubling it.
    _dataSkills.clear();
    for (SkillType type : engine::EnumValues<SkillType>()) {
        if (const DataSkill* skill = _staticDataService.GetData<DataSkill>(type))
            _dataSkills.push_back(skill);
    }
}

void SkillsService::CreateWindow(const DataSkill& skill) {
    if (auto* panel =
            _uiManager.CreateWindow<SkillsUpgradePanel>(WindowId::SkillUpgradePanel, UIContainerId::None))
        panel->Init(*this, skill);
}

}  // namespace game
