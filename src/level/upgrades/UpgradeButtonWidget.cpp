#include "level/upgrades/UpgradeButtonWidget.h"

#include "engine/di/Context.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "level/upgrades/UpgradeService.h"

namespace game {

void UpgradeButtonWidget::Inject(const engine::Resolver& resolver) {
    _upgradeService = resolver.TryResolve<UpgradeService>();
}

void UpgradeButtonWidget::Start() {
    game::BuyInfo* hint = BuyInfo.Get();
    if (!hint || !_upgradeService)
        return;
    // The service belongs to the level scene, which outlives its HUD.
    hint->Init([service = _upgradeService] { return service->CanByu(); });
}

}  // namespace game
