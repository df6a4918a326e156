#include "level/skills/SkillsService.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "infrastructure/enums/UIContainerId.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "level/skills/DataSkill.h"
#include "level/skills/IUpdateInfo.h"
#include "level/skills/SkillsUpgradePanel.h"

namespace game {

void SkillsService::Init() {
    _dataSkills.clear();
    for (SkillType type : engine::EnumValues<SkillType>()) {
        if (const DataSkill* skill = _staticDataService.GetData<DataSkill>(type))
            _dataSkills.push_back(skill);
    }
}

void SkillsService::AddUpdateComponent(engine::Component& component) {
    if (!dynamic_cast<IUpdateInfo*>(&component)) {
        engine::Console::LogError("SkillsService: '" + component.GetGameObject().Name() +
                                  "' cannot refresh itself and is not registered");
        return;
    }
    _updateComponents.emplace_back(&component);
}

void SkillsService::UpdateInfo() {
    std::erase_if(_updateComponents, [](const engine::Handle<engine::Component>& c) { return !c.Get(); });
    // A display may register another while it refreshes; the walk takes the list as it was.
    const std::vector<engine::Handle<engine::Component>> components = _updateComponents;
    for (const auto& handle : components) {
        if (auto* display = dynamic_cast<IUpdateInfo*>(handle.Get()))
            display->UpdateInfo();
    }
}

void SkillsService::CreateWindow(const DataSkill& skill) {
    if (auto* panel =
            _uiManager.CreateWindow<SkillsUpgradePanel>(WindowId::SkillUpgradePanel, UIContainerId::None))
        panel->Init(*this, skill);
}

}  // namespace game
