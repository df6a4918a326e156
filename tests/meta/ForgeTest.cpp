/*
 * Checks forging, from the rarity draw and the free roll to the result window and the end of a
 * running forging. The draws are tested on their own with chosen numbers, while the other tests
 * run a started arena frame by frame. Random numbers are queued with PushInt just before the call
 * that should use them, so the order of those lines matters. The arena and level containers supply
 * different services, and the made items are counted in the service or in the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "meta/ArenaTestSupport.h"
#include "meta/forge/MetaForgeMakePanel.h"
#include "meta/forge/MetaForgePanel.h"
#include "meta/forge/MetaForgeService.h"

namespace {

using game::EquipmentType;
using game::RarityType;
using game::WindowId;

game::DataForgeContainer Table(std::vector<std::pair<RarityType, float>> rows) {
    game::DataForgeContainer table;
    for (const auto& [rarity, value] : rows)
        table.RarityInfos.push_back({rarity, value});
    return table;
}

// Rows are added up until the sum is at least the draw. With 30 and 30, a draw of 30 stops at
// Rare, 30.5 at Epic, and 60.5 passes the total of 60 and falls back to Common. A row of 0 can win
// only as the first row at a draw of 0; the Epic row of 0 adds nothing to the 50 before it and is
// never reached.
TEST(ForgeDraw, TheFirstRowTheRunningSumReachesElseCommon) {
    const auto under = Table({{RarityType::Rare, 30}, {RarityType::Epic, 30}});
    const auto zeros = Table({{RarityType::Legendary, 0}, {RarityType::Rare, 50}, {RarityType::Epic, 0},
                              {RarityType::Ultimate, 50}});
    const struct {
        // A reference, also for the unnamed empty table in the list: brace initialisation keeps
        // that temporary alive as long as the array.
        const game::DataForgeContainer& table;
        float draw;
        RarityType expected;
    } cases[] = {
        {under, 0, RarityType::Rare},         {under, 30, RarityType::Rare},
        {under, 30.5f, RarityType::Epic},     {under, 60.5f, RarityType::Common},
        {under, 100, RarityType::Common},     {zeros, 0, RarityType::Legendary},
        {zeros, 0.01f, RarityType::Rare},     {zeros, 50, RarityType::Rare},
        {zeros, 50.01f, RarityType::Ultimate}, {Table({}), 10, RarityType::Common},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::MetaForgeService::DrawRarity(c.table, c.draw), c.expected) << c.draw;
}

class Forge : public arenatest::ArenaFixture {
protected:
    void Open() {
        StartArena();
        Enter();
        Frames(2);
    }
    game::MetaForgeService& Service() { return arena.Resolve<game::MetaForgeService>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    game::WindowsService& Windows() { return level.Resolve<game::WindowsService>(); }
    size_t Owned() {
        size_t n = 0;
        for (const auto& [slot, items] : Equip().Items())
            n += items.size();
        return n;
    }
    // Writes the skill straight into the save, replacing what was stored for it.
    void FreeIngot(float value) { Saved().Skills[game::MetaSkillType::Free_Ingot] = {.Level = 1, .Value = value}; }
};

// Free means the draw is not above the skill's value. A value of 0 is therefore still free on a
// draw of 0, and 50 is not enough for 51.
TEST_F(Forge, TheFreeRollTakesADrawOfZeroTo99) {
    const struct {
        float value;
        int draw;
        bool free;
    } cases[] = {{0, 0, true}, {0, 1, false}, {99, 99, true}, {50, 51, false}};
    for (const auto& c : cases) {
        FreeIngot(c.value);
        random->PushInt(c.draw);
        EXPECT_EQ(game::MetaForgeService::IsFree(*random), c.free) << c.value << " " << c.draw;
    }
}

TEST_F(Forge, TheTypeIsAnyButNone) {
    Open();
    const auto values = engine::EnumValues<EquipmentType>();
    // The draw is used as an index into the enum's values; 1 and the last index are the two ends
    // tried.
    random->PushInt(1);
    EXPECT_EQ(Service().GetRandomEquip(), values[1]);
    random->PushInt(static_cast<int>(values.size()) - 1);
    EXPECT_EQ(Service().GetRandomEquip(), values.back());
}

TEST_F(Forge, AForgingTakesOneIngotMakesOneItemAndRefusesASecondOrWithoutIngots) {
    Open();
    Wallet().SetCurrentIngots(0);
    EXPECT_FALSE(Service().StartForging(nullptr)) << "not free at 0 ingots";
    Wallet().SetCurrentIngots(2);
    // Queued after the refused call, so that the accepted one draws it and has to pay.
    random->PushInt(50);  // not free
    ASSERT_TRUE(Service().StartForging(nullptr));
    EXPECT_FALSE(Service().StartForging(nullptr)) << "one at a time";
    EXPECT_EQ(Wallet().CurrentIngots(), 1);
    Frames(3);
    EXPECT_FALSE(Service().IsMaking());
    EXPECT_EQ(Owned(), 1u);
    auto* result = Windows().Get<game::MetaForgeMakePanel>(WindowId::MetaMakeItemPanel);
    ASSERT_TRUE(result);
    Frames(2);
    EXPECT_FALSE(result->ArrowIcon->ActiveSelf()) << "nothing worn in the slot";
    EXPECT_EQ(result->Panels->ChildCount(), 1u);
}

TEST_F(Forge, TheResultWindowShowsTheWornItemFirstAndWearsTheNewOne) {
    game::MetaItemProgressData worn;
    worn.ItemType = EquipmentType::Sword;
    worn.Equppied = true;
    // Must be in the save before Open, since the arena takes its worn items from there.
    Saved().MetaOpenedItems[game::ItemContainer::Hand].push_back(worn);
    Open();
    const game::DataEquipPtr old = Equip().GetEquippedItem(game::ItemContainer::Hand);
    ASSERT_TRUE(old);
    game::MetaItemProgressData record;
    record.ItemType = EquipmentType::Sword;
    record.RarityType = RarityType::Epic;
    const game::DataEquipPtr made = Equip().AddNewItem(EquipmentType::Sword, &record);
    Service().CreateMakeItemPanel(made, old);
    auto* result = Windows().Get<game::MetaForgeMakePanel>(WindowId::MetaMakeItemPanel);
    ASSERT_TRUE(result);
    Frames(2);
    EXPECT_TRUE(result->ArrowIcon->ActiveSelf());
    ASSERT_EQ(result->Panels->ChildCount(), 2u);
    EXPECT_EQ(result->Panels->GetChild(0).GetGameObject().Name(), "Worn");
    result->WearButton()->Click();
    Seconds(0.3);
    EXPECT_TRUE(made->IsWorn());
    EXPECT_FALSE(old->IsWorn());
    EXPECT_FALSE(Windows().Has(WindowId::MetaMakeItemPanel));
}

TEST_F(Forge, AForgingEndsWithItsItemWhenItsWindowClosesOrTheArenaEnds) {
    Open();
    Wallet().SetCurrentIngots(5);
    FreeIngot(0);
    auto* panel = arena.Resolve<game::MetaUIManager>().CreateWindow<game::MetaForgePanel>(WindowId::MetaAnvilPanel,
                                                                                         game::UIContainerId::None);
    ASSERT_TRUE(panel);
    Frames(2);
    // With a skill value of 0, a draw of 50 is not free, so this forging is paid for.
    random->PushInt(50);
    panel->Make();
    ASSERT_TRUE(Service().IsMaking());
    panel->Close();
    Seconds(2);
    EXPECT_EQ(Owned(), 1u);
    random->PushInt(50);
    ASSERT_TRUE(Service().StartForging(nullptr));
    // Ends the arena while the second forging is still running. Its item has to reach the save
    // anyway.
    container.EndContext(arena);
    arenaEnded = true;
    // The arena's service is gone by now, so the save is counted instead. The type was not fixed,
    // so the item may be in any slot; the sum is one item from each forging.
    EXPECT_EQ(Saved().MetaOpenedItems.Find(game::ItemContainer::Head)->size() +
                  Saved().MetaOpenedItems.Find(game::ItemContainer::Body)->size() +
                  Saved().MetaOpenedItems.Find(game::ItemContainer::Hand)->size(),
              2u);
}

}  // namespace
