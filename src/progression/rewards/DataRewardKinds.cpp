/*
 * Computes the reward amounts that are not plain fields: a rolled crystal count and a money share
 * of workshop profits.
 */
#include "progression/rewards/DataRewardKinds.h"

#include "engine/core/Random.h"
#include "infrastructure/save/SaveLoadService.h"

namespace game {

int DataRewardCrystal::RndCrystalCount(engine::IRandom& random) {
    const int roll = random.Range(0, 100);
    const SkillPersistentData* skill =
        SaveLoadService::Storage().GeneralData->MetaData.Skills.Find(MetaSkillType::Free_Gems);
    const float chance = skill ? skill->Value : 0.0f;
    return chance >= static_cast<float>(roll) ? random.Range(1, 10) : 0;
}

double DataRewardMoney::GetProfitPercentage() const {
    const double profits = WorkshopProfits ? WorkshopProfits() : 0.0;
    const double share = profits * _percent / 100.0;
    // The minimum is ten per percent: profits of 500 at 20 percent give a share of 100, so 200 is
    // returned.
    const double floor = static_cast<double>(_percent * 10.0f);
    return share > floor ? share : floor;
}

}  // namespace game
