/*
 * Hides the ships at the start, then shows and sails in the first live one; each enemy kill brings
 * a check whether the next is due. broughtIn_ remembers the ship last sent, and the order of Ships
 * is the order of arrival. Inject must come before OnEnable, or no kill is heard.
 */
#include "level/battle/ShipController.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "level/battle/BattleService.h"
#include "level/battle/Enemy.h"

namespace game {

void ShipController::Inject(const engine::Resolver& resolver) {
    _battleService = resolver.TryResolve<BattleService>();
}

void ShipController::Start() {
    for (const auto& ship : Ships) {
        if (Enemy* e = ship.Get())
            e->GetGameObject().SetActive(false);
    }
    BringIn();
}

void ShipController::OnEnable() {
    if (!_battleService)
        return;
    enemyKilled_ = _battleService->EnemyKilled().Subscribe([this](Enemy&) {
        // Only once the ship out there has sunk: another kill must not sail it in again.
        if (Started() && CurrentShip() != broughtIn_.Get())
            BringIn();
    });
}

void ShipController::OnDisable() {
    enemyKilled_.Reset();
}

Enemy* ShipController::CurrentShip() const {
    for (const auto& ship : Ships) {
        Enemy* e = ship.Get();
        if (e && !e->IsDead())
            return e;
    }
    return nullptr;
}

void ShipController::BringIn() {
    Enemy* ship = CurrentShip();
    // Stored even when null, so once all ships are dead a further kill finds both sides null and
    // brings in nothing.
    broughtIn_ = engine::Handle<Enemy>(ship);
    if (!ship)
        return;
    ship->GetGameObject().SetActive(true);
    const float x = GetTransform().Position().x;
    // The start is relative to this object's x: at x 5 the ship sets off from -10 and ends at 5.
    engine::TweenMoveX(ship->GetTransform(), x, kSailSeconds)
        .From(x - kSailFrom)
        .SetDelay(kSailDelay)
        .SetEase(engine::Ease::Linear)
        .SetLink(ship->GetGameObject());
}

}  // namespace game
