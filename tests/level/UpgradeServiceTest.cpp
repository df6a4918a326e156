/*
 * Tests upgrades at two levels: the records, which change the saved upgrade data when applied, and
 * the service, which decides whether a purchase may happen, charges for it and then applies the
 * record. Start hands the list to the scene and starts the service's context, which numbers the
 * records; those indices are what the saved list of purchases holds. Gold and crystal purchases
 * finish inside the Upgrade call, while ad purchases wait until the test calls Finish. The service
 * lives in a child context of the level, so it uses the level's services and can be ended without
 * ending the level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/IncomeTestSupport.h"
#include "level/StaffTestSupport.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/upgrades/UpgradeKinds.h"
#include "level/upgrades/UpgradeService.h"
#include "level/workshops/StaffPresenter.h"
#include "monetization/AdInterstitialManager.h"
#include "support/LogCapture.h"

using game::AlternativePriceType;
using game::WorkshopType;
using incometest::Make;

namespace {

// The production level with its staff and customers, a staff crate, and the upgrade service in a
// context of its own under the level, its ads scripted.
class UpgradeServiceTest : public stafftest::StaffFixture {
protected:
    // The child context already exists here, because member initialisers run before this body. The
    // spawn point goes into the scene data before a test can buy staff.
    UpgradeServiceTest() {
        dir.Write("T/StaffCrate.template.json", R"({"name": "StaffCrate", "components": [
            {"type": "StaffPresenter", "fields": {"tutorialArrow": {"object": ""}}}]})");
        spawn = &engine.CreateObject("Spawn").GetTransform();
        spawn->SetPosition({3, 0, 2});
        data.CashierSpawnPoint = engine::Handle<engine::Transform>(spawn);
        upgrades.Bind<game::AdInterstitialManager>().FromInstance(manager);
        upgrades.Bind<game::UpgradeService>()
            .Construct<game::GameFactory, game::WalletService, game::DataScene,
                       game::AdInterstitialManager>();
    }

    // The records become the scene's list, numbered by the service's start.
    void Start(std::vector<std::shared_ptr<game::DataUpgrade>> records) {
        // The list must be in place before the start, which is when the indices are assigned.
        // Tests keep their own shared pointers to the records and can go on inspecting them.
        data.Upgrades = std::move(records);
        upgrades.Start();
    }
    game::UpgradeService& Service() { return upgrades.Resolve<game::UpgradeService>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    // A standard purchase for the payment tests: 20 gold, or 10 of the alternative currency, for a
    // staff speed of 3.
    static std::shared_ptr<game::StaffSpeed> Boots(AlternativePriceType alternative) {
        return Make<game::StaffSpeed>(R"({"price": 20, "alternativePrice": 10, "speed": 3,
            "alternativePriceType": ")" +
                                      engine::EnumToString(alternative) + "\"}");
    }

    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager manager{ads};
    engine::Context& upgrades = container.CreateContext("Upgrades", &level);
    engine::Transform* spawn = nullptr;
};

TEST_F(UpgradeServiceTest, EachKindChangesTheWorldsUpgradeRecordThenNotesItsIndex) {
    game::UpgradeData& u = Storage().UpgradeData;
    // Dagger starts at 2 in both tables, while Shield and Axe have no entry, so the cases cover
    // existing and missing values.
    u.Profit.InsertOrAssign(WorkshopType::Dagger, 2);
    u.ProductionTime.InsertOrAssign(WorkshopType::Dagger, 2);
    const struct {
        const char* name;
        std::shared_ptr<game::DataUpgrade> record;
        std::string text;  // name, then description
        float value;       // the value analytics read after the purchase
    } cases[] = {
        {"staff", Make<game::StaffUpgrade>(R"({"count": 2})"), "+2 Goblin / Add new goblin", 3},
        {"clients", Make<game::ClientsUpgrade>(R"({"count": 1})"), "+1 Customer / Add new customer", 2},
        {"speed replaces", Make<game::StaffSpeed>(R"({"speed": 3.5})"), "Speeds boots / Goblins walk faster",
         3.5},
        {"tap damage replaces", Make<game::TapDamageScaleUpgrade>(R"({"multipler": 1.5})"),
         "Tap damage / x1.5 to damage", 1.5},
        {"time adds", Make<game::ProductionTimeUpgrade>(R"({"workshopType": "Dagger", "time": 2})"),
         "Dagger / Dagger are made faster x2", 4},
        {"a time without an entry starts at 0",
         Make<game::ProductionTimeUpgrade>(R"({"workshopType": "Shield", "time": 1})"),
         "Shield / Shield are made faster x1", 1},
        {"profit multiplies", Make<game::ProfitUpgrade>(R"({"workshopType": "Dagger", "profit": 1.5})"),
         "Dagger / Dagger profit x1.5", 3},
        {"a profit without an entry starts at 1",
         Make<game::ProfitUpgrade>(R"({"workshopType": "Axe", "profit": 2})"), "Axe / Axe profit x2", 2},
        {"all profit", Make<game::AllProfitUpgrade>(R"({"allProfit": 1.5})"), "More profit / All profit x1.5",
         1.5},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Set by hand because the service is not started here. The indices must differ, since
        // completion is looked up by index.
        c.record->Index = index;
        int upgraded = 0;
        auto sub = c.record->Upgraded().Subscribe([&] { ++upgraded; });
        c.record->Upgrade();
        EXPECT_EQ(c.record->Name() + " / " + c.record->Description(), c.text) << c.name;
        EXPECT_FLOAT_EQ(c.record->CurrentValue(), c.value) << c.name;
        EXPECT_TRUE(c.record->IsCompleted()) << c.name;
        EXPECT_EQ(upgraded, 1) << c.name;
        ++index;
    }
    // All profit multiplied only the entries the world had: Dagger 3, Axe 2; the Shield has no profit.
    EXPECT_FLOAT_EQ(*u.Profit.Find(WorkshopType::Dagger), 4.5f);
    EXPECT_FLOAT_EQ(*u.Profit.Find(WorkshopType::Axe), 3.0f);
    EXPECT_FALSE(u.Profit.Contains(WorkshopType::Shield));
    EXPECT_EQ(u.Upgrades, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UpgradeServiceTest, APurchaseChargesItsCurrencyOnceAndOnlyWhenItCanBePaid) {
    const struct {
        const char* name;
        bool alternative;
        AlternativePriceType type;
        double gold;
        int crystals;
        bool boughtBefore;
        std::optional<bool> ad;  // the result of the ad that was asked for
        // The state afterwards, so it is also true for an upgrade that was bought before and costs
        // nothing now.
        bool bought;
        double goldAfter;
        int crystalsAfter;
    } cases[] = {
        {"gold", false, AlternativePriceType::Video, 25, 3, false, {}, true, 5, 3},
        {"gold short", false, AlternativePriceType::Video, 19, 3, false, {}, false, 19, 3},
        {"gold, bought before", false, AlternativePriceType::Video, 25, 3, true, {}, true, 25, 3},
        {"an ad watched", true, AlternativePriceType::Video, 5, 3, false, true, true, 5, 3},
        {"an ad skipped", true, AlternativePriceType::Video, 5, 3, false, false, false, 5, 3},
        {"an ad, bought before", true, AlternativePriceType::Video, 5, 3, true, {}, true, 5, 3},
        {"crystals", true, AlternativePriceType::Crystal, 5, 12, false, {}, true, 5, 2},
        {"crystals short", true, AlternativePriceType::Crystal, 5, 9, false, {}, false, 5, 9},
        {"no alternative", true, AlternativePriceType::None, 50, 50, false, {}, false, 50, 50},
    };
    // The service starts once with an empty list. Each case then swaps in its own record, so the
    // index has to be set by hand.
    Start({});
    for (const auto& c : cases) {
        // Clears what the previous case saved. A starting speed of 2 differs from the upgrade's 3,
        // so an applied purchase can be seen.
        Storage().UpgradeData.Upgrades.clear();
        Storage().UpgradeData.StaffSpeed = 2;
        auto boots = Boots(c.type);
        data.Upgrades = {boots};
        boots->Index = 0;
        if (c.boughtBefore)
            Storage().UpgradeData.Upgrades.push_back(0);
        Wallet().SetCurrentMoney(c.gold);
        // Set before subscribing, so the setup itself is not counted as a crystal event.
        Wallet().SetCurrentCrystal(c.crystals);
        int crystalEvents = 0;
        auto sub = Wallet().CrystalChanged().Subscribe([&](int) { ++crystalEvents; });

        Service().Upgrade(*boots, c.alternative);
        // An assertion that stops the test, because Finish below needs a pending request. It also
        // confirms that the earlier cases left none behind.
        ASSERT_EQ(ads.pending.size(), c.ad ? 1u : 0u) << c.name;
        if (c.ad)
            ads.Finish(*c.ad);

        EXPECT_EQ(boots->IsCompleted(), c.bought) << c.name;
        // An upgrade bought before counts as completed but is not applied again, so the speed
        // stays at 2. The size check below shows that its index is not saved twice either.
        EXPECT_EQ(Storage().UpgradeData.StaffSpeed, c.bought && !c.boughtBefore ? 3 : 2) << c.name;
        EXPECT_EQ(Storage().UpgradeData.Upgrades.size(), c.bought ? 1u : 0u) << c.name;
        EXPECT_EQ(Wallet().CurrentMoney(), c.goldAfter) << c.name;
        EXPECT_EQ(Wallet().CurrentCrystal(), c.crystalsAfter) << c.name;
        // A watched ad changes no crystals but lets the crystal displays refresh.
        if (c.ad && *c.ad) {
            EXPECT_EQ(crystalEvents, 1) << c.name;
        }
    }
    // Three rows choose the ad, but the one bought before does not ask for it, leaving two
    // requests.
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"upgrade_now", "upgrade_now"}));
}

TEST_F(UpgradeServiceTest, TwoTapsBuyOnceAndTwoWatchedAdsApplyOnce) {
    auto gold = Boots(AlternativePriceType::Video);
    auto video = Make<game::ClientsUpgrade>(R"({"price": 500, "alternativePriceType": "Video", "count": 1})");
    Start({gold, video});
    BuildWorkshops();
    Wallet().SetCurrentMoney(100);
    testsupport::LogCapture log;

    // The second call finds the upgrade completed, logs that and charges nothing: 100 - 20 = 80,
    // not 60.
    Service().Upgrade(*gold, false);
    Service().Upgrade(*gold, false);
    EXPECT_EQ(Wallet().CurrentMoney(), 80);
    EXPECT_TRUE(log.Contains("is bought already"));

    // Both ads are asked for while the upgrade is not bought yet; the second pays nothing.
    Service().Upgrade(*video, true);
    Service().Upgrade(*video, true);
    // Each Finish ends one of the two waiting ads. The first raises the client count from 1 to 2
    // and brings one customer; the second finds the upgrade already bought, so neither number
    // grows further.
    ads.Finish(true);
    ads.Finish(true);
    EXPECT_EQ(Storage().UpgradeData.ClientsCount, 2);
    EXPECT_EQ(Storage().UpgradeData.Upgrades, (std::vector<int>{0, 1}));
    EXPECT_EQ(engine.FindObjectsOfType<game::Customer>().size(), 1u);
}

TEST_F(UpgradeServiceTest, StaffCratesStandAtTheSpawnPointAndCustomersComeAtOnce) {
    auto goblins = Make<game::StaffUpgrade>(R"({"count": 2, "staffPresenter": "T/StaffCrate"})");
    auto clients = Make<game::ClientsUpgrade>(R"({"count": 2})");
    // Turns the template path in the record into a usable reference, which the purchase needs in
    // order to create the crates.
    goblins->ResolveReferences(store);
    Start({goblins, clients});
    BuildWorkshops();
    int created = 0;
    auto sub = Service().CreatedPresenter().Subscribe([&] { ++created; });
    Wallet().SetCurrentMoney(1);

    Service().Upgrade(*goblins, false);
    // Looked up with no frame in between, so the crates must already exist when Upgrade returns.
    const auto crates = engine.FindObjectsOfType<game::StaffPresenter>();
    ASSERT_EQ(crates.size(), 2u);
    for (const game::StaffPresenter* crate : crates)
        EXPECT_EQ(crate->GetTransform().Position(), spawn->Position());
    // The event marks the purchase, not the single crate: two crates, one event. The staff count
    // rises by both at the same moment, 1 + 2 = 3.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Storage().UpgradeData.StaffCount, 3);

    Service().Upgrade(*clients, false);
    EXPECT_EQ(engine.FindObjectsOfType<game::Customer>().size(), 2u);
    EXPECT_EQ(Storage().UpgradeData.ClientsCount, 3);
}

TEST_F(UpgradeServiceTest, TheStartNumbersTheListAndTheHintWantsAnAffordableUpgradeNotBought) {
    auto first = Boots(AlternativePriceType::None);
    auto second = Make<game::StaffSpeed>(R"({"price": 40, "speed": 4})");
    // Equal and wrong on purpose, so the indices 0 and 1 below can only come from the start.
    first->Index = second->Index = 7;
    Start({first, second});
    EXPECT_EQ(first->Index, 0);
    EXPECT_EQ(second->Index, 1);

    // The cheapest upgrade costs 20, so 19 gives no hint and exactly 20 does. Once that one is
    // bought, the 20 gold does not reach the remaining price of 40. With both bought, no amount of
    // gold brings the hint back.
    Wallet().SetCurrentMoney(19);
    EXPECT_FALSE(Service().CanByu());
    Wallet().SetCurrentMoney(20);
    EXPECT_TRUE(Service().CanByu());
    Storage().UpgradeData.Upgrades = {0};
    EXPECT_FALSE(Service().CanByu());
    Storage().UpgradeData.Upgrades = {0, 1};
    Wallet().SetCurrentMoney(1000);
    EXPECT_FALSE(Service().CanByu());
    // Without a record the value falls back to 1.
    EXPECT_EQ(Service().GetUpgradeCurrentValue(nullptr), 1);
}

TEST_F(UpgradeServiceTest, AnAdThatEndsAfterTheSceneIsGonePaysNothing) {
    auto video = Boots(AlternativePriceType::Video);
    Start({video});
    Service().Upgrade(*video, true);
    // Ends the service's context while its ad is still pending. The scripted ads belong to the
    // fixture and can still report a result, which must then change nothing. Service() resolves
    // through this context, so it must not be called after this point.
    container.EndContext(upgrades);
    ads.Finish(true);
    EXPECT_TRUE(Storage().UpgradeData.Upgrades.empty());
}

}  // namespace
