/*
 * Describes the league windows as the player sees them, reading the live UI components and not the
 * league's records. A window counts as open only if one of its components is active and enabled,
 * which Live decides. DumpLeagueScreens first looks for the league panel, then works out the tab
 * from which inner panel is live and passes that panel to the row helpers. The window of another
 * player is looked up separately, so it can be reported without the league panel.
 */
#include "app/LeagueScreensDump.h"

#include "app/SceneProbe.h"
#include "engine/data/Enum.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "online/leaderboard/screens/LeaderboardPanel.h"
#include "online/leaderboard/screens/LeaderboardPlacePanel.h"
#include "online/leaderboard/screens/LeaderboardPlayerInfoPanel.h"
#include "online/leaderboard/screens/LeaderboardTasksPanel.h"

namespace app {

namespace {

// A handle with no text behind it gives an empty string, so these fields stay strings in the
// output.
std::string TextOf(const engine::Handle<engine::Text>& handle) {
    const engine::Text* text = handle.Get();
    return text ? text->GetText() : std::string();
}

template <typename T>
T* Live(engine::Engine& engine) {
    for (T* found : engine.FindObjectsOfType<T>()) {
        // An object that exists but is switched off is passed over; the first live one wins.
        if (found->IsActiveAndEnabled())
            return found;
    }
    return nullptr;
}

// The place is a number, but name and score are the texts on screen, so the score keeps its
// display format.
nlohmann::json Own(const game::LeaderboardProfileInfo* row) {
    if (!row)
        return nullptr;
    return {{"place", row->Place()}, {"name", TextOf(row->_name)}, {"score", TextOf(row->_score)}};
}

nlohmann::json Tasks(const game::LeaderboardTasksPanel& tab) {
    nlohmann::json tasks = nlohmann::json::array();
    for (const auto& handle : tab.Widgets()) {
        const game::LeaderboardTasksRewardWidget* row = handle.Get();
        // A widget that no longer exists is skipped, which can make the list shorter than the
        // tab's widget list.
        if (!row)
            continue;
        const game::ButtonStateSwitcher* claim = row->_switcher.Get();
        const game::LeaderboardTaskPersistentData* task = row->Task();
        // The path leads to the claim button and not to the row, and is null without a button. A
        // missing task or missing data gives an empty string instead.
        tasks.push_back({{"path", claim ? nlohmann::json(ObjectPath(claim->GetGameObject())) : nlohmann::json()},
                         {"kind", row->Data() ? engine::EnumToString(row->Data()->TaskId) : std::string()},
                         {"count", TextOf(row->_count)},
                         {"state", task ? engine::EnumToString(task->state) : std::string()}});
    }
    return tasks;
}

nlohmann::json Rows(const game::LeaderboardPlacePanel& tab) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& handle : tab.Widgets()) {
        const game::LeaderboardProfileInfo* row = handle.Get();
        if (!row)
            continue;
        // Kept as a component, unlike the score, because its rich text flag is needed as well;
        // without a name the flag is false.
        const engine::Text* name = row->_name.Get();
        rows.push_back({{"path", ObjectPath(row->GetGameObject())},
                        {"place", row->Place()},
                        {"name", name ? name->GetText() : std::string()},
                        {"score", TextOf(row->_score)},
                        {"richText", name && name->RichText()}});
    }
    return rows;
}

}  // namespace

void DumpLeagueScreens(nlohmann::json& dump, engine::Engine& engine) {
    nlohmann::json panel = nullptr;
    if (Live<game::LeaderboardPanel>(engine)) {
        const auto* tasks = Live<game::LeaderboardTasksPanel>(engine);
        const auto* ranking = Live<game::LeaderboardPlacePanel>(engine);
        // The ranking panel decides the tab. If neither inner panel is live, the tab reads
        // "tasks", with a null day, a null own row and empty lists.
        const bool onRanking = ranking != nullptr;
        panel = {{"tab", onRanking ? "ranking" : "tasks"},
                 {"day", tasks ? nlohmann::json(tasks->SelectedDay()) : nlohmann::json()},
                 {"tasks", tasks ? Tasks(*tasks) : nlohmann::json::array()},
                 {"own", onRanking ? Own(ranking->_playerProfileInfo.Get())
                                   : Own(tasks ? tasks->_profileInfo.Get() : nullptr)},
                 {"rows", ranking ? Rows(*ranking) : nlohmann::json::array()}};
    }
    dump["leaguePanel"] = panel;
    nlohmann::json info = nullptr;
    // Does not depend on the league panel above: either section can be null while the other is
    // filled.
    if (const auto* window = Live<game::LeaderboardPlayerInfoPanel>(engine)) {
        const game::LeaderboardProfileWidget* profile = window->_profileWidget.Get();
        const game::LeaderboardTotalBoostsInfo* boosts = window->_boostsInfo.Get();
        info = {{"name", profile ? TextOf(profile->_name) : std::string()},
                {"allProfit", boosts ? TextOf(boosts->AllProfit) : std::string()}};
    }
    dump["playerInfo"] = info;
}

}  // namespace app
