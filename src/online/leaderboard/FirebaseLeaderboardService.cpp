/*
 * Keeps the league record inside the save in step with one backend document per user. A sync finds
 * out whether the document exists, then either builds a new record with a division from a callable
 * function or considers adopting the stored one. It then fills in the day tasks, writes the record
 * back and fetches the division's top list if none is held. knownVersion_ carries the version from
 * the latest read into the next write. Record() refers to the save's own record, so changes made
 * through it are changes to the save in memory. Initialize has to come before any sync.
 */
#include "online/leaderboard/FirebaseLeaderboardService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <iostream>
#include <map>

#include <fmt/format.h>

#include "adapters/backend/DocumentDatabase.h"
#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/firebase/FirebaseAuthenticationService.h"
#include "online/firebase/FirebaseFunctionsService.h"
#include "online/firebase/FirebaseProfileService.h"
#include "online/firebase/FirebaseTimeService.h"

namespace game {

using engine::Console;

FirebaseLeaderboardService::FirebaseLeaderboardService(FirebaseAuthenticationService& authentication,
                                                       FirebaseProfileService& profile, FirebaseTimeService& time,
                                                       DataLeaderboard data, engine::IRandom& random)
    : authentication_(authentication),
      profile_(profile),
      time_(time),
      _dataLeaderboard(std::move(data)),
      random_(random) {}

void FirebaseLeaderboardService::Initialize(adapters::IDocumentDatabase& database, FirebaseFunctionsService& functions) {
    database_ = &database;
    functions_ = &functions;
}

LeaderboardData* FirebaseLeaderboardService::CurrentLeaderboardData() const {
    if (!database_)
        return nullptr;
    return &Record();
}

LeaderboardData& FirebaseLeaderboardService::Record() const {
    // Read anew each time: the save's record is the league record, whenever the save was loaded.
    return SaveLoadService::Storage().GeneralData->LeaderboardData;
}

std::string FirebaseLeaderboardService::SignedInUserId() const {
    const std::optional<std::string> id = authentication_.UserId();
    // An empty id counts as signed out, because PathOf would build a path from it that ends at the
    // slash and names no document.
    if (!id || id->empty())
        throw engine::TaskError("no signed-in user");
    return *id;
}

std::string FirebaseLeaderboardService::PathOf(std::string_view userId) const {
    return std::string(LEADERBOARD_COLLECTION) + "/" + std::string(userId);
}

engine::Json FirebaseLeaderboardService::ToDocument(const LeaderboardData& record) {
    engine::Json document = engine::ToJsonTree(record);
    // The id is the document's; the time is the backend's.
    document.erase("userId");
    document.erase("updatedAt");
    return document;
}

LeaderboardData FirebaseLeaderboardService::FromDocument(const engine::Json& document, std::string_view id) {
    LeaderboardData record;
    if (document.is_object()) {
        // Both fields are taken out of a copy before the general read, since they are filled
        // separately below: the time from the backend's own timestamp form, the id from the
        // argument. A document that is not an object leaves a default record with just the id set.
        engine::Json fields = document;
        fields.erase("updatedAt");
        fields.erase("userId");
        engine::ReadJsonTree(fields, record, {.source = "leaderboard/" + std::string(id), .keepPartial = true});
        if (const auto it = document.find("updatedAt"); it != document.end()) {
            if (const auto time = adapters::ReadTimestamp(*it))
                record.updatedAt = BackendTimestamp{time->seconds, time->nanoseconds};
        }
    }
    record.userId = std::string(id);
    return record;
}

bool FirebaseLeaderboardService::IsFresh(const LeaderboardData& record) {
    return record.score <= 0 && record.tasksInfo.empty();
}

// The first caller runs the loop, and callers that arrive during a run share one completion
// source. Five calls during one run therefore lead to one further run, and all five resume when it
// ends.
engine::Task<void> FirebaseLeaderboardService::SyncLeaderboardDataAsync() {
    if (syncing_) {
        // One more run after the running one, for every ask meanwhile.
        followUp_ = true;
        if (!followUpDone_)
            followUpDone_.emplace();
        // The task is held in a local because the running loop moves the source out of
        // followUpDone_ before completing it.
        const engine::Task<void> done = followUpDone_->GetTask();
        co_await done;
        co_return;
    }
    syncing_ = true;
    std::optional<engine::TaskCompletionSource<void>> finishing;
    while (true) {
        // SyncOnce turns its failures into output. An exception escaping here would leave syncing_
        // set, and later callers would wait for a run that never comes.
        co_await SyncOnce();
        if (finishing)
            finishing->TrySetResult();
        // Tested after the waiters have been completed, so a sync requested by a waiter that
        // resumes at once still gets its run.
        if (!followUp_)
            break;
        followUp_ = false;
        // Moving the source out separates the callers served by the coming run from those who ask
        // while it is under way. The latter create a new source and get another run, since this
        // one may already have passed the data they changed.
        finishing = std::exchange(followUpDone_, std::nullopt);
    }
    syncing_ = false;
}

// One pass of the sync. Any step that throws ends the pass, so the write is reached only with a
// complete set of day tasks.
engine::Task<void> FirebaseLeaderboardService::SyncOnce() {
    std::string failure;
    try {
        if (!database_)
            throw engine::TaskError("the leaderboard service is not initialized");
        const std::string userId = SignedInUserId();
        _userExists = co_await CheckUserExists();
        if (!_userExists) {
            const LeaderboardLeagueData* first = _dataLeaderboard.League(0);
            if (!first)
                throw engine::TaskError("no league in the static data");
            const int division = co_await GetOrCreateDivisionForUser(0);
            // Built aside and assigned only after the division has arrived, so a failed function
            // call leaves the saved record as it was. The old score is read after that wait too,
            // which keeps points gained in the meantime.
            LeaderboardData record;
            record.userId = userId;
            record.scoreRewardIndex = first->LeaderboardWeeklyRewardData.RandomIndex(random_);
            record.scoreRewardState = 0;
            record.division = division;
            // What the player scored before the first sync stays theirs.
            record.score = Record().score;
            Record() = std::move(record);
            // Replaces the version CheckUserExists stored, so the first write goes out against
            // version 0.
            knownVersion_ = 0;
        } else {
            // The read inside also refreshes knownVersion_, which the write below presents.
            co_await UpdateData(co_await GetLeaderboardData());
        }
        co_await UpdateDayTasks();
        co_await database_->Set(PathOf(userId), ToDocument(Record()), true, knownVersion_);
        // Follows the write without another read: 4 becomes 5. The next write presents this number
        // if the read before it fails.
        if (knownVersion_)
            ++*knownVersion_;
        _userExists = true;
        // A list already held is reused. After a failed query AllPlayers_ keeps its value, while
        // UpdateData clears it to make this call fetch again.
        if (auto players = co_await GetTopPlayersWithUserData(false))
            AllPlayers_ = std::move(*players);
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    std::cout << "Error syncing leaderboard data: " << failure << std::endl;
}

engine::Task<bool> FirebaseLeaderboardService::CheckUserExists() {
    // Once the document is known to exist no further read is made here, and knownVersion_ is left
    // to GetLeaderboardData.
    if (_userExists)
        co_return true;
    std::string failure;
    try {
        const adapters::DocumentSnapshot snapshot = co_await database_->Get(PathOf(SignedInUserId()));
        knownVersion_ = snapshot.version;
        co_return snapshot.exists;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Console::LogError("Error checking user exists: " + failure);
    // Thrown rather than answered with false: SyncOnce would take false for a new player and
    // replace the saved record.
    throw engine::TaskError(failure);
}

// A missing document and a failed read both give none. UpdateData then leaves the saved record
// alone, and the sync goes on with it.
engine::Task<std::optional<LeaderboardData>> FirebaseLeaderboardService::GetLeaderboardData() {
    try {
        const std::string userId = SignedInUserId();
        const adapters::DocumentSnapshot snapshot = co_await database_->Get(PathOf(userId));
        knownVersion_ = snapshot.version;
        if (!snapshot.exists)
            co_return std::nullopt;
        co_return FromDocument(snapshot.data, userId);
    } catch (const std::exception& e) {
        Console::LogError(std::string("Error getting user data: ") + e.what());
    }
    co_return std::nullopt;
}

engine::Task<void> FirebaseLeaderboardService::UpdateData(std::optional<LeaderboardData> backend) {
    // The backend's record is adopted when either side is fresh. After a weekly reset the backend
    // has score 0 and no tasks, so a local score of 120 gives way; a fresh local record likewise
    // takes over a backend score of 300. When both hold progress, the local record stays and is
    // written back.
    if (!backend || (!IsFresh(*backend) && !IsFresh(Record())))
        co_return;
    // Ends the document registration; only another StartListening call brings it back.
    StopListening();
    // The reward is drawn again for the adopted league. If the static data has no such league, the
    // index from the backend stays.
    if (const LeaderboardLeagueData* league = _dataLeaderboard.League(backend->leagueIndex))
        backend->scoreRewardIndex = league->LeaderboardWeeklyRewardData.RandomIndex(random_);
    Record() = std::move(*backend);
    // The held list may belong to the former division or week, so it is dropped along with the
    // record it was fetched for.
    AllPlayers_.reset();
    // Run for its side effect: it renews the week end behind TimeSpan before the event's handlers
    // are called.
    co_await time_.GetTimeUntilEndOfWeekAsync();
    onLeaderboardUpdated_.Raise(Record());
}

engine::Task<void> FirebaseLeaderboardService::UpdateDayTasks() {
    const int dayOfWeek = co_await time_.GetServerDayOfWeekAsync();
    // Shifts the week to start on Monday: Wednesday 3 becomes 2 and Sunday 0 becomes 6, matching
    // the positions in DaysData.
    CurrentDay_ = (dayOfWeek + 6) % 7;
    // Taken after the wait, and no other wait follows in this method, so the reference is not held
    // across a suspension.
    LeaderboardData& record = Record();
    const LeaderboardLeagueData* league = _dataLeaderboard.League(record.leagueIndex);
    if (!league)
        throw engine::TaskError("no league " + std::to_string(record.leagueIndex) + " in the static data");
    // The list is rebuilt for the days from Monday to today. Stored tasks keep their progress,
    // days without any are drawn, and tasks of later days drop out. On Wednesday with days 0 and 1
    // stored, only day 2 is drawn.
    std::vector<LeaderboardTaskPersistentData> tasks;
    for (int day = 0; day <= CurrentDay_; ++day) {
        bool stored = false;
        for (const LeaderboardTaskPersistentData& task : record.tasksInfo) {
            if (task.day == day) {
                tasks.push_back(task);
                stored = true;
            }
        }
        if (stored)
            continue;
        // Thrown before tasksInfo is touched, so a league with too few days leaves the stored
        // tasks intact.
        if (day >= static_cast<int>(league->DaysData.size()))
            throw engine::TaskError("no day " + std::to_string(day) + " in league " +
                                    std::to_string(record.leagueIndex));
        for (LeaderboardTaskPersistentData task :
             league->DaysData[static_cast<size_t>(day)].GetRandomTasksDictionary(random_)) {
            task.day = day;
            tasks.push_back(task);
        }
    }
    if (tasks.empty())
        co_return;
    // Puts the randomly drawn tasks into a fixed order, by day and then by table index.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        return a.day != b.day ? a.day < b.day : a.index < b.index;
    });
    record.tasksInfo = std::move(tasks);
}

// The pointers lead into the save's tasksInfo, so changes through them alter the record. They
// become invalid when a sync replaces that list, and must not be kept across one.
std::vector<LeaderboardTaskPersistentData*> FirebaseLeaderboardService::GetTasksForDay(int day) const {
    std::vector<LeaderboardTaskPersistentData*> tasks;
    LeaderboardData* record = CurrentLeaderboardData();
    if (!record || record->tasksInfo.empty()) {
        Console::Log("No tasks found");
        return tasks;
    }
    for (LeaderboardTaskPersistentData& task : record->tasksInfo) {
        if (task.day == day)
            tasks.push_back(&task);
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
    return tasks;
}

namespace {

engine::Json DivisionRequest(int leagueIndex) {
    return engine::Json{{"leagueIndex", leagueIndex}};
}

// The division of a "getNewUserDivision" reply; throws with the reason for any other reply.
int ReadDivisionReply(const engine::Json& data) {
    if (data.is_null()) {
        Console::LogError("getNewUserDivision вернул null");
        throw engine::TaskError("Функция вернула null");
    }
    if (!data.is_object()) {
        Console::LogError(fmt::format("getNewUserDivision вернул неожиданный формат: {0}", data.type_name()));
        throw engine::TaskError("Некорректный формат данных");
    }
    const auto it = data.find("divisionId");
    if (it == data.end() || it->is_null()) {
        Console::LogError(fmt::format("getNewUserDivision не содержит divisionId: {0}", data.dump()));
        throw engine::TaskError("divisionId отсутствует в ответе функции");
    }
    int64_t divisionId = 0;
    // The id is accepted as an integer, a float or a string: 12, 12.7 and "12" all give 12.
    if (it->is_number_integer()) {
        divisionId = it->get<int64_t>();
    } else if (it->is_number_float() && std::isfinite(it->get<double>()) &&
               std::abs(it->get<double>()) < 9e18) {
        // Converting a double outside the int64_t range is undefined, which is why infinities, NaN
        // and magnitudes from 9e18 up are turned away before this cast.
        divisionId = static_cast<int64_t>(it->get<double>());
    } else if (it->is_string()) {
        try {
            divisionId = std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            throw engine::TaskError("divisionId is not a number: " + it->get<std::string>());
        }
    } else {
        throw engine::TaskError("divisionId is not a number: " + it->dump());
    }
    // Checked while still 64 bits wide, so 3,000,000,000 is refused instead of being cut down to
    // some other int.
    if (divisionId <= 0 || divisionId > std::numeric_limits<int>::max()) {
        Console::LogError(fmt::format("getNewUserDivision вернул недопустимый divisionId: {0}", it->dump()));
        throw engine::TaskError("Некорректный divisionId");
    }
    return static_cast<int>(divisionId);
}

}  // namespace

// Failures of the call or of the reply are thrown to the caller; no default division is made up.
engine::Task<int> FirebaseLeaderboardService::GetOrCreateDivisionForUser(int leagueIndex) {
    if (!functions_)
        throw engine::TaskError("the leaderboard service is not initialized");
    std::string name(kGetNewUserDivision);
    const HttpsCallableResult result = co_await functions_->CallFunction(std::move(name), DivisionRequest(leagueIndex));
    co_return ReadDivisionReply(result.Data);
}

engine::Task<std::optional<std::vector<LeaderboardEntry>>> FirebaseLeaderboardService::GetTopPlayersWithUserData(
    bool force) {
    // Hands out a copy of the held list. This method does not store a fetched one; that is left to
    // the caller.
    if (AllPlayers_ && !force)
        co_return AllPlayers_;
    std::string failure;
    try {
        const LeaderboardData& record = Record();
        adapters::DocumentQuery query;
        query.collection = std::string(LEADERBOARD_COLLECTION);
        // A division is matched together with its league, so both values have to agree with the
        // saved record.
        query.equalTo = {{"division", record.division}, {"leagueIndex", record.leagueIndex}};
        query.orderByDescending = "score";
        query.limit = kTopPlayers;
        const std::vector<adapters::DocumentSnapshot> documents = co_await database_->RunQuery(std::move(query));
        std::vector<LeaderboardEntry> rows;
        // An empty division is a valid result, distinct from the none of a failed query. SyncOnce
        // keeps it and does not query again while it is held.
        if (documents.empty())
            co_return rows;
        std::vector<std::string> ids;
        // Keyed by id to pair each profile with its record whatever order the profiles arrive in.
        // The rows follow the profiles' order; UpdateRanks is what sorts them by score.
        std::map<std::string, LeaderboardData> records;
        for (const adapters::DocumentSnapshot& document : documents) {
            ids.push_back(document.id);
            records[document.id] = FromDocument(document.data, document.id);
        }
        for (UserData& user : co_await profile_.GetUsersData(ids)) {
            // A profile without an id cannot be paired. A row needs both halves, so a player whose
            // profile does not come back is left out.
            if (!user.id)
                continue;
            const auto it = records.find(*user.id);
            if (it != records.end())
                rows.push_back(LeaderboardEntry{it->second, std::move(user)});
        }
        Console::Log(fmt::format("Fetched {0} players with user data", rows.size()));
        co_return rows;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Console::LogError("Error getting top players with user data: " + failure);
    co_return std::nullopt;
}

// Brings the held list up to date with the saved score without asking the backend. It does nothing
// until a list has been fetched or set.
void FirebaseLeaderboardService::UpdateRanks() {
    LeaderboardData* record = CurrentLeaderboardData();
    if (!AllPlayers_ || !record)
        return;
    const std::optional<std::string> userId = authentication_.UserId();
    std::vector<LeaderboardEntry>& rows = *AllPlayers_;
    const UserData* profile = profile_.CurrentData();
    const auto own = std::find_if(rows.begin(), rows.end(),
                                  [&](const LeaderboardEntry& row) { return userId && row.Leaderboard.userId == userId; });
    if (own != rows.end()) {
        // The saved score can be newer than the one the query returned, so it replaces the row's
        // value before sorting.
        own->Leaderboard.score = record->score;
        if (profile)
            own->User = *profile;
    } else {
        double lowest = 0;
        if (!rows.empty()) {
            lowest = std::min_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                         return a.Leaderboard.score < b.Leaderboard.score;
                     })->Leaderboard.score;
        }
        // A player missing from the list joins only by beating its lowest score: with rows at 90
        // and 40, a score of 60 gets in and 40 does not. In an empty list any score above 0 does.
        if (record->score > lowest) {
            LeaderboardData mine = *record;
            if (userId)
                mine.userId = userId;
            rows.push_back(LeaderboardEntry{std::move(mine), profile ? *profile : UserData{}});
        }
    }
    // The sort is stable, so a newly added row lands behind rows with the same score.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Leaderboard.score > b.Leaderboard.score; });
}

void FirebaseLeaderboardService::StartListening() {
    if (!database_)
        return;
    const std::optional<std::string> userId = authentication_.UserId();
    if (!userId || userId->empty())
        return;
    // The callback captures this, so the registration must not outlive the service; it is held as
    // a member for that reason.
    _leaderboardDataListener = database_->Listen(PathOf(*userId), [this](const adapters::DocumentSnapshot& snapshot) {
        // The sync runs in scope_ and its task is dropped, since SyncLeaderboardDataAsync reports
        // failures itself. Snapshots arriving during a sync merge into its one follow-up run.
        if (snapshot.exists)
            (void)scope_.Start([this] { return SyncLeaderboardDataAsync(); });
    });
}

void FirebaseLeaderboardService::StopListening() {
    _leaderboardDataListener.Stop();
}

}  // namespace game
