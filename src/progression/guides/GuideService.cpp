/*
 * Keeps the saved list of finished tutorial steps; the same linear search answers the check and
 * stops a step from being stored twice.
 */
#include "progression/guides/GuideService.h"

#include <algorithm>

#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/save/SaveLoadService.h"

namespace game {

bool GuideService::CheckStep(TutorialType step) {
    // A disabled tutorial makes each step read as done, whatever the save holds.
    if (!GameBootstrap::EnableTutorial)
        return true;
    const auto& steps = SaveLoadService::Storage().GeneralData->CompleteGuideSteps;
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void GuideService::CompleteStep(TutorialType step) {
    auto& steps = SaveLoadService::Storage().GeneralData->CompleteGuideSteps;
    if (std::find(steps.begin(), steps.end(), step) == steps.end())
        steps.push_back(step);
}

}  // namespace game
