/*
 * Checks what RewardService pays out and how an arena crystal reward draws its amount. A table
 * runs rewards through the plain or the boss form of GetReward and compares the wallet, the chest
 * queue and the Rewarded announcement with the expected columns. A second test scripts the random
 * draws and calls Init on one reward several times. The fixture is started in the constructor, so
 * both tests begin with a running level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "progression/ProgressionTestSupport.h"
#include "progression/rewards/MetaBossDataRewardChests.h"

namespace {

using game::ChestType;

class RewardsTest : public progressiontest::ProgressionFixture {
protected:
    RewardsTest() { Start(); }

    // With a percent above 0 the workshops' profit sets the amount instead of count, with 50 as
    // the least: 5 percent of 2000 pays 100, while 5 percent of 400 would be 20 and pays 50.
    // Profits of 0 leave WorkshopProfits unset, and that pays 50 too.
    static std::shared_ptr<game::DataRewardMoney> Gold(double count, float percent, double profits) {
        auto reward = std::make_shared<game::DataRewardMoney>();
        reward->_moneyCount = count;
        reward->_percent = percent;
        if (profits > 0)
            reward->WorkshopProfits = [profits] { return profits; };
        return reward;
    }
    static std::shared_ptr<game::DataRewardIngot> Ingots(double count) {
        auto reward = std::make_shared<game::DataRewardIngot>();
        reward->_ingotCount = count;
        return reward;
    }
    static std::shared_ptr<game::DataRewardShield> Shields(double count) {
        auto reward = std::make_shared<game::DataRewardShield>();
        reward->_shieldCount = count;
        return reward;
    }
    // Hides the fixture's Chests() accessor inside this class, so the chest service is not
    // reachable here by that plain name.
    static std::shared_ptr<game::DataRewardChest> Chests(int count) {
        auto reward = std::make_shared<game::DataRewardChest>();
        for (int i = 0; i < count; ++i)
            reward->_chests.push_back(Chest(ChestType::Small_Box, 1, {Row(100, {game::ItemType::Cowboy_Hat})}));
        return reward;
    }
    static std::shared_ptr<game::MetaBossDataRewardChests> BossChests() {
        auto reward = std::make_shared<game::MetaBossDataRewardChests>();
        game::ChestChanceData entry;
        entry.Chest = Chest(ChestType::Small_Box, 1, {Row(100, {game::ItemType::Cowboy_Hat})});
        entry.BasePercent = 100;
        // Two equal entries, so the case does not depend on which of them is drawn.
        reward->ChestChancesDataData = {entry, entry};
        return reward;
    }
};

// Both forms over every kind: what lands in the wallet and the chest queue, and one Rewarded each.
TEST_F(RewardsTest, EachKindIsGrantedByItsFormAndEveryCallIsAnnounced) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<game::DataReward>()> reward;
        // Empty selects the one-argument GetReward; a value, 0 included, selects the boss form.
        std::optional<int> difficulty;
        int64_t crystals;
        double gold;
        int64_t ingots;
        double shields;
        size_t chests;
    };
    // The fraction is dropped before the difficulty is applied: 2.9 crystals at difficulty 3 pay 2
    // * 3 = 6, not 8, and 3.7 ingots at 2 pay 6, not 7. Gold and chest lists keep their amount at
    // difficulty 0, and shields pay nothing in the boss form.
    const Case cases[] = {
        {"crystals 2.9", [] { return Crystals(2.9); }, {}, 2, 0, 0, 0, 0},
        {"crystals 2.9 at difficulty 3", [] { return Crystals(2.9); }, 3, 6, 0, 0, 0, 0},
        {"crystals at difficulty 0", [] { return Crystals(5); }, 0, 0, 0, 0, 0, 0},
        {"gold", [] { return Gold(120, 0, 0); }, {}, 0, 120, 0, 0, 0},
        {"gold 5 percent without workshops", [] { return Gold(120, 5, 0); }, {}, 0, 50, 0, 0, 0},
        {"gold 5 percent of 2000 profit", [] { return Gold(120, 5, 2000); }, {}, 0, 100, 0, 0, 0},
        {"gold 5 percent of 400 profit: the floor", [] { return Gold(120, 5, 400); }, {}, 0, 50, 0, 0, 0},
        {"gold at difficulty 0, unscaled", [] { return Gold(120, 0, 0); }, 0, 0, 120, 0, 0, 0},
        {"ingots 3.7", [] { return Ingots(3.7); }, {}, 0, 0, 3, 0, 0},
        {"ingots at difficulty 2", [] { return Ingots(3.7); }, 2, 0, 0, 6, 0, 0},
        {"ingots at difficulty 0", [] { return Ingots(3); }, 0, 0, 0, 0, 0, 0},
        {"shields", [] { return Shields(40); }, {}, 0, 0, 0, 40, 0},
        {"shields in the boss form", [] { return Shields(40); }, 2, 0, 0, 0, 0, 0},
        {"two chests", [] { return Chests(2); }, {}, 0, 0, 0, 0, 2},
        {"two chests at difficulty 0", [] { return Chests(2); }, 0, 0, 0, 0, 0, 2},
        {"an empty chest list", [] { return Chests(0); }, {}, 0, 0, 0, 0, 0},
        {"a boss's chest table: one chest drawn", [] { return BossChests(); }, 3, 0, 0, 0, 0, 1},
        {"no reward", [] { return nullptr; }, {}, 0, 0, 0, 0, 0},
        {"no reward in the boss form", [] { return nullptr; }, 4, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the amounts and queued chests of one case would add to
        // the next.
        Wallet().SetCurrentMoney(0);
        Wallet().SetCurrentCrystal(0);
        Wallet().SetCurrentIngots(0);
        Wallet().SetCurrentShields(0);
        General().ItemsReward.clear();
        const std::shared_ptr<game::DataReward> reward = c.reward();
        int announced = 0;
        const game::DataReward* seen = nullptr;
        auto token = Rewards().Rewarded().Subscribe([&](const std::shared_ptr<game::DataReward>& r) {
            ++announced;
            seen = r.get();
        });
        if (c.difficulty) {
            Rewards().GetReward(reward, *c.difficulty);
        } else {
            Rewards().GetReward(reward);
        }
        EXPECT_EQ(Wallet().CurrentCrystal(), c.crystals) << c.name;
        EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), c.gold) << c.name;
        EXPECT_EQ(Wallet().CurrentIngots(), c.ingots) << c.name;
        EXPECT_DOUBLE_EQ(Wallet().CurrentShields(), c.shields) << c.name;
        EXPECT_EQ(General().ItemsReward.size(), c.chests) << c.name;
        // A null reward is announced as well, and since seen starts as null, only this count
        // proves it there.
        EXPECT_EQ(announced, 1) << c.name;
        EXPECT_EQ(seen, reward.get()) << c.name;
        // The boss panels show the boss form's amount: it is what the wallet or the chest queue got.
        if (c.difficulty && reward) {
            // Each case fills at most one column, so the sum is simply that one amount.
            EXPECT_DOUBLE_EQ(game::RewardService::BossAmount(*reward, *c.difficulty),
                             static_cast<double>(c.crystals + c.ingots) + c.gold + c.shields +
                                 static_cast<double>(c.chests))
                << c.name;
        }
    }
}

// The arena's crystal reward pays 1 to 9 only when the arena skill's chance holds against the draw.
TEST_F(RewardsTest, AnArenaCrystalRewardRollsAgainstTheFreeGemsSkill) {
    General().MetaData.Skills[game::MetaSkillType::Free_Gems].Value = 30;
    auto reward = Crystals(0);
    reward->_isMeta = true;
    struct Case {
        int roll;
        int amount;
        double count;
    };
    // The roll wins up to and including the skill's value: with 30, a roll of 30 pays the 7 drawn
    // next and 31 pays 0.
    for (const Case& c : {Case{30, 7, 7}, Case{31, 7, 0}, Case{0, 1, 1}}) {
        rolls->PushInt(c.roll);
        rolls->PushInt(c.amount);
        reward->Init(engine.Random());
        EXPECT_EQ(reward->Count(), c.count) << c.roll;
        // A miss leaves the second draw unused.
        if (c.count == 0) {
            // Besides proving that the draw was left, this takes it out of the queue; otherwise
            // the 7 would serve as the next case's roll and its 0 as the amount.
            EXPECT_EQ(rolls->Range(0, 100), c.amount);
        }
    }
}

}  // namespace
