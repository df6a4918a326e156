#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "level/skills/IUpdateInfo.h"

namespace game {

class ButtonStateSwitcher;
class ForgePanelWidget;
class MetaForgeService;
class MetaSkillsService;
class WalletService;

// The forge window: the current table's chances, the ingots, the make button (Stop while a forging
// runs, Inactive without ingots) and the Forge skill's upgrade. While open it follows every skill
// upgrade, so its rows show the new table.
class MetaForgePanel : public WindowsWithContent, public IUpdateInfo {
public:
    std::vector<engine::Handle<ForgePanelWidget>> Widgets;
    engine::Handle<engine::Text> ResourceText;
    engine::Handle<ButtonWithText> MakeButtonHandle;
    engine::Handle<engine::Button> UpgradeButton;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    engine::Handle<engine::Animator> Anvil;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;
    ButtonWithText* MakeButton() const { return MakeButtonHandle.Get(); }
    // Refused while a forging runs or without an ingot.
    void Make();
    void UpdateInfo() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();

    std::weak_ptr<MetaForgeService> _service;
    std::weak_ptr<MetaSkillsService> skillsService_;
    WalletService* _walletService = nullptr;
    engine::Subscription ingotsChanged_;
    engine::Subscription makingChanged_;
};

}  // namespace game
