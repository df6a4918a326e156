#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"
#include "online/leaderboard/FirebaseLeaderboardService.h"

namespace engine {
class Context;
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

class LeaderboardService;
class ProfileService;

// A ranking row: place (with a place icon for the first places), name, avatar, score and the
// rewards of the place. The own row follows the league service; another player's row shows its
// entry and opens that player's window when pressed. Names are other players' text: shown as
// written, never as markup.
class LeaderboardProfileInfo : public engine::Component {
public:
    static constexpr float kIconFontSize = 65;
    static constexpr float kPlainFontSize = 58;

    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _rank;
    engine::Handle<engine::Text> _score;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _rankIcon;
    std::vector<const engine::Sprite*> _rankIconSprites;
    engine::Handle<engine::Transform> _rewardsContent;
    const engine::Template* _rewardWidget = nullptr;
    engine::Handle<engine::Button> _button;

    void Inject(const engine::Resolver& resolver) override;

    // The own row.
    void Initialize(LeaderboardService& service, ProfileService* profile);
    // Another player's row at place p (from 1).
    void Initialize(LeaderboardService& service, ProfileService* profile, const LeaderboardEntry& entry, int place);
    void UpdateInfo();
    void UpdateInfo(const LeaderboardEntry& entry, int place);
    void SetRankIcon(int place);
    // Another player's row: that player's window.
    void OpenPlayerInfo();

    int Place() const { return place_; }
    const std::optional<LeaderboardEntry>& Entry() const { return entry_; }

protected:
    void Awake() override;

private:
    void ShowRewards(int place, int leagueIndex);
    void ShowIcon(const std::string& icon);

    engine::Context* context_ = nullptr;
    engine::ResourceStore* store_ = nullptr;
    LeaderboardService* _leaderboardService = nullptr;
    ProfileService* _profileService = nullptr;
    std::optional<LeaderboardEntry> entry_;
    int place_ = 0;
    std::vector<engine::Handle<engine::GameObject>> _widgets;
};

// The ranking tab: the own row and a row per player of the division, rebuilt whenever the tab shows.
class LeaderboardPlacePanel : public engine::Component {
public:
    engine::Handle<engine::Text> _leagueName;
    engine::Handle<LeaderboardProfileInfo> _playerProfileInfo;
    const engine::Template* _profileWidget = nullptr;
    engine::Handle<engine::Transform> _profilesContent;
    engine::Handle<DaysHoursMinutesUITimer> _timer;

    void Inject(const engine::Resolver& resolver) override;

    void Initialize(LeaderboardService& service);
    void DestroyWidgets();
    const std::vector<engine::Handle<LeaderboardProfileInfo>>& Widgets() const { return _widgets; }

protected:
    void OnEnable() override;

private:
    engine::Context* context_ = nullptr;
    LeaderboardService* _leaderboardService = nullptr;
    ProfileService* _profileService = nullptr;
    std::vector<engine::Handle<LeaderboardProfileInfo>> _widgets;
};

}  // namespace game
