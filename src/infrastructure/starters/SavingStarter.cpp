#include "infrastructure/starters/SavingStarter.h"

#include "engine/core/Console.h"
#include "engine/core/WallClock.h"
#include "engine/di/Context.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "online/firebase/IBackendSync.h"

namespace game {

void SavingStarter::Inject(const engine::Resolver& resolver) {
    saveLoad_ = &resolver.Resolve<SaveLoadService>();
    clock_ = &resolver.Resolve<engine::IWallClock>();
    backendSync_ = resolver.TryResolve<IBackendSync>();
}

void SavingStarter::OnApplicationPause(bool paused) {
    if (paused) {
        SyncData();
        StoreLastDate();
    } else {
        OnReturnFromBackground();
    }
    saveLoad_->Save();
}

void SavingStarter::OnApplicationQuit() {
    StoreLastDate();
    SyncData();
    saveLoad_->Save();
}

void SavingStarter::OnDisable() {
    StoreLastDate();
}

void SavingStarter::SyncData() {
    if (!backendSync_)
        return;
    // The upload is not waited for, and nothing it does may keep the save from being written.
    try {
        backendSync_->SyncData();
    } catch (...) {
        engine::Console::LogCurrentException();
    }
}

void SavingStarter::StoreLastDate() {
    // A clock set back must not make the time away count twice once it is set right again.
    DateTimeExtensions::SetLaterDateTime(clock_->UtcNow(), SaveLoadService::Storage().GeneralData->LastDate);
}

}  // namespace game
