/*
 * Ties one upgrade record to the texts, images and button that present it. The card shares
 * ownership of the record but only points to the services. A derived card changes the offer by
 * overriding Init, Refresh and IsAlternative.
 */
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonStateSwitcher;
class ButtonWithText;
class DataUpgrade;
class UpgradeService;
class WalletService;

// A card of the upgrade window: one menu upgrade for its gold price.
class UpgradeWidget : public engine::Component {
public:
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> DescriptionText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> SmallIcon;
    engine::Handle<ButtonWithText> Button;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;

    virtual void Init(std::shared_ptr<DataUpgrade> record, WalletService& walletService,
                      UpgradeService& upgradeService);
    virtual void Refresh();
    // Tells Buy how to pay: false means gold, true the record's alternative price.
    virtual bool IsAlternative() const { return false; }
    void Buy();

    // Null until Init is given a record.
    const DataUpgrade* Record() const { return _dataUpgrade.get(); }

protected:
    void Start() override;

    void SetButtonText(const std::string& text);

    std::shared_ptr<DataUpgrade> _dataUpgrade;
    // The level scene's, which outlive its windows.
    WalletService* _walletService = nullptr;
    UpgradeService* _upgradeService = nullptr;
};

}  // namespace game
