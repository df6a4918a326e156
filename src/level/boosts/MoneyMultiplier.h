#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class MoneyBoostService;
class WalletService;

// The HUD label of the combined money multiplier, shown while it is above 1.
class MoneyMultiplier : public engine::Component {
public:
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::Text> Text;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float multiplier);

    MoneyBoostService* _moneyBoostService = nullptr;  // the scene's, which outlive the HUD
    WalletService* _walletService = nullptr;
    engine::Subscription multiplierChanged_;
};

}  // namespace game
