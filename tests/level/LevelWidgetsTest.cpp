/*
 * Runs the level's counters and world widgets on the shipped templates, stepping the engine by
 * hand. LevelWidgetsTest builds the level, its UI layers and a camera; the other two fixtures add
 * the HUD bar or a money label to it. A test opens a widget through the UI manager, starts it with
 * Init, steps frames and compares its text, fill or screen position. Widgets destroy themselves,
 * so their end is read through handles and not through the raw pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/ticks/TimerInfo.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/CrystalWidget.h"
#include "level/widgets/IngotWidget.h"
#include "level/widgets/MoneyWidget.h"
#include "level/widgets/OrderInfoWidget.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/widgets/TimerWidget.h"
#include "support/LevelWindowBindings.h"

using engine::Vector3;
using game::UIContainerId;
using game::WindowId;

namespace {

// A level over the game's own resources: its UI root and layers, a wallet on a new save, and an
// orthographic camera at z -10 looking at the origin.
class LevelWidgetsTest : public savetest::SaveFixture {
protected:
    // The order matters. The content types are registered before any template is read, the
    // services are bound before the level starts, and the UI root is made before the containers
    // that go into it.
    LevelWidgetsTest() {
        save.Load();
        game::RegisterGameContent(registry);
        engine::GameObject& cam = engine.CreateObject("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10);
        data.MainCamera = engine::Handle<engine::Camera>(*camera);

        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WalletService>();
        level.Start();
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }

    // Passing None leaves the layer to the widget's own record. The three world widgets land in
    // Low that way.
    template <typename T>
    T* Open(WindowId id) {
        return Ui().CreateWindow<T>(id, UIContainerId::None);
    }

    // Where a widget over that world point stands once the frame is over.
    Vector3 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }

    // Just x and y are compared, since z in a screen point is the depth from the camera and says
    // nothing about where the widget appears.
    static void ExpectAt(const engine::Component& c, Vector3 expected) {
        const Vector3 at = c.GetTransform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-3);
        EXPECT_NEAR(at.y, expected.y, 1e-3);
    }

    // The fill at that share of the timer's time: the tweens' default ease.
    static float Filled(float share) { return engine::Evaluate(engine::Ease::OutQuad, share); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product such as 0.15 * 60 that comes out
    // a hair under 9 still gives 9 frames and not 8.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // Members are built from top to bottom and destroyed in reverse. The engine and store
    // therefore exist before the instantiator and container that take them, and outlive both.
    game::SaveLoadService save = MakeService();
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    engine::Camera* camera = nullptr;
    engine::Context& level = container.CreateContext("Level");
};

// The HUD's Top bar as the game ships it.
class HudCountersTest : public LevelWidgetsTest {
protected:
    // The bar is created through the level's context, where the wallet is bound. A counter missing
    // from the template leaves its pointer null, which the first test below checks.
    HudCountersTest() {
        top = instantiator.Instantiate("UI/HUD/Top", level);
        money = top->GetComponentInChildren<game::MoneyWidget>();
        crystals = top->GetComponentInChildren<game::CrystalWidget>();
        ingots = top->GetComponentInChildren<game::IngotWidget>();
    }

    // A marker text in place of a null read turns a missing label into a readable mismatch.
    static std::string TextOf(engine::Handle<engine::Text>& h) {
        const engine::Text* t = h.Get();
        return t ? t->GetText() : "<no text>";
    }
    std::string Money() { return TextOf(money->MoneyText()); }
    std::string Crystals() { return TextOf(crystals->CrystalText()); }
    std::string Ingots() { return TextOf(ingots->IngotText()); }

    engine::GameObject* top = nullptr;
    game::MoneyWidget* money = nullptr;
    game::CrystalWidget* crystals = nullptr;
    game::IngotWidget* ingots = nullptr;
};

TEST_F(HudCountersTest, TheCountersShowTheWalletAtOnceAndFollowEveryWrite) {
    ASSERT_NE(money, nullptr);
    ASSERT_NE(crystals, nullptr);
    ASSERT_NE(ingots, nullptr);
    EXPECT_EQ(Money(), "10");  // a new world's gold
    EXPECT_EQ(Crystals(), "0");
    EXPECT_EQ(Ingots(), "0");

    struct Case {
        double gold;
        const char* text;
    };
    // Rounded halves to even, then the short form.
    const Case golds[] = {{2.5, "2"}, {3.5, "4"}, {999.5, "1K"}, {1234.5, "1.23K"}, {-5, "0"}};
    // 999.5 lies between 999 and 1000 and goes to the even 1000, which shortens to 1K. 1234.5 goes
    // to 1234 and reads 1.23K. A negative amount shows as 0.
    for (const Case& c : golds) {
        Wallet().SetCurrentMoney(c.gold);
        EXPECT_EQ(Money(), c.text) << c.gold;
    }
    Wallet().SetCurrentCrystal(12345);
    Wallet().SetCurrentIngots(7);
    EXPECT_EQ(Crystals(), "12345");  // whole numbers, never shortened
    EXPECT_EQ(Ingots(), "7");
}

TEST_F(HudCountersTest, AHiddenHudFollowsNothingAndCatchesUpWhenShownAgain) {
    top->SetActive(false);
    Wallet().SetCurrentMoney(5000);
    Wallet().SetCurrentCrystal(3);
    Wallet().SetCurrentIngots(4);
    // The wallet already holds the new amounts, but the hidden counters still show the old ones.
    EXPECT_EQ(Money(), "10");
    EXPECT_EQ(Crystals(), "0");
    top->SetActive(true);
    // No frame was stepped and the wallet was not written again, so being shown is itself what
    // refreshes the texts.
    EXPECT_EQ(Money(), "5K");
    EXPECT_EQ(Crystals(), "3");
    EXPECT_EQ(Ingots(), "4");
}

TEST_F(LevelWidgetsTest, TheWorldWidgetsOpenManyAtOnceInTheLowLayer) {
    const WindowId ids[] = {WindowId::TimerWidget, WindowId::OrderInfoWidget, WindowId::OrderMoneyWidget};
    for (WindowId id : ids) {
        SCOPED_TRACE(std::string(engine::EnumName(id)));
        game::WindowBase* first = Open<game::WindowBase>(id);
        game::WindowBase* second = Open<game::WindowBase>(id);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        // The parent must be the very object the windows service keeps for the Low layer, not
        // merely one like it.
        EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(),
                  &level.Resolve<game::WindowsService>()
                       .GetContainer(UIContainerId::Low, game::UIContainerDiffId::Main)
                       ->GetGameObject());
        // The records keep these widgets out of the collection, which is what lets the second Open
        // succeed while the first widget is still there.
        EXPECT_FALSE(level.Resolve<game::WindowsService>().Has(id));
    }
}

TEST_F(LevelWidgetsTest, TheTimerFillsOverItsGameTimeAboveItsPointThenCloses) {
    auto* timer = Open<game::TimerWidget>(WindowId::TimerWidget);
    ASSERT_NE(timer, nullptr);
    // The widget removes itself when the fill ends. The handle can still be asked then, while the
    // raw pointer must not be used.
    engine::Handle<game::TimerWidget> alive(*timer);
    const engine::Image& fill = *timer->Image.Get();
    timer->Init(2, {1, 2, 0});
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
    Seconds(1);
    // One of two seconds is a share of 0.5, and OutQuad gives 1 - 0.5 * 0.5 = 0.75. The tolerance
    // covers a frame more or less, which moves the fill by about 0.008 here.
    EXPECT_NEAR(fill.FillAmount(), Filled(0.5f), 0.02f);
    ExpectAt(*timer, ScreenOf({1, 2, 0}));

    // Game time: a paused game holds the fill.
    engine.GetTime().SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(fill.FillAmount(), Filled(0.5f), 0.02f);
    engine.GetTime().SetTimeScale(1);

    // 1 second before the pause and 1.05 after it make 2.05 seconds of game time, just past the
    // timer's 2. The paused second does not count.
    Seconds(1.05);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(LevelWidgetsTest, ATimerStartedAgainFillsAnewAndTheOldFillNeitherMovesItNorClosesIt) {
    auto* timer = Open<game::TimerWidget>(WindowId::TimerWidget);
    ASSERT_NE(timer, nullptr);
    engine::Handle<game::TimerWidget> alive(*timer);
    const engine::Image& fill = *timer->Image.Get();
    timer->Init(1, {0, 0, 0});
    Seconds(0.8);
    // The second Init comes at 0.8 of the first fill's 1 second, so the old fill is still running
    // and has to be dropped.
    timer->Init(2, {3, 0, 0});
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
    Seconds(0.5);  // the first fill would have ended and closed the widget by now
    ASSERT_TRUE(alive.Alive());
    // The share is 0.5 / 2 = 0.25 of the new time, and OutQuad gives 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_NEAR(fill.FillAmount(), Filled(0.25f), 0.02f);
    ExpectAt(*timer, ScreenOf({3, 0, 0}));
    // 0.5 + 1.55 = 2.05 seconds since the restart, just past the new 2 seconds.
    Seconds(1.55);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(LevelWidgetsTest, ATimerClosedEarlyStopsItsFill) {
    auto* timer = Open<game::TimerWidget>(WindowId::TimerWidget);
    ASSERT_NE(timer, nullptr);
    engine::Handle<game::TimerWidget> alive(*timer);
    timer->Init(1, {0, 0, 0});
    Seconds(0.5);
    // The tween is copied out before the close, so that its state can still be asked once the
    // widget is gone.
    const engine::Tween fill = timer->FillTween();
    timer->Close();
    Frames(1);
    EXPECT_FALSE(alive.Alive());
    EXPECT_FALSE(fill.IsActive());
}

TEST_F(LevelWidgetsTest, AUnitsTimerPointOpensAFillingTimerOverItsTarget) {
    // Instantiate returns the unit's object, so the callback passes the component out through
    // info.
    game::TimerInfo* info = nullptr;
    engine::GameObject& unit =
        level.Instantiate("Unit", [&](engine::GameObject& o) { info = &o.AddComponent<game::TimerInfo>(); });
    unit.GetTransform().SetPosition({-2, 1, 0});
    // CreateTimer returns nothing here, so the widget is looked up by type. No target was set on
    // the component, and the timer stands over the unit itself.
    info->CreateTimer(1.5f);
    auto* timer = engine.FindObjectOfType<game::TimerWidget>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->FillTween().IsActive());
    EXPECT_NEAR(timer->FillTween().Duration(), 1.5f, 1e-5);
    Frames(1);
    ExpectAt(*timer, ScreenOf({-2, 1, 0}));
}

TEST_F(LevelWidgetsTest, TheOrderBubbleShowsTheCountFrameOnlyForMoreThanOneItem) {
    const engine::Sprite* icon = store.FindSprite("Icon_Sword");
    ASSERT_NE(icon, nullptr);
    for (int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        auto* bubble = Open<game::OrderInfoWidget>(WindowId::OrderInfoWidget);
        ASSERT_NE(bubble, nullptr);
        bubble->Init(icon, count, {0, 3, 0});
        const engine::Text& text = *bubble->TextMesh.Get();
        // The frame is the parent of the count text. For 1 it is hidden, yet the text below it is
        // still written, so a later change of count finds it in step.
        EXPECT_EQ(text.GetGameObject().Parent()->ActiveSelf(), count > 1);
        EXPECT_EQ(text.GetText(), std::to_string(count));
        EXPECT_EQ(bubble->Image.Get()->GetSprite(), icon);
        Frames(1);
        ExpectAt(*bubble, ScreenOf({0, 3, 0}));
        bubble->Close();
    }
}

TEST_F(LevelWidgetsTest, TheOrderBubbleCountsDownAndClosesWhenNothingIsLeft) {
    auto* bubble = Open<game::OrderInfoWidget>(WindowId::OrderInfoWidget);
    ASSERT_NE(bubble, nullptr);
    engine::Handle<game::OrderInfoWidget> alive(*bubble);
    bubble->Init(store.FindSprite("Icon_Sword"), 3, {});
    // 3 down to 2 just rewrites the text; 0 closes the bubble, whose removal is checked after a
    // frame.
    bubble->UpdateInfo(2);
    EXPECT_EQ(bubble->TextMesh.Get()->GetText(), "2");
    bubble->UpdateInfo(0);
    Frames(1);
    EXPECT_FALSE(alive.Alive());
}

// A money label over a carried product, 1 unit in front of the carrier's forward direction.
class MoneyLabelTest : public LevelWidgetsTest {
protected:
    // The ASSERT macros cannot be used in a constructor, so the tests check label themselves
    // before they touch it.
    MoneyLabelTest() {
        carrier = &level.Instantiate("Carrier", [](engine::GameObject&) {});
        carrier->GetTransform().SetPosition({2, 1, 0});
        label = Open<game::OrderMoneyWidget>(WindowId::OrderMoneyWidget);
        alive = engine::Handle<game::OrderMoneyWidget>(label);
    }

    // The carrier is not turned: its forward is the world's.
    static Vector3 Above(Vector3 p) {
        return p + Vector3::Forward() * game::OrderMoneyWidget::kForwardOffset;
    }

    engine::GameObject* carrier = nullptr;
    game::OrderMoneyWidget* label = nullptr;
    engine::Handle<game::OrderMoneyWidget> alive;
};

TEST_F(MoneyLabelTest, TheLabelShowsTheGoldGlyphAndTheShortMoneyText) {
    ASSERT_NE(label, nullptr);
    struct Case {
        double money;
        const char* text;
    };
    // The same rounding as in the HUD: 0.5 goes to the even 0 and 1.5 to the even 2. The glyph tag
    // stands in front of the number, even for 0.
    const Case cases[] = {{1234.5, "<sprite=0>1.23K"}, {0.5, "<sprite=0>0"}, {1.5, "<sprite=0>2"}};
    for (const Case& c : cases) {
        label->Init(c.money, carrier->GetTransform());
        EXPECT_EQ(label->TextMesh.Get()->GetText(), c.text) << c.money;
    }
}

TEST_F(MoneyLabelTest, TheLabelFollowsItsCarrierAndStaysWhereItWasWhenTheCarrierIsGone) {
    ASSERT_NE(label, nullptr);
    label->Init(10, carrier->GetTransform());
    Frames(1);
    ExpectAt(*label, ScreenOf(Above({2, 1, 0})));
    carrier->GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
    ExpectAt(*label, ScreenOf(Above({-3, 0, 0})));

    carrier->Destroy();
    // Two frames let the label run after the carrier is gone. It must keep its last point and not
    // read the dead transform.
    Frames(2);
    ASSERT_TRUE(alive.Alive());
    ExpectAt(*label, ScreenOf(Above({-3, 0, 0})));
}

TEST_F(MoneyLabelTest, TheFlyingFinishLeavesCoinsAtThePointRisesAndRemovesTheLabel) {
    ASSERT_NE(label, nullptr);
    label->Init(10, carrier->GetTransform());
    Frames(1);
    label->Close({0, -2, 0});
    EXPECT_TRUE(label->IsComplete());
    // No frame has passed since Close, so the label jumps to the point within the call and counts
    // as complete from then on.
    ExpectAt(*label, ScreenOf({0, -2, 0}));
    auto* coins = engine.FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(coins, nullptr);
    // The coins are placed in the world at y -2, whereas the label stands at the matching screen
    // point.
    EXPECT_NEAR(coins->GetTransform().Position().y, -2, 1e-5);

    // The rise is measured on the anchored position, the same units as kRise.
    const float startY = dynamic_cast<engine::RectTransform&>(label->GetTransform()).AnchoredPosition().y;
    carrier->GetTransform().SetPosition({5, 5, 0});  // a finished label follows no more
    // 0.15 seconds falls inside the rise, so the height must lie strictly between start and end.
    // After 0.2 more, 0.35 in all, the label must be gone.
    Seconds(0.15);
    const float midY = dynamic_cast<engine::RectTransform&>(label->GetTransform()).AnchoredPosition().y;
    EXPECT_GT(midY, startY);
    EXPECT_LT(midY, startY + game::OrderMoneyWidget::kRise);
    Seconds(0.2);
    EXPECT_FALSE(alive.Alive());
}

}  // namespace
