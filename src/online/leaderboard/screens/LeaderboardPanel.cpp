/*
 * Runs three league windows: the main one with its two tabs, the new-league popup and the rules.
 * Start wires the buttons, and the popup gets its contents through Init, which can build rewards
 * only after Inject has stored the context. Each override here runs the base window's version
 * first.
 */
#include "online/leaderboard/screens/LeaderboardPanel.h"

#include <algorithm>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/LeagueType.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/screens/LeaderboardRewardWidget.h"

namespace game {

void LeaderboardPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _leaderboardService = resolver.TryResolve<LeaderboardService>();
}

void LeaderboardPanel::Start() {
    WindowsWithContent::Start();
    if (_leaderboardService)
        _leaderboardService->ApplyRankRewards();
    CallOnTap(SwitcherButton(_tasksStateSwitcher), *this, &LeaderboardPanel::TaskPanel);
    CallOnTap(SwitcherButton(_placeStateSwitcher), *this, &LeaderboardPanel::PlacePanel);
    CloseOnTap(_closeButton, *this);
    // Sets both switchers, so the starting look does not depend on the states saved in the
    // template.
    TaskPanel();
}

void LeaderboardPanel::TaskPanel() {
    tab_ = Tab::Tasks;
    // The open tab's own button turns Inactive and the other one Active, so the button states are
    // the reverse of the selection.
    if (ButtonStateSwitcher* tasks = _tasksStateSwitcher.Get())
        tasks->Switch(ButtonStateType::Inactive);
    if (ButtonStateSwitcher* places = _placeStateSwitcher.Get())
        places->Switch(ButtonStateType::Active);
}

void LeaderboardPanel::PlacePanel() {
    tab_ = Tab::Ranking;
    if (ButtonStateSwitcher* tasks = _tasksStateSwitcher.Get())
        tasks->Switch(ButtonStateType::Active);
    if (ButtonStateSwitcher* places = _placeStateSwitcher.Get())
        places->Switch(ButtonStateType::Inactive);
}

void LeaderboardNewLeaguePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    context_ = &resolver.GetContext();
}

void LeaderboardNewLeaguePanel::Start() {
    WindowsWithContent::Start();
    CloseOnTap(_closeButton, *this);
}

void LeaderboardNewLeaguePanel::Init(int leagueIndex, const std::vector<std::string>& rewards) {
    if (engine::Image* badge = _icon.Get(); badge && !_rankIconSprites.empty()) {
        // The index is held to the list: with five badges, league 7 takes badge 4 and league -1
        // takes badge 0. The empty list is ruled out above, since it would make last -1 and put
        // the clamp's bounds in the wrong order.
        const int last = static_cast<int>(_rankIconSprites.size()) - 1;
        badge->SetSprite(_rankIconSprites[static_cast<size_t>(std::clamp(leagueIndex, 0, last))]);
    }
    if (engine::Transform* content = _rewardContent.Get(); content && _rewardWidget && context_)
        LeaderboardRewardWidget::Create(*context_, *_rewardWidget, *content, rewards);
    if (engine::Text* league = _league.Get()) {
        // Unlike the badge, the name is not clamped: an index with no defined LeagueType gives an
        // empty text, not a neighbour's name.
        const auto type = static_cast<LeagueType>(leagueIndex);
        league->SetText(engine::EnumIsDefined(type) ? std::string(engine::EnumName(type)) : std::string());
    }
}

void LeaderboardRulesPanel::Start() {
    WindowsWithContent::Start();
    CloseOnTap(_closeButton, *this);
}

}  // namespace game
