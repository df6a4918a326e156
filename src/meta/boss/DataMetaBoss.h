#pragma once

#include <memory>
#include <string>

#include "infrastructure/enums/MetaBossType.h"
#include "infrastructure/save/records/MetaBossPersistentData.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "progression/rewards/MetaBossDataRewardChests.h"

namespace game {

class DataReward;

// An arena boss: its card and panel look, the main-game level that opens it, its highest
// difficulty and the reward of a win.
class DataMetaBoss : public IStaticData<MetaBossType> {
public:
    std::string Name;
    std::string RewardPath;
    int LevelNum = 1;
    int MaxDifficultyLevel = MetaBossDataRewardChests::kMaxDifficulty;
    std::string Icon;
    std::string BigIcon;
    std::string TicketIcon;
    std::string BgColor = "#FFFFFFFF";
    // The picture of the reward on the card; none for no picture.
    std::string RewardDisplay;

    // The reward record, loaded on first use and shared by every reader of this record, so a boss
    // chest table's last percents stay visible.
    mutable std::shared_ptr<DataReward> Reward;

    // A new saved entry with its defaults when the type has none.
    void Init() const;
    // None without a saved entry.
    MetaBossPersistentData* GetPersistentData() const;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("name", Name);
        v("dataReward", RewardPath);
        v("levelNum", LevelNum);
        v("maxDifficultyLevel", MaxDifficultyLevel);
        v("icon", Icon);
        v("bigIcon", BigIcon);
        v("ticketIcon", TicketIcon);
        v("bgColor", BgColor);
        v("rewardDisplay", RewardDisplay);
    }
};

}  // namespace game
