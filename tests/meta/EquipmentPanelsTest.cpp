/*
 * Works the arena's equipment windows the way a player does, by clicking their buttons and reading
 * back texts, active flags and owned items. Tests store item records first and then start the
 * arena, which turns them into the item objects that the cards, panels and hero models share. Time
 * has to run after a click or a new window, as cards and windows are rebuilt and removed over the
 * following frames. A chest is rolled before its popup shows it, so scripted draws are pushed
 * ahead of that. One test needs no arena and checks number text under a foreign locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/windows/MetaUIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/wallet/WalletService.h"
#include "meta/ArenaTestSupport.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/ui/MetaItemRewardPopup.h"
#include "meta/ui/StatBoxWidget.h"
#include "meta/ui/equipment/InventoryPopup.h"
#include "meta/ui/equipment/MetaItemInfoPanel.h"
#include "meta/ui/equipment/MetaItemUpgradePopup.h"
#include "meta/ui/equipment/MetaItemWidgets.h"
#include "meta/ui/equipment/MetaItemsMergePopup.h"
#include "meta/ui/equipment/MetaItemsPanels.h"
#include "meta/ui/equipment/MetaPreviewSlotWidget.h"
#include "meta/ui/stats/StatsInfoPanel.h"
#include "meta/ui/stats/StatsPanel.h"
#include "meta/views/MetaClothes.h"
#include "meta/views/MetaEquipment.h"
#include "progression/ProgressionRecords.h"

namespace {

using game::DataEquipPtr;
using game::EquipmentType;
using game::ItemContainer;
using game::RarityType;
using game::WindowId;

// The defaults describe an unworn Common item of level 1, so a test names only what differs from
// that.
struct Owned {
    EquipmentType type;
    RarityType rarity = RarityType::Common;
    int level = 1;
    bool worn = false;
};

// The equipment windows of the arena over the game's own templates and records.
class EquipmentPanels : public arenatest::ArenaFixture {
protected:
    game::WindowsService& Windows() { return level.Resolve<game::WindowsService>(); }
    template <typename T>
    T* Window(WindowId id) {
        return Windows().Get<T>(id);
    }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : ""; }
    // Clicks and then lets time run, so that what the click set off can finish before the next
    // check. Longer effects, such as a reward card showing, pass their own time.
    void Tap(engine::Button& button, double seconds = 0.15) {
        button.Click();
        Seconds(seconds);
    }
    // Appends records to the saved slot and has to run before Open, which reads them. Their order
    // here is the order of Hand() later, and the tests rely on that for their indexes.
    static void Own(ItemContainer slot, const std::vector<Owned>& items) {
        for (const Owned& item : items) {
            game::MetaItemProgressData record;
            record.ItemType = item.type;
            record.RarityType = item.rarity;
            record.Level = item.level;
            record.Equppied = item.worn;
            Saved().MetaOpenedItems[slot].push_back(record);
        }
    }
    void Open() {
        StartArena();
        Enter();
        Frames(2);
    }
    // The live list of the Hand slot, not a copy. Merging and upgrading remove items and shift the
    // indexes, so a test that follows one item across such a step keeps its pointer instead. The
    // slot must exist, as the result of Find is dereferenced unchecked.
    const std::vector<DataEquipPtr>& Hand() { return *Equip().Items().Find(ItemContainer::Hand); }
    // A chest of the given reward records, rolled.
    std::shared_ptr<game::DataMetaRewardChest> ChestOf(const std::vector<std::string>& rewards) {
        auto chest = std::make_shared<game::DataMetaRewardChest>();
        for (const std::string& path : rewards)
            chest->Rewards.push_back(game::ProgressionRecords::LoadReward(store, path, &engine));
        // The contents are rolled here and not when the popup opens, so scripted draws must
        // already be waiting.
        chest->Init(engine.Random());
        return chest;
    }
    game::MetaItemRewardPopup* OpenChest(const std::shared_ptr<game::DataMetaRewardChest>& chest) {
        auto* popup = arena.Resolve<game::MetaUIManager>().CreateWindow<game::MetaItemRewardPopup>(
            WindowId::MetaItemsRewardPopup, game::UIContainerId::None);
        // The popup can be null if the window was not created; the callers assert on it, so this
        // only avoids using it too early.
        if (popup)
            popup->Init(chest);
        Frames(2);
        return popup;
    }
    template <typename Card = game::MetaItemWidgetBase>
    std::vector<Card*> Cards(const game::MetaItemsPanel& panel) {
        std::vector<Card*> cards;
        for (const auto& handle : panel.Items()) {
            // A rebuilt panel can still list cards that are only marked for destruction, and those
            // must not be counted or tapped. The cast also drops empty handles and cards of
            // another kind than the one asked for.
            if (auto* card = dynamic_cast<Card*>(handle.Get()); card && !card->GetGameObject().DestroyPending())
                cards.push_back(card);
        }
        return cards;
    }
};

TEST_F(EquipmentPanels, TheBareHerosBlockAndTheStatsWindowWithItsTooltip) {
    Open();
    auto* inventory = arena.Resolve<game::MetaUIManager>().CreateWindow<game::InventoryPopup>(
        WindowId::MetaInventoryPanel, game::UIContainerId::None);
    ASSERT_TRUE(inventory);
    Frames(2);
    const game::StatsPanel& block = *inventory->StatsPanel;
    EXPECT_EQ(TextOf(block.GeneralStatInfoWidget->Value), "145");
    const char* values[] = {"100", "30", "30"};
    for (size_t i = 0; i < block.StatInfoWidgets.size(); ++i)
        EXPECT_EQ(TextOf(block.StatInfoWidgets[i]->Value), values[i]) << i;
    ASSERT_EQ(block.PropertiesInfo.size(), 8u);
    for (const auto& row : block.PropertiesInfo)
        EXPECT_EQ(TextOf(row->Value), "0%");
    EXPECT_TRUE(inventory->Panel()->Items().empty()) << "nothing owned, no tab";

    // From here the test walks the tooltip through its states: shown by one button, moved by
    // another, hidden by a second tap on the same one.
    Tap(*block.InfoButton);
    auto* info = Window<game::StatsInfoPanel>(WindowId::MetaStatsInfoPanel);
    ASSERT_TRUE(info);
    Frames(2);
    std::vector<game::InfoButton*> buttons;
    for (auto* b : info->GetGameObject().GetComponentsInChildren<game::InfoButton>(true))
        buttons.push_back(b);
    ASSERT_GE(buttons.size(), 2u);
    Tap(*buttons[0]->Button);
    auto* tip = Window<game::StatInfoHelperWidget>(WindowId::StatInfoHelper);
    ASSERT_TRUE(tip);
    EXPECT_EQ(TextOf(tip->Text), buttons[0]->Text);
    Tap(*buttons[1]->Button);
    // Looked up again because the second button may have brought a new tooltip window, and the old
    // pointer must not be relied on.
    tip = Window<game::StatInfoHelperWidget>(WindowId::StatInfoHelper);
    ASSERT_TRUE(tip) << "another button moves the tooltip";
    EXPECT_EQ(TextOf(tip->Text), buttons[1]->Text);
    Tap(*buttons[1]->Button);
    EXPECT_FALSE(Windows().Has(WindowId::StatInfoHelper)) << "a second tap hides it";
}

TEST(PropertyChanceText, IsInvariantWhateverTheLocale) {
    const std::locale before;
    try {
        // Building a locale by name throws when the machine does not have it. German writes a
        // decimal comma, so text that followed the locale would read 12,5% here.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // Without the locale the text is still checked in the classic one.
    }
    // The C locale is set as well as the C++ one, since C formatting functions and streams take
    // their decimal sign from different places. If the name is unknown this call changes nothing.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(game::PropertyInfoWidget::ChanceText(12.5f), "12.5%");
    EXPECT_EQ(game::PropertyInfoWidget::ChanceText(0), "0%");
    // Both locales belong to the whole process, so they are put back or later tests would format
    // numbers the German way.
    std::locale::global(before);
    std::setlocale(LC_ALL, "C");
}

TEST_F(EquipmentPanels, WearingFromTheInfoWindowAndTakingOff) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword}, {EquipmentType::Sword, RarityType::Rare, 2}});
    Own(ItemContainer::Body, {{EquipmentType::Armor}});
    Open();
    auto* inventory = arena.Resolve<game::MetaUIManager>().CreateWindow<game::InventoryPopup>(
        WindowId::MetaInventoryPanel, game::UIContainerId::None);
    Frames(2);
    ASSERT_EQ(inventory->Panel()->Shown(), ItemContainer::Body) << "the first slot that owns an item";
    // The window opened on Body, so the Hand tab has to be chosen and given a frame before its
    // cards can be read.
    inventory->Panel()->SelectTab(ItemContainer::Hand);
    Frames(1);
    auto cards = Cards(*inventory->Panel());
    ASSERT_EQ(cards.size(), 2u);
    // Cards are sorted while Hand() keeps the saved order, so the first card is the Rare sword,
    // which is Hand()[1].
    EXPECT_EQ(cards[0]->DataEquip()->RarityType(), RarityType::Rare) << "higher rarity first";
    EXPECT_EQ(cards[0]->GetGameObject().Name(), "Item_Sword");
    // The second card of the same item type gets a number in its object name, so the two can be
    // told apart.
    EXPECT_EQ(cards[1]->GetGameObject().Name(), "Item_Sword_2");

    Tap(*cards[0]->Button);
    auto* info = Window<game::MetaItemInfoPanel>(WindowId::MetaItemInfoPanel);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->WearButton->TextMesh()->GetText(), "Wear");
    // The stars fill up to the rarity: for Rare the one at index 1 is on and the one at index 2 is
    // off.
    EXPECT_TRUE(info->Stars[1]->ActiveSelf());
    EXPECT_FALSE(info->Stars[2]->ActiveSelf());
    int shownBoxes = 0;
    for (const auto& box : info->StatBoxWidgets)
        shownBoxes += box->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shownBoxes, 2) << "a sword's Damage and Dexterity; the rest hidden";
    // Taken with nothing worn; it must grow when the sword goes on and come back exactly when the
    // sword comes off.
    const double power = Equip().CalculateGeneralStatValue();
    Tap(*info->WearButton);
    EXPECT_TRUE(Hand()[1]->IsWorn());
    EXPECT_GT(Equip().CalculateGeneralStatValue(), power);
    // A sword's Damage is 10 per level, so level 2 gives 20, and Rare multiplies it by 1.1 to 22
    // on top of the hero's own 30.
    EXPECT_EQ(TextOf(inventory->StatsPanel->StatInfoWidgets[1]->Value), "52") << "30 + 1.1 x 20";
    const game::MetaPreviewSlotWidget& hand = *inventory->PreviewSlotWidgets[2];
    EXPECT_EQ(hand.CurrentItem(), Hand()[1]);
    Frames(1);
    EXPECT_FALSE(Windows().Has(WindowId::MetaItemInfoPanel));

    // Selecting a worn item opens the same info window, but its button now takes the item off, so
    // the label has to follow the worn state.
    Equip().ItemSelected(Hand()[1]);
    info = Window<game::MetaItemInfoPanel>(WindowId::MetaItemInfoPanel);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->WearButton->TextMesh()->GetText(), "Remove");
    Tap(*info->WearButton);
    EXPECT_EQ(Equip().GetEquippedItem(ItemContainer::Hand), nullptr);
    EXPECT_EQ(hand.CurrentItem(), nullptr);
    EXPECT_DOUBLE_EQ(Equip().CalculateGeneralStatValue(), power);
}

TEST_F(EquipmentPanels, TheMergePopupNarrowsCountsAndMerges) {
    // By index the swords are Common 1, Common 3, Rare 1, Common 2, Common 1 and Ultimate 1, where
    // the number is the level. With the armor, and without the Ultimate sword, that leaves the six
    // cards expected below.
    Own(ItemContainer::Hand, {{EquipmentType::Sword, RarityType::Common, 1}, {EquipmentType::Sword, RarityType::Common, 3},
                              {EquipmentType::Sword, RarityType::Rare, 1}, {EquipmentType::Sword, RarityType::Common, 2},
                              {EquipmentType::Sword, RarityType::Common, 1}, {EquipmentType::Sword, RarityType::Ultimate}});
    Own(ItemContainer::Body, {{EquipmentType::Armor}});
    Open();
    auto* popup = dynamic_cast<game::MetaItemsMergePopup*>(Equip().CreateMergePopup());
    ASSERT_TRUE(popup);
    Frames(2);
    game::MetaMergeItemPanel& picked = *popup->ItemPanel;
    game::MetaMergeItemsPanel& list = *popup->ItemsPanel;
    auto cards = Cards(list);
    ASSERT_EQ(cards.size(), 6u) << "every item but the Ultimate one";
    EXPECT_EQ(cards[0]->DataEquip()->RarityType(), RarityType::Rare) << "highest rarity first";
    EXPECT_EQ(TextOf(picked.SelectedItems), "Select an item to merge");
    EXPECT_FALSE(picked.Panel->ActiveSelf());
    EXPECT_FALSE(picked.MergeButton->Interactable());
    EXPECT_TRUE(popup->AutoMergeButton->Interactable()) << "four Common swords";

    // Held by pointer, because the list of cards narrows as soon as this item is picked and
    // positions in it then mean something else.
    const DataEquipPtr first = Hand()[0];
    // Collects the cards anew on every call, as a tap can rebuild the list, and returns right
    // after the tap without touching the old cards again. False means that no card shows the item.
    auto tapCardOf = [&](const DataEquipPtr& item) {
        for (auto* card : Cards(list)) {
            if (card->DataEquip() == item) {
                Tap(*card->Button);
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(tapCardOf(first));
    // A Common merge takes four items and one is picked, so three are still needed. The list
    // narrows to what can join it, the same type and rarity, which drops the armor and the Rare
    // sword.
    EXPECT_EQ(TextOf(picked.SelectedItems), "Need 3 Common items");
    EXPECT_TRUE(picked.Panel->ActiveSelf());
    std::vector<int> levels;
    for (auto* card : Cards(list))
        levels.push_back(card->DataEquip()->Level());
    EXPECT_EQ(levels, (std::vector<int>{3, 2, 1, 1})) << "Common swords only, by level";
    int shown = 0;
    for (const auto& slot : picked.MergeItemWidgets)
        shown += slot->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(picked.MergeItemWidgets[0]->Widget->GetGameObject().ActiveSelf());
    EXPECT_FALSE(picked.MergeItemWidgets[1]->Widget->GetGameObject().ActiveSelf());
    // The preview is an item made for show: one rarity up and not among the owned ones. If it were
    // owned, merely picking a card would hand out a sword.
    const DataEquipPtr preview = picked.PreviewWidget->Widget->DataEquip();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->RarityType(), RarityType::Rare);
    EXPECT_EQ(preview->Level(), 1);
    EXPECT_FALSE(Equip().Owns(preview));

    // The picks now have levels 1, 3, 2 and 1, a sum of 7. A quarter of that is 1.75, so the
    // merged sword comes out at level 2.
    for (size_t i : {1u, 3u, 4u})
        ASSERT_TRUE(tapCardOf(Hand()[i]));
    EXPECT_TRUE(picked.MergeButton->Interactable());
    // A second tap on a picked card takes it back and a third picks it again, and the merge button
    // has to follow both times.
    ASSERT_TRUE(tapCardOf(Hand()[4]));
    EXPECT_FALSE(picked.MergeButton->Interactable()) << "three of four";
    ASSERT_TRUE(tapCardOf(Hand()[4]));
    ASSERT_TRUE(picked.MergeButton->Interactable());
    EXPECT_EQ(picked.PreviewWidget->Widget->DataEquip()->Level(), 2) << "7 / 4 rounded up";

    Tap(*picked.MergeButton);
    std::vector<std::string> hand;
    for (const DataEquipPtr& item : Hand())
        hand.push_back(std::string(engine::EnumName(item->RarityType())) + " " + std::to_string(item->Level()));
    // The four Common swords are gone, the others keep their order and the merged one is added at
    // the end.
    EXPECT_EQ(hand, (std::vector<std::string>{"Rare 1", "Ultimate 1", "Rare 2"}));
    EXPECT_EQ(TextOf(picked.SelectedItems), "Select an item to merge");
    EXPECT_FALSE(popup->AutoMergeButton->Interactable()) << "two Rare swords are not five";
    // The three are the armor and the two Rare swords; the Ultimate one still has no card.
    EXPECT_EQ(Cards(list).size(), 3u) << "the full list again";

    // Unpicking the only pick returns to the full list.
    ASSERT_TRUE(tapCardOf(Hand()[0]));
    ASSERT_TRUE(tapCardOf(Hand()[0]));
    EXPECT_EQ(TextOf(picked.SelectedItems), "Select an item to merge");
    EXPECT_EQ(Cards(list).size(), 3u);
}

// Auto-merge while cards are picked: the picks go first, so no card of a consumed item stays to
// merge again.
TEST_F(EquipmentPanels, AutoMergeWithAPickForgetsThePick) {
    // Eight Common swords make two groups of four, so the auto-merge leaves two Rare ones. It
    // stops there, as a Rare merge needs five.
    std::vector<Owned> swords(8, Owned{EquipmentType::Sword});
    Own(ItemContainer::Hand, swords);
    Open();
    auto* popup = dynamic_cast<game::MetaItemsMergePopup*>(Equip().CreateMergePopup());
    ASSERT_TRUE(popup);
    Frames(2);
    game::MetaMergeItemsPanel& list = *popup->ItemsPanel;
    Tap(*Cards(list)[0]->Button);
    Tap(*Cards(list)[1]->Button);
    // Makes sure that the picks really exist before the auto-merge, or the zero after it would
    // prove nothing.
    ASSERT_EQ(Equip().SelectedItems().Count(), 2);
    Tap(*popup->AutoMergeButton);
    EXPECT_EQ(Equip().SelectedItems().Count(), 0);
    ASSERT_EQ(Hand().size(), 2u);
    for (auto* card : Cards(list))
        EXPECT_TRUE(Equip().Owns(card->DataEquip())) << "no card of a consumed item";
    EXPECT_EQ(TextOf(popup->ItemPanel->SelectedItems), "Select an item to merge");
    EXPECT_FALSE(popup->ItemPanel->MergeButton->Interactable());
}

TEST_F(EquipmentPanels, TheUpgradePopupPreviewsTwoLevelsAndConsumes) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword, RarityType::Common, 3}, {EquipmentType::Sword, RarityType::Common, 4},
                              {EquipmentType::Sword, RarityType::Common, 1, true}});
    // Progress is written into the saved records before the arena starts. The first item is the
    // one to upgrade, the second will be consumed, and the third is worn and must stay untouched.
    Saved().MetaOpenedItems[ItemContainer::Hand][0].Progress = 210;
    Saved().MetaOpenedItems[ItemContainer::Hand][1].Progress = 340;
    Open();
    const DataEquipPtr kept = Hand()[0];
    auto* popup = dynamic_cast<game::MetaItemUpgradePopup*>(Equip().CreateUpgradePopup(kept));
    ASSERT_TRUE(popup);
    Frames(2);
    game::MetaUpgradeItemPanel& panel = *popup->UpgradeItemPanel;
    EXPECT_EQ(TextOf(panel.Level), "Level 3");
    EXPECT_EQ(TextOf(panel.SelectedItems), "item selected salvage");
    EXPECT_FALSE(panel.StatInfoWidgets[2]->GetGameObject().ActiveSelf()) << "a sword has two positive stats";

    // Nothing picked: the saved progress stays.
    panel.Upgrade(kept);
    EXPECT_FLOAT_EQ(kept->ItemProgressData()->Progress, 210);

    auto cards = Cards<game::MetaUpgradeItemWidget>(*popup->ItemsPanel);
    ASSERT_EQ(cards.size(), 2u) << "the kept item is not listed";
    // The worn sword is listed first although its level is the lower one, and tapping it picks
    // nothing, so worn gear cannot be consumed by mistake.
    EXPECT_TRUE(cards[0]->DataEquip()->IsWorn()) << "worn items first";
    Tap(*cards[0]->Button);
    EXPECT_EQ(Equip().SelectedItems().Count(), 0) << "a worn item cannot be picked";
    Tap(*cards[1]->Button);
    EXPECT_EQ(TextOf(panel.SelectedItems), "1 items selected salvage");
    // The extra wait lets the preview numbers settle before they are read.
    Seconds(1.2);
    // 210 + 80 + 340 = 630: level 5.
    EXPECT_EQ(TextOf(panel.Level), "Level 3 <color=green><b>+ 2</b></color>");
    // A Common sword has 10 Damage and 2 Dexterity per level, so going from level 3 to 5 shows 30
    // to 50 and 6 to 10.
    EXPECT_EQ(TextOf(panel.StatInfoWidgets[0]->Current), "30");
    EXPECT_EQ(TextOf(panel.StatInfoWidgets[0]->Next), "50");
    EXPECT_EQ(TextOf(panel.StatInfoWidgets[1]->Current), "6");
    EXPECT_EQ(TextOf(panel.StatInfoWidgets[1]->Next), "10");

    Tap(*panel.UpgradeButton);
    // The upgrade changes the item in place, so the pointer taken at the start shows the new level
    // and progress, and only the consumed sword leaves the slot.
    EXPECT_EQ(kept->Level(), 5);
    EXPECT_FLOAT_EQ(kept->ItemProgressData()->Progress, 630);
    EXPECT_EQ(Hand().size(), 2u);
    EXPECT_EQ(TextOf(panel.Level), "Level 5");
    // The worn sword is the one card left, since the upgraded item itself is not listed.
    EXPECT_EQ(Cards(*popup->ItemsPanel).size(), 1u);
}

// Two wardrobe items and one crystal reward: the hint is chosen before each tap's card shows.
TEST_F(EquipmentPanels, TheRevealShowsItemsThenCurrenciesThenAll) {
    Open();
    // The arena crystal reward's roll: 0 holds against a chance of 0, and it pays 4.
    random->PushInt(0);
    random->PushInt(4);
    auto chest = ChestOf({"StaticData/Rewards/Middle_Box_1", "StaticData/Rewards/Crystal_Arena"});
    auto& wallet = level.Resolve<game::WalletService>();
    const int crystals = wallet.CurrentCrystal();
    game::MetaItemRewardPopup* popup = OpenChest(chest);
    ASSERT_TRUE(popup);
    EXPECT_EQ(wallet.CurrentCrystal(), crystals + 4) << "paid before the first card";
    ASSERT_EQ(popup->Items().size(), 2u);
    // Counts the saved wardrobe items over all slots. Unlike the crystals, which are paid when the
    // popup opens, these are added one by one as their cards are revealed.
    const auto owned = [] {
        size_t n = 0;
        for (const auto& [slot, list] : game::SaveLoadService::Storage().GeneralData->OpenedItems)
            n += list.size();
        return n;
    };
    EXPECT_EQ(TextOf(popup->TapText), "Tap to open");
    // The first two taps reveal and grant one item each. The third shows the currency card, so the
    // cards grow to 3 while the owned items stay at 2. The fourth adds no card and brings all
    // three into view; the tap after the loop leaves the popup.
    const struct {
        const char* hint;
        size_t owned;
        size_t cards;
    } steps[] = {{"Tap to open", 1, 1}, {"Tap to open", 2, 2}, {"Tap to continue", 2, 3}, {"Tap to exit", 2, 3}};
    for (const auto& step : steps) {
        Tap(*popup->TapButton, 0.7);
        // The pointer difference is the index of the step, printed to tell which tap failed.
        EXPECT_EQ(TextOf(popup->TapText), step.hint) << &step - steps;
        EXPECT_EQ(owned(), step.owned) << &step - steps;
        EXPECT_EQ(popup->Cards().size(), step.cards) << &step - steps;
    }
    for (const auto& card : popup->Cards())
        EXPECT_TRUE(card->ActiveSelf()) << "every card shows at the end";
    EXPECT_EQ(popup->Cards()[2]->Name(), "RewardCard");
    // The last tap ends the battle at once, while the window needs another frame to go.
    Tap(*popup->TapButton);
    EXPECT_EQ(Battle().CurrentState(), game::MetaStates::End);
    Frames(1);
    EXPECT_FALSE(Windows().Has(WindowId::MetaItemsRewardPopup));
}

// Gold and crystals are both currencies but use different cards: crystals get the RewardCard seen
// in the test before, gold the MoneyCard.
TEST_F(EquipmentPanels, AMoneyRewardUsesTheMoneyCard) {
    Open();
    game::MetaItemRewardPopup* popup = OpenChest(ChestOf({"StaticData/Rewards/Gold_50"}));
    ASSERT_TRUE(popup);
    Tap(*popup->TapButton, 0.7);
    ASSERT_EQ(popup->Cards().size(), 1u);
    EXPECT_EQ(popup->Cards()[0]->Name(), "MoneyCard");
}

TEST_F(EquipmentPanels, TheHeroWearsASwordOverASword) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword}, {EquipmentType::Sword, RarityType::Rare}});
    Open();
    // The hero is not there right after the arena is entered, so the test waits for it, up to a
    // limit, before using its clothes.
    ASSERT_TRUE(Until([&] { return Find<game::MetaPlayer>() != nullptr; }, 5));
    auto* hero = Find<game::MetaPlayer>();
    game::MetaClothes& clothes = *hero->Clothes;
    // The start weapon fills the hand while no Hand item is worn. It has to hide when a sword goes
    // on, stay hidden through a swap and return when the slot is empty.
    EXPECT_TRUE(clothes.StartWeapon->ActiveSelf());
    int changed = 0;
    auto counted = clothes.Changed().Subscribe([&](const DataEquipPtr&) { ++changed; });
    Equip().WearItem(Hand()[0]);
    EXPECT_FALSE(clothes.StartWeapon->ActiveSelf());
    engine::GameObject* first = clothes.ShownModel(ItemContainer::Hand);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Sword");
    // Reset so that only the swap is counted. Replacing one sword with another reports two
    // changes, so a listener must cope with a state in between.
    changed = 0;
    Equip().WearItem(Hand()[1]);
    EXPECT_EQ(changed, 2);
    // No frame runs between the swap and this check, so the old model is marked but not yet freed
    // and its pointer can still be read and compared.
    EXPECT_TRUE(first->DestroyPending());
    EXPECT_NE(clothes.ShownModel(ItemContainer::Hand), first);
    EXPECT_FALSE(clothes.StartWeapon->ActiveSelf());
    // The worn sword is Rare at level 1, so it adds 1.1 x 10 = 11 to the base of 30.
    EXPECT_NEAR(hero->Stats.GetStatValue(game::StatType::Damage), 30 + 1.1 * 10, 1e-9) << "the hero reads its stats anew";
    Equip().TakeOffItem(Hand()[1]);
    EXPECT_TRUE(clothes.StartWeapon->ActiveSelf());
    EXPECT_EQ(clothes.ShownModel(ItemContainer::Hand), nullptr);
}

TEST_F(EquipmentPanels, AWarriorLikeModelShowsOneModelPerSlot) {
    Own(ItemContainer::Hand, {{EquipmentType::Sword}, {EquipmentType::Sword, RarityType::Rare}});
    Open();
    game::MetaEquipment* view = nullptr;
    // The body and its hand are created before the component is added, so the hand is already in
    // the hierarchy when Init runs.
    arena.Instantiate("Warrior", [&](engine::GameObject& o) {
        engine::GameObject& body = o.GetEngine().CreateObject("Body", &o);
        o.GetEngine().CreateObject("Hand_R", &body);
        view = &o.AddComponent<game::MetaEquipment>();
    });
    ASSERT_TRUE(view);
    // Switched off before Init, so that the view is set up without a skin from the start.
    view->_useSkin = false;
    view->Init();
    // Wears the swords in the order 0, 1, 0, which leaves Hand()[0] on. The frame after each step
    // lets the replaced model be destroyed, since a marked one would still count as a child of the
    // socket.
    for (int i = 0; i < 3; ++i) {
        Equip().WearItem(Hand()[i % 2]);
        Frames(1);
    }
    engine::GameObject* shown = view->ShownModel(ItemContainer::Hand);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "Sword");
    EXPECT_EQ(view->DataEquip(), Hand()[0]);
    const engine::Transform* socket = view->GetContainer(ItemContainer::Hand);
    ASSERT_TRUE(socket);
    // Three wears without a clean-up would leave three models under the hand.
    EXPECT_EQ(socket->ChildCount(), 1u) << "the earlier models are gone";
}

}  // namespace
