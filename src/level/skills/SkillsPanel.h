#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "infrastructure/factories/InjectingFactory.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Template;
}

namespace game {

class ButtonStateSwitcher;
class DataSkill;
class SkillWidget;
class SkillsService;
class WalletService;

// The skills window: a card per skill in the service's order and the unlock button, which unlocks
// the skills one after another for crystals.
class SkillsPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Transform> Container;
    // Owned by the resources, which outlive every scene.
    const engine::Template* WidgetTemplate = nullptr;
    engine::Handle<ButtonWithText> UnlockButtonHandle;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    // The unlock area, shown while a skill is locked.
    engine::Handle<engine::GameObject> Bottom;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    ButtonWithText* UnlockButton() const { return UnlockButtonHandle.Get(); }
    const std::vector<engine::Handle<SkillWidget>>& SkillWidgets() const { return _skillWidgets; }

    // The first locked skill in card order for its price; nothing when none is locked or the
    // crystals fall short.
    void Unlock();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    // The first locked skill in card order; none when all are unlocked.
    const DataSkill* NextLocked() const;

    SkillsService* _skillsService = nullptr;
    WalletService* _walletService = nullptr;
    std::unique_ptr<InjectingFactory> factory_;
    std::vector<engine::Handle<SkillWidget>> _skillWidgets;
    engine::Subscription crystalChanged_;
};

}  // namespace game
