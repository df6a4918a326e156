#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "level/skills/UpdateInfoList.h"
#include "level/staff/SavedSkillValues.h"

namespace game {

class DataSkill;
class StaticDataService;
class UIManager;

// The level's skills: their records in SkillType order, the displays to refresh after every unlock
// and upgrade, and the upgrade window of one skill. The owned values themselves are the saved ones.
class SkillsService : public SavedSkillValues {
public:
    SkillsService(StaticDataService& staticData, UIManager& uiManager)
        : _staticDataService(staticData), _uiManager(uiManager) {}

    // Every skill type that has a record, in enumeration order; called once as the level loads.
    void Init();
    const std::vector<const DataSkill*>& DataSkills() const { return _dataSkills; }

    // The component must implement IUpdateInfo; it is dropped once destroyed.
    void AddUpdateComponent(engine::Component& component) {
        _updateComponents.Add(component, "SkillsService");
    }
    // Refreshes every registered display, in registration order.
    void UpdateInfo() { _updateComponents.UpdateInfo(); }
    // The upgrade window of the skill, in the layer its record names.
    void CreateWindow(const DataSkill& skill);

private:
    StaticDataService& _staticDataService;
    UIManager& _uiManager;
    std::vector<const DataSkill*> _dataSkills;  // owned by the static data of the scene
    UpdateInfoList _updateComponents;
};

}  // namespace game
