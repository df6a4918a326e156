#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "meta/stats/Stats.h"

namespace game {

// One stat's value as money text.
class StatInfoWidget : public engine::Component {
public:
    StatType Type = StatType::Health;
    engine::Handle<engine::Text> Value;

    virtual void Init(const Stats& stats) { UpdateStat(stats); }
    void Init(double value) { UpdateStat(value); }
    void UpdateStat(const Stats& stats) { UpdateStat(stats.GetStatValue(Type)); }
    void UpdateStat(double value);
};

// The same in the stats info window.
class StatInfoPanelWidget : public StatInfoWidget {};

}  // namespace game
