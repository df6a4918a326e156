/*
 * Empties the hub's three static events in one call.
 */
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

void LeaderboardTaskEvents::ClearAllListeners() {
    onTaskUpgraded_.Clear();
    onItemUpdate_.Clear();
    onMetaItemUpdate_.Clear();
}

}  // namespace game
