#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class ButtonStateSwitcher;
class MetaDataSkill;
class MetaForgeService;
class MetaSkillWidget;
class MetaSkillsService;
class UpgradeForgeSkillWidget;
class WalletService;

// The upgrade window of one arena skill: its card, its value, and the upgrade for crystals.
class MetaSkillsUpgradePanelBase : public WindowsWithContent {
public:
    engine::Handle<MetaSkillWidget> Widget;
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> MainDescription;
    engine::Handle<ButtonWithText> UpgradeButtonHandle;
    // The upgrade area, hidden at the maximum level.
    engine::Handle<engine::GameObject> Bottom;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    engine::Handle<engine::Button> CloseButton;

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    virtual void Init(MetaSkillsService& service, const MetaDataSkill& skill);
    virtual void UpdateInfo();
    // One level for its price; refused when the crystals fall short or at the maximum level.
    bool Upgrade();

    ButtonWithText* UpgradeButton() const { return UpgradeButtonHandle.Get(); }
    const MetaDataSkill* DataSkill() const { return _dataSkill; }

protected:
    void Start() override;

    std::weak_ptr<MetaSkillsService> _skillsService;
    WalletService* _walletService = nullptr;
    const MetaDataSkill* _dataSkill = nullptr;
};

// The common skills' window: the next upgrade's text and the value now and next.
class MetaSkillsUpgradePanel : public MetaSkillsUpgradePanelBase {
public:
    engine::Handle<engine::Text> UpgradeDescription;
    engine::Handle<engine::Text> UpgradeValueText;

    using MetaSkillsUpgradePanelBase::Init;
    void Init(MetaSkillsService& service, const MetaDataSkill& skill) override;
    void UpdateInfo() override;
};

// The Forge skill's window: each rarity's chance now and at the next level.
class MetaSkillForgeUpgradePanel : public MetaSkillsUpgradePanelBase {
public:
    std::vector<engine::Handle<UpgradeForgeSkillWidget>> ForgeSkillWidgets;

    void Inject(const engine::Resolver& resolver) override;
    void UpdateInfo() override;

private:
    std::weak_ptr<MetaForgeService> _forgeService;
};

}  // namespace game
