#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/enums/SubtaskState.h"

namespace game {

// The backend's timestamp. It has no public members, so it is written as an empty object and
// reads back as the zero timestamp.
struct BackendTimestamp {
    int64_t seconds = 0;
    int32_t nanoseconds = 0;

    friend bool operator==(const BackendTimestamp&, const BackendTimestamp&) = default;

    template <class V>
    void Visit(V&) {}
};

struct LeaderboardTaskPersistentData {
    int day = 0;
    int index = 0;
    int value = 0;
    SubtaskState state = SubtaskState::Progress;

    template <class V>
    void Visit(V& v) {
        v("day", day);
        v("index", index);
        v("value", value);
        v("state", state);
    }
};

// The weekly league record; `score` is the league score (the wallet's shields).
struct LeaderboardData {
    std::optional<std::string> userId;
    int prevLeagueIndex = 0;
    int prevRank = 0;
    int leagueIndex = 0;
    double score = 0;
    std::vector<LeaderboardTaskPersistentData> tasksInfo;
    int scoreRewardIndex = 0;
    int scoreRewardState = 0;
    int division = 1;
    bool claimRankReward = false;
    BackendTimestamp updatedAt;

    template <class V>
    void Visit(V& v) {
        v("userId", userId);
        v("prevLeagueIndex", prevLeagueIndex);
        v("prevRank", prevRank);
        v("leagueIndex", leagueIndex);
        v("score", score);
        v("tasksInfo", tasksInfo);
        v("scoreRewardIndex", scoreRewardIndex);
        v("scoreRewardState", scoreRewardState);
        v("division", division);
        v("claimRankReward", claimRankReward);
        v("updatedAt", updatedAt);
    }
};

}  // namespace game
