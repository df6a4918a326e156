/*
 * Drives the kit's start-up with local ad SDKs and checks how the player's consent holds back,
 * releases or skips the ads and the scene loader. The fixture builds the SDKs on the harness's
 * engine and passes them to the kit with its dependencies; a test then creates the kit, steps
 * frames and presses buttons on the overlay. Results are read from three sides: the gate, the SDK
 * objects and the recorded log lines. Order matters, because start-up moves on as frames are
 * stepped.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "adapters/ads/LocalAdMediationSdk.h"
#include "adapters/ads/LocalAdOverlay.h"
#include "adapters/ads/LocalAdQualitySdk.h"
#include "adapters/ads/LocalConsentPlatform.h"
#include "adapters/ads/LocalHeaderBiddingSdk.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "kit/ads/AdsServiceInitializer.h"

namespace {

using kit::Zelvanto;
using kittest::KitHarness;

// The kit's start-up with the local ad SDKs; the player's consent is asked.
class ZelvantoAdsStartupTest : public ::testing::Test {
protected:
    // Loading, showing and the consent update are set to take no time, which leaves 0.2 s of
    // mediation initialization as the delay to step over. At 60 frames a second that is about 12
    // frames, so the tests step 20.
    ZelvantoAdsStartupTest() : kit_(Settings()) {
        kit_.platform->advertisingId = "ad-id-1";
        adapters::LocalAdsSettings settings;
        settings.Mediation.InitializeSeconds = 0.2;
        settings.Mediation.LoadSeconds = 0;
        settings.Mediation.ShowSeconds = 0;
        settings.Consent.Status = 2;
        settings.Consent.UpdateSeconds = 0;
        // Mediation and consent share this overlay, so a test can watch and press whatever either
        // of them puts up.
        overlay = std::make_shared<adapters::LocalAdOverlay>(*kit_.engine);
        mediation = std::make_shared<adapters::LocalAdMediationSdk>(*kit_.engine, settings.Mediation, overlay);
        consent = std::make_shared<adapters::LocalConsentPlatform>(*kit_.engine, *kit_.preferences, settings.Consent,
                                                                   overlay, false);
        ads = adapters::AdSdks{mediation,
                               std::make_shared<adapters::LocalHeaderBiddingSdk>(*kit_.engine, settings.HeaderBidding),
                               std::make_shared<adapters::LocalAdQualitySdk>(*kit_.engine, settings.AdQuality),
                               consent,
                               std::make_shared<adapters::FixedNetworkReachability>("NotReachable")};
    }
    // Runs before the members are destroyed, so the overlay is hidden while the engine it was
    // built on still exists.
    ~ZelvantoAdsStartupTest() override { overlay->Hide(); }

    static std::string Settings() {
        return R"({"version": 3, "config": {"app": {"name": "anvil-test"},
                  "android": {"googlePlay": {"pendravikGameId": "g1",
                  "applovin": {"adUnitBanner": "b", "adUnitInterstitial": "i", "adUnitRewarded": "r"}}}}})";
    }
    kit::ZelvantoDependencies Deps() {
        kit::ZelvantoDependencies deps = kit_.Deps();
        // The harness's own dependencies start the kit with the ad SDKs missing, so they are
        // filled in here.
        deps.ads = ads;
        return deps;
    }
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        // Searching backwards from position 0 can match nowhere but at the start of the line,
        // which makes this a prefix test.
        for (const std::string& l : kit_.output->Lines())
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    // Declared first and so destroyed last: the overlay and the SDKs below are built on its
    // engine.
    KitHarness kit_;
    std::shared_ptr<adapters::LocalAdOverlay> overlay;
    std::shared_ptr<adapters::LocalAdMediationSdk> mediation;
    std::shared_ptr<adapters::LocalConsentPlatform> consent;
    adapters::AdSdks ads;
    game::SceneLoadGate gate;
};

TEST_F(ZelvantoAdsStartupTest, TheKitWaitsForThePlayersAnswerAndTheGateFollows) {
    Zelvanto::Create(Deps());
    EXPECT_FALSE(gate.ConsentFinished());
    // 1200 frames are 20 s, long enough to show that an unanswered form does not let start-up run
    // on.
    kit_.Step(60 * 20);
    // The form is up: no time-out, and the scene loader is told so.
    EXPECT_FALSE(Zelvanto::Initialized());
    EXPECT_TRUE(overlay->Showing());
    EXPECT_TRUE(gate.ConsentFormShown());
    EXPECT_FALSE(gate.ConsentFinished());
    EXPECT_FALSE(gate.MediationReady());
    EXPECT_TRUE(overlay->Press("Decline"));
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    EXPECT_TRUE(gate.KitInitialized());
    EXPECT_TRUE(gate.ConsentFinished());
    EXPECT_FALSE(gate.ConsentFormShown());
    // A player who declines still plays, and the SDK hears that consent was not given.
    kit_.Step(20);
    // Mediation becomes ready after a refusal too; the player's choice shows in HasUserConsent,
    // not in the gate.
    EXPECT_TRUE(gate.MediationReady());
    EXPECT_FALSE(mediation->HasUserConsent());
    EXPECT_TRUE(Zelvanto::Ads().IsInitialized());
    // Ads start before the kit reports itself initialized.
    EXPECT_LT(kit_.output->IndexOf("L:[AdsService] CMP consent granted"),
              kit_.output->IndexOf("L:[Zelvanto] Initialized @"));
}

TEST_F(ZelvantoAdsStartupTest, SwitchingAdsOnAgainBuildsANewStackOverTheOldOne) {
    Zelvanto::Create(Deps());
    kit_.Step(20);
    ASSERT_TRUE(overlay->Press("Accept"));
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    kit_.Step(20);
    ASSERT_TRUE(Zelvanto::Ads().IsInitialized());
    Zelvanto::DisableAds();
    EXPECT_TRUE(Zelvanto::IsAdsDisabled());
    // The gate stays open with ads disabled, otherwise a scene loader waiting for mediation would
    // be held up.
    EXPECT_TRUE(gate.MediationReady());

    Zelvanto::EnableAds();
    EXPECT_FALSE(Zelvanto::IsAdsDisabled());
    kit_.Step(20);
    // The consent was obtained earlier: no form this time; the SDK is up, so the slots are set up at once.
    EXPECT_FALSE(overlay->Showing());
    EXPECT_TRUE(Zelvanto::Ads().IsInitialized());
    EXPECT_EQ(Count("L:[AdsService] CMP consent status : Obtained"), 1u);
    EXPECT_TRUE(mediation->HasUserConsent());
    // One stack listens now: a failed load is retried once, not once per stack.
    const size_t failures = Count("W:[AdsService] Ad load failed");
    // The event is raised by hand on the SDK that both stacks were given. A handler left over from
    // the first stack would log a second warning and make the count failures + 2.
    mediation->Events(adapters::MediationFormat::Interstitial)
        .LoadFailed.Raise("i", adapters::MediationErrorInfo{"NoFill", 204, "No fill", ""});
    EXPECT_EQ(Count("W:[AdsService] Ad load failed"), failures + 1);
}

TEST_F(ZelvantoAdsStartupTest, AdsSwitchedOffLetTheSceneLoaderGoAtOnce) {
    // Has to be set before Create, so that start-up already finds the ads disabled.
    kit_.preferences->SetInt(kit::AdsService::DisabledAdsKey, 1);
    Zelvanto::Create(Deps());
    ASSERT_GT(kit_.StepUntilInitialized(), 0);
    EXPECT_TRUE(gate.MediationReady());
    EXPECT_TRUE(gate.ConsentFinished());
    // The gate opened without consent being asked for or the mediation SDK being called at all.
    EXPECT_EQ(consent->Updates(), 0);
    EXPECT_TRUE(mediation->Calls().empty());
}

}  // namespace
