#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "infrastructure/enums/MetaSkillType.h"
#include "level/skills/UpdateInfoList.h"

namespace game {

class MetaCharacterEquipService;
class MetaDataSkill;
class MetaUIManager;
class StaticDataService;

// The arena's skills: their records in MetaSkillType order with a saved entry each, the displays
// refreshed after every upgrade, and the upgrade windows.
class MetaSkillsService {
public:
    MetaSkillsService(StaticDataService& staticData, MetaUIManager* uiManager, MetaCharacterEquipService& equipService)
        : _staticDataService(staticData), _uiManager(uiManager), _equipService(equipService) {}

    // Every skill type with a record gets its saved entry (level 0) unless it has one.
    void Init();
    const std::vector<const MetaDataSkill*>& DataSkills() const { return _dataSkills; }
    const MetaDataSkill* GetSkillData(MetaSkillType type) const;

    // The component must implement IUpdateInfo; it is dropped once destroyed.
    void AddUpdateComponent(engine::Component& component) { _updateComponents.Add(component, "MetaSkillsService"); }
    void RemoveUpdateComponent(const engine::Component& component) { _updateComponents.Remove(component); }
    // The registered displays, then the hero's stats again with the new skill values.
    void UpdateInfo();

    // The forge skill's window for Forge, the common one for the others.
    void CreateWindow(const MetaDataSkill& skill);
    void CreateUpgradeForgePanel();

    // Expires with the service, for windows that may outlive the arena's context.
    std::weak_ptr<MetaSkillsService> WeakSelf() { return std::shared_ptr<MetaSkillsService>(lifetime_, this); }

private:
    StaticDataService& _staticDataService;
    MetaUIManager* _uiManager;
    MetaCharacterEquipService& _equipService;
    std::vector<const MetaDataSkill*> _dataSkills;  // owned by the static data
    UpdateInfoList _updateComponents;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
