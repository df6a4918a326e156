/*
 * Gathers the arena's progress in one record: opened items, skills, battle counters, the pack
 * offer and the state of each boss. Visit passes the fields to the visitor under fixed keys, and
 * nested records are passed whole.
 */
#pragma once

#include <vector>

#include "engine/data/Dictionary.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/MetaBossType.h"
#include "infrastructure/enums/MetaSkillType.h"
#include "infrastructure/save/records/ItemProgressData.h"
#include "infrastructure/save/records/MetaBossPersistentData.h"
#include "infrastructure/save/records/SkillPersistentData.h"
#include "infrastructure/save/records/StarterPackPersistentData.h"

namespace game {

// The arena's saved state.
struct MetaData {
    // A fresh record already has an empty list for Head, Body and Hand, while the skill and boss
    // dictionaries start with no entries.
    engine::Dictionary<ItemContainer, std::vector<MetaItemProgressData>> MetaOpenedItems = {
        {ItemContainer::Head, {}}, {ItemContainer::Body, {}}, {ItemContainer::Hand, {}}};
    engine::Dictionary<MetaSkillType, SkillPersistentData> Skills;
    int AutoLeveling = 0;
    int WinCount = 0;
    int LoseCount = 0;
    int BattleCount = 0;
    MetaStarterPackPersistentData StarterPackPersistentData;
    // The member has the same name as its value type, so the type needs the game:: prefix here.
    engine::Dictionary<MetaBossType, game::MetaBossPersistentData> MetaBossPersistentData;
    MetaBossType CurrentBoss = MetaBossType::Spider_King;

    template <class V>
    void Visit(V& v) {
        v("MetaOpenedItems", MetaOpenedItems);
        v("Skills", Skills);
        v("AutoLeveling", AutoLeveling);
        v("WinCount", WinCount);
        v("LoseCount", LoseCount);
        v("BattleCount", BattleCount);
        v("StarterPackPersistentData", StarterPackPersistentData);
        v("MetaBossPersistentData", MetaBossPersistentData);
        v("CurrentBoss", CurrentBoss);
    }
};

}  // namespace game
