/*
 * Takes the navigation service at injection and, on a click, passes it this point's transform;
 * without a service the click does nothing.
 */
#include "meta/units/MetaTargetPoint.h"

#include "engine/di/Context.h"
#include "level/orders/NavigationService.h"

namespace game {

void MetaTargetPoint::Inject(const engine::Resolver& resolver) {
    navigation_ = resolver.TryResolve<NavigationService>();
}

void MetaTargetPoint::OnClick() {
    if (navigation_)
        navigation_->TryGoToTarget(GetTransform());
}

}  // namespace game
