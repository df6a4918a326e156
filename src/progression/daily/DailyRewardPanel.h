#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"
#include "progression/daily/DailyRewardWidget.h"

namespace game {

class DailyRewardService;

// The arena's daily reward window: the cycle's title and one widget per day, refreshed at every
// midnight while it is shown.
class DailyRewardPanel : public WindowsWithContent {
public:
    std::vector<engine::Handle<DailyRewardWidget>> Widgets;
    engine::Handle<engine::Text> TitleText;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void OpenComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshAll();

    DailyRewardService* service_ = nullptr;
    engine::Subscription completed_;
};

}  // namespace game
