#pragma once

#include "infrastructure/helpers/BuyInfoButton.h"
#include "level/upgrades/UpgradeService.h"

namespace game {

// On the HUD button of the upgrade window: its can-afford hint shows while an upgrade is affordable.
class UpgradeButtonWidget : public BuyInfoButton<UpgradeService, &UpgradeService::CanByu> {};

}  // namespace game
