/*
 * Fills the ranking tab and its rows. When there is a league service, each OnEnable rebuilds the
 * tab: it refreshes the profile's snapshots, sets up the own row, destroys the old player rows,
 * makes new ones from a template and hands the timer its value. A row works in one of two modes,
 * told apart by entry_: empty for the own row, which reads rank and score from the league service,
 * and filled for another player, whose score comes from the entry. Both modes share the reward and
 * place-icon code.
 */
#include "online/leaderboard/screens/LeaderboardPlacePanel.h"

#include <algorithm>

#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/panels/CloseOnTap.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/screens/LeaderboardRewardWidget.h"
#include "online/profile/ProfileService.h"

namespace game {

// ---- row ---------------------------------------------------------------------------------------

void LeaderboardProfileInfo::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void LeaderboardProfileInfo::Awake() {
    if (engine::Text* name = _name.Get())
        name->SetRichText(false);
}

void LeaderboardProfileInfo::ShowIcon(const std::string& icon) {
    if (engine::Image* image = _icon.Get(); image && store_)
        image->SetSprite(store_->FindSprite(icon));
}

void LeaderboardProfileInfo::Initialize(LeaderboardService& service, ProfileService* profile) {
    _leaderboardService = &service;
    _profileService = profile;
    // An empty entry_ is what marks the own row; with an entry left in place, UpdateInfo() would
    // return without showing anything.
    entry_.reset();
    const UserData* user = profile ? profile->GetUserData() : nullptr;
    if (engine::Text* name = _name.Get())
        name->SetText(user ? user->name : std::string());
    if (profile)
        ShowIcon(profile->CurrentIcon());
    UpdateInfo();
}

void LeaderboardProfileInfo::Initialize(LeaderboardService& service, ProfileService* profile,
                                        const LeaderboardEntry& entry, int place) {
    _leaderboardService = &service;
    _profileService = profile;
    // Kept as a copy, because the button may be pressed long after the caller's list has changed.
    entry_ = entry;
    if (engine::Text* name = _name.Get())
        name->SetText(entry.User.name);
    if (profile)
        ShowIcon(profile->GetIcon(entry.User.iconNum));
    UpdateInfo(entry, place);
    CallOnTap(_button.Get(), *this, &LeaderboardProfileInfo::OpenPlayerInfo);
}

void LeaderboardProfileInfo::OpenPlayerInfo() {
    if (_leaderboardService && entry_)
        _leaderboardService->OpenPlayerInfoPanel(*entry_);
}

void LeaderboardProfileInfo::UpdateInfo() {
    // Refuses a row that holds another player's entry, so a refresh cannot write the local rank
    // and score over that player's.
    if (!_leaderboardService || entry_)
        return;
    place_ = _leaderboardService->Rank();
    if (engine::Text* rank = _rank.Get())
        rank->SetText(std::to_string(place_));
    if (engine::Text* score = _score.Get())
        score->SetText(WalletService::ConvertMoney(_leaderboardService->Score()));
    ShowRewards(place_, _leaderboardService->LeagueIndex());
    SetRankIcon(place_);
}

void LeaderboardProfileInfo::UpdateInfo(const LeaderboardEntry& entry, int place) {
    if (!_leaderboardService)
        return;
    place_ = place;
    if (engine::Text* rank = _rank.Get())
        rank->SetText(std::to_string(place));
    if (engine::Text* score = _score.Get())
        score->SetText(WalletService::ConvertMoney(entry.Leaderboard.score));
    ShowRewards(place, _leaderboardService->LeagueIndex());
    SetRankIcon(place);
}

void LeaderboardProfileInfo::ShowRewards(int place, int leagueIndex) {
    // The old rewards go before the checks, so a row that cannot build new ones ends up with none
    // instead of those of its former place.
    DestroyAll(_widgets);
    engine::Transform* content = _rewardsContent.Get();
    if (!content || !_rewardWidget || !context_ || !_leaderboardService)
        return;
    _widgets = LeaderboardRewardWidget::Create(*context_, *_rewardWidget, *content,
                                               _leaderboardService->GetRewardsForRank(place, leagueIndex));
}

// Places that have a sprite get the icon and the larger rank font; the rest get the smaller font
// and a hidden icon. With three sprites, place 3 shows sprite 2 with the rank at size 65, while
// place 4 or place 0 falls to size 58.
void LeaderboardProfileInfo::SetRankIcon(int place) {
    const int count = static_cast<int>(_rankIconSprites.size());
    engine::Text* rank = _rank.Get();
    engine::Image* icon = _rankIcon.Get();
    if (place > count || place < 1) {
        if (rank)
            rank->SetFontSize(kPlainFontSize);
        if (icon) {
            // Only alpha changes, so the tint survives and the icon can come back when the row
            // reaches a place with a sprite.
            engine::Color color = icon->GetColor();
            color.a = 0;
            icon->SetColor(color);
        }
        return;
    }
    if (rank)
        rank->SetFontSize(kIconFontSize);
    if (icon) {
        icon->SetSprite(_rankIconSprites[static_cast<size_t>(std::clamp(place - 1, 0, count - 1))]);
        engine::Color color = icon->GetColor();
        color.a = 1;
        icon->SetColor(color);
        // Comes after SetSprite, because the size is taken from the sprite now set.
        icon->SetNativeSize();
    }
}

// ---- ranking tab -------------------------------------------------------------------------------

void LeaderboardPlacePanel::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    _leaderboardService = resolver.TryResolve<LeaderboardService>();
    _profileService = resolver.TryResolve<ProfileService>();
}

void LeaderboardPlacePanel::OnEnable() {
    if (_leaderboardService)
        Initialize(*_leaderboardService);
}

void LeaderboardPlacePanel::Initialize(LeaderboardService& service) {
    if (_profileService) {
        _profileService->UpdateItems();
        _profileService->UpdateMetaItems();
    }
    if (engine::Text* name = _leagueName.Get()) {
        const LeaderboardLeagueData* league = service.CurrentLeagueData();
        name->SetText(league ? std::string(engine::EnumName(league->leagueType)) : std::string());
    }
    if (LeaderboardProfileInfo* own = _playerProfileInfo.Get())
        own->Initialize(service, _profileService);
    // Must come before the loop, which appends to _widgets: without it, each showing of the tab
    // would add another set of rows under the old ones.
    DestroyWidgets();
    engine::Transform* content = _profilesContent.Get();
    auto* instantiator = context_ ? context_->TryResolve<engine::TemplateInstantiator>() : nullptr;
    const auto& entries = service.AllPlayers();
    // If there is no player list, or a part needed to build rows is absent, the own row and the
    // timer are still shown.
    if (entries && content && _profileWidget && instantiator) {
        int place = 0;
        for (const LeaderboardEntry& entry : *entries) {
            // Counted before the row is made, so a failed row uses up its number: if the second
            // cannot be made, the third entry still shows 3.
            ++place;
            engine::GameObject* made = instantiator->Instantiate(*_profileWidget, *context_, &content->GetGameObject());
            auto* row = made ? made->GetComponent<LeaderboardProfileInfo>() : nullptr;
            if (!row)
                continue;
            made->SetName("Row" + std::to_string(place));  // a path per row
            row->Initialize(service, _profileService, entry, place);
            _widgets.emplace_back(row);
        }
    }
    if (DaysHoursMinutesUITimer* timer = _timer.Get())
        timer->Init(service.ReverseTimer());
}

void LeaderboardPlacePanel::DestroyWidgets() {
    for (const auto& row : _widgets) {
        if (LeaderboardProfileInfo* widget = row.Get())
            widget->GetGameObject().Destroy();
    }
    // Emptied so that a second call has nothing left to destroy and Widgets() lists just the
    // current rows.
    _widgets.clear();
}

}  // namespace game
