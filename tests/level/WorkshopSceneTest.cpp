#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "level/WorkshopTestSupport.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/workshops/TableCreator.h"
#include "support/LogCapture.h"

using game::WorkshopType;
using testing::ElementsAre;

namespace workshoptest {
namespace {

class WorkshopSceneTest : public WorkshopFixture {};

// A workshop bought in an earlier visit is rebuilt at the start with every slot its stars allow
// open at once; an unbought one stays an empty spot.
TEST_F(WorkshopSceneTest, AtTheStartASavedWorkshopIsRebuiltWithTheSlotsOfItsStars) {
    struct Case {
        const char* name;
        int savedLevel;  // 0: not built
        std::vector<std::string> slots;
    };
    const Case cases[] = {
        {"not built", 0, {"-", "-", "-"}},
        {"level 4, before its star", 4, {"slot", "-", "-"}},
        {"level 5, its star's two slots", 5, {"slot", "slot", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SaveLoadService::ResetStorage();
        Board().CreationPoints.clear();
        Board().OrderList = {};
        if (c.savedLevel > 0)
            Storage().WorkshopData.WorkshopsLevels[WorkshopType::Ingot] = c.savedLevel;
        Storage().UpgradeData.Profit[WorkshopType::Ingot] = 2.5f;

        game::WorkShopCreator& spot = MakeSpot(WorkshopType::Ingot, 3);
        std::vector<std::string> raised;
        engine::SubscriptionBag subs;
        subs += spot.Created().Subscribe(
            [&](WorkshopType t) { raised.push_back("created " + engine::EnumToString(t)); });
        subs += spot.Increased().Subscribe([&] { raised.push_back("increased"); });
        Frames(2);

        const bool built = c.savedLevel > 0;
        EXPECT_EQ(Slots(spot), c.slots);
        EXPECT_EQ(Board().CreationPoints.size(),
                  static_cast<size_t>(std::count(c.slots.begin(), c.slots.end(), "slot")));
        const std::vector<std::string> expected =
            built ? std::vector<std::string>{"created Ingot", "increased"} : std::vector<std::string>{};
        EXPECT_EQ(raised, expected);
        EXPECT_EQ(spot.GetWorkshop() != nullptr, built);
        EXPECT_EQ(Board().OrderList.Contains(WorkshopType::Ingot), built);
        EXPECT_EQ(spot.Collider.Get()->Enabled(), !built);
        EXPECT_EQ(spot.Square.Get()->ActiveSelf(), !built);
        EXPECT_EQ(spot.HidenObjects[0].Get()->ActiveSelf(), built);
        // The menu-upgrade entries of the type exist from the start; a saved one is kept.
        EXPECT_EQ(*Storage().UpgradeData.ProductionTime.Find(WorkshopType::Ingot), 0);
        EXPECT_EQ(*Storage().UpgradeData.Profit.Find(WorkshopType::Ingot), 2.5f);
        spot.GetGameObject().Destroy();
        if (game::Workshop* w = spot.GetWorkshop())
            w->GetGameObject().Destroy();
        data.WorkShopBase.clear();
        Frames(1);
    }
}

TEST_F(WorkshopSceneTest, AFirstOrderSpotLetsCustomersOrderBeforeItIsBuilt) {
    MakeSpot(WorkshopType::Dagger, -3);
    MakeSpot(WorkshopType::Ingot, 3);
    EXPECT_TRUE(Board().OrderList.Contains(WorkshopType::Dagger));
    EXPECT_FALSE(Board().OrderList.Contains(WorkshopType::Ingot));
}

TEST_F(WorkshopSceneTest, CanBuyWantsThePriceInGoldAndNoWorkshopYet) {
    game::WorkShopCreator& spot = MakeSpot(WorkshopType::Dagger, -3);
    struct Case {
        double gold;
        bool built;
        bool canBuy;
    };
    for (const Case& c : {Case{9.99, false, false}, Case{10, false, true}, Case{500, true, false}}) {
        Storage().MoneyData.Money = c.gold;
        if (c.built) {
            Storage().WorkshopData.WorkshopsLevels[WorkshopType::Dagger] = 1;
        } else {
            Storage().WorkshopData.WorkshopsLevels = {};
        }
        EXPECT_EQ(spot.CanBuy(), c.canBuy) << c.gold << (c.built ? " built" : "");
    }
}

// Bought through its card, a workshop shows one crate; the tap opens it into slot 0 with a table of
// the crate's style, and the slot joins the free slots.
TEST_F(WorkshopSceneTest, ABoughtWorkshopShowsOneCrateThatOpensIntoItsFirstSlot) {
    game::WorkShopCreator& spot = MakeSpot(WorkshopType::Dagger, -3);
    Frames(30);
    spot.CreateWorkShop(false);
    EXPECT_EQ(*Storage().WorkshopData.WorkshopsLevels.Find(WorkshopType::Dagger), 1);
    EXPECT_THAT(Slots(spot), ElementsAre("crate", "-", "-"));
    EXPECT_TRUE(Board().CreationPoints.empty());
    auto* crate = spot.Points[0].Get()->GetChild(0).GetGameObject().GetComponent<game::WorkshopPresenter>();
    EXPECT_DOUBLE_EQ(crate->ShownTime(), engine.GetTime().GameTime());
    EXPECT_EQ(crate->GetWorkshop(), spot.GetWorkshop());
    // The workshop's own table is dark, as its template says.
    EXPECT_EQ(spot.GetWorkshop()->TableCreator.Get()->GetGameObject().Child(0).Name(), "TableDark");

    Tap({-4, 0, -2});
    EXPECT_THAT(Slots(spot), ElementsAre("slot", "-", "-"));
    ASSERT_EQ(Board().CreationPoints.size(), 1u);
    game::CreationPoint* slot = Board().CreationPoints[0].Get();
    EXPECT_EQ(slot->GetWorkshop(), spot.GetWorkshop());
    EXPECT_EQ(slot->OrderType(), WorkshopType::Dagger);
    EXPECT_EQ(
        slot->GetGameObject().GetComponentInChildren<game::TableCreator>()->GetGameObject().Child(0).Name(),
        "TableLight");
}

TEST_F(WorkshopSceneTest, ASlotTurnsItsModelByTheRecordsOffset) {
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Ingot] = 1;
    game::WorkShopCreator& spot = MakeSpot(WorkshopType::Ingot, 3);
    Frames(1);
    game::CreationPoint* slot = Board().CreationPoints.at(0).Get();
    // -30 in the template is 330 made non-negative, plus the record's 90.
    EXPECT_NEAR(slot->Animatior.Get()->GetTransform().LocalEulerAngles().y, 60, 1e-3);
    EXPECT_EQ(spot.GetWorkshop()->Data(), &Record(WorkshopType::Ingot));
}

// A star that raises the slot count from 1 to 3 shows two crates where nothing stands yet; the
// open slot stays as it is, and asking again makes nothing more.
TEST_F(WorkshopSceneTest, AStarShowsCratesOnlyOnTheEmptySlotPositions) {
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Dagger] = 4;
    game::WorkShopCreator& spot = MakeSpot(WorkshopType::Dagger, -3);
    Frames(1);
    game::CreationPoint* first = Board().CreationPoints.at(0).Get();
    ASSERT_THAT(Slots(spot), ElementsAre("slot", "-", "-"));

    Record(WorkshopType::Dagger).LevelUp();
    Frames(1);
    EXPECT_THAT(Slots(spot), ElementsAre("slot", "crate", "crate"));
    EXPECT_EQ(spot.Points[0].Get()->GetChild(0).GetGameObject().GetComponent<game::CreationPoint>(), first);
    spot.CreatePresenter(false);
    spot.CreatePresenter(true);
    Frames(1);
    for (const auto& point : spot.Points)
        EXPECT_EQ(point.Get()->ChildCount(), 1u);
    EXPECT_EQ(Board().CreationPoints.size(), 1u);
}

// Production: the slot works for the given game seconds, raises Created while still taken, reports
// one crafted item to the league, and only then is free again.
TEST_F(WorkshopSceneTest, ProductionFinishesAfterItsTimeAndFreesTheSlotLast) {
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Dagger] = 1;
    MakeSpot(WorkshopType::Dagger, -3);
    Frames(1);
    engine::Handle<game::CreationPoint> handle = Board().CreationPoints.at(0);
    game::CreationPoint& slot = *handle.Get();
    std::vector<std::string> journal;
    const auto isFree = [&] {
        return std::count(Board().CreationPoints.begin(), Board().CreationPoints.end(), handle);
    };
    engine::SubscriptionBag subs;
    subs += slot.Created().Subscribe([&](const game::DataWorkshop& d) {
        journal.push_back("created " + engine::EnumToString(d.Type) + " free " + std::to_string(isFree()));
    });
    subs += game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe([&](game::SubTaskId kind, double score) {
        journal.push_back("league " + engine::EnumToString(kind) + " " +
                          std::to_string(static_cast<int>(score)) + " free " + std::to_string(isFree()));
    });

    struct Case {
        float seconds;
        int framesBefore;  // frames of 0.1 s that pass without a product
    };
    for (const Case& c : {Case{2, 19}, Case{0, 0}}) {
        SCOPED_TRACE(c.seconds);
        journal.clear();
        Board().CreationPoints.clear();  // the staff member takes it
        slot.Create(c.seconds);
        EXPECT_TRUE(slot.Animatior.Get()->IsInState("Loop"));
        Frames(c.framesBefore, 0.1);
        EXPECT_TRUE(journal.empty());
        Frames(1, 0.1);
        EXPECT_THAT(journal, ElementsAre("created Dagger free 0", "league CraftingItems 1 free 0"));
        EXPECT_EQ(isFree(), 1);
        EXPECT_TRUE(slot.Animatior.Get()->IsInState("Idle"));
    }

    // Nothing is made while the game stands still.
    journal.clear();
    Board().CreationPoints.clear();
    engine.GetTime().SetTimeScale(0);
    slot.Create(0.5f);
    Frames(60, 0.1);
    EXPECT_TRUE(journal.empty());
    engine.GetTime().SetTimeScale(1);
    Frames(6, 0.1);
    EXPECT_EQ(journal.size(), 2u);
}

// Each tap on the world first closes the open windows, so the flag on the spot decides: a second
// tap closes the card, a tap on another spot moves it there, and a tap on nothing resets the flag.
TEST_F(WorkshopSceneTest, TapsOnPurchaseSpotsToggleAndMoveTheBuyCard) {
    game::WorkShopCreator& dagger = MakeSpot(WorkshopType::Dagger, -3);
    game::WorkShopCreator& ingot = MakeSpot(WorkshopType::Ingot, 3);
    Frames(1);
    const auto card = [&]() -> std::string {
        auto* c = Ui().GetWindow<ProbeBuyCard>(game::WindowId::BuyWorkshopPanel);
        return c && c->data ? engine::EnumToString(c->data->Type) : "none";
    };

    Tap({-3, 0, 0});
    EXPECT_EQ(card(), "Dagger");
    EXPECT_EQ(Ui().GetWindow<ProbeBuyCard>(game::WindowId::BuyWorkshopPanel)->position,
              (engine::Vector3{-3, 0, 0}));
    Tap({-3, 0, 0});
    EXPECT_EQ(card(), "none");
    Tap({-3, 0, 0});
    Tap({3, 0, 0});
    EXPECT_EQ(card(), "Ingot");
    EXPECT_FALSE(dagger.UsePoint());
    Tap({-3, 0, 0});
    EXPECT_EQ(card(), "Dagger");
    Tap({0, 0, 8});  // nothing there
    EXPECT_EQ(card(), "none");
    EXPECT_FALSE(dagger.UsePoint());
    EXPECT_FALSE(ingot.UsePoint());

    // The card's action builds its spot's workshop the bought way: one crate to open.
    Tap({3, 0, 0});
    Ui().GetWindow<ProbeBuyCard>(game::WindowId::BuyWorkshopPanel)->action();
    EXPECT_THAT(Slots(ingot), ElementsAre("crate", "-", "-"));
}

TEST_F(WorkshopSceneTest, TapsOnWorkshopsAndTheirSlotsToggleAndMoveTheUpgradeCard) {
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Dagger] = 1;
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Ingot] = 1;
    MakeSpot(WorkshopType::Dagger, -3);
    MakeSpot(WorkshopType::Ingot, 3);
    Frames(1);
    const auto card = [&]() -> std::string {
        auto* c = Ui().GetWindow<ProbeUpgradeCard>(game::WindowId::UpgradeWorkshopPanel);
        return c && c->data ? engine::EnumToString(c->data->Type) : "none";
    };
    const engine::Vector3 daggerWorkshop{-3, 0, 2}, ingotWorkshop{3, 0, 2}, daggerSlot{-4, 0, -2};

    Tap(daggerWorkshop);
    EXPECT_EQ(card(), "Dagger");
    // At the card point of the workshop.
    EXPECT_EQ(Ui().GetWindow<ProbeUpgradeCard>(game::WindowId::UpgradeWorkshopPanel)->position,
              (engine::Vector3{-3, 3, 0}));
    Tap(daggerSlot);
    EXPECT_EQ(card(), "none");
    Tap(daggerSlot);
    EXPECT_EQ(card(), "Dagger");
    Tap(ingotWorkshop);
    EXPECT_EQ(card(), "Ingot");
    Tap(daggerWorkshop);
    EXPECT_EQ(card(), "Dagger");
    EXPECT_TRUE(Windows().Has(game::WindowId::UpgradeWorkshopPanel));
    EXPECT_FALSE(Windows().Has(game::WindowId::BuyWorkshopPanel));
}

TEST_F(WorkshopSceneTest, TheServiceLooksUpTheScenesWorkshops) {
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Ingot] = 1;
    MakeSpot(WorkshopType::Dagger, -3);
    MakeSpot(WorkshopType::Ingot, 3);
    Frames(1);
    game::WorkshopService& service = Service();
    EXPECT_FALSE(service.CheckWorkshop(WorkshopType::Dagger));
    EXPECT_TRUE(service.CheckWorkshop(WorkshopType::Ingot));
    EXPECT_EQ(service.GetSceneDataWorkshop(WorkshopType::Ingot), &Record(WorkshopType::Ingot));
    EXPECT_EQ(service.GetSceneDataWorkshop(WorkshopType::Axe), nullptr);
    // Fastest first.
    EXPECT_THAT(service.GetSceneDataWorkshops(),
                ElementsAre(&Record(WorkshopType::Ingot), &Record(WorkshopType::Dagger)));
    // Only the built one earns.
    EXPECT_DOUBLE_EQ(service.GetAllProfit(), Record(WorkshopType::Ingot).Profit());

    // A window without a record is not shown, and said so once.
    testsupport::LogCapture log;
    engine::GameObject& parent = engine.CreateObject("Parent");
    EXPECT_EQ(service.CreateUpgradeArrow(parent.GetTransform()), nullptr);
    EXPECT_EQ(service.CreateUpgradeArrow(game::UIContainerId::Low), nullptr);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.condition.find("no window record for UpgradeArrowWidget") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // The money label is made behind its siblings and shows the amount.
    game::OrderMoneyWidget* label = service.CreateItemMoneyWidget(1234.5, parent.GetTransform());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTransform().SiblingIndex(), 0);
    ASSERT_TRUE(label->TextMesh.Get());
    EXPECT_EQ(label->TextMesh.Get()->GetText(), "<sprite=0>1.23K");
}

}  // namespace
}  // namespace workshoptest
