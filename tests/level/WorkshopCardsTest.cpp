/*
 * Runs the workshop cards, labels and arrows of a level over the game's own resources, with time
 * advanced by stepping the engine by hand. A shared fixture builds the save, camera, bindings and
 * UI root, and two derived fixtures add the price sums for holding the upgrade button and a
 * counted build action for the buy card. A test sets levels in the static save storage and gold
 * through the wallet, opens a card, presses or clicks its button, steps time and reads back texts,
 * sprites and handles. Levels and gold are normally set before the card opens, because the card
 * and the prices are worked out from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/data/JsonRecord.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/staticdata/SpriteManager.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/BoostEffectWidget.h"
#include "level/widgets/BuilderIconWidget.h"
#include "level/widgets/BuyWorkshopWidget.h"
#include "level/widgets/CurrencySpriteChanger.h"
#include "level/widgets/UpgradeArrowWidget.h"
#include "level/widgets/UpgradeWorkshopWidget.h"
#include "level/widgets/WorkshopBonusWidget.h"
#include "level/widgets/WorkshopCardText.h"
#include "level/widgets/WorkshopUpgradeStars.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkshopService.h"
#include "support/LevelWindowBindings.h"

using game::WindowId;
using game::WorkshopType;

namespace {

// Looked up rather than spelled out, so the expected labels follow the currency table. The result
// of Find is dereferenced unchecked, so the table must hold an entry for Gold.
std::string Gold() {
    return *game::GameProperties::CurrencyText().Find(game::CurrencyType::Gold);
}

// A dead or unset handle gives a placeholder text, so a missing label fails its comparison with a
// readable message instead of crashing the test run.
std::string TextOf(const engine::Handle<engine::Text>& h) {
    const engine::Text* t = h.Get();
    return t ? t->GetText() : "<no text>";
}

// A level over the game's own resources with its window manager, wallet and workshop service.
class WorkshopCardsTest : public savetest::SaveFixture {
protected:
    // The members below are already constructed when this body runs, so the registry is filled
    // after the store has received it. Registration therefore has to stay ahead of the first
    // template or record that a test asks for.
    WorkshopCardsTest() {
        save.Load();
        game::RegisterGameContent(registry);
        engine::GameObject& cam = engine.CreateObject("Main Camera");
        // Ten units back on z, which keeps the points the tests use, all at z = 0, off the
        // camera's own plane.
        cam.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(10);
        data.MainCamera = engine::Handle<engine::Camera>(camera);

        // All bindings are made before Start. The UI root and then its containers follow, since
        // Ui() resolves the manager from the level and the windows of the tests need a place to
        // go.
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WalletService>();
        level.Bind<game::WorkshopService>()
            .As<game::IUpgradeArrowFactory>()
            .Construct<game::UIManager, game::StaticDataService, game::DataScene>();
        level.Start();
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    game::WorkshopService& Service() { return level.Resolve<game::WorkshopService>(); }
    // Hands out the shipped record, so most expected values are computed from it and survive a
    // change of balance. A few tests do rely on its numbers, such as a first star at level 10.
    const game::DataWorkshop& Dagger() {
        return *level.Resolve<game::StaticDataService>().GetData<game::DataWorkshop>(WorkshopType::Dagger);
    }
    // Writes the level straight into the static storage, where the records read it, without a
    // purchase. InsertOrAssign also replaces a level already there, so it can be called repeatedly
    // for one type.
    static void SetLevel(WorkshopType type, int lvl) {
        game::SaveLoadService::Storage().WorkshopData.WorkshopsLevels.InsertOrAssign(type, lvl);
    }

    // Goes through the service, as the game does, and then fetches the panel by its id. The result
    // is null when no such window is open, so callers check it before use.
    game::UpgradeWorkshopWidget* OpenUpgradeCard(const game::DataWorkshop& record) {
        Service().CreateUpgradeWorkshopPanel(record, {1, 2, 0});
        return Ui().GetWindow<game::UpgradeWorkshopWidget>(WindowId::UpgradeWorkshopPanel);
    }

    // A destroyed bonus widget can still be found among the children while its removal is pending.
    // Skipping those makes the list hold just the texts that are meant to remain.
    std::vector<std::string> BonusTexts(game::UpgradeWorkshopWidget& card) {
        std::vector<std::string> texts;
        for (auto* bonus :
             card.BonusContent.Get()->GetGameObject().GetComponentsInChildren<game::WorkshopBonusWidget>())
            if (!bonus->GetGameObject().DestroyPending())
                texts.push_back(TextOf(bonus->TextMesh));
        return texts;
    }

    // Steps whole frames of 1/60 s and rounds to the nearest: 0.27 s is 16.2 frames, so 16 are
    // run, and 0.02 s gives a single frame. The hold timings below depend on these counts.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i)
            engine.Step(1.0 / 60);
    }

    // Declaration order is construction order. The store takes the registry, the instantiator
    // takes the engine and the store, and the level is a reference to a context made by the
    // container, so each must stay below what it uses.
    game::SaveLoadService save = MakeService();
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
};

TEST(WorkshopUpgradeStars, GroupsOfFiveAndTheGroupACountFallsIn) {
    using Stars = game::WorkshopUpgradeStars;
    // Stars are cut into groups of five with the rest in a last, shorter group: 12 becomes 5 + 5 +
    // 2. A count that fits one group gives one entry.
    EXPECT_EQ(Stars::GetStarCount(12), (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(Stars::GetStarCount(5), (std::vector<int>{5}));
    EXPECT_EQ(Stars::GetStarCount(3), (std::vector<int>{3}));

    struct Case {
        int count, group, remainder;
    };
    // A count that exactly fills a group stays in that group instead of opening the next: 5 is
    // group 0 with 5 lit, while 7 is group 1 with 2 lit. 11 is past two full groups, so it is
    // group 2 with 1.
    const Case cases[] = {{0, 0, 0}, {5, 0, 5}, {7, 1, 2}, {10, 1, 5}, {11, 2, 1}, {12, 2, 2}};
    const std::vector<int> parts{5, 5, 2};
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the out parameter untouched fails.
        int remainder = -1;
        EXPECT_EQ(Stars::GetLevel(parts, c.count, remainder), c.group) << c.count;
        EXPECT_EQ(remainder, c.remainder) << c.count;
    }
}

TEST(WorkshopCardText, TimeHasOneDecimalAtMostAndNoLeadingZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 2.04 rounds to 2.0 at one decimal and then loses its trailing zero, giving "2s". Values
    // below one drop the zero before the point.
    const Case cases[] = {{0.5f, ".5s"}, {3, "3s"}, {1.8f, "1.8s"}, {10, "10s"}, {2.04f, "2s"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::WorkshopCardText::Time(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(game::WorkshopCardText::TypeName("Battle_Axe_Big"), "Battle Axe Big");
}

TEST_F(WorkshopCardsTest, TheStarRowShowsTheCurrentGroupLitInItsOwnColour) {
    game::WorkshopUpgradeStars* row = nullptr;
    // The star template is set inside the setup callback, so it is in place before any Init call
    // on the row.
    level.Instantiate("Row", [&](engine::GameObject& o) {
        row = &o.AddComponent<game::WorkshopUpgradeStars>();
        row->StarWidgetTemplate = store.FindTemplate("UI/Widgets/Star");
    });
    ASSERT_NE(row->StarWidgetTemplate, nullptr);
    const engine::Sprite* lit[] = {store.FindSprite("StarLit_1"), store.FindSprite("StarLit_2"),
                                   store.FindSprite("StarLit_3")};
    const engine::Sprite* unlit = store.FindSprite("StarUnlit");

    struct Case {
        // For 12 stars with 7 reached, the groups are 5, 5, 2 and the seventh star is the second
        // of group 1. The row then shows 5 stars, 2 of them lit, in colour 1, the second lit
        // sprite.
        int stars, reached, shown, lit, colour;
    };
    const Case cases[] = {
        {12, 7, 5, 2, 1},   // the second group of five
        {12, 11, 2, 1, 2},  // the last group holds two
        {12, 0, 5, 0, 0},
        {3, 3, 3, 3, 0},  // a single group keeps the first colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.reached) + " reached");
        row->Init(c.stars);
        row->UpdateStars(c.reached);
        // The row is reused for every case and must hold five widgets each time: surplus ones are
        // switched off, as with 2 shown of 5, and a repeated Init must not pile up more.
        ASSERT_EQ(row->Stars().size(), 5u);
        for (int i = 0; i < 5; ++i) {
            const game::StarWidget& star = *row->Stars()[static_cast<size_t>(i)].Get();
            EXPECT_EQ(star.GetGameObject().ActiveSelf(), i < c.shown) << i;
            if (i < c.shown) {
                EXPECT_EQ(star.Image.Get()->GetSprite(), i < c.lit ? lit[c.colour] : unlit) << i;
            }
        }
        Seconds(0.02);
    }
}

TEST_F(WorkshopCardsTest, TheUpgradeCardShowsTheWorkshopAndAnEmptySpanNeverDividesByZero) {
    SetLevel(WorkshopType::Dagger, 4);
    game::UpgradeWorkshopWidget* card = OpenUpgradeCard(Dagger());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->Level), "Level 4");
    EXPECT_EQ(TextOf(card->TypeName), "Dagger");
    EXPECT_EQ(TextOf(card->Time), game::WorkshopCardText::Time(Dagger().ProductionTime()));
    EXPECT_EQ(TextOf(card->Profit), Gold() + game::WalletService::ConvertMoney(Dagger().Profit()));
    // Level 4 on the way to the first star at level 10 fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(card->Fill.Get()->FillAmount(), 4.0f / 10);

    // The first star spans zero levels, so dividing the progress by that span would give infinity
    // or NaN.
    game::DataWorkshop empty;
    ASSERT_TRUE(
        engine::ReadJson(R"({"Type": "Axe", "dataStars": [{"levelToStar": 0}, {"levelToStar": 5}]})", empty));
    SetLevel(WorkshopType::Axe, 1);
    const float fill = game::UpgradeWorkshopWidget::FillOf(empty);
    // Comparisons with NaN are false, so this range check rejects NaN as well as values outside 0
    // to 1.
    EXPECT_TRUE(fill >= 0 && fill <= 1) << fill;
}

// Gold for exactly three level-ups from level 1.
class HoldToBuyTest : public WorkshopCardsTest {
protected:
    // The upgrade price depends on the stored level, so the level is moved through each step while
    // summing. PriceOfLevels(1, 3) adds the prices paid at levels 1, 2 and 3, which is enough to
    // reach level 4.
    double PriceOfLevels(int from, int count) {
        double total = 0;
        for (int l = from; l < from + count; ++l) {
            SetLevel(WorkshopType::Dagger, l);
            total += Dagger().Upgrade();
        }
        // Puts the level back to the starting one; without this a card opened next would begin at
        // the last level priced. Callers rely on it as their way of setting the level.
        SetLevel(WorkshopType::Dagger, from);
        return total;
    }
    int Level() { return Dagger().Level(); }
    void Press(game::WorkshopUpgradeButton& b) { b.OnPointerDown({}); }
};

TEST_F(HoldToBuyTest, HoldingBuysAtOnceAfterAStartIntervalThenEveryIntervalWhileTheGoldLasts) {
    // A cent over, so the subtractions' rounding cannot leave the last price a hair short.
    Wallet().SetCurrentMoney(PriceOfLevels(1, 3) + 0.01);
    game::UpgradeWorkshopWidget* card = OpenUpgradeCard(Dagger());
    ASSERT_NE(card, nullptr);
    game::WorkshopUpgradeButton& button = *card->Button.Get();
    EXPECT_TRUE(button.Button.Get()->Interactable());
    Press(button);
    EXPECT_EQ(Level(), 2);  // at once
    // 16 frames after the press is about 0.27 s, short of the 0.3 s start interval. The next 3
    // frames make 19, about 0.32 s, and so pass it. The following checks straddle 0.4 s the same
    // way, at 23 and 26 frames.
    Seconds(0.27);
    EXPECT_EQ(Level(), 2);
    Seconds(0.05);
    EXPECT_EQ(Level(), 3);  // after 0.3 s
    Seconds(0.07);
    EXPECT_EQ(Level(), 3);
    Seconds(0.05);
    EXPECT_EQ(Level(), 4);  // 0.1 s later
    // Long enough for several more intervals, so only the missing gold can be what keeps the level
    // at 4.
    Seconds(0.5);
    EXPECT_EQ(Level(), 4);  // the gold ran short
    // The spare cent is all that is left, which shows that exactly the three summed prices were
    // taken.
    EXPECT_NEAR(Wallet().CurrentMoney(), 0.01, 1e-9);
    EXPECT_FALSE(button.Button.Get()->Interactable());
    EXPECT_EQ(TextOf(card->Level), "Level 4");
}

TEST_F(HoldToBuyTest, ReleasingStopsAndAWronglyLitButtonCannotBuyWithoutTheGold) {
    // Gold for five levels, so a lack of money cannot be the reason that buying stops at level 2.
    Wallet().SetCurrentMoney(PriceOfLevels(1, 5));
    game::UpgradeWorkshopWidget* card = OpenUpgradeCard(Dagger());
    game::WorkshopUpgradeButton& button = *card->Button.Get();
    Press(button);
    // The release comes at 0.15 s, inside the start interval. The full second after it would show
    // a repeat purchase that the release had failed to cancel.
    Seconds(0.15);
    button.OnPointerUp({});
    Seconds(1);
    EXPECT_EQ(Level(), 2);

    Wallet().SetCurrentMoney(0);
    // Lit by hand to separate the button's look from the wallet: the press itself must still find
    // the gold missing and change neither level nor balance.
    button.Button.Get()->SetInteractable(true);
    Press(button);
    button.OnPointerUp({});
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Wallet().CurrentMoney(), 0);
}

TEST_F(HoldToBuyTest, AStarEarnsACrystalAndShowsItsBonusTextsForASecond) {
    SetLevel(WorkshopType::Dagger, 9);
    // The exact price of one level. The press below is never released, so the empty wallet is what
    // keeps the hold from buying further levels during the 1.1 s.
    Wallet().SetCurrentMoney(Dagger().Upgrade());
    game::UpgradeWorkshopWidget* card = OpenUpgradeCard(Dagger());
    ASSERT_NE(card, nullptr);
    Press(*card->Button.Get());
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Wallet().CurrentCrystal(), 1);
    // The first star multiplies the profit by 2 and raises the slots from 1 to 2.
    EXPECT_EQ(BonusTexts(*card), (std::vector<std::string>{"x2 Profit", "+1 Build"}));
    // Just past the second for which the bonus texts stay; the frames beyond it let them be
    // destroyed.
    Seconds(1.1);
    EXPECT_TRUE(BonusTexts(*card).empty());
}

TEST_F(HoldToBuyTest, AStarThatAddsNoSlotShowsOnlyTheProfitText) {
    // The first star has numBuild 1, the number of slots a workshop starts with, so it adds none
    // and the "+1 Build" text must be left out. The bought level 2 is exactly that star's
    // levelToStar.
    game::DataWorkshop axe;
    ASSERT_TRUE(engine::ReadJson(R"({"Type": "Axe", "upgrade": 5, "dataStars": [
        {"levelToStar": 2, "numBuild": 1, "profitUpgrade": 1.5}, {"levelToStar": 3, "numBuild": 2, "profitUpgrade": 2}]})",
                                 axe));
    SetLevel(WorkshopType::Axe, 1);
    Wallet().SetCurrentMoney(1e6);
    game::UpgradeWorkshopWidget* card = OpenUpgradeCard(axe);
    ASSERT_NE(card, nullptr);
    // No time is stepped in this test, so only the immediate purchase can happen although the gold
    // would pay for many more.
    Press(*card->Button.Get());
    card->Button.Get()->OnPointerUp({});
    EXPECT_EQ(axe.Level(), 2);
    EXPECT_EQ(BonusTexts(*card), (std::vector<std::string>{"x1.5 Profit"}));
    EXPECT_EQ(Wallet().CurrentCrystal(), 1);
}

class BuyCardTest : public WorkshopCardsTest {
protected:
    // Creates the window directly and initialises it by hand, so the build action can be a counter
    // instead of a real workshop. A null window is returned as it is for the caller to check.
    game::BuyWorkshopWidget* OpenBuyCard() {
        auto* card =
            Ui().CreateWindow<game::BuyWorkshopWidget>(WindowId::BuyWorkshopPanel, game::UIContainerId::None);
        if (card)
            card->Init(Dagger(), [this] { ++built; }, {0, 0, 0});
        return card;
    }
    int built = 0;
};

TEST_F(BuyCardTest, BuyingTakesThePriceBuildsOnceAndCloses) {
    // Five over the price: the remaining 5 at the end proves that the price was taken once.
    Wallet().SetCurrentMoney(Dagger().Price() + 5);
    game::BuyWorkshopWidget* card = OpenBuyCard();
    ASSERT_NE(card, nullptr);
    // The card destroys itself after a purchase, which would leave the raw pointer dangling. The
    // handle can still be asked whether the card lives.
    engine::Handle<game::BuyWorkshopWidget> alive(*card);
    EXPECT_EQ(TextOf(card->TypeName), "Dagger");
    EXPECT_EQ(card->Button.Get()->TextMesh()->GetText(),
              Gold() + game::WalletService::ConvertMoney(Dagger().Price()));
    EXPECT_TRUE(card->Button.Get()->Interactable());
    // Two quick taps: both act after the click delay.
    card->Button.Get()->Click();
    card->Button.Get()->Click();
    Seconds(0.2);
    EXPECT_EQ(built, 1);
    EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), 5);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(BuyCardTest, ABuyWhoseGoldWentBeforeTheDelayedActionIsRefused) {
    Wallet().SetCurrentMoney(Dagger().Price());
    game::BuyWorkshopWidget* card = OpenBuyCard();
    ASSERT_NE(card, nullptr);
    engine::Handle<game::BuyWorkshopWidget> alive(*card);
    card->Button.Get()->Click();
    // Going around SetCurrentMoney leaves the click already accepted and waiting. The balance has
    // to be read again when the delayed action runs, and one below the price must be refused.
    game::SaveLoadService::Storage().MoneyData.Money = Dagger().Price() - 1;  // spent meanwhile, unannounced
    Seconds(0.2);
    EXPECT_EQ(built, 0);
    EXPECT_DOUBLE_EQ(Wallet().CurrentMoney(), Dagger().Price() - 1);
    ASSERT_TRUE(alive.Alive());
    // A refused purchase keeps the card open but switches its button off to match the gold.
    EXPECT_FALSE(card->Button.Get()->Interactable());
}

TEST_F(WorkshopCardsTest, TheBuilderLabelShowsTheShortMoneyThenItsIconForASecond) {
    // An empty object is enough, since the label only takes its transform.
    engine::GameObject& target = level.Instantiate("Item", [](engine::GameObject&) {});
    auto* label =
        Ui().CreateWindow<game::BuilderIconWidget>(WindowId::BuilderIconWidget, game::UIContainerId::None);
    ASSERT_NE(label, nullptr);
    engine::Handle<game::BuilderIconWidget> alive(*label);
    label->Init(1234.5, target.GetTransform());
    // 1234.5 is 1.2345 thousand and is shown with two decimals, so the label reads 1.23K after the
    // gold text.
    EXPECT_EQ(TextOf(label->TextMesh), Gold() + "1.23K");
    EXPECT_TRUE(label->Money.Get()->ActiveSelf());
    EXPECT_FALSE(label->BuilderIcon.Get()->ActiveSelf());
    // Close starts the ending rather than removing the label: it rises with the money, swaps to
    // the icon, and is gone 1.4 s after this call.
    label->Close({0, 0, 0});
    Seconds(0.4);  // risen
    ASSERT_TRUE(alive.Alive());
    EXPECT_FALSE(label->Money.Get()->ActiveSelf());
    EXPECT_TRUE(label->BuilderIcon.Get()->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(WorkshopCardsTest, TheHudGoldIconIsTheEventGoldInAnEventWorld) {
    struct Case {
        game::GameEventType event;
        const char* sprite;
    };
    // The sprite source is a static pointer, so the destructor clears it even when an ASSERT
    // returns early. Otherwise it would outlive the store of this test and point at a destroyed
    // object.
    struct SharedSprites {
        explicit SharedSprites(engine::ResourceStore& s) { game::SpriteManager::SetSource(&s); }
        ~SharedSprites() { game::SpriteManager::SetSource(nullptr); }
    } sprites(store);
    for (const Case& c :
         {Case{game::GameEventType::None, "GoldCrop"}, Case{game::GameEventType::Castle, "EventGoldCrop"}}) {
        // Set before the HUD is instantiated, so the sprite changer meets the right event when it
        // starts. The single frame after it gives the component time to do so.
        data.EventType = c.event;
        engine::GameObject* top = instantiator.Instantiate("UI/HUD/Top", level);
        ASSERT_NE(top, nullptr);
        Seconds(0.02);
        const auto* changer = top->GetComponentInChildren<game::CurrencySpriteChanger>();
        ASSERT_NE(changer, nullptr);
        EXPECT_EQ(changer->GetGameObject().GetComponent<engine::Image>()->GetSprite(),
                  store.FindSprite(c.sprite))
            << c.sprite;
        // Removes this HUD so that the next case builds its own under the other event.
        top->Destroy();
    }
}

TEST_F(WorkshopCardsTest, ABoostEffectStaysWhereItWasPlacedGrowsShowsAndGoes) {
    struct SharedSprites {
        explicit SharedSprites(engine::ResourceStore& s) { game::SpriteManager::SetSource(&s); }
        ~SharedSprites() { game::SpriteManager::SetSource(nullptr); }
    } sprites(store);
    // The service returns a more general type, and the cast gives null if the window made is of
    // another class.
    auto* effect = dynamic_cast<game::BoostEffectWidget*>(
        Service().CreateBoostEffectWidget({2, 1, 0}, game::SpriteId::BoostInst));
    ASSERT_NE(effect, nullptr);
    engine::Handle<game::BoostEffectWidget> alive(*effect);
    const engine::Camera& camera = *data.MainCamera.Get();
    // Taken once, at creation. Both position checks compare with this same point, so a drift
    // during the animation would show.
    const engine::Vector3 placed = camera.WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(effect->GetTransform().Position().x, placed.x, 1e-3);
    EXPECT_EQ(effect->Image.Get()->GetSprite(), store.FindSprite("BoostInst"));
    Seconds(0.45);  // nearly grown and shown, still before the fade-out
    EXPECT_NEAR(effect->GetTransform().LocalScale().x, 1.1f, 0.01);
    EXPECT_NEAR(effect->Image.Get()->GetColor().a, 1, 0.02);
    EXPECT_NEAR(effect->GetTransform().Position().x, placed.x, 1e-3);  // it never follows
    // About 0.9 s after creation the effect has removed itself, so from here on only the handle
    // may be used.
    Seconds(0.45);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(WorkshopCardsTest, AnUpgradeArrowFollowsItsWorldPointOnlyWhenTicked) {
    const engine::Camera& camera = *data.MainCamera.Get();
    for (bool ticked : {false, true}) {
        auto* arrow = Ui().CreateWindow<game::UpgradeArrowWidget>(WindowId::UpgradeArrowWidget,
                                                                  game::UIContainerId::None);
        ASSERT_NE(arrow, nullptr);
        arrow->Init({3, -1, 0}, ticked);
        Seconds(0.05);
        // Without ticking, the arrow keeps the raw world coordinates it was given, x = 3 and y =
        // -1, as its position. With ticking, the same point is converted to screen coordinates
        // through the camera.
        const engine::Vector3 expected =
            ticked ? camera.WorldToScreenPoint({3, -1, 0}) : engine::Vector3{3, -1, 0};
        EXPECT_NEAR(arrow->GetTransform().Position().x, expected.x, 1e-3) << ticked;
        EXPECT_NEAR(arrow->GetTransform().Position().y, expected.y, 1e-3) << ticked;
        // Closed and given three frames to go, so the next pass opens a fresh arrow under the same
        // window id.
        arrow->Close();
        Seconds(0.05);
    }
}

}  // namespace
