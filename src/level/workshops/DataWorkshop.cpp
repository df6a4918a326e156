/*
 * Computes a workshop's times, profits, prices and star progress from its record, the saved level
 * and the saved upgrade factors. Nothing is cached, so a value read before a level-up is out of
 * date after it. The ladder's LevelToStar values are span lengths, not absolute levels, and the
 * star methods add them up: with spans 10 and 15 the stars fall at levels 10 and 25. LevelUp saves
 * the new level before it raises its events, so handlers read the new state.
 */
#include "level/workshops/DataWorkshop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

namespace {

// A single-precision base raised to a whole power, rounded to single precision.
float SinglePow(float base, int exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace

bool DataWorkshop::SecondBalance() {
    return GameProperties::BalanceNum == 1;
}

int DataWorkshop::Level() const {
    const int* level = SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Find(Type);
    return level ? *level : 1;
}

double DataWorkshop::Price() const {
    return SecondBalance() ? _costNew : _cost;
}

float DataWorkshop::GetProductionTime() const {
    const float time = SecondBalance() ? _productionTimeNew : _productionTime;
    const float* factor = SaveLoadService::Storage().UpgradeData.ProductionTime.Find(Type);
    // A missing entry and a stored 0 both leave the time as it is, which also avoids a division by
    // zero.
    return factor && *factor > 0 ? time / *factor : time;
}

double DataWorkshop::GetProfit() const {
    const double base = SecondBalance() ? _profitNew : _profit;
    // The exponent is the level itself, so level 1 already multiplies by 1.1 and level 2 by 1.21.
    const float levelFactor = SinglePow(1.1f, Level());
    const float starFactor = GetStarsProfit(GetStarAmount());
    const float* saved = SaveLoadService::Storage().UpgradeData.Profit.Find(Type);
    // A missing entry counts as 0 and the clamp lifts it to 1, so a factor below 1 does not lower
    // the profit.
    const float upgradeFactor = std::clamp(saved ? *saved : 0.0f, 1.0f, std::numeric_limits<float>::max());
    return base * levelFactor * starFactor * upgradeFactor;
}

double DataWorkshop::UpgradeAt(int level) const {
    return (SecondBalance() ? _upgradeNew : _upgrade) * std::pow(1.2, level);
}

int DataWorkshop::GetMaxStarsCount() const {
    int sum = 0;
    for (const DataStar& star : _dataStars)
        sum += star.LevelToStar;
    return sum;
}

int DataWorkshop::GetStarAmount() const {
    const int level = Level();
    int sum = 0;
    int stars = 0;
    for (const DataStar& star : _dataStars) {
        sum += star.LevelToStar;
        if (level < sum)
            break;
        ++stars;
    }
    return stars;
}

int DataWorkshop::GetCurrentLevel() const {
    const int stars = GetStarAmount();
    int reached = 0;
    for (int i = 0; i < stars; ++i)
        reached += _dataStars[static_cast<size_t>(i)].LevelToStar;
    // With spans 10 and 15, level 12 has one star and gives 12 - 10 = 2.
    return Level() - reached;
}

const DataStar* DataWorkshop::GetDataStar() const {
    if (_dataStars.empty())
        return nullptr;
    const size_t stars = static_cast<size_t>(GetStarAmount());
    // With all stars reached the count equals the ladder's size, one past the last index.
    return stars < _dataStars.size() ? &_dataStars[stars] : &_dataStars.back();
}

int DataWorkshop::GetBuildsCount() const {
    const int stars = GetStarAmount();
    return stars > 0 ? _dataStars[static_cast<size_t>(stars - 1)].NumBuild : 1;
}

float DataWorkshop::GetStarsProfit(int count) const {
    float product = 1;
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), _dataStars.size());
    for (size_t i = 0; i < n; ++i)
        product *= _dataStars[i].ProfitUpgrade;
    return product;
}

bool DataWorkshop::CanByu() const {
    return SaveLoadService::Storage().MoneyData.Money >= Upgrade() && Level() < GetMaxStarsCount();
}

double DataWorkshop::GetCumulativeUpgradeCost() const {
    double cost = Price();
    const int level = Level();
    // The price already covers level 1, so level 3 adds UpgradeAt(1) and UpgradeAt(2).
    for (int l = 1; l < level; ++l)
        cost += UpgradeAt(l);
    return cost;
}

double DataWorkshop::GetTotalUpgradeCost() const {
    double cost = Price();
    const int maxLevel = GetMaxStarsCount();
    for (int l = 1; l < maxLevel; ++l)
        cost += UpgradeAt(l);
    return cost;
}

void DataWorkshop::LevelUp() const {
    const int level = Level();
    if (level >= GetMaxStarsCount())
        return;
    // Both values derive from the saved level, so they must be read before it is raised. Below the
    // maximum level the star count stays under the ladder's size, which keeps the index valid.
    const size_t star = static_cast<size_t>(GetStarAmount());
    const int withinSpan = GetCurrentLevel();
    SaveLoadService::Storage().WorkshopData.WorkshopsLevels.InsertOrAssign(Type, level + 1);
    // With a first span of 10, going from level 9 to 10 tests 9 >= 9 and completes the star.
    if (withinSpan >= _dataStars[star].LevelToStar - 1)
        events_.starChanged.Raise();
    events_.upgraded.Raise(Type);
    LeaderboardTaskEvents::UpdateTask(SubTaskId::UpgradeForge, 0);
}

}  // namespace game
