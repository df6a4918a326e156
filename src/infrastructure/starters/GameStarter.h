#pragma once

#include "engine/async/Routine.h"
#include "infrastructure/starters/SavingStarter.h"

namespace game {

struct DataScene;
class GameStateMachine;
class IOfflineIncomeService;

// The level scene's entry: builds the level through the state machine, opens it when it has not
// been opened yet, offers the offline income and saves on the way out.
class GameStarter : public SavingStarter {
public:
    static constexpr double kIncomeOfferDelaySeconds = 0.3;

    int targetFrameRate = 500;
    int offlineIncomeMaxHours = 4;
    int offlineIncomeMinMinutes = 10;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Awake() override;
    void Start() override;
    void OnReturnFromBackground() override;

private:
    engine::Routine OfferIncomeLater();
    void OfferIncome();

    GameStateMachine* stateMachine_ = nullptr;
    const DataScene* dataScene_ = nullptr;
    IOfflineIncomeService* offlineIncome_ = nullptr;
};

}  // namespace game
