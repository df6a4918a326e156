/*
 * Keeps the list of skill records and passes upgrades on to the displays and the hero's stats.
 * Init has to run before DataSkills gives anything, while GetSkillData goes straight to the static
 * data and doesn't depend on it.
 */
#include "meta/skills/MetaSkillsService.h"

#include "engine/data/Enum.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/skills/MetaDataSkill.h"
#include "meta/skills/MetaSkillsUpgradePanels.h"

namespace game {

void MetaSkillsService::Init() {
    // Clearing first lets Init run again without doubling the list.
    _dataSkills.clear();
    for (MetaSkillType type : engine::EnumValues<MetaSkillType>()) {
        const MetaDataSkill* skill = _staticDataService.GetData<MetaDataSkill>(type);
        if (!skill)
            continue;
        skill->Init();
        _dataSkills.push_back(skill);
    }
}

const MetaDataSkill* MetaSkillsService::GetSkillData(MetaSkillType type) const {
    return _staticDataService.GetData<MetaDataSkill>(type);
}

void MetaSkillsService::UpdateInfo() {
    _updateComponents.UpdateInfo();
    _equipService.Equip(nullptr);
}

void MetaSkillsService::CreateWindow(const MetaDataSkill& skill) {
    if (!_uiManager)
        return;
    const WindowId id =
        skill.Type == MetaSkillType::Forge ? WindowId::MetaUpgradeForgeSkillPanel : WindowId::MetaUpgradeSkillPanel;
    // Both window kinds derive from the base panel, so one virtual Init call fits either; if no
    // window comes back, nothing is bound.
    if (auto* panel = _uiManager->CreateWindow<MetaSkillsUpgradePanelBase>(id, UIContainerId::None))
        panel->Init(*this, skill);
}

void MetaSkillsService::CreateUpgradeForgePanel() {
    if (const MetaDataSkill* forge = GetSkillData(MetaSkillType::Forge))
        CreateWindow(*forge);
}

}  // namespace game
