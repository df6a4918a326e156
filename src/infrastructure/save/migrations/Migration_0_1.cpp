/*
 * Adds the missing guide steps to the shared record of a game whose first launch is over.
 */
#include "infrastructure/save/migrations/Migration_0_1.h"

#include <algorithm>

namespace game {

void Migration_0_1::Apply(LocalStorage& storage) {
    GeneralData& general = *storage.GeneralData;
    if (general.FirstLaunch)
        return;
    auto& steps = general.CompleteGuideSteps;
    for (const TutorialType step : engine::EnumValues<TutorialType>()) {
        // Both storages point at one record, so a second run adds nothing.
        if (std::find(steps.begin(), steps.end(), step) == steps.end())
            steps.push_back(step);
    }
}

}  // namespace game
