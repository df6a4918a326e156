/*
 * Runs the local ad, consent, bidding and ad quality SDKs in simulated time. A test sets delays
 * and rates in a settings struct, makes a request, then steps engine frames until the answer
 * arrives through an event or a callback. Mediation and consent share one overlay, which shows
 * their ads and forms. Delays are checked by stopping just short of them and then stepping past.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "adapters/ads/LocalAdMediationSdk.h"
#include "adapters/ads/LocalAdOverlay.h"
#include "adapters/ads/LocalAdQualitySdk.h"
#include "adapters/ads/LocalAdsSettings.h"
#include "adapters/ads/LocalConsentPlatform.h"
#include "adapters/ads/LocalHeaderBiddingSdk.h"
#include "engine/io/MemoryFileService.h"
#include "engine/io/Preferences.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"

namespace {

using namespace adapters;

// Gives each test a new engine, empty files and one overlay. The order of the members matters:
// preferences is built from files and the engine's clock, and overlay from the engine, so those
// two must be declared first.
class LocalAdSdksTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 60);
    }
    // Adds half a frame before cutting off, so a product that lands just under a whole number is
    // not a frame short: 0.9 seconds are 54 frames and 1.9 are 114.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    engine::Engine engine;
    engine::MemoryFileService files;
    engine::Preferences preferences{files, engine.WallClock()};
    std::shared_ptr<LocalAdOverlay> overlay = std::make_shared<LocalAdOverlay>(engine);
};

TEST_F(LocalAdSdksTest, TheShippedSettingsReadWhole) {
    // The folder comes from the environment, so an unset variable has to stop the test here,
    // before a path is built from a null pointer.
    const char* source = std::getenv("ANVIL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::ContentRegistry registry;
    engine::ResourceStore store(std::filesystem::path(source) / "resources", registry);
    const LocalAdsSettings settings = LocalAdsSettings::Load(store);
    EXPECT_TRUE(store.Issues().Empty());
    EXPECT_EQ(settings.Mediation.Networks.size(), 3u);
    EXPECT_GT(settings.Mediation.FillRate, 0);
}

TEST_F(LocalAdSdksTest, MediationLoadsAfterItsDelayAndFillsByItsRate) {
    struct Case {
        double fillRate;
        bool fills;
    };
    // Fill rates of 1 and 0 leave nothing to chance, so both outcomes can be tested without a
    // seed.
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        LocalMediationSettings s;
        s.LoadSeconds = 1;
        s.FillRate = c.fillRate;
        s.Revenue = 0.25;
        LocalAdMediationSdk sdk(engine, s, overlay);
        std::vector<std::string> heard;
        auto a = sdk.Events(MediationFormat::Interstitial)
                     .Loaded.Subscribe([&](const std::string& unit, const MediationAdInfo& info) {
                         // to_string writes six decimals, 0.250000, and the first four characters
                         // give the 0.25 expected below.
                         heard.push_back("loaded " + unit + " " + std::to_string(info.revenue).substr(0, 4));
                     });
        auto b = sdk.Events(MediationFormat::Interstitial)
                     .LoadFailed.Subscribe([&](const std::string& unit, const MediationErrorInfo& e) {
                         heard.push_back("failed " + unit + " " + e.code);
                     });
        sdk.LoadInterstitial("i");
        // 54 frames fall short of the one-second load; the 12 frames of the next wait bring the
        // total to 66 and take it past the end.
        Seconds(0.9);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(sdk.Loading(MediationFormat::Interstitial, "i"));
        Seconds(0.2);
        EXPECT_EQ(heard, std::vector<std::string>{c.fills ? "loaded i 0.25" : "failed i NoFill"});
        EXPECT_EQ(sdk.IsInterstitialReady("i"), c.fills);
    }
}

TEST_F(LocalAdSdksTest, AFullScreenAdShowsOnItsOwnCanvasAndClosesWithItsReward) {
    LocalMediationSettings s;
    s.LoadSeconds = 0;
    s.ShowSeconds = 2;
    LocalAdMediationSdk sdk(engine, s, overlay);
    std::vector<std::string> heard;
    auto& events = sdk.Events(MediationFormat::Rewarded);
    auto a = events.RevenuePaid.Subscribe(
        [&](const std::string&, const MediationAdInfo&) { heard.push_back("revenue"); });
    auto b = events.RewardReceived.Subscribe(
        [&](const std::string&, const MediationAdInfo&) { heard.push_back("reward"); });
    auto c = events.Hidden.Subscribe([&](const std::string&, const MediationAdInfo& info) {
        heard.push_back("hidden " + info.placement);
    });
    auto d = events.DisplayFailed.Subscribe([&](const std::string&, const MediationErrorInfo&,
                                                const MediationAdInfo&) { heard.push_back("failed"); });
    sdk.ShowRewardedAd("r", "early");  // nothing loaded yet
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    heard.clear();
    sdk.LoadRewardedAd("r");
    // Even with a load delay of zero the test steps the engine before it shows the ad, because the
    // SDK does its work as frames pass.
    Frames(2);
    sdk.ShowRewardedAd("r", "chest");
    EXPECT_TRUE(overlay->Showing());
    // Showing uses up the loaded ad: it stops being ready while it is still on the screen.
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    engine::GameObject* root = engine.Find(LocalAdOverlay::kObjectName);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->SortOrder(), LocalAdOverlay::kSortOrder);
    EXPECT_EQ(&root->GetScene(), &engine.KeptScene());
    // Revenue is reported while the ad is up; the reward and then the hidden event follow when its
    // two seconds are over. 114 frames leave it open, and 12 more make 126, past the 120 it needs.
    // The placement given to the show call comes back with the hidden event.
    Seconds(1.9);
    EXPECT_EQ(heard, std::vector<std::string>{"revenue"});
    Seconds(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"revenue", "reward", "hidden chest"}));
    EXPECT_FALSE(overlay->Showing());
}

TEST_F(LocalAdSdksTest, ConsentFormWaitsForThePlayerAndTheChoiceIsKept) {
    struct Case {
        const char* button;
        ConsentChoice choice;
    };
    for (const Case& c : {Case{"Accept", ConsentChoice::Granted}, Case{"Decline", ConsentChoice::Declined}}) {
        // Both cases use the same preferences, so the first choice has to be cleared; otherwise
        // the second case would start as already obtained and show no form.
        preferences.DeleteAll();
        LocalConsentSettings s;
        s.Status = 2;
        s.UpdateSeconds = 0;
        LocalConsentPlatform cmp(engine, preferences, s, overlay, false);
        // Starts out holding an error, so an empty value afterwards proves that the callback ran
        // and reported none.
        std::optional<ConsentPlatformError> updateError{ConsentPlatformError{}};
        cmp.RequestConsentInfoUpdate(false, [&](const auto& e) { updateError = e; });
        Frames(2);
        EXPECT_FALSE(updateError.has_value());
        EXPECT_EQ(cmp.Status(), ConsentPlatformStatus::Required);
        bool dismissed = false;
        cmp.LoadAndShowConsentFormIfRequired([&](const auto& e) { dismissed = !e.has_value(); });
        // Time alone does not answer the form: it is still up after 30 seconds. The button press
        // then dismisses it within the call, with no further frame needed.
        Seconds(30);
        EXPECT_FALSE(dismissed);
        EXPECT_TRUE(overlay->Showing());
        EXPECT_TRUE(overlay->Press(c.button));
        EXPECT_TRUE(dismissed);
        EXPECT_FALSE(overlay->Showing());
        EXPECT_EQ(cmp.RecordedChoice(), c.choice);
        // The next start: obtained, no form.
        LocalConsentPlatform later(engine, preferences, s, overlay, false);
        later.RequestConsentInfoUpdate(false, [](const auto&) {});
        Frames(2);
        EXPECT_EQ(later.Status(), ConsentPlatformStatus::Obtained);
        EXPECT_EQ(later.RecordedChoice(), c.choice);
    }
}

TEST_F(LocalAdSdksTest, HeadlessRunsAnswerTheFormFromTheSetting) {
    LocalConsentSettings s;
    s.Status = 2;
    s.UpdateSeconds = 0;
    s.HeadlessAnswer = "Decline";
    // The last argument makes this a headless run: the form is not put on the overlay, and
    // HeadlessAnswer is recorded as the player's choice.
    LocalConsentPlatform cmp(engine, preferences, s, overlay, true);
    cmp.RequestConsentInfoUpdate(false, [](const auto&) {});
    Frames(2);
    bool dismissed = false;
    cmp.LoadAndShowConsentFormIfRequired([&](const auto&) { dismissed = true; });
    EXPECT_FALSE(overlay->Showing());
    Frames(2);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(cmp.RecordedChoice(), ConsentChoice::Declined);
}

TEST_F(LocalAdSdksTest, HeaderBiddingAnswersByItsRateAndRefusesAnEmptySlot) {
    LocalHeaderBiddingSettings s;
    s.AnswerSeconds = 0.5;
    s.BidRate = 1;
    LocalHeaderBiddingSdk sdk(engine, s);
    // An empty slot is refused by an exception when the request is made, not later through the
    // error callback, and it adds nothing to the sent list, which ends at 2.
    EXPECT_THROW(sdk.CreateBidRequest({BidRequestKind::Banner, 320, 50, ""}), std::invalid_argument);
    auto request = sdk.CreateBidRequest({BidRequestKind::Banner, 320, 50, "slot"});
    std::string heard;
    request->LoadAd([&](const Bid& b) { heard = "bid " + b.pricePoint + " " + b.response; },
                    [&](const BidError& e) { heard = "error " + std::to_string(e.code); });
    Seconds(0.4);
    EXPECT_TRUE(heard.empty());
    Seconds(0.2);
    EXPECT_EQ(heard, "bid local_pp1 local-bid:slot");
    // The rate is changed on the running sdk and applies to the next request, which therefore ends
    // in error 204 instead of a bid.
    sdk.Settings().BidRate = 0;
    // The test does not keep this request after the call, and its answer must still arrive.
    sdk.CreateBidRequest({BidRequestKind::Video, 320, 480, "v"})
        ->LoadAd([&](const Bid&) { heard = "bid"; },
                 [&](const BidError& e) { heard = "error " + std::to_string(e.code); });
    Seconds(0.6);
    EXPECT_EQ(heard, "error 204");
    EXPECT_EQ(sdk.Sent().size(), 2u);
}

TEST_F(LocalAdSdksTest, AdQualityStartNeedsAKeyAndReportsItsOutcome) {
    LocalAdQualitySettings s;
    s.InitializeSeconds = 0;
    s.InitializeError = "dashboard says no";
    LocalAdQualitySdk sdk(engine, s);
    // A missing key is a caller's mistake and throws at once, while a start that fails with a key
    // is reported through the event.
    EXPECT_THROW(sdk.Initialize(AdQualityConfig{"", false, 30}), std::invalid_argument);
    std::optional<std::string> heard;
    // Subscribed before the start, so the outcome cannot be missed.
    auto sub =
        sdk.InitializationComplete().Subscribe([&](const std::optional<std::string>& e) { heard = e; });
    sdk.Initialize(AdQualityConfig{"key", true, 20});
    Frames(2);
    // The error text from the settings arrives word for word, and the config stays readable
    // although the start failed.
    EXPECT_EQ(heard, "dashboard says no");
    EXPECT_EQ(sdk.Config()->limitFullscreenAdsInSeconds, 20);
}

}  // namespace
