#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class BattleService;
class Enemy;

// Brings the level's ships in one after the other: the first live one sails in from the side, and
// the next once it has sunk. The ships start active so that their records exist before this starts.
class ShipController : public engine::Component {
public:
    static constexpr float kSailFrom = 15;
    static constexpr float kSailDelay = 2;
    static constexpr float kSailSeconds = 2;

    std::vector<engine::Handle<Enemy>> Ships;

    void Inject(const engine::Resolver& resolver) override;

    // The first ship that is still alive; none when all are dead.
    Enemy* CurrentShip() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BringIn();

    BattleService* _battleService = nullptr;
    engine::Handle<Enemy> broughtIn_;
    engine::Subscription enemyKilled_;
};

}  // namespace game
