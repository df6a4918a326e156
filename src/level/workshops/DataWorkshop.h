#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "infrastructure/enums/WorkshopType.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "level/workshops/DataOrder.h"
#include "level/workshops/DataStar.h"

namespace game {

// The economy of one workshop and its product, in two balance sets (GameProperties::BalanceNum 1
// picks the second, anything else the first, at every read). Every read is computed from the saved
// level of the type and the saved menu-upgrade factors of the current world at the moment of the
// call; the record itself holds nothing but its data and its events.
class DataWorkshop : public IStaticData<WorkshopType> {
public:
    // Template paths; empty for none.
    const std::string& CreationPoint() const { return _creationPoint; }
    const std::string& ItemModel() const { return _itemModel; }
    // Sprite name of the workshop's sign and cards.
    const std::string& Icon() const { return _icon; }
    const game::DataOrder& DataOrder() const { return _dataOrder; }
    const std::vector<DataStar>& DataStars() const { return _dataStars; }
    // Degrees about the vertical axis by which each slot's animated model is turned.
    float RotationYOffset() const { return _rotationYOffset; }

    // The saved level; 1 when the type has no entry.
    int Level() const;
    // Build price.
    double Price() const;
    float ProductionTime() const { return GetProductionTime(); }
    double Profit() const { return GetProfit(); }
    // The price of going from the current level to the next.
    double Upgrade() const { return UpgradeAt(Level()); }

    // Seconds per product, divided by the production-time factor when that is above 0.
    float GetProductionTime() const;
    // Profit per product: base x 1.1^Level x stars' factors x the profit factor (at least 1).
    double GetProfit() const;

    // The maximum level: the sum of LevelToStar over the ladder.
    int GetMaxStarsCount() const;
    bool IsMaxLevel() const { return Level() >= GetMaxStarsCount(); }
    int GetStarAmount() const;
    // The level reached within the current star span.
    int GetCurrentLevel() const;
    // The star being worked towards, or the last one when all are reached; none without stars.
    const DataStar* GetDataStar() const;
    // NumBuild of the last star reached; 1 before the first.
    int GetBuildsCount() const;
    // The product of ProfitUpgrade over the first count stars; 1 for none.
    float GetStarsProfit(int count) const;
    // The stored gold covers the next level and the workshop is below its maximum level.
    bool CanByu() const;

    // Gold spent on the workshop so far: the price and every level-up below the current level.
    double GetCumulativeUpgradeCost() const;
    // Gold that building and raising the workshop to its maximum level costs.
    double GetTotalUpgradeCost() const;

    // Raises the saved level by one; the caller has paid. Nothing at the maximum level.
    void LevelUp() const;

    // After each level-up, with the type.
    engine::Event<WorkshopType>& Upgraded() const { return events_.upgraded; }
    // When a level-up completes a star's span, before Upgraded.
    engine::Event<>& StarChanged() const { return events_.starChanged; }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("creationPoint", _creationPoint);
        v("cost", _cost);
        v("productionTime", _productionTime);
        v("profit", _profit);
        v("upgrade", _upgrade);
        v("costNew", _costNew);
        v("productionTimeNew", _productionTimeNew);
        v("profitNew", _profitNew);
        v("upgradeNew", _upgradeNew);
        v("dataStars", _dataStars);
        v("itemModel", _itemModel);
        v("icon", _icon);
        v("dataOrder", _dataOrder);
        v("rotationYOffset", _rotationYOffset);
    }

private:
    // The events belong to the loaded record, not to its data: a copy starts without handlers
    // and an assignment keeps the target's.
    struct Events {
        Events() = default;
        Events(const Events&) {}
        Events& operator=(const Events&) { return *this; }

        engine::Event<WorkshopType> upgraded;
        engine::Event<> starChanged;
    };

    static bool SecondBalance();
    double UpgradeAt(int level) const;

    std::string _creationPoint;
    double _cost = 0;
    float _productionTime = 0;
    double _profit = 0;
    double _upgrade = 0;
    double _costNew = 0;
    float _productionTimeNew = 0;
    double _profitNew = 0;
    double _upgradeNew = 0;
    std::vector<DataStar> _dataStars;
    std::string _itemModel;
    std::string _icon;
    game::DataOrder _dataOrder;
    float _rotationYOffset = 0;

    mutable Events events_;
};

}  // namespace game
