/*
 * Writes the "league" section from three sources: the app-wide Firebase manager, the league
 * service of a scene, and the save. The manager's current record is preferred and the saved one
 * stands in for it, so the record's fields are filled even when offline or outside a level. Rank,
 * time left and button text come from the scene, and each falls back to null when its source is
 * missing. The record's tasks are then matched with the league's task table to add their kind and
 * quantity.
 */
#include "app/LeagueDump.h"

#include "app/SceneProbe.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/leaderboard/LeaderboardService.h"

namespace app {

namespace {

// Walks from the HUD element to the timer beneath it and on to the timer's text; a missing link at
// any step gives null.
nlohmann::json ButtonText(engine::Context* context) {
    game::MetaUIManager* ui = context ? context->TryResolve<game::MetaUIManager>() : nullptr;
    engine::RectTransform* button = ui ? ui->GetHUDElement(game::HUDElementId::LeaderboardButton) : nullptr;
    if (!button)
        return nullptr;
    const auto* timer = button->GetGameObject().GetComponentInChildren<game::DayAndHoursUITimer>();
    const engine::Text* text = timer ? timer->TimerText.Get() : nullptr;
    return text ? nlohmann::json(text->GetText()) : nlohmann::json();
}

nlohmann::json Top(const std::optional<std::vector<game::LeaderboardEntry>>& players) {
    // No list at all gives null, while a list without players gives an empty array.
    if (!players)
        return nullptr;
    nlohmann::json rows = nlohmann::json::array();
    for (const game::LeaderboardEntry& row : *players) {
        rows.push_back({{"userId", row.Leaderboard.userId ? nlohmann::json(*row.Leaderboard.userId) : nlohmann::json()},
                        {"name", row.User.name},
                        {"score", row.Leaderboard.score}});
    }
    return rows;
}

}  // namespace

void DumpLeague(nlohmann::json& dump, engine::Engine& engine, engine::SceneManager& scenes) {
    // Resolved from the app's container and not from a scene, so it can be present while the
    // league service below is not.
    auto* firebase = scenes.GetContainer().App().TryResolve<game::FirebaseServicesManager>();
    engine::Context* context = ContextWith<game::LeaderboardService>(engine, scenes);
    game::LeaderboardService* service = context ? context->TryResolve<game::LeaderboardService>() : nullptr;
    // One record is chosen here and used for all the record fields below, so live and saved values
    // are not mixed.
    const game::LeaderboardData* current = firebase ? firebase->LeaderboardService().CurrentLeaderboardData() : nullptr;
    const game::LeaderboardData& record =
        current ? *current : game::SaveLoadService::Storage().GeneralData->LeaderboardData;
    nlohmann::json league;
    league["active"] = service && service->Active();
    league["userId"] = record.userId ? nlohmann::json(*record.userId) : nlohmann::json();
    league["leagueIndex"] = record.leagueIndex;
    // The index may lie outside the enum. The name is then null, while the raw number is still
    // written as "leagueIndex".
    const auto type = static_cast<game::LeagueType>(record.leagueIndex);
    league["league"] = engine::EnumIsDefined(type) ? nlohmann::json(engine::EnumToString(type)) : nlohmann::json();
    league["division"] = record.division;
    league["score"] = record.score;
    // The rank is asked for only while the service is active; otherwise it is null and not a
    // misleading number.
    league["rank"] = service && service->Active() ? nlohmann::json(service->GetRank()) : nlohmann::json();
    league["day"] = firebase ? firebase->LeaderboardService().CurrentDay() : 0;
    league["scoreRewardState"] = record.scoreRewardState;
    league["claimRankReward"] = record.claimRankReward;
    const game::ReverseTimer* timer = service ? service->ReverseTimer() : nullptr;
    league["weekSecondsLeft"] = timer ? nlohmann::json(timer->RemainingSeconds()) : nlohmann::json();
    league["button"] = ButtonText(context);
    nlohmann::json tasks = nlohmann::json::array();
    // The task table is the one of the record's own league, and it is null without the manager or
    // when League finds none.
    const game::LeaderboardLeagueData* data =
        firebase ? firebase->LeaderboardService().GetDataLeaderboard().League(record.leagueIndex) : nullptr;
    for (const game::LeaderboardTaskPersistentData& task : record.tasksInfo) {
        // The day is a zero-based index and is checked before use: with 7 days, day 6 is looked
        // up, while day 7 or -1 gives no table entry. Such a task keeps its row with the saved
        // value and state, but its kind and quantity are null.
        const game::LeaderboardTaskData* taskData =
            data && task.day >= 0 && task.day < static_cast<int>(data->DaysData.size())
                ? data->DaysData[static_cast<size_t>(task.day)].GetTaskData(task.index)
                : nullptr;
        tasks.push_back({{"day", task.day},
                         {"index", task.index},
                         {"kind", taskData ? nlohmann::json(engine::EnumToString(taskData->TaskId)) : nlohmann::json()},
                         {"quantity", taskData ? nlohmann::json(taskData->Quantity) : nlohmann::json()},
                         {"value", task.value},
                         {"state", engine::EnumToString(task.state)}});
    }
    league["tasks"] = tasks;
    league["top"] = firebase ? Top(firebase->LeaderboardService().AllPlayers()) : nlohmann::json();
    dump["league"] = league;
}

}  // namespace app
