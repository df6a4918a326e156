#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class ButtonStateSwitcher;
class DataSkill;
class SkillWidget;
class SkillsService;
class WalletService;

// The upgrade window of one skill: its value now and next, and the upgrade for crystals.
class SkillsUpgradePanel : public WindowsWithContent {
public:
    static constexpr const char* kNextValueColor = "#03D23D";

    engine::Handle<SkillWidget> Widget;
    engine::Handle<engine::Text> UpgradeDescription;
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> MainDescription;
    engine::Handle<engine::Text> UpgradeValueText;
    engine::Handle<ButtonWithText> UpgradeButtonHandle;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    // The upgrade area, hidden at the maximum level.
    engine::Handle<engine::GameObject> Bottom;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    void Init(SkillsService& service, const DataSkill& skill);
    ButtonWithText* UpgradeButton() const { return UpgradeButtonHandle.Get(); }
    // One level for its price; nothing at the maximum level or while the crystals fall short.
    void Upgrade();

protected:
    void Start() override;

private:
    void Refresh();

    SkillsService* _skillsService = nullptr;  // the scene's, which outlives the window
    WalletService* _walletService = nullptr;
    const DataSkill* _dataSkill = nullptr;
};

}  // namespace game
