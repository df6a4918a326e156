#include "infrastructure/starters/SavingStarter.h"

#include "engine/core/WallClock.h"
#include "engine/di/Context.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"

namespace game {

void SavingStarter::Inject(const engine::Resolver& resolver) {
    saveLoad_ = &resolver.Resolve<SaveLoadService>();
    clock_ = &resolver.Resolve<engine::IWallClock>();
}

void SavingStarter::OnApplicationPause(bool paused) {
    if (paused) {
        StoreLastDate();
    } else {
        OnReturnFromBackground();
    }
    saveLoad_->Save();
}

void SavingStarter::OnApplicationQuit() {
    StoreLastDate();
    saveLoad_->Save();
}

void SavingStarter::OnDisable() {
    StoreLastDate();
}

void SavingStarter::StoreLastDate() {
    // A clock set back must not make the time away count twice once it is set right again.
    DateTimeExtensions::SetLaterDateTime(clock_->UtcNow(), SaveLoadService::Storage().GeneralData->LastDate);
}

}  // namespace game
