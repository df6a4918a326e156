/*
 * Tests the two layers in front of a running ads service: a facade that swaps the service behind
 * it and keeps a persistent off switch, and a limiter that decides by elapsed time whether an
 * ordinary interstitial may be shown. Both forward to a scripted inner service that records each
 * show and hide as a string, so the tests check what got through as well as what was answered. The
 * limiter reads its time from a lambda over a local variable, which the test moves between calls.
 * Facades built on the same preferences share the off switch, and this is how a restart is played
 * through.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "kit/ads/AdsService.h"
#include "kit/ads/RateLimitedAdsService.h"
#include "kit/ads/StandbyAdsServices.h"

namespace {

// A running service the test answers for: readiness flags, and every show answered with `result`.
class ScriptedAdsService : public kit::IReadyAdsService {
public:
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowMrec() override { calls.push_back("ShowMrec"); }
    void HideMrec() override { calls.push_back("HideMrec"); }
    // The show calls are recorded first and answered before they return, so a test can read the
    // outcome on its next line. A show without a callback is still recorded.
    void ShowInterstitial(const std::string& id, std::shared_ptr<kit::LevelContext>,
                          Callback action) override {
        calls.push_back("ShowInterstitial " + id);
        if (action)
            action(result);
    }
    void ShowInterstitialForced(const std::string& id, std::shared_ptr<kit::LevelContext>,
                                Callback action) override {
        calls.push_back("ShowInterstitialForced " + id);
        if (action)
            action(result);
    }
    // Both readiness questions read the same flag, so this service is never loaded yet unready for
    // show.
    bool IsInterstitialReady() override { return interstitialReady; }
    bool IsInterstitialReadyForShow() override { return interstitialReady; }
    void ShowRewardedAd(const std::string& id, Callback action, std::shared_ptr<kit::LevelContext>) override {
        calls.push_back("ShowRewardedAd " + id);
        if (action)
            action(result);
    }
    bool IsRewardedAdReady() override { return rewardedReady; }
    bool IsRewardedAdReadyForShow() override { return rewardedReady; }
    bool IsReady() override { return true; }

    std::vector<std::string> calls;
    bool interstitialReady = true;
    bool rewardedReady = true;
    // When false, shows are still recorded but end as failed, which is how the limiter tests tell
    // an attempt from a success.
    bool result = true;
};

class AdsFacadeTest : public ::testing::Test {
protected:
    // The order matters: members are initialized as declared, and the preferences are built from
    // the files and the clock.
    engine::MemoryFileService files;
    engine::ManualWallClock clock;
    engine::Preferences preferences{files, clock};
};

TEST_F(AdsFacadeTest, ThePlaceholderRefusesEverythingAndReplaysTheViewsItWasAskedFor) {
    struct Case {
        std::vector<std::string> requests;
        std::vector<std::string> replayed;
    };
    // Only the views still wanted at the end are replayed. A hide cancels the earlier show, so
    // ShowBanner then HideBanner replays nothing. The order is fixed, banner before MREC, even
    // when the MREC was asked for first.
    const Case cases[] = {
        {{}, {}},
        {{"ShowBanner"}, {"ShowBanner"}},
        {{"ShowBanner", "HideBanner"}, {}},
        {{"ShowMrec", "ShowBanner"}, {"ShowBanner", "ShowMrec"}},
    };
    for (const Case& c : cases) {
        kit::AdsService facade(preferences);
        EXPECT_FALSE(facade.IsInitialized());
        EXPECT_FALSE(facade.IsReady());
        EXPECT_FALSE(facade.IsRewardedAdReady());
        EXPECT_FALSE(facade.IsInterstitialReadyForShow());
        // A refused show must still answer its callback, and do so before returning, because the
        // three answers are compared right after the calls.
        std::vector<bool> answers;
        facade.ShowInterstitial("i", nullptr, [&](bool ok) { answers.push_back(ok); });
        facade.ShowInterstitialForced("i", nullptr, [&](bool ok) { answers.push_back(ok); });
        facade.ShowRewardedAd(
            "r", [&](bool ok) { answers.push_back(ok); }, nullptr);
        EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
        for (const std::string& r : c.requests) {
            if (r == "ShowBanner")
                facade.ShowBanner();
            if (r == "HideBanner")
                facade.HideBanner();
            if (r == "ShowMrec")
                facade.ShowMrec();
        }
        auto running = std::make_shared<ScriptedAdsService>();
        // The replay happens inside this call. The exact comparison below also proves that the
        // three shows refused earlier are dropped, not queued for the new service.
        facade.ReplaceService(running);
        EXPECT_TRUE(facade.IsInitialized());
        EXPECT_EQ(running->calls, c.replayed);
        EXPECT_TRUE(facade.IsRewardedAdReady());
    }
}

TEST_F(AdsFacadeTest, SwitchedOffStaysOffUntilSwitchedOnAgain) {
    kit::AdsService facade(preferences);
    auto running = std::make_shared<ScriptedAdsService>();
    facade.ReplaceService(running);
    facade.DisableAdsService();
    // Switching off hides both views on the running service, although neither was ever shown here.
    EXPECT_EQ(running->calls, (std::vector<std::string>{"HideBanner", "HideMrec"}));
    EXPECT_EQ(preferences.GetInt(kit::AdsService::DisabledAdsKey), 1);

    // A later start of the same install.
    kit::AdsService later(preferences);
    // The constructor picks the switch up from the preferences. A switched-off facade counts as
    // initialized and ready before any service is handed to it, yet still refuses shows.
    EXPECT_TRUE(later.IsPermanentlyDisabled());
    EXPECT_TRUE(later.IsInitialized());
    EXPECT_TRUE(later.IsReady());
    // Starts as true so that a callback that never runs fails the test, just like a wrong answer.
    bool shown = true;
    later.ShowRewardedAd(
        "r", [&](bool ok) { shown = ok; }, nullptr);
    EXPECT_FALSE(shown);
    // While switched off, a new service does not take over; the disabled one stays current.
    later.ReplaceService(std::make_shared<ScriptedAdsService>());
    EXPECT_NE(dynamic_cast<kit::DisabledAdsService*>(later.Current().get()), nullptr);

    // Switching on removes the key instead of storing another value, and leaves the facade
    // uninitialized. The service offered while it was off is not brought back, so a new
    // ReplaceService call is needed.
    later.EnableAdsService();
    EXPECT_FALSE(later.IsPermanentlyDisabled());
    EXPECT_FALSE(preferences.HasKey(kit::AdsService::DisabledAdsKey));
    EXPECT_FALSE(later.IsInitialized());
    later.ReplaceService(running);
    EXPECT_TRUE(later.IsInitialized());
}

// The interstitial rules on a clock the test moves, with the default limits 30, 35 and 45 s.
TEST(RateLimitedAdsServiceTest, InterstitialRulesInTheirOrder) {
    struct Case {
        double lastRewarded;  // < 0: none finished with the reward
        double lastInter;     // < 0: none shown
        double now;
        bool allowed;
        std::string line;  // the rule's log line, by its start
    };
    // With no earlier show, the interstitial and rewarded limits count from time 0. At 32 s the 30
    // s start limit is over but 35 is not, at 40 s only 45 still blocks, and at 46 s all three are
    // over. A limit ends exactly when reached: a reward at 100 blocks at 144 (44 s) and no longer
    // at 145 (45 s).
    const Case cases[] = {
        {-1, -1, 29.9, false,
         "L:[AdsService] Interstitial rate-limited | skipAfterAppStart: 30 | Seconds since start: 29.90"},
        {-1, -1, 32, false,
         "L:[AdsService] Interstitial rate-limited | skipAfterAnyInterstitial: 35 | Seconds since inter: "
         "32.00 | "
         "Seconds since start: 32.00 | Last inter at: 0.00"},
        {-1, -1, 40, false,
         "L:[AdsService] Interstitial rate-limited | skipAfterAnyRewarded: 45 | Seconds since reward: 40.00 "
         "| "
         "Seconds since start: 40.00 | Last rewarded at: 0.00"},
        {-1, -1, 46, true, ""},
        {100, -1, 144, false,
         "L:[AdsService] Interstitial rate-limited | skipAfterAnyRewarded: 45 | Seconds since reward: 44.00"},
        {100, -1, 145, true, ""},
        {-1, 100, 134, false,
         "L:[AdsService] Interstitial rate-limited | skipAfterAnyInterstitial: 35 | Seconds since inter: "
         "34.00"},
        {-1, 100, 135.5, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        double now = 0;
        auto inner = std::make_shared<ScriptedAdsService>();
        auto output = std::make_shared<kittest::RecordingOutput>();
        auto logger = std::make_shared<kit::LoggerService>();
        logger->AddOutput(output);
        auto data = std::make_shared<adstest::FakeDataService>();
        kit::ZelvantoBaseServices services{logger,  nullptr, data,    nullptr,
                                           nullptr, nullptr, nullptr, nullptr};
        kit::RateLimitedAdsService limiter(inner, services, [&] { return now; });
        // The earlier show runs at its own time, and only then does the clock move to the moment
        // under test. A forced interstitial is used below because an ordinary one could itself be
        // refused.
        if (c.lastRewarded >= 0) {
            now = c.lastRewarded;
            limiter.ShowRewardedAd("r", nullptr, nullptr);
        }
        if (c.lastInter >= 0) {
            now = c.lastInter;
            limiter.ShowInterstitialForced("i", nullptr, nullptr);
        }
        now = c.now;
        EXPECT_EQ(limiter.IsInterstitialReadyForShow(), c.allowed);
        // Starts as the opposite of the expected answer, so the callback has to run for an allowed
        // show and for a refused one.
        bool shown = !c.allowed;
        limiter.ShowInterstitial("interstitial-id", nullptr, [&](bool ok) { shown = ok; });
        EXPECT_EQ(shown, c.allowed);
        // A refused show must not reach the inner service. Emptiness is tested first because
        // back() on an empty vector is undefined.
        EXPECT_EQ(!inner->calls.empty() && inner->calls.back() == "ShowInterstitial interstitial-id",
                  c.allowed);
        if (!c.line.empty())
            EXPECT_TRUE(output->Has(c.line, true)) << c.line;
        else
            EXPECT_FALSE(output->Has("L:[AdsService] Interstitial rate-limited", true));
    }
}

TEST(RateLimitedAdsServiceTest, OnlyShowsThatEndedWellMoveTheClock) {
    // The limiter is created at 100 and allows a show below without any waiting, so the start
    // limit is measured on the clock's own value, not from the limiter's creation.
    double now = 100;
    auto inner = std::make_shared<ScriptedAdsService>();
    kit::ZelvantoBaseServices services{std::make_shared<kit::LoggerService>(),
                                       nullptr,
                                       std::make_shared<adstest::FakeDataService>(),
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};
    kit::RateLimitedAdsService limiter(inner, services, [&] { return now; });
    // Both shows fail at 100. Had either counted, the check below would be refused with 0 s
    // elapsed.
    inner->result = false;
    limiter.ShowRewardedAd("r", nullptr, nullptr);
    limiter.ShowInterstitialForced("i", nullptr, nullptr);
    EXPECT_TRUE(limiter.CanShowInterstitial());
    // Forced shows skip the rules but count like any other.
    inner->result = true;
    limiter.ShowInterstitialForced("i", nullptr, nullptr);
    // The limiter passes a forced show on as an ordinary one, since the rules it skips live in the
    // limiter and not in the inner service.
    EXPECT_EQ(inner->calls.back(), "ShowInterstitial i");
    EXPECT_FALSE(limiter.CanShowInterstitial());
    // 135 - 100 is exactly 35 s, which is enough.
    now = 135;
    EXPECT_TRUE(limiter.CanShowInterstitial());
    // The time rules alone are not sufficient: the inner service must have an interstitial ready
    // too.
    inner->interstitialReady = false;
    EXPECT_FALSE(limiter.CanShowInterstitial());
}

}  // namespace
