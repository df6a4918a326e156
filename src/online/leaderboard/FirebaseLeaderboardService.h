#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/backend/BackendDocuments.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScope.h"
#include "engine/core/Event.h"
#include "engine/data/JsonText.h"
#include "infrastructure/save/records/LeaderboardData.h"
#include "infrastructure/save/records/UserData.h"
#include "online/leaderboard/DataLeaderboard.h"

namespace adapters {
class IDocumentDatabase;
}
namespace engine {
class IRandom;
}

namespace game {

class FirebaseAuthenticationService;
class FirebaseFunctionsService;
class FirebaseProfileService;
class FirebaseTimeService;

// One row of a division's list: a player's league record and public profile.
struct LeaderboardEntry {
    LeaderboardData Leaderboard;
    UserData User;
};

// The player's league document "leaderboard"/{user id} kept in step with the saved league record: a
// division for a new player, the backend's weekly reset adopted, the day tasks drawn up to today,
// the division's top list. Syncs run one at a time; one asked for meanwhile runs after it. Main
// thread.
class FirebaseLeaderboardService {
public:
    static constexpr std::string_view LEADERBOARD_COLLECTION = "leaderboard";
    static constexpr size_t kTopPlayers = 50;
    static constexpr std::string_view kGetNewUserDivision = "getNewUserDivision";

    FirebaseLeaderboardService(FirebaseAuthenticationService& authentication, FirebaseProfileService& profile,
                               FirebaseTimeService& time, DataLeaderboard data, engine::IRandom& random);
    FirebaseLeaderboardService(const FirebaseLeaderboardService&) = delete;
    FirebaseLeaderboardService& operator=(const FirebaseLeaderboardService&) = delete;

    void Initialize(adapters::IDocumentDatabase& database, FirebaseFunctionsService& functions);

    // Never fails: a failure goes to standard output and ends the sync.
    engine::Task<void> SyncLeaderboardDataAsync();

    const DataLeaderboard& GetDataLeaderboard() const { return _dataLeaderboard; }
    // The saved league record once initialized, else none.
    LeaderboardData* CurrentLeaderboardData() const;
    const std::optional<std::vector<LeaderboardEntry>>& AllPlayers() const { return AllPlayers_; }
    void SetAllPlayers(std::optional<std::vector<LeaderboardEntry>> players) { AllPlayers_ = std::move(players); }
    int CurrentDay() const { return CurrentDay_; }
    engine::Event<const LeaderboardData&>& OnLeaderboardUpdated() { return onLeaderboardUpdated_; }
    bool Listening() const { return _leaderboardDataListener.Active(); }

    // The record's tasks of that day by index; "No tasks found" when the record has none.
    std::vector<LeaderboardTaskPersistentData*> GetTasksForDay(int day) const;
    // None when the query failed, which is not kept.
    engine::Task<std::optional<std::vector<LeaderboardEntry>>> GetTopPlayersWithUserData(bool force);
    engine::Task<int> GetOrCreateDivisionForUser(int leagueIndex);
    void UpdateRanks();
    // A second call replaces the first registration.
    void StartListening();
    void StopListening();

    static engine::Json ToDocument(const LeaderboardData& record);
    static LeaderboardData FromDocument(const engine::Json& document, std::string_view id);
    // No score and no tasks: what the weekly reset leaves.
    static bool IsFresh(const LeaderboardData& record);

private:
    engine::Task<void> SyncOnce();
    engine::Task<bool> CheckUserExists();
    engine::Task<std::optional<LeaderboardData>> GetLeaderboardData();
    engine::Task<void> UpdateData(std::optional<LeaderboardData> backend);
    engine::Task<void> UpdateDayTasks();
    LeaderboardData& Record() const;
    std::string SignedInUserId() const;
    std::string PathOf(std::string_view userId) const;

    FirebaseAuthenticationService& authentication_;
    FirebaseProfileService& profile_;
    FirebaseTimeService& time_;
    DataLeaderboard _dataLeaderboard;
    engine::IRandom& random_;
    adapters::IDocumentDatabase* database_ = nullptr;
    FirebaseFunctionsService* functions_ = nullptr;
    bool _userExists = false;
    // The document's version as last read or written; a write needs it unchanged.
    std::optional<int64_t> knownVersion_;
    adapters::ListenerRegistration _leaderboardDataListener;
    std::optional<std::vector<LeaderboardEntry>> AllPlayers_;
    int CurrentDay_ = 0;
    bool syncing_ = false;
    bool followUp_ = false;
    std::optional<engine::TaskCompletionSource<void>> followUpDone_;
    engine::Event<const LeaderboardData&> onLeaderboardUpdated_;
    engine::TaskScope scope_;  // last: its frames go first
};

}  // namespace game
