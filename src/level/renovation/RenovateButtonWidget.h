#pragma once

#include "infrastructure/helpers/BuyInfoButton.h"
#include "level/renovation/RenovationService.h"

namespace game {

// On the HUD renovate button: its can-afford hint shows while the level can be renovated.
class RenovateButtonWidget : public BuyInfoButton<RenovationService, &RenovationService::CanRenovation> {};

}  // namespace game
