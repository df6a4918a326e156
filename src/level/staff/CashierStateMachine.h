/*
 * Declares the machine that staff states share: they reach the unit, timer, effect and level
 * services through it, and ask it for the next state by name. References set from the template are
 * kept in handles, while level services are plain pointers filled by Inject. Either kind can be
 * null, so every getter result needs a check.
 */
#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "infrastructure/ticks/TimerInfo.h"
#include "level/units/UnitStateMachine.h"

namespace game {

class Cashier;
class CashierAnimator;
class GameData;
class NavigationService;

// A staff member's machine: idle until there is work, then taking orders, producing and delivering.
class CashierStateMachine : public UnitStateMachine {
public:
    void Inject(const engine::Resolver& resolver) override;

    // From the template.
    engine::ParticleSystem* DreamParticle() const { return _dreamParticle.Get(); }
    game::TimerInfo* TimerInfo() const { return _timerInfo.Get(); }
    void SetDreamParticle(engine::ParticleSystem* particle) { _dreamParticle = particle; }
    void SetTimerInfo(game::TimerInfo* timer) { _timerInfo = timer; }

    // Casts the machine's unit at each call; null when it is of another class.
    game::Cashier* GetCashier() const;
    game::CashierAnimator* GetCashierAnimator() const;
    // From the level's container; none where it binds none.
    game::GameData* GameData() const { return _gameData; }
    game::NavigationService* Navigation() const { return _navigation; }

    // Each of these requests replaces the current state with the one for that job.
    void TakeOrder();
    void CreateOrder();
    void GoToCreationPoint();
    void GoToOrderPoint();
    void SearchCreationPointWithOrder();
    void SearchCreationPointWithoutOrder();
    void SearchWaitOrder();

    void StartDream();
    void StopDream();

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;

private:
    engine::Handle<engine::ParticleSystem> _dreamParticle;
    engine::Handle<game::TimerInfo> _timerInfo;
    // Borrowed from the container, not owned; null until Inject has run.
    game::GameData* _gameData = nullptr;
    game::NavigationService* _navigation = nullptr;
};

}  // namespace game
