/*
 * Opens the real upgrade window from the game's templates and checks its two views of the same
 * upgrade list: the column of cards and the single upgrade-now card. Start puts records into the
 * scene data and starts the level, after which a test may edit the saved purchases and the wallet,
 * then call Open. Purchases go through the widgets, and the expectations read what the window
 * shows afterwards. The wallet, the saved list of bought indices and the scripted ads are the
 * shared state the window reacts to. An ad offer stays open until the test finishes the ad.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/UIManager.h"
#include "level/IncomeTestSupport.h"
#include "level/upgrades/UpgradeKinds.h"
#include "level/upgrades/UpgradeNowWidget.h"
#include "level/upgrades/UpgradePanel.h"
#include "level/upgrades/UpgradeService.h"
#include "level/upgrades/UpgradeWidget.h"
#include "level/wallet/WalletService.h"
#include "monetization/AdInterstitialManager.h"
#include "support/LevelWindowBindings.h"

using game::UIContainerId;
using game::WindowId;

namespace {

// The upgrade window over the game's templates, with upgrades made here.
class UpgradePanelTest : public incometest::LevelUiFixture {
protected:
    UpgradePanelTest() {
        level.Bind<game::WalletService>();
        level.Bind<game::GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        level.Bind<game::AdInterstitialManager>().FromInstance(manager);
        level.Bind<game::UpgradeService>()
            .Construct<game::GameFactory, game::WalletService, game::DataScene,
                       game::AdInterstitialManager>();
    }

    // Speed upgrades, which change nothing in the scene, at these gold prices and alternatives.
    void Start(const std::vector<std::pair<double, std::string>>& upgrades) {
        // The records go in before StartLevel because the service numbers the list when it starts,
        // and saved purchases refer to those numbers. The alternative price is 10 for each record,
        // whatever its type.
        for (const auto& [price, alternative] : upgrades)
            data.Upgrades.push_back(incometest::Make<game::StaffSpeed>(
                "{\"price\": " + std::to_string(price) + ", \"alternativePriceType\": \"" + alternative +
                "\", \"alternativePrice\": 10, \"speed\": 3}"));
        StartLevel();
    }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    game::UpgradePanel& Open() {
        auto* panel = Ui().CreateWindow<game::UpgradePanel>(WindowId::UpgradePanel, UIContainerId::None);
        EXPECT_NE(panel, nullptr);
        // Lets the new window settle before a test reads its cards, texts or positions.
        Frames(2);
        return *panel;
    }
    // Gives the names of the visible cards in panel order, passing over widgets that are destroyed
    // or inactive. A bought card thus disappears from the result even if its handle is still in
    // the panel's list.
    static std::vector<std::string> Cards(const game::UpgradePanel& panel) {
        std::vector<std::string> names;
        for (const auto& card : panel.UpgradeWidgets()) {
            const game::UpgradeWidget* w = card.Get();
            if (w && w->GetGameObject().ActiveSelf())
                names.push_back(w->GetGameObject().Name());
        }
        return names;
    }
    static std::string ButtonText(const game::UpgradeWidget& w) {
        const game::ButtonWithText* b = w.Button.Get();
        return b && b->TextMesh() ? b->TextMesh()->GetText() : "<none>";
    }
    static float Y(const game::UpgradeWidget& w) {
        return static_cast<const engine::RectTransform&>(w.GetTransform()).AnchoredPosition().y;
    }

    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager manager{ads};
};

TEST_F(UpgradePanelTest, TheCardsListWhatIsNotBoughtAndTheUpgradeNowCardSlidesOnToTheNext) {
    Start({{20, "Video"}, {40, "Crystal"}, {80, "None"}});
    // Index 2 is the third record, bought before the window opens, so no card is expected for it.
    game::SaveLoadService::Storage().UpgradeData.Upgrades = {2};
    Wallet().SetCurrentMoney(25);
    game::UpgradePanel& panel = Open();
    EXPECT_EQ(Cards(panel), (std::vector<std::string>{"Upgrade_0", "Upgrade_1"}));
    // With 25 gold the price of 20 can be paid and the price of 40 cannot, which is why the first
    // button is active and the second is not.
    EXPECT_EQ(ButtonText(*panel.UpgradeWidgets()[0].Get()), "<sprite=0>20");
    EXPECT_TRUE(panel.UpgradeWidgets()[0].Get()->Button.Get()->IsInteractable());
    EXPECT_FALSE(panel.UpgradeWidgets()[1].Get()->Button.Get()->IsInteractable());
    // Gold pays the first, so it is not offered for an ad.
    game::UpgradeNowWidget& now = *panel.UpgradeNow.Get();
    EXPECT_EQ(now.Record(), data.Upgrades[0].get());
    EXPECT_FALSE(now.GetGameObject().ActiveSelf());
    // Taken while the card is still hidden, as the baseline for the slide below.
    const float rest = now.RestingPosition().y;

    // The purchase leaves 5 gold. That does not pay the next price of 40, so the upgrade-now card
    // moves to that record and offers it for 10 crystals.
    panel.UpgradeWidgets()[0].Get()->Buy();
    EXPECT_EQ(Cards(panel), (std::vector<std::string>{"Upgrade_1"}));
    EXPECT_EQ(now.Record(), data.Upgrades[1].get());
    EXPECT_TRUE(now.GetGameObject().ActiveSelf());
    EXPECT_EQ(ButtonText(now), "<sprite=1>10");
    EXPECT_FALSE(now.Button.Get()->IsInteractable());  // no crystals
    Frames(1);
    EXPECT_FLOAT_EQ(Y(now), rest * 2);  // held below while the slide waits
    Frames(40);
    EXPECT_FLOAT_EQ(Y(now), rest);

    // A refresh for the same record does not slide again.
    Wallet().SetCurrentCrystal(10);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(now), rest);
    EXPECT_TRUE(now.Button.Get()->IsInteractable());

    // Once gold reaches its price the card hides itself.
    Wallet().SetCurrentMoney(40);
    EXPECT_FALSE(now.GetGameObject().ActiveSelf());
}

TEST_F(UpgradePanelTest, AnAdOfferIsFreeAndAFirstUpgradeWithoutAlternativeHidesTheCard) {
    Start({{20, "Video"}, {40, "None"}, {80, "Crystal"}});
    game::UpgradePanel& panel = Open();
    game::UpgradeNowWidget& now = *panel.UpgradeNow.Get();
    EXPECT_TRUE(now.GetGameObject().ActiveSelf());
    EXPECT_EQ(ButtonText(now), "<sprite=0>Free");
    EXPECT_TRUE(now.Button.Get()->IsInteractable());

    // Buy only asks for the ad; the upgrade is completed when the ad finishes as watched.
    now.Buy();
    ads.Finish(true);
    EXPECT_TRUE(data.Upgrades[0]->IsCompleted());
    // The next has no alternative: the card hides and does not move on to the third.
    EXPECT_EQ(now.Record(), data.Upgrades[1].get());
    EXPECT_FALSE(now.GetGameObject().ActiveSelf());
}

TEST_F(UpgradePanelTest, WithEverythingBoughtOnlyTheNothingLeftTextShows) {
    Start({{20, "Video"}, {40, "None"}});
    game::SaveLoadService::Storage().UpgradeData.Upgrades = {0, 1};
    // With this much gold, a lack of money cannot be why nothing is offered.
    Wallet().SetCurrentMoney(1000);
    game::UpgradePanel& panel = Open();
    EXPECT_TRUE(panel.UpgradeWidgets().empty());
    EXPECT_FALSE(panel.UpgradeNow.Get()->GetGameObject().ActiveSelf());
    // HaveUpgrades is the object shown once there is nothing left to buy.
    EXPECT_TRUE(panel.HaveUpgrades.Get()->ActiveSelf());
    EXPECT_FALSE(level.Resolve<game::UpgradeService>().CanByu());
}

}  // namespace
