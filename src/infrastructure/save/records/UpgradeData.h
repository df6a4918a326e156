#pragma once

#include <vector>

#include "engine/data/Dictionary.h"
#include "infrastructure/enums/WorkshopType.h"

namespace game {

// Menu-upgrade state of one world.
struct UpgradeData {
    int StaffCount = 1;
    int ClientsCount = 1;
    float StaffSpeed = 2;
    float TapDamageScale = 1;
    engine::Dictionary<WorkshopType, float> ProductionTime;
    engine::Dictionary<WorkshopType, float> Profit;
    // Positions of the bought menu upgrades in the scene's upgrade list.
    std::vector<int> Upgrades;

    template <class V>
    void Visit(V& v) {
        v("StaffCount", StaffCount);
        v("ClientsCount", ClientsCount);
        v("StaffSpeed", StaffSpeed);
        v("TapDamageScale", TapDamageScale);
        v("ProductionTime", ProductionTime);
        v("Profit", Profit);
        v("Upgrades", Upgrades);
    }
};

}  // namespace game
