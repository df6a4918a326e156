/*
 * Plays the investor's visits on engine time and checks what each one brings: the unit at its
 * spot, the HUD button, the offer window and the payment. A claim goes through the window to a
 * rewarded ad, and the fake ad service holds the result back until the test finishes it. A claim,
 * a closed window or a wait that runs out ends the visit, and the next one is timed from that
 * moment. The wallet and the saved claim count show what was paid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/OffersTestSupport.h"
#include "level/investor/Investor.h"
#include "level/investor/InvestorButton.h"
#include "level/investor/InvestorExtraRewardPanel.h"
#include "level/investor/InvestorPanel.h"

using game::CurrencyType;
using game::HUDElementId;
using game::SkillType;
using game::WindowId;

namespace offerstest {
namespace {

// The investor of the game's record: the first visit 10 s in, 10 s long, the next 15 s after.
class InvestorTest : public OffersFixture {
protected:
    // To the first visit.
    void FirstVisit() {
        // The extra 0.3 s steps safely past the start. A failed assertion leaves only this helper,
        // and the calling test goes on.
        Seconds(10.3);
        ASSERT_TRUE(Investors().IsVisiting());
    }
    void NextVisit() {
        // Counts from the end of the last visit, so call it soon after. More than about 9.7 s
        // late, it would step over the whole 10 s stay.
        Seconds(15.3);
        ASSERT_TRUE(Investors().IsVisiting());
    }
    engine::RectTransform* Button() { return Ui().GetHUDElement(HUDElementId::InvestorButton); }
    game::InvestorPanel* Panel() { return Ui().GetWindow<game::InvestorPanel>(WindowId::InvestorPanel); }
    game::Investor* Unit() { return engine.FindObjectOfType<game::Investor>(); }
    // The ad asked for by the window's claim, watched.
    void ClaimByAd() {
        ASSERT_NE(Investors().CreateWindow(), nullptr);
        Investors().ShowAds(Investors().CurrencyType());
        ads.Finish(true);
        Frames(2);
    }
};

TEST_F(InvestorTest, AVisitComesTenSecondsInToTheSpotAndLeavesAfterItsWait) {
    Seconds(9.8);
    EXPECT_FALSE(Investors().IsVisiting());
    EXPECT_EQ(Button(), nullptr);
    Seconds(0.5);
    ASSERT_TRUE(Investors().IsVisiting());
    ASSERT_NE(Unit(), nullptr);
    EXPECT_EQ(Unit()->GetTransform().Position(), investorPoint->GetTransform().Position());
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetGameObject().GetComponent<game::InvestorButton>()->FullTime(), 10.0f);

    // At 20.5 s the stay that began at 10 is over. The visit ends first; the unit and the button
    // take a moment to leave, so they are looked for a second later.
    Seconds(10.2);
    EXPECT_FALSE(Investors().IsVisiting());
    Seconds(1);
    EXPECT_EQ(Unit(), nullptr);
    EXPECT_EQ(Button(), nullptr);
    // This reaches 35.5 s, just past the 15 s pause that began at 20.
    Seconds(14);
    EXPECT_TRUE(Investors().IsVisiting());
}

TEST_F(InvestorTest, InvestorLuckDrawsCrystalsAndTheGoldGrowsWithTheShopAndGenerousKing) {
    Build(game::WorkshopType::Dagger, -4, 5);
    const double profit = level.Resolve<game::WorkshopService>().GetAllProfit();
    // The gold is 1000 plus ten times the shop's profit, and the king's value multiplies only the
    // profit part. With a profit of 2 that would be 1020, or 1040 with a king of 2. The crystal
    // row still computes its gold, though none is paid.
    const struct {
        const char* what;
        float luck;  // 0: not owned
        float king;
        CurrencyType currency;
        double gold;
    } cases[] = {
        {"no skill: gold", 0, 0, CurrencyType::Gold, 1000 + profit * 10},
        {"Generous_King 2", 0, 2, CurrencyType::Gold, 1000 + profit * 10 * 2},
        {"Investor_Luck 100: crystals", 100, 0, CurrencyType::Crystal, 1000 + profit * 10},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The skills are set before the visit begins, so each visit finds only those of its own
        // case.
        General().Skills.Clear();
        if (c.luck > 0)
            Own(SkillType::Investor_Luck, c.luck);
        if (c.king > 0)
            Own(SkillType::Generous_King, c.king);
        if (first)
            FirstVisit();
        else
            NextVisit();
        first = false;
        EXPECT_EQ(Investors().CurrencyType(), c.currency);
        EXPECT_DOUBLE_EQ(Investors().GetRewardGold(), c.gold);
        // Both balances are noted before the claim, so that the currency not drawn can be shown to
        // stay the same.
        const double gold = Wallet().CurrentMoney();
        const int64_t crystals = Wallet().CurrentCrystal();
        ClaimByAd();
        if (c.currency == CurrencyType::Crystal) {
            EXPECT_EQ(Wallet().CurrentCrystal(), crystals + 9);
            EXPECT_EQ(Wallet().CurrentMoney(), gold);
        } else {
            EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), gold + c.gold);
            EXPECT_EQ(Wallet().CurrentCrystal(), crystals);
        }
        // The claim ends the visit, and the wait for the next case's visit starts here.
        EXPECT_FALSE(Investors().IsVisiting());
    }
    // Claims in gold and in crystals count alike. Three are fewer than five, so no bonus was mixed
    // into the sums above.
    EXPECT_EQ(General().InvestorRewardCount, 3);
}

TEST_F(InvestorTest, EveryFifthClaimAddsTheCrystalBonusAndTheWindowCountsTheClaimsSinceTheLast) {
    // One mark is lit for each claim since the last bonus, and the number left is five minus the
    // count: 3 claims give three marks and "2".
    const struct {
        int count;  // claims since the last bonus
        std::vector<bool> marks;
        const char* left;
    } windows[] = {
        {0, {false, false, false, false}, "5"},
        {3, {true, true, true, false}, "2"},
        {4, {true, true, true, true}, "1"},
    };
    FirstVisit();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.count);
        // The count is written straight into the save, which spares the test the claims that would
        // lead to it.
        General().InvestorRewardCount = w.count;
        game::InvestorPanel* panel = Investors().CreateWindow();
        ASSERT_NE(panel, nullptr);
        const game::InvestorExtraRewardPanel* extra = panel->ExtraRewardPanel.Get();
        std::vector<bool> marks;
        for (const auto& mark : extra->Checkmarks)
            marks.push_back(mark.Get()->GetGameObject().ActiveSelf());
        EXPECT_EQ(marks, w.marks);
        EXPECT_EQ(extra->Description.Get()->GetText(),
                  std::string("to get gems (10) \n watch more videos : ") + w.left);
        EXPECT_EQ(extra->CrystalCountText.Get()->GetText(), "10");
        // The last window stays open, because the claim below needs a visit that is still on.
        // Closing the others ends their visits unpaid.
        if (w.count < 4) {
            panel->Close();
            NextVisit();
        }
    }
    const int64_t crystals = Wallet().CurrentCrystal();
    // Claimed in gold, so the ten crystals can only be the bonus. This is the fifth claim, and it
    // sets the count back to zero.
    Investors().ShowAds(CurrencyType::Gold);
    ads.Finish(true);
    EXPECT_EQ(Wallet().CurrentCrystal(), crystals + 10);
    EXPECT_EQ(General().InvestorRewardCount, 0);
}

TEST_F(InvestorTest, AnOpenWindowKeepsTheInvestorAndTheNextVisitComesFifteenSecondsAfterItCloses) {
    FirstVisit();
    Seconds(2);
    game::InvestorPanel* panel = Investors().CreateWindow();
    ASSERT_NE(panel, nullptr);
    // Asking again while the window is open gives the same one, not a second.
    EXPECT_EQ(Investors().CreateWindow(), panel);
    // Three times the normal stay: the open window holds the investor past the end of the wait.
    Seconds(30);
    EXPECT_TRUE(Investors().IsVisiting());
    EXPECT_NE(Unit(), nullptr);

    panel->Close();
    Frames(1);
    EXPECT_FALSE(Investors().IsVisiting());
    // The pause runs from the closing: nothing after 14.7 s, a visit after 15.2 s.
    Seconds(14.7);
    EXPECT_FALSE(Investors().IsVisiting());
    Seconds(0.5);
    EXPECT_TRUE(Investors().IsVisiting());
}

TEST_F(InvestorTest, AVisitAtATimeScaleOfZeroTakesItsButtonAwayAndTheNextBringsItBack) {
    // Visits and the button's slide must not depend on scaled time: the visit still comes after
    // 10.3 s, and the button rests at its place 0.6 s later.
    engine.GetTime().SetTimeScale(0);
    FirstVisit();
    Seconds(0.6);
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->AnchoredPosition(), engine::Vector2(0, 0));
    Seconds(10);
    EXPECT_FALSE(Investors().IsVisiting());
    Seconds(1);
    EXPECT_EQ(Button(), nullptr);
    NextVisit();
    Seconds(0.6);
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->AnchoredPosition(), engine::Vector2(0, 0));
}

TEST_F(InvestorTest, AfterAVisitItsButtonWindowAdAndClaimPayNothing) {
    FirstVisit();
    game::InvestorButton* button = Button()->GetGameObject().GetComponent<game::InvestorButton>();
    // An ad asked for in the window that is closed while it plays.
    game::InvestorPanel* panel = Investors().CreateWindow();
    ASSERT_NE(panel, nullptr);
    Investors().ShowAds(CurrencyType::Gold);
    panel->Close();
    Frames(1);
    const double gold = Wallet().CurrentMoney();
    // The ad outlives its window. Its good result arrives when the visit is already over, so
    // neither gold nor the count changes.
    ads.Finish(true);
    EXPECT_EQ(Wallet().CurrentMoney(), gold);
    EXPECT_EQ(General().InvestorRewardCount, 0);

    // The button, still sliding out, is tapped.
    ASSERT_NE(Button(), nullptr);
    // The pointer was taken during the visit and is usable only while the button is still in the
    // HUD, which the assertion above makes sure of.
    button->Button.Get()->Click();
    Frames(10);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Investors().CreateWindow(), nullptr);
    Investors().ClaimReward(CurrencyType::Gold);
    EXPECT_EQ(Wallet().CurrentMoney(), gold);

    // Two watched ads of one visit pay once.
    NextVisit();
    Investors().CreateWindow();
    Investors().ShowAds(CurrencyType::Gold);
    Investors().ShowAds(CurrencyType::Gold);
    // The first result pays and ends the visit, so the second finds no visit to claim and the
    // count stays at one.
    ads.Finish(true);
    ads.Finish(true);
    EXPECT_EQ(General().InvestorRewardCount, 1);
}

TEST_F(InvestorTest, ATapOnTheInvestorOpensTheOffer) {
    FirstVisit();
    Unit()->OnClick();
    ASSERT_NE(Panel(), nullptr);
    // No profit is added in this level, so the offer is the base 1000 alone.
    EXPECT_EQ(Panel()->Reward.Get()->GetText(), "<sprite=0> " + game::WalletService::ConvertMoney(1000));
    // The claim button follows the ad's readiness while the window is open, both ways and within a
    // few frames.
    ads.ready = false;
    Frames(3);
    EXPECT_FALSE(Panel()->ClaimButton.Get()->Interactable());
    ads.ready = true;
    Frames(3);
    EXPECT_TRUE(Panel()->ClaimButton.Get()->Interactable());
}

TEST_F(InvestorTest, ASceneWithoutAnInvestorSpotNeverHasAVisit) {
    // This scene data has no investor spot set. The service built on it shares the level's other
    // parts, so the spot is what makes the difference.
    game::DataScene bare;
    game::InvestorService service(Ui(), level.Resolve<game::GameFactory>(), Wallet(), bare, manager,
                                  level.Resolve<game::WorkshopService>(), engine, &store);
    service.Initialize();
    // The level's own investor comes and goes meanwhile; this one never does.
    Seconds(40);
    EXPECT_FALSE(service.IsVisiting());
    EXPECT_EQ(service.CreateWindow(), nullptr);
}

}  // namespace
}  // namespace offerstest
