#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/skills/IUpdateInfo.h"

namespace game {

class ActiveSkillService;
class ActiveSkillWidget;

// The active skills window: the favourite product's card, refreshed with every change of the skill.
class ActiveSkillsPanel : public WindowsWithContent, public IUpdateInfo {
public:
    engine::Handle<ActiveSkillWidget> Widget;
    engine::Handle<engine::Button> CloseButton;

    using WindowsWithContent::Init;
    void Init(ActiveSkillService& service);
    void UpdateInfo() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    ActiveSkillService* _activeSkillService = nullptr;  // the scene's, which outlives the window
    // What the display's end may still reach: the level's context can be gone by then.
    std::weak_ptr<ActiveSkillService> service_;
};

}  // namespace game
