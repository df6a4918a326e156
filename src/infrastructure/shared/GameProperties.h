#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/math/Vector.h"
#include "infrastructure/enums/AbilityType.h"
#include "infrastructure/enums/ChestType.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/enums/EquipPropertyType.h"
#include "infrastructure/enums/HUDElementId.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/MetaSkillType.h"
#include "infrastructure/enums/MoneyBoostType.h"
#include "infrastructure/enums/PurchaseID.h"
#include "infrastructure/enums/RarityType.h"
#include "infrastructure/enums/SpriteId.h"
#include "infrastructure/enums/StatType.h"
#include "infrastructure/enums/SubTaskId.h"
#include "infrastructure/enums/TransitionSide.h"
#include "infrastructure/enums/TutorialType.h"
#include "infrastructure/enums/WorldState.h"
#include "infrastructure/shared/ItemRareData.h"

namespace engine {
class Screen;
}

namespace game {

// The game-wide lookup tables, built on first use and never changed.
class GameProperties {
public:
    template <typename K, typename V>
    using Table = engine::Dictionary<K, V>;

    // The balance set of the workshop records; 1 selects the second set. The ad pacer sets it from
    // the remote game configuration.
    static inline int BalanceNum = 0;

    static const Table<RarityType, ItemRareData>& Items();
    static const Table<RarityType, ItemRareData>& ItemsBluerpint();

    // Colours as six hex digits without "#".
    static const Table<CurrencyType, std::string>& RewardColor();
    static const Table<CurrencyType, std::string>& RewardColorBG();
    // The inline sprite tag put before an amount.
    static const Table<CurrencyType, std::string>& CurrencyText();
    static const Table<CurrencyType, SpriteId>& CurrencySprite();
    static const Table<CurrencyType, SpriteId>& CurrencySpriteCrop();
    static const Table<CurrencyType, int>& CurrencyNum();

    static const Table<ChestType, SpriteId>& ChestSpriteCrop();
    static const Table<ChestType, std::string>& ChestNames();

    // Store product keys, their analytics placement, and (product name, content kind).
    static const Table<PurchaseID, std::string>& PurchaseKeys();
    static const Table<std::string, std::string>& PurchasePlacement();
    static const Table<PurchaseID, std::pair<std::string, std::string>>& PurchaseContent();

    static const Table<EquipPropertyType, std::string>& EquipProperties();
    static const Table<AbilityType, MetaSkillType>& AbilitiesMap();
    static const Table<StatType, MetaSkillType>& StatsToSkills();
    static const Table<MoneyBoostType, int>& MoneyBoostAmount();
    // The body part object that an item of the slot hides.
    static const Table<ItemContainer, std::string>& BodyElementsNames();
    static const Table<SubTaskId, std::string>& LeaderboardTasksDescriptions();
    static const Table<WorldState, std::string>& WorldStateNames();

    // Where a sliding HUD element starts, in screen pixels, from the screen's size now.
    static Table<TransitionSide, engine::Vector3> TransitionMap(const engine::Screen& screen);
    // The HUD elements a guide step unlocks.
    static const Table<TutorialType, std::vector<HUDElementId>>& HUDMap();
};

}  // namespace game
