/*
 * Opens the wardrobe's windows through the UI or the wardrobe service and checks what they show
 * and what their buttons do. A test usually fills the save with progress records, mostly through
 * OwnHead, then opens a window, presses buttons and reads texts, sprites and active flags back.
 * Frames has to run where a result comes later, as when a window opens or closes or the upgrade
 * bar moves. The windows work on one wardrobe, so wearing, salvaging or forging in a window shows
 * in the item records or the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/WardrobeTestSupport.h"
#include "level/wardrobe/panels/BoostsInfo.h"
#include "level/wardrobe/panels/CraftItemPanel.h"
#include "level/wardrobe/panels/CraftItemsPanel.h"
#include "level/wardrobe/panels/ItemInfoPanel.h"
#include "level/wardrobe/panels/ItemUpgradePopup.h"
#include "level/wardrobe/panels/PreviewSlotWidget.h"
#include "level/wardrobe/panels/TotalBoostsPanel.h"
#include "level/wardrobe/panels/UpgradeItemProgressBar.h"
#include "level/wardrobe/panels/UpgradeItemWidgets.h"
#include "level/wardrobe/panels/WardrobePopup.h"

namespace {

using game::DataItemPtr;
using game::ItemContainer;
using game::ItemType;
using game::UIContainerId;
using game::WindowId;
using wardrobetest::WardrobeFixture;

class WardrobePanelsTest : public WardrobeFixture {
protected:
    template <typename T>
    T* Window(WindowId id) {
        return Ui().GetWindow<T>(id);
    }
    game::WardrobePopup& OpenWardrobe() {
        auto* popup = Ui().CreateWindow<game::WardrobePopup>(WindowId::WardrobePopup, UIContainerId::None);
        EXPECT_NE(popup, nullptr);
        Frames(2);
        return *popup;
    }
    game::ItemUpgradePopup& OpenUpgrade(const DataItemPtr& item) {
        game::ItemUpgradePopup* popup = Wardrobe().CreateUpgradePopup(item);
        EXPECT_NE(popup, nullptr);
        Frames(2);
        return *popup;
    }
    // The cards' names in list order.
    static std::vector<std::string> Cards(const game::ItemsPanel& panel) {
        std::vector<std::string> names;
        for (const auto& card : panel.Items())
            names.push_back(card->GetGameObject().Name());
        return names;
    }
    // Repeated items get a number in their card's name, as in Item_Citizen_Hat_2, so the first
    // match is the card meant.
    static game::ItemWidgetBase* Card(const game::ItemsPanel& panel, const std::string& name) {
        for (const auto& card : panel.Items()) {
            if (card->GetGameObject().Name() == name)
                return card.Get();
        }
        ADD_FAILURE() << "no card " << name;
        return nullptr;
    }
    static std::string TextOf(const engine::Handle<engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }
    // Reads the lines under the content transform in child order, one text from each child. The
    // profit isn't among them, since it has a text field of its own.
    static std::vector<std::string> Lines(const game::BoostLines& lines) {
        std::vector<std::string> out;
        const engine::Transform& content = *lines.OtherBoostContent.Get();
        for (size_t i = 0; i < content.ChildCount(); ++i)
            out.push_back(
                content.GetChild(i).GetGameObject().GetComponentInChildren<engine::Text>()->GetText());
        return out;
    }
    std::vector<game::ItemProgressData> Citizens(int n) {
        return std::vector<game::ItemProgressData>(static_cast<size_t>(n), Record(ItemType::Citizen_Hat));
    }
};

TEST_F(WardrobePanelsTest, AnEmptyWardrobeOpensWithNoTabSelectedAndNoCards) {
    Wardrobe().Init();
    game::WardrobePopup& popup = OpenWardrobe();
    ASSERT_NE(popup.Panel(), nullptr);
    EXPECT_TRUE(popup.Panel()->Items().empty());
    for (const auto& tab : popup.Panel()->TabsGroup->Tabs)
        EXPECT_EQ(tab->Button->GetGameObject().GetComponent<engine::Image>()->GetSprite(),
                  tab->DeselectSprite);
}

TEST_F(WardrobePanelsTest, TheListShowsWornItemsFirstThenByRarityAndACardOpensItsWindow) {
    // After the type, the arguments of Record are blueprint, level, progress and worn. The saved
    // order differs from the expected one, so the list must sort: the worn hat leads although the
    // crown is rarer, then comes the Legendary blueprint, then the two unworn hats.
    OwnHead({Record(ItemType::Citizen_Hat), Record(ItemType::King_Crown, true),
             Record(ItemType::Cowboy_Hat, false, 1, 0, true), Record(ItemType::Citizen_Hat)});
    game::WardrobePopup& popup = OpenWardrobe();
    EXPECT_EQ(Cards(*popup.Panel()), (std::vector<std::string>{"Item_Cowboy_Hat", "Blueprint_King_Crown",
                                                               "Item_Citizen_Hat", "Item_Citizen_Hat_2"}));
    Press(Card(*popup.Panel(), "Item_Citizen_Hat")->Button.Get());
    ASSERT_NE(Window<game::ItemInfoPanel>(WindowId::ItemInfoPanel), nullptr);
    Press(Card(*popup.Panel(), "Item_Cowboy_Hat")->Button.Get());
    game::ItemInfoPanel* info = Window<game::ItemInfoPanel>(WindowId::ItemInfoPanel);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DataItem()->Type, ItemType::Cowboy_Hat) << "the first window closed for the second";
    Press(Card(*popup.Panel(), "Blueprint_King_Crown")->Button.Get());
    EXPECT_NE(Window<game::CraftItemPanel>(WindowId::CraftItemPanel), nullptr);
}

TEST_F(WardrobePanelsTest, TheInfoWindowShowsTheRarityStarsAndWearsOrRemovesTheItem) {
    // Goes into the save before OwnHead, after which Owned finds the hammer as well as the head
    // items.
    Saved(ItemContainer::Hand) = {Record(ItemType::Hephaestus_Hammer)};
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::King_Crown, true)});
    const struct {
        ItemType type;
        int stars;
    } rows[] = {{ItemType::Cowboy_Hat, 1}, {ItemType::Hephaestus_Hammer, 5}};
    for (const auto& row : rows) {
        game::ItemInfoPanel* info = Wardrobe().CreateItemInfoPanel(Owned(row.type), false);
        ASSERT_NE(info, nullptr);
        int shown = 0;
        for (const auto& star : info->Stars)
            shown += star->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, row.stars) << engine::EnumToString(row.type);
        info->Close();
        Frames(1);
    }
    game::ItemInfoPanel* info = Wardrobe().CreateItemInfoPanel(Owned(ItemType::Cowboy_Hat), false);
    EXPECT_EQ(info->WearButton()->TextMesh()->GetText(), "Wear");
    EXPECT_EQ(TextOf(info->BoostsInfo->AllProfit), "+10% profit");
    EXPECT_EQ(Lines(*info->BoostsInfo), std::vector<std::string>{"+5% walking speed"});
    // Wearing closes the window, so info must not be used after this press and is assigned again
    // below. The new window offers Remove, because its label depends on whether the item is worn.
    Press(info->WearButton());
    EXPECT_TRUE(Owned(ItemType::Cowboy_Hat)->IsWorn());
    EXPECT_EQ(Window<game::ItemInfoPanel>(WindowId::ItemInfoPanel), nullptr) << "it closes after wearing";
    info = Wardrobe().CreateItemInfoPanel(Owned(ItemType::Cowboy_Hat), false);
    EXPECT_EQ(info->WearButton()->TextMesh()->GetText(), "Remove");
    Press(info->WearButton());
    EXPECT_FALSE(Owned(ItemType::Cowboy_Hat)->IsWorn());
}

TEST_F(WardrobePanelsTest, ABlueprintShowsNoWearButtonAndATutorialItemNoUpgradeButton) {
    OwnHead({Record(ItemType::King_Crown, true)});
    // Passing true gives the window the CraftItemInfoPanel id, the one the craft window's info
    // button opens too.
    game::ItemInfoPanel* blueprint = Wardrobe().CreateItemInfoPanel(Owned(ItemType::King_Crown), true);
    ASSERT_NE(blueprint, nullptr);
    EXPECT_EQ(blueprint->Id(), WindowId::CraftItemInfoPanel);
    EXPECT_FALSE(blueprint->WearButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(blueprint->UpgradeButton()->GetGameObject().ActiveSelf());
    // The second argument makes it a tutorial item: it can be worn but offers no upgrade.
    const DataItemPtr tutorial = Wardrobe().AddNewItem(ItemType::Citizen_Hat, true);
    game::ItemInfoPanel* info = Wardrobe().CreateItemInfoPanel(tutorial, false);
    EXPECT_TRUE(info->WearButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(info->UpgradeButton()->GetGameObject().ActiveSelf());
}

TEST_F(WardrobePanelsTest, ThePreviewSlotsShowTheWornItemsAndAnEmptySlotOpensItsList) {
    // The jacket is owned but not worn, so the body slot stays empty and shows its default sprite.
    Saved(ItemContainer::Body) = {Record(ItemType::Citizen_Jacket)};
    OwnHead({Record(ItemType::Cowboy_Hat, false, 2, 120, true)});
    game::WardrobePopup& popup = OpenWardrobe();
    game::PreviewSlotWidget& head = *popup.PreviewSlotWidgets[0];
    game::PreviewSlotWidget& body = *popup.PreviewSlotWidgets[1];
    EXPECT_EQ(head.CurrentItem(), Owned(ItemType::Cowboy_Hat));
    EXPECT_EQ(TextOf(head.Level), "2");
    // The frame is shown and hidden through its parent object, so the parent's flag is the one to
    // read.
    EXPECT_TRUE(head.Frame->GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_EQ(body.CurrentItem(), nullptr);
    EXPECT_EQ(body.Icon->GetSprite(), body.DefaultSprite);

    // Pressing the empty body slot switches the list to body items, where the jacket is the sole
    // card.
    Press(body.Button.Get());
    EXPECT_EQ(Cards(*popup.Panel()), std::vector<std::string>{"Item_Citizen_Jacket"});
    // The slot follows the change at once; no frame is run between taking the hat off and reading
    // it.
    Wardrobe().TakeOffItem(Owned(ItemType::Cowboy_Hat));
    EXPECT_EQ(head.CurrentItem(), nullptr);
    EXPECT_EQ(head.Icon->GetSprite(), head.DefaultSprite);
    EXPECT_FALSE(head.Frame->GetTransform().Parent()->GetGameObject().ActiveSelf());
}

TEST_F(WardrobePanelsTest, TheSalvageListLeavesOutTheItemAndWornItemsCannotBeChosen) {
    OwnHead({Record(ItemType::Cowboy_Hat, false, 1, 0, true), Record(ItemType::Citizen_Hat),
             Record(ItemType::Citizen_Hat)});
    game::ItemUpgradePopup& popup = OpenUpgrade(Owned(ItemType::Citizen_Hat));
    game::UpgradeItemsPanel& list = *popup.ItemsPanel();
    // Two plain hats are owned and the one being upgraded is left out, so one card remains and
    // needs no number. The worn hat is listed but covered by the black screen.
    EXPECT_EQ(Cards(list), (std::vector<std::string>{"Item_Cowboy_Hat", "Item_Citizen_Hat"}));
    auto* worn = dynamic_cast<game::UpgradeItemWidget*>(Card(list, "Item_Cowboy_Hat"));
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->State.BlackScreen->ActiveSelf());
    // The press must change neither the card nor the wardrobe's shared selection.
    Press(worn->Button.Get());
    EXPECT_FALSE(worn->IsSelected());
    EXPECT_EQ(Wardrobe().SelectedItems().Count(), 0);
    auto* other = dynamic_cast<game::UpgradeItemWidget*>(Card(list, "Item_Citizen_Hat"));
    Press(other->Button.Get());
    EXPECT_TRUE(other->IsSelected());
    EXPECT_TRUE(other->State.Checker->ActiveSelf());
    EXPECT_EQ(Wardrobe().SelectedItems().Count(), 1);
    // Closing the popup empties the selection.
    popup.Close();
    Frames(1);
    EXPECT_EQ(Wardrobe().SelectedItems().Count(), 0);
}

TEST_F(WardrobePanelsTest, ASelectionWorthTwoLevelsShowsTheGainOnceTheBarHasRunAndDeselectingTakesItBack) {
    // The hat to upgrade goes in front of five hats worth 50 each. Their total of 250 lies between
    // 210 and 340, so the hat would go from level 1 to level 3, and its profit from 10 to 11.
    std::vector<game::ItemProgressData> head = Citizens(5);
    head.insert(head.begin(), Record(ItemType::Cowboy_Hat));
    OwnHead(head);
    game::ItemUpgradePopup& popup = OpenUpgrade(Owned(ItemType::Cowboy_Hat));
    game::UpgradeItemPanel& panel = *popup.UpgradeItemPanel();
    EXPECT_EQ(TextOf(panel.Level), "Level 1");
    // With nothing chosen the text has no number and the button is off, the state that deselecting
    // must bring back.
    EXPECT_EQ(TextOf(panel.SelectedItems), "item selected salvage");
    EXPECT_FALSE(panel.UpgradeButton()->IsInteractable());
    for (const auto& card : popup.ItemsPanel()->Items())
        Press(card->Button.Get());
    // The bar climbs one level at a time, so the gain of two shows after enough frames have run.
    Frames(70);
    EXPECT_EQ(TextOf(panel.Level), "Level 1 <color=green><b>+ 2</b></color>");
    EXPECT_EQ(TextOf(panel.Profit), "+10% profit<color=green><b> +%1</b></color>");
    EXPECT_EQ(TextOf(panel.SelectedItems), "5 items selected salvage");
    EXPECT_TRUE(panel.UpgradeButton()->IsInteractable());

    // A second press on a chosen card takes it out again. The bar must run back down as well, so
    // the level text, last progress and fill are read after another 70 frames.
    for (const auto& card : popup.ItemsPanel()->Items())
        Press(card->Button.Get());
    Frames(70);
    EXPECT_EQ(TextOf(panel.SelectedItems), "item selected salvage");
    EXPECT_FALSE(panel.UpgradeButton()->IsInteractable());
    EXPECT_EQ(TextOf(panel.Level), "Level 1");
    EXPECT_FLOAT_EQ(panel.ProgressBar->LastProgress(), 0);
    EXPECT_FLOAT_EQ(panel.ProgressBar->FillProgress->FillAmount(), 0);
}

TEST_F(WardrobePanelsTest, UpgradingStoresTheTotalsLevelEvenBeforeTheBarHasRun) {
    std::vector<game::ItemProgressData> head = Citizens(5);
    head.insert(head.begin(), Record(ItemType::Cowboy_Hat, false, 1, 0, true));
    OwnHead(head);
    game::ItemUpgradePopup& popup = OpenUpgrade(Owned(ItemType::Cowboy_Hat));
    game::UpgradeItemPanel& panel = *popup.UpgradeItemPanel();
    // Uses Click and counts the frames by hand, so that the upgrade can come while the bar is
    // still on its way.
    for (const auto& card : popup.ItemsPanel()->Items())
        card->Button->Click();
    // Taps are felt 0.1 s later; the bar has not reached its total when the upgrade is pressed.
    Frames(7);
    panel.Upgrade();
    const DataItemPtr hat = Owned(ItemType::Cowboy_Hat);
    EXPECT_EQ(hat->Level(), 3);
    EXPECT_FLOAT_EQ(hat->ItemProgressData()->Progress, 250);
    EXPECT_EQ(TextOf(panel.Level), "Level 3");
    // The five salvaged hats are gone from the save and the upgraded one remains.
    EXPECT_EQ(SavedTypes(ItemContainer::Head), std::vector<ItemType>{ItemType::Cowboy_Hat});
    // Runs the frames in which the bar would have finished its climb, to catch a late step that
    // moves the level past 3.
    Frames(70);
    EXPECT_EQ(TextOf(panel.Level), "Level 3") << "the committed bar moves the level no more";
    EXPECT_TRUE(popup.ItemsPanel()->Items().empty());
}

TEST_F(WardrobePanelsTest, TheCraftWindowChecksEachOwnedIngredientAndForgesOnlyWithAll) {
    // The crown is made of two hats and one of them is owned, so one card is checked and the forge
    // stays inactive.
    OwnHead({Record(ItemType::Cowboy_Hat), Record(ItemType::King_Crown, true)});
    const DataItemPtr crown = Owned(ItemType::King_Crown);
    Wardrobe().ItemSelected(crown);
    game::CraftItemPanel* craft = Window<game::CraftItemPanel>(WindowId::CraftItemPanel);
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(TextOf(craft->Rarity), "Legendary blueprint");
    EXPECT_EQ(craft->ForgeState(), game::ButtonStateType::Inactive);
    const auto& cards = craft->CraftItemsPanel->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->CheckMark->ActiveSelf());
    // An ingredient already owned is dimmed to 0.7, and one still to be found stays opaque.
    EXPECT_FLOAT_EQ(cards[0]->CanvasGroup->Alpha(), 0.7f);
    EXPECT_FALSE(cards[1]->CheckMark->ActiveSelf());
    EXPECT_FLOAT_EQ(cards[1]->CanvasGroup->Alpha(), 1);
    EXPECT_FALSE(craft->ForgeButton->IsInteractable());
    craft->Close();
    Frames(1);

    // With the second hat owned the window is opened anew; craft pointed to the closed one and is
    // fetched again.
    Wardrobe().AddNewItem(ItemType::Citizen_Hat, false);
    Wardrobe().ItemSelected(crown);
    craft = Window<game::CraftItemPanel>(WindowId::CraftItemPanel);
    EXPECT_EQ(craft->ForgeState(), game::ButtonStateType::Active);
    for (const auto& card : craft->CraftItemsPanel->Cards())
        EXPECT_TRUE(card->CheckMark->ActiveSelf());
    // Opens the info window and leaves the craft window in place, as its forge button is pressed
    // next.
    Press(craft->InfoButton.Get());
    EXPECT_NE(Window<game::ItemInfoPanel>(WindowId::CraftItemInfoPanel), nullptr);
    // Forging turns the same crown from a blueprint into an item, uses up both hats and closes the
    // window.
    Press(craft->ForgeButton.Get());
    EXPECT_FALSE(crown->IsBlueprint());
    EXPECT_EQ(OwnedTypes(ItemContainer::Head), std::vector<ItemType>{ItemType::King_Crown});
    EXPECT_EQ(Window<game::CraftItemPanel>(WindowId::CraftItemPanel), nullptr);
}

TEST_F(WardrobePanelsTest, TheTotalBoostsSumEachKindAndFlagAndTheProfitOverBothFlags) {
    Saved(ItemContainer::Hand) = {Record(ItemType::Hephaestus_Hammer)};
    OwnHead({Record(ItemType::Cowboy_Hat)});
    auto open = [&] {
        auto* panel =
            Ui().CreateWindow<game::TotalBoostsPanel>(WindowId::TotalBoostPanel, UIContainerId::None);
        EXPECT_NE(panel, nullptr);
        Frames(2);
        return panel->GetGameObject().GetComponentInChildren<game::TotalBoostsInfo>();
    };
    // The hat and the hammer are owned but not worn yet, so nothing counts.
    game::TotalBoostsInfo* none = open();
    EXPECT_EQ(TextOf(none->AllProfit), "No Effect");
    EXPECT_TRUE(Lines(*none).empty());
    Window<game::TotalBoostsPanel>(WindowId::TotalBoostPanel)->Close();
    Frames(1);

    Wardrobe().WearItem(Owned(ItemType::Cowboy_Hat));
    Wardrobe().WearItem(Owned(ItemType::Hephaestus_Hammer));
    game::TotalBoostsInfo* both = open();
    // Profit 10 for all and 30 for the player alone; speed 5; perfect 20.
    EXPECT_EQ(TextOf(both->AllProfit), "+40% profit");
    // Speed comes from the hat and the perfect chance from the hammer, so these lines show 5 and
    // 20 with nothing added.
    EXPECT_EQ(Lines(*both),
              (std::vector<std::string>{"+5% walking speed", "20% chance of a perfect product"}));
}

}  // namespace
