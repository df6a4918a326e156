/*
 * Starts a level scene. Start enters the load state, then the open state when the save does not
 * mark the level as open, and a routine offers the offline income a moment later. The offer is
 * repeated on a return from the background, where the base class saves after it. Only the state
 * machine has to be bound here; without the scene data or the income service their steps are
 * skipped.
 */
#include "infrastructure/starters/GameStarter.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/starters/IOfflineIncomeService.h"
#include "infrastructure/states/GameOpenState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadLevelState.h"
#include "level/orders/OrderPoint.h"

namespace game {

void GameStarter::Inject(const engine::Resolver& resolver) {
    SavingStarter::Inject(resolver);
    stateMachine_ = &resolver.Resolve<GameStateMachine>();
    offlineIncome_ = resolver.TryResolve<IOfflineIncomeService>();
    dataScene_ = resolver.TryResolve<DataScene>();
}

void GameStarter::Awake() {
    GetEngine().GetTime().SetTargetFrameRate(targetFrameRate);
    GetEngine().GetTime().SetVSyncCount(0);
}

void GameStarter::Start() {
    // Runs before the load state is entered, so that state finds the order points already
    // initialised.
    if (dataScene_)
        OrderPoint::InitAll(dataScene_->OrderPoint);
    stateMachine_->Enter<LoadLevelState>();
    StartRoutine(OfferIncomeLater());
    LocalStorage& storage = SaveLoadService::Storage();
    // The open state reads FirstLaunch, so it comes first.
    if (!storage.OtherData.LevelIsOpen)
        stateMachine_->Enter<GameOpenState>();
    storage.GeneralData->FirstLaunch = false;
}

void GameStarter::OnReturnFromBackground() {
    OfferIncome();
}

engine::Routine GameStarter::OfferIncomeLater() {
    // Game time: under the open popup's time scale of 0 the offer waits for play to start.
    co_await engine::WaitSeconds{kIncomeOfferDelaySeconds};
    OfferIncome();
}

void GameStarter::OfferIncome() {
    // An event level makes no offer, whichever of the two callers asks for it.
    if (GameExtensions::CurrentWorldState == WorldState::Event || !offlineIncome_)
        return;
    offlineIncome_->Init(offlineIncomeMaxHours, offlineIncomeMinMinutes);
}

}  // namespace game
