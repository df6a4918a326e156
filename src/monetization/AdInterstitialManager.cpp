/*
 * Passes a request for a rewarded ad to the ads service along with the current level's context.
 * ShowReward wraps the caller's callback so that it can run only once, however often the service
 * reports.
 */
#include "monetization/AdInterstitialManager.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "kit/ads/AdsService.h"
#include "kit/analytics/LevelContext.h"
#include "kit/core/Zelvanto.h"

namespace game {

kit::IAdsService* AdInterstitialManager::Ads() const {
    // A service given to the constructor wins; the kit is asked for its own only after Installed
    // confirms it is there.
    if (ads_)
        return ads_;
    return kit::Zelvanto::Installed() ? &kit::Zelvanto::Ads() : nullptr;
}

void AdInterstitialManager::ShowReward(const std::string& placement, std::function<void(bool)> callback) {
    kit::IAdsService* ads = Ads();
    if (!ads) {
        engine::Console::LogWarning(fmt::format(
            "AdInterstitialManager: no ads service; the rewarded ad '{}' is not shown", placement));
        if (callback)
            callback(false);
        return;
    }
    // An SDK that reports twice must not pay twice.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(callback));
    // The copies of this lambda share one callback through the shared pointer. It does not capture
    // the manager, which may therefore be gone when the ad ends.
    ads->ShowRewardedAd(
        placement,
        [pending](bool result) {
            // The callback is taken out and the slot emptied before the call, so a second report
            // finds nothing, even one that arrives while the first is still running.
            std::function<void(bool)> once = std::move(*pending);
            *pending = nullptr;
            if (once)
                once(result);
        },
        LevelContext());
}

std::shared_ptr<kit::LevelContext> AdInterstitialManager::LevelContext() {
    const LocalStorage& storage = SaveLoadService::Storage();
    const GeneralData& general = *storage.GeneralData;
    // Event levels are named from two enum values, so A and B give "Event_A_B"; both kinds of
    // level share the same level number.
    if (GameExtensions::CurrentWorldState == WorldState::Event)
        return std::make_shared<kit::LevelContext>(
            "Event", storage.AnalyticsData.LvlNum,
            fmt::format("Event_{0}_{1}", engine::EnumName(general.CurrentEvent),
                        engine::EnumName(general.EventLevel)));
    return std::make_shared<kit::LevelContext>(
        "Main", storage.AnalyticsData.LvlNum,
        GameExtensions::GetLevelName(general.CurrentLocation, general.CurrentLevel));
}

}  // namespace game
