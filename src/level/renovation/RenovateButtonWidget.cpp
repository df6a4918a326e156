#include "level/renovation/RenovateButtonWidget.h"

#include "engine/di/Context.h"
#include "infrastructure/helpers/BuyInfo.h"
#include "level/renovation/RenovationService.h"

namespace game {

void RenovateButtonWidget::Inject(const engine::Resolver& resolver) {
    _renovationService = resolver.TryResolve<RenovationService>();
}

void RenovateButtonWidget::Start() {
    game::BuyInfo* hint = BuyInfo.Get();
    if (!hint || !_renovationService)
        return;
    // The service belongs to the level scene, which outlives its HUD.
    hint->Init([service = _renovationService] { return service->CanRenovation(); });
}

}  // namespace game
