#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

#include "adapters/backend/BackendDocuments.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScope.h"

namespace engine {
class Engine;
}

namespace adapters {

class BackendAdmin;
class EmbeddedBackendServer;

// The backend's side of the weekly league: divisions for new players, the rules of a league
// document, the reset at Monday 00:00 UTC and the test bots. Runs on the backend's worker thread,
// through the administrator, except the schedule.
class BackendLeagues {
public:
    static constexpr std::string_view kCollection = "leaderboard";
    // Backend-only: the division each player was given this week.
    static constexpr std::string_view kAssignments = "leagueAssignments";
    // Backend-only: the Monday of the week the last reset ran for.
    static constexpr std::string_view kWeekDocument = "leagueState/week";
    static constexpr int kLeagues = 4;
    static constexpr int kMembersPerDivision = 50;
    static constexpr int kPromoted = 10;
    static constexpr int kDemotedFrom = 41;
    static constexpr size_t kMaxTasks = 140;
    static constexpr size_t kBatchWrites = 450;
    static constexpr int kBotScoreMin = 1000;
    static constexpr int kBotScoreMax = 8000;
    static constexpr int64_t kWeekSeconds = 7 * 86400;

    // {"divisionId"} for {"leagueIndex"}, or {"error"}.
    static engine::Json GetNewUserDivision(BackendAdmin& admin, std::string_view database,
                                           const std::optional<std::string>& callerId, const engine::Json& data);
    // Why the caller's write of a league document is refused, or "".
    static std::string CheckWrite(const std::string& userId, const DocumentPath& path, const engine::Json& request);
    // Resets the league once when a new week has begun since the last reset; true when it did.
    static bool RunWeeklyReset(BackendAdmin& admin, std::string_view database);
    // Fifty bots in the division, marked "bot", with profiles; their ids come from `randomHex`. The
    // lines to log.
    static std::vector<std::string> CreateBots(BackendAdmin& admin, std::string_view database, int leagueIndex, int division,
                           const std::function<std::string()>& randomHex);

    // Seconds since 1970 of the Monday 00:00 UTC of the week holding the moment.
    static int64_t WeekStart(int64_t seconds);
};

// Checks for the weekly reset when started and then every minute of the engine's clock, on the
// backend's worker; goes before the server.
class LeagueWeekSchedule {
public:
    static constexpr double kIntervalSeconds = 60;

    LeagueWeekSchedule(engine::Engine& engine, EmbeddedBackendServer& server, std::string database);
    LeagueWeekSchedule(const LeagueWeekSchedule&) = delete;
    LeagueWeekSchedule& operator=(const LeagueWeekSchedule&) = delete;
    ~LeagueWeekSchedule() { scope_.End(); }

private:
    engine::Task<void> Loop();
    engine::Task<void> CheckOnce();

    engine::Engine& engine_;
    EmbeddedBackendServer& server_;
    std::string database_;
    engine::TaskScope scope_;
};

}  // namespace adapters
