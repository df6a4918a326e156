#pragma once

#include "infrastructure/enums/TutorialType.h"

namespace game {

// The main game's tutorial steps. Here only the saved record of the steps done; the steps
// themselves come with the guides.
class GuideService {
public:
    // The step is stored as done, or the tutorial is off.
    static bool CheckStep(TutorialType step);
    // Stores the step as done, once, without running it.
    static void CompleteStep(TutorialType step);
};

}  // namespace game
