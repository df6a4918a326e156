#pragma once

namespace game {

// The offline-income offer as the level starter calls it: the service decides whether to show
// its panel.
class IOfflineIncomeService {
public:
    virtual ~IOfflineIncomeService() = default;
    virtual void Init(int maxHours, int minMinutes) = 0;
};

}  // namespace game
