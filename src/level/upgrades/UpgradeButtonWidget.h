#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class BuyInfo;
class UpgradeService;

// On the HUD button of the upgrade window: its can-afford hint shows while an upgrade is affordable.
class UpgradeButtonWidget : public engine::Component {
public:
    engine::Handle<game::BuyInfo> BuyInfo;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    UpgradeService* _upgradeService = nullptr;
};

}  // namespace game
