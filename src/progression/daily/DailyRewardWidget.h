#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"

namespace adapters {
class IHaptics;
}

namespace game {

class DailyRewardService;
struct DailyRewardConfig;

// One day of the daily reward panel: its number, the first reward's amount and icon, and a claim
// button whose look follows the day's state; a day still to come counts down to midnight.
class DailyRewardWidget : public engine::Component {
public:
    engine::Handle<engine::Text> DayText;
    engine::Handle<engine::Text> CountText;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Button> Button;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    engine::Handle<UITimer> Timer;
    // Shown once the day is claimed; optional.
    engine::Handle<engine::GameObject> ClaimedMark;

    void Inject(const engine::Resolver& resolver) override;
    virtual void Init(DailyRewardService& service, size_t day);
    void Refresh();

protected:
    const DailyRewardConfig* Config() const;

    DailyRewardService* service_ = nullptr;
    size_t day_ = 0;

private:
    void OnTap();

    adapters::IHaptics* haptics_ = nullptr;
    bool bound_ = false;
};

// The last, larger day: also its second reward's amount and icon.
class DailyBigRewardWidget : public DailyRewardWidget {
public:
    engine::Handle<engine::Text> SecondCountText;
    engine::Handle<engine::Image> SecondIcon;

    void Init(DailyRewardService& service, size_t day) override;
};

}  // namespace game
