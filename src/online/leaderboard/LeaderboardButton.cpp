/*
 * Start hands the button's two child widgets what they show: the timer gets the service's
 * countdown, and the badge gets a condition it can evaluate later.
 */
#include "online/leaderboard/LeaderboardButton.h"

#include "engine/di/Context.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "online/leaderboard/LeaderboardService.h"

namespace game {

void LeaderboardButton::Inject(const engine::Resolver& resolver) {
    _leaderboardService = resolver.TryResolve<LeaderboardService>();
}

void LeaderboardButton::Start() {
    if (!_leaderboardService)
        return;
    if (DayAndHoursUITimer* timer = _timer.Get())
        timer->Init(_leaderboardService->ReverseTimer());
    if (UIBuyInfo* badge = _buyInfo.Get()) {
        // The handle is tested first, so the service is not asked once the button is gone.
        badge->Init([service = _leaderboardService, self = engine::Handle<LeaderboardButton>(this)] {
            return self.Get() && service->HasLeagueReward();
        });
    }
}

}  // namespace game
