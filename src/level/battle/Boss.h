#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/helpers/TriggerComponent.h"
#include "level/battle/Enemy.h"

namespace engine {
class Engine;
}

namespace game {

// The level's boss: its death opens the way to the next level. With a zone it cannot be tapped
// until the zone fires and its fight starts; a started fight is saved.
class Boss : public Enemy {
public:
    engine::Handle<TriggerComponent> Zone;
    bool UseRandomAttack = false;
    bool HideHealthBar = false;

    // Its taps reach the level analytics once they exist; until then it takes them as any enemy.
    void Attack(double damage, int number) override;

    bool InFight() const;

protected:
    void Create() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartFight();
    void ShowHealthBar();

private:
    engine::Subscription zoneEntered_;
};

}  // namespace game
