/*
 * Hands the wardrobe service to the player's clothes before the staff start runs; when either is
 * missing, the clothes are skipped and the staff start still follows.
 */
#include "level/staff/Player.h"

#include "engine/di/Context.h"
#include "level/clothes/Clothes.h"
#include "level/wardrobe/CustomizeService.h"

namespace game {

void Player::Inject(const engine::Resolver& resolver) {
    Cashier::Inject(resolver);
    _customizeService = resolver.TryResolve<CustomizeService>();
}

void Player::Start() {
    if (game::Clothes* clothes = _clothes.Get(); clothes && _customizeService)
        clothes->Init(*_customizeService);
    Cashier::Start();
}

}  // namespace game
