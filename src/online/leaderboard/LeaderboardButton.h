#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class DayAndHoursUITimer;
class LeaderboardService;
class UIBuyInfo;

// The league's HUD button: the week's countdown and a badge while a league reward waits.
class LeaderboardButton : public engine::Component {
public:
    engine::Handle<DayAndHoursUITimer> _timer;
    engine::Handle<UIBuyInfo> _buyInfo;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    LeaderboardService* _leaderboardService = nullptr;  // the scene's, which outlives the HUD
};

}  // namespace game
