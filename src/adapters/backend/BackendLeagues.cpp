#include "adapters/backend/BackendLeagues.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "adapters/backend/EmbeddedBackendServer.h"
#include "engine/async/TaskScheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Console.h"

namespace adapters {

namespace {

using engine::Json;

std::string DocPath(std::string_view collection, std::string_view id) {
    return std::string(collection) + "/" + std::string(id);
}

int IntField(const Json& doc, const char* field, int fallback) {
    const auto it = doc.find(field);
    return it != doc.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

double ScoreOf(const Json& doc) {
    const auto it = doc.find("score");
    return it != doc.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Members of every division of the league this week: league documents and this week's answers.
std::map<int, std::set<std::string>> DivisionMembers(BackendAdmin& admin, std::string_view database, int league,
                                                     int64_t weekStart) {
    std::map<int, std::set<std::string>> members;
    for (const DocumentSnapshot& doc :
         admin.Query(database, DocumentQuery{std::string(BackendLeagues::kCollection), {{"leagueIndex", league}}, "", 0})) {
        members[IntField(doc.data, "division", 1)].insert(doc.id);
    }
    for (const DocumentSnapshot& doc : admin.Query(
             database, DocumentQuery{std::string(BackendLeagues::kAssignments),
                                     {{"leagueIndex", league}, {"weekStart", weekStart}}, "", 0})) {
        members[IntField(doc.data, "divisionId", 1)].insert(doc.id);
    }
    return members;
}

int LowestOpenDivision(const std::map<int, std::set<std::string>>& members) {
    int division = 1;
    while (true) {
        const auto it = members.find(division);
        if (it == members.end() || it->second.size() < static_cast<size_t>(BackendLeagues::kMembersPerDivision))
            return division;
        ++division;
    }
}

// A bot's score for the week, the same on every run of the reset.
int BotScore(std::string_view id, int64_t weekStart) {
    uint64_t h = 1469598103934665603ull;
    for (const char c : id)
        h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    h = (h ^ static_cast<uint64_t>(weekStart)) * 1099511628211ull;
    const uint64_t span = BackendLeagues::kBotScoreMax - BackendLeagues::kBotScoreMin + 1;
    return BackendLeagues::kBotScoreMin + static_cast<int>(h % span);
}

void CommitInBatches(BackendAdmin& admin, std::string_view database, const std::vector<DocumentWrite>& writes) {
    WriteBatch batch;
    for (const DocumentWrite& w : writes) {
        batch.Set(w.path, w.data, w.merge);
        if (batch.Size() >= BackendLeagues::kBatchWrites) {
            admin.Commit(database, batch);
            batch = WriteBatch();
        }
    }
    if (batch.Size() > 0)
        admin.Commit(database, batch);
}

std::string CheckTasks(const Json& tasks) {
    if (!tasks.is_array())
        return "tasksInfo must be a list";
    if (tasks.size() > BackendLeagues::kMaxTasks)
        return "tasksInfo holds at most 140 tasks";
    for (const Json& task : tasks) {
        if (!task.is_object())
            return "tasksInfo entries must be maps";
        for (const auto& [key, value] : task.items()) {
            if (key != "day" && key != "index" && key != "value" && key != "state")
                return "tasksInfo entries hold only day, index, value and state";
            if (!value.is_number_integer())
                return "tasksInfo." + key + " must be an integer";
        }
        const int day = IntField(task, "day", 0);
        const int state = IntField(task, "state", 0);
        if (day < 0 || day > 6 || state < 0 || state > 3 || IntField(task, "value", 0) < 0 ||
            IntField(task, "index", 0) < 0)
            return "a task's day, index, value or state is out of range";
    }
    return {};
}

}  // namespace

int64_t BackendLeagues::WeekStart(int64_t seconds) {
    const int64_t day = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    // 1970-01-01 was a Thursday: Monday is 0.
    const int64_t weekday = ((day + 3) % 7 + 7) % 7;
    return (day - weekday) * 86400;
}

Json BackendLeagues::GetNewUserDivision(BackendAdmin& admin, std::string_view database,
                                        const std::optional<std::string>& callerId, const Json& data) {
    if (!callerId || callerId->empty())
        return Json{{"error", "sign in first"}};
    const auto league = data.is_object() ? data.find("leagueIndex") : data.end();
    if (league == data.end() || !league->is_number_integer() || league->get<int64_t>() < 0 ||
        league->get<int64_t>() >= kLeagues)
        return Json{{"error", "leagueIndex must be from 0 to 3"}};
    const int leagueIndex = league->get<int>();
    const int64_t weekStart = WeekStart(admin.Now().seconds);
    const std::string assignment = DocPath(kAssignments, *callerId);
    const DocumentSnapshot given = admin.Get(database, assignment);
    if (given.exists && IntField(given.data, "leagueIndex", -1) == leagueIndex &&
        given.data.value("weekStart", Json()) == Json(weekStart))
        return Json{{"divisionId", IntField(given.data, "divisionId", 1)}};
    std::map<int, std::set<std::string>> members = DivisionMembers(admin, database, leagueIndex, weekStart);
    for (auto& [division, ids] : members)
        ids.erase(*callerId);
    const int division = LowestOpenDivision(members);
    WriteBatch batch;
    batch.Set(assignment, Json{{"leagueIndex", leagueIndex}, {"divisionId", division}, {"weekStart", weekStart}});
    admin.Commit(database, batch);
    return Json{{"divisionId", division}};
}

std::string BackendLeagues::CheckWrite(const std::string& userId, const DocumentPath& path, const Json& request) {
    if (path.id != userId)
        return "only the caller's own league document may be written";
    if (!request.is_object())
        return "a league document is a map";
    static const std::set<std::string, std::less<>> kInts = {"prevLeagueIndex", "prevRank",        "leagueIndex",
                                                             "scoreRewardIndex", "scoreRewardState", "division"};
    for (const auto& [key, value] : request.items()) {
        if (kInts.contains(key)) {
            if (!value.is_number_integer())
                return key + " must be an integer";
        } else if (key == "score") {
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
                return "score must be a finite number not below 0";
        } else if (key == "tasksInfo") {
            if (std::string why = CheckTasks(value); !why.empty())
                return why;
        } else if (key == "claimRankReward") {
            if (!value.is_boolean())
                return "claimRankReward must be true or false";
        } else if (key != "updatedAt") {
            // updatedAt is the backend's own; whatever is sent is replaced.
            return "a league document has no field " + key;
        }
    }
    return {};
}

bool BackendLeagues::RunWeeklyReset(BackendAdmin& admin, std::string_view database) {
    const int64_t weekStart = WeekStart(admin.Now().seconds);
    const DocumentSnapshot state = admin.Get(database, kWeekDocument);
    const auto last = state.exists ? state.data.find("weekStart") : state.data.end();
    WriteBatch mark;
    mark.Set(std::string(kWeekDocument), Json{{"weekStart", weekStart}});
    if (last == state.data.end() || !last->is_number_integer()) {
        // The first open: this week is where the league begins.
        admin.Commit(database, mark);
        return false;
    }
    if (last->get<int64_t>() >= weekStart)
        return false;

    struct Member {
        DocumentSnapshot doc;
        int league = 0;
        int place = 0;
        int newLeague = 0;
    };
    std::map<std::pair<int, int>, std::vector<Member>> divisions;
    for (DocumentSnapshot& doc : admin.Query(database, DocumentQuery{std::string(kCollection), {}, "", 0})) {
        const int league = std::clamp(IntField(doc.data, "leagueIndex", 0), 0, kLeagues - 1);
        const int division = IntField(doc.data, "division", 1);
        divisions[{league, division}].push_back(Member{std::move(doc), league, 0, league});
    }
    std::vector<Member> all;
    for (auto& [key, members] : divisions) {
        std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
            const double sa = ScoreOf(a.doc.data), sb = ScoreOf(b.doc.data);
            return sa != sb ? sa > sb : a.doc.id < b.doc.id;
        });
        for (size_t i = 0; i < members.size(); ++i) {
            Member& m = members[i];
            m.place = static_cast<int>(i) + 1;
            if (m.place <= kPromoted)
                m.newLeague = std::min(m.league + 1, kLeagues - 1);
            else if (m.place >= kDemotedFrom)
                m.newLeague = std::max(m.league - 1, 0);
            all.push_back(std::move(m));
        }
    }
    // New divisions fill from the lowest, in the order of the old ones and their places.
    std::map<int, std::map<int, int>> filled;  // new league -> division -> members
    std::vector<DocumentWrite> writes;
    for (const Member& m : all) {
        std::map<int, int>& counts = filled[m.newLeague];
        int division = 1;
        while (counts[division] >= kMembersPerDivision)
            ++division;
        ++counts[division];
        const bool bot = m.doc.data.value("bot", false);
        Json fields = {{"prevLeagueIndex", m.league},
                       {"prevRank", m.place},
                       {"claimRankReward", ScoreOf(m.doc.data) > 0},
                       {"leagueIndex", m.newLeague},
                       {"division", division},
                       {"score", bot ? BotScore(m.doc.id, weekStart) : 0},
                       {"tasksInfo", Json::array()},
                       {"scoreRewardState", 0}};
        DocumentWrite write;
        write.path = DocPath(kCollection, m.doc.id);
        write.data = std::move(fields);
        write.merge = true;
        writes.push_back(std::move(write));
    }
    CommitInBatches(admin, database, writes);
    admin.Commit(database, mark);
    return true;
}

std::vector<std::string> BackendLeagues::CreateBots(BackendAdmin& admin, std::string_view database,
                                                   int leagueIndex, int division,
                                                   const std::function<std::string()>& randomHex) {
    std::vector<std::string> lines;
    const Json emptyItems = Json::array({Json{{"index", 0}, {"level", 0}, {"rarity", 0}},
                                         Json{{"index", 0}, {"level", 0}, {"rarity", 0}},
                                         Json{{"index", 0}, {"level", 0}, {"rarity", 0}}});
    const int64_t weekStart = WeekStart(admin.Now().seconds);
    WriteBatch batch;
    int batches = 0;
    for (int i = 0; i < kMembersPerDivision; ++i) {
        const std::string id = randomHex();
        batch.Set(DocPath("users", id), Json{{"id", id},
                                             {"name", "Bot_" + std::to_string(i) + "_" + std::to_string(leagueIndex) +
                                                          "_" + std::to_string(division)},
                                             {"iconNum", 0},
                                             {"itemsData", emptyItems},
                                             {"metaItemsData", emptyItems}});
        batch.Set(DocPath(kCollection, id), Json{{"leagueIndex", leagueIndex},
                                                 {"prevLeagueIndex", leagueIndex},
                                                 {"prevRank", 0},
                                                 {"division", division},
                                                 {"score", BotScore(id, weekStart)},
                                                 {"tasksInfo", Json::array()},
                                                 {"claimRankReward", false},
                                                 {"bot", true}});
        if (batch.Size() >= kBatchWrites) {
            lines.push_back("Commit batch #" + std::to_string(++batches));
            admin.Commit(database, batch);
            batch = WriteBatch();
        }
    }
    lines.push_back("Commit final batch #" + std::to_string(++batches));
    admin.Commit(database, batch);
    lines.push_back("\u2714 Created " + std::to_string(kMembersPerDivision) + " test users for league=" +
                    std::to_string(leagueIndex) + ", division=" + std::to_string(division));
    return lines;
}

LeagueWeekSchedule::LeagueWeekSchedule(engine::Engine& engine, EmbeddedBackendServer& server, std::string database)
    : engine_(engine), server_(server), database_(std::move(database)) {
    (void)scope_.Start([this] { return Loop(); });
}

engine::Task<void> LeagueWeekSchedule::Loop() {
    while (true) {
        co_await CheckOnce();
        co_await engine_.Tasks().Delay(kIntervalSeconds);
    }
}

engine::Task<void> LeagueWeekSchedule::CheckOnce() {
    auto reset = std::make_shared<bool>(false);
    std::string failure;
    // A named job: a lambda temporary inside the awaited call is not safe with this compiler.
    std::function<void(EmbeddedAdmin&)> job = [database = database_, reset](EmbeddedAdmin& admin) {
        *reset = BackendLeagues::RunWeeklyReset(admin, database);
    };
    try {
        co_await server_.RunAsAdmin(std::move(job));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty())
        engine::Console::LogError("League week reset failed: " + failure);
    else if (*reset)
        engine::Console::Log("League week reset");
}

}  // namespace adapters
