#pragma once

#include "engine/data/Enum.h"

namespace game {

// A permanent part of the screen: the key of its DataHUDElement record.
// clang-format off
#define ANVIL_HUD_ELEMENT_ID(X) \
    X(Bottom, 0) X(Top) X(ActiveSkillTimer) X(Tasks) X(EventButton) X(InvestorButton) X(ChestButton) \
    X(StarterPackButton) X(CloseButton) X(MetaBottom) X(MetaStarterPackButton) X(MetaEnterButton) \
    X(MetaExitButton) X(MetaTop) X(MetaBossButton) X(NoAdsButton) X(LeaderboardButton)
ANVIL_ENUM(HUDElementId, ANVIL_HUD_ELEMENT_ID)
// clang-format on

}  // namespace game
