/*
 * Drives the boost button, the multiplier label and the boosts window of a real HUD against the
 * boost service, with a fake ad source. A tap either asks for an ad, whose reward arrives when the
 * test finishes it, or uses up a free boost. The service then starts a countdown that the widgets
 * show. The wall clock runs with the engine, so stepping frames moves the countdowns and the saved
 * end times together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/UIManager.h"
#include "level/IncomeTestSupport.h"
#include "level/boosts/AdsBoostButton.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/boosts/MoneyBoostWidget.h"
#include "level/boosts/MoneyBoostsPanel.h"
#include "level/boosts/MoneyMultiplier.h"
#include "level/skills/SkillsService.h"
#include "level/wallet/WalletService.h"
#include "monetization/AdInterstitialManager.h"
#include "support/LevelWindowBindings.h"

using game::MoneyBoostType;

namespace {

// The level HUD with its boost button and multiplier label, and the boosts window, over the game's
// templates.
class MoneyBoostHudTest : public incometest::LevelUiFixture {
protected:
    MoneyBoostHudTest() {
        // The clock starts at a fixed hour, so the end times do not depend on the day of the run.
        // It is set before the level starts, so that no service reads another clock first.
        engine.SetWallClock(std::make_unique<incometest::FollowingClock>(
            engine, engine::WallTime(std::chrono::hours(480000))));
        level.Bind<game::WalletService>();
        level.Bind<game::SkillsService>().Construct<game::StaticDataService, game::UIManager>();
        level.Bind<game::AdInterstitialManager>().FromInstance(manager);
        level.Bind<game::MoneyBoostService>()
            .Construct<game::WalletService, game::AdInterstitialManager, engine::Engine>();
    }

    // Kept out of the constructor because the ASSERT macros need a function that returns void. The
    // two frames let the HUD settle before its parts are looked up.
    void Start() {
        StartLevel();
        Ui().CreateHud(false);
        Frames(2);
        button = engine.FindObjectOfType<game::AdsBoostButton>();
        label = engine.FindObjectOfType<game::MoneyMultiplier>();
        ASSERT_NE(button, nullptr);
        ASSERT_NE(label, nullptr);
    }
    game::MoneyBoostService& Boosts() { return level.Resolve<game::MoneyBoostService>(); }
    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }
    std::string ButtonText() const { return button->Button()->TextMesh()->GetText(); }
    std::string TimeText() const { return button->TimeText.Get()->GetText(); }
    bool Offered() const { return button->Button()->IsInteractable(); }
    bool TimerShown() const { return button->TimerContent.Get()->ActiveSelf(); }
    // The tap and its click delay.
    void Tap() {
        button->Button()->Click();
        Frames(10);
    }

    // The manager takes ads in its initializer, so ads must be declared first.
    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager manager{ads};
    game::AdsBoostButton* button = nullptr;
    game::MoneyMultiplier* label = nullptr;
};

TEST_F(MoneyBoostHudTest, TheButtonSaysWhatOneAdGivesAndFollowsTheSkills) {
    Start();
    EXPECT_EQ(ButtonText(), "Boost x2");
    EXPECT_EQ(TimeText(), "+ 5 min");
    // The skills scale what one ad gives: 2 * 1.5 = 3 for the multiplier and 5 * 2 = 10 for the
    // minutes. They are written straight into the save, so UpdateInfo is needed to tell the
    // button.
    General().Skills.InsertOrAssign(game::SkillType::Ad_Value, {1, 1.5f});
    General().Skills.InsertOrAssign(game::SkillType::Ad_Duration, {1, 2});
    level.Resolve<game::SkillsService>().UpdateInfo();
    EXPECT_EQ(ButtonText(), "Boost x3");
    EXPECT_EQ(TimeText(), "+ 10 min");
}

TEST_F(MoneyBoostHudTest, TheAdIsOfferedWhileOneIsReadyAndTheBoostIsNotFull) {
    Start();
    ads.ready = false;
    // The button is given frames to notice the change, as nothing announces that an ad has become
    // ready.
    Frames(2);
    EXPECT_FALSE(Offered());
    ads.ready = true;
    Frames(2);
    EXPECT_TRUE(Offered());
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(label->Content.Get()->ActiveSelf());

    Tap();
    // The tap has just requested the ad. The boost begins when the ad is finished as watched.
    ASSERT_EQ(ads.placements.size(), 1u);
    ads.Finish(true);
    EXPECT_TRUE(TimerShown());
    EXPECT_TRUE(label->Content.Get()->ActiveSelf());
    EXPECT_EQ(label->Text.Get()->GetText(), "x2");

    // Nine more ads fill the boost to its cap: no further ad is offered.
    for (int i = 0; i < 9; ++i)
        Boosts().TryBoost();
    // Ten ads of 5 minutes reach the cap of 3000 seconds. The progress moves with the countdown's
    // whole seconds, so more than a frame or two is needed before the button and its fill follow.
    Frames(70);
    EXPECT_FALSE(Offered());
    EXPECT_GT(button->ProgressFill.Get()->FillAmount(), 0.99f);
}

TEST_F(MoneyBoostHudTest, AFreeBoostNeedsNoAdAndTheButtonGoesBackToTheAdOffer) {
    Start();
    // With no ad ready, a working button can come from the free boost alone.
    ads.ready = false;
    button->Free();
    EXPECT_EQ(TimeText(), "FREE");
    Frames(2);
    EXPECT_TRUE(Offered());
    Tap();
    EXPECT_TRUE(ads.placements.empty());
    EXPECT_TRUE(Boosts().HasBoost(MoneyBoostType::Ad_Boosts));
    // The free boost is used up by one tap. The ad offer returns, and as no ad is ready the button
    // is then disabled.
    EXPECT_EQ(TimeText(), "+ 5 min");
    Frames(2);
    EXPECT_FALSE(Offered());

    // The countdown text goes once the boost ends.
    Frames(301, 1.0);
    // 301 steps of one second outlast the 5 minutes, or 300 seconds, of the boost.
    EXPECT_FALSE(Boosts().HasBoost(MoneyBoostType::Ad_Boosts));
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(label->Content.Get()->ActiveSelf());
}

TEST_F(MoneyBoostHudTest, TheBoostsWindowListsTheLastSavedFirstAndAPermanentBoostLastsForEver) {
    Start();
    // AddBoost stores the multiplier and Boost starts the countdown. With the ad boost's 2 the sum
    // line reads 2 * 2 = x4.
    Boosts().AddBoost(MoneyBoostType::X2_Profit_Permanent_Boost, 2);
    Boosts().Boost(MoneyBoostType::X2_Profit_Permanent_Boost, {.Days = 365000, .Hours = 0, .Minutes = 0}, 1);
    Boosts().TryBoost();
    auto* panel =
        Ui().CreateWindow<game::MoneyBoostsPanel>(game::WindowId::MoneyBoostPanel, game::UIContainerId::None);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    EXPECT_EQ(panel->Summ.Get()->GetText(), "x4");
    engine::Transform& list = *panel->Container.Get();
    ASSERT_EQ(list.ChildCount(), 2u);
    auto line = [&](int i) {
        return list.GetChild(i).GetGameObject().GetComponent<game::MoneyBoostWidget>();
    };
    EXPECT_EQ(line(0)->NameText.Get()->GetText(), "Ad Boosts");
    EXPECT_EQ(line(0)->MultiplierText.Get()->GetText(), "x2");
    // After two frames slightly less than 300 seconds remain, and the part second is dropped: 4m
    // 59s.
    EXPECT_EQ(line(0)->Timer.Get()->TimerText.Get()->GetText(), "4m 59s");
    // The name is the enum's own, with spaces for underscores. An end 365000 days away is shown as
    // a word, not as a countdown.
    EXPECT_EQ(line(1)->NameText.Get()->GetText(), "X2 Profit Permanent Boost");
    EXPECT_EQ(line(1)->Timer.Get()->TimerText.Get()->GetText(), "infinity");
}

}  // namespace
