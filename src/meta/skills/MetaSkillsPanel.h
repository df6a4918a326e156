#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/skills/IUpdateInfo.h"

namespace engine {
class Template;
}

namespace game {

class MetaSkillWidget;
class MetaSkillsService;
class WalletService;

// The arena skills window: one card per skill, each opening its upgrade window. The cards follow
// the crystals and, while the window is open, every upgrade.
class MetaSkillsPanel : public WindowsWithContent, public IUpdateInfo {
public:
    // Owned by the resources, which outlive every scene.
    const engine::Template* SkillWidgetTemplate = nullptr;
    engine::Handle<engine::Transform> WidgetContent;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;
    const std::vector<engine::Handle<MetaSkillWidget>>& SkillWidgets() const { return _skillWidgets; }
    void UpdateInfo() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::weak_ptr<MetaSkillsService> _skillsService;
    WalletService* _walletService = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
    std::vector<engine::Handle<MetaSkillWidget>> _skillWidgets;
    engine::Subscription crystalChanged_;
};

}  // namespace game
