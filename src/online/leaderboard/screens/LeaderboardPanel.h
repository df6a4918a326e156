#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace engine {
class Context;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class LeaderboardService;

// The league window: pays a pending rank reward as it opens, then shows the tasks tab or the
// ranking tab.
class LeaderboardPanel : public WindowsWithContent {
public:
    enum class Tab { Tasks, Ranking };

    engine::Handle<ButtonStateSwitcher> _tasksStateSwitcher;
    engine::Handle<ButtonStateSwitcher> _placeStateSwitcher;
    engine::Handle<engine::Button> _closeButton;

    void Inject(const engine::Resolver& resolver) override;

    void TaskPanel();
    void PlacePanel();
    Tab CurrentTab() const { return tab_; }

protected:
    void Start() override;

private:
    LeaderboardService* _leaderboardService = nullptr;
    Tab tab_ = Tab::Tasks;
};

// The popup of a new week: the league's badge and name and the place rewards just paid.
class LeaderboardNewLeaguePanel : public WindowsWithContent {
public:
    engine::Handle<engine::Image> _icon;
    std::vector<const engine::Sprite*> _rankIconSprites;
    engine::Handle<engine::Text> _league;
    engine::Handle<engine::Transform> _rewardContent;
    const engine::Template* _rewardWidget = nullptr;
    engine::Handle<engine::Button> _closeButton;

    void Inject(const engine::Resolver& resolver) override;

    using WindowsWithContent::Init;
    void Init(int leagueIndex, const std::vector<std::string>& rewards);

protected:
    void Start() override;

private:
    engine::Context* context_ = nullptr;
};

// The league's rules; its text is the template's.
class LeaderboardRulesPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> _closeButton;

protected:
    void Start() override;
};

}  // namespace game
