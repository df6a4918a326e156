#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/MoneyBoostType.h"

namespace game {

class DayAndHoursUITimer;
class ReverseTimer;

// One running boost in the boosts window: its multiplier, its name and its time left.
class MoneyBoostWidget : public engine::Component {
public:
    // A countdown this long is shown as lasting for ever.
    static constexpr int kInfinityDays = 1001;

    engine::Handle<engine::Text> MultiplierText;
    engine::Handle<engine::Text> NameText;
    engine::Handle<DayAndHoursUITimer> Timer;

    void Init(MoneyBoostType type, float multiplier, ReverseTimer* countdown);
};

}  // namespace game
