/*
 * Runs the ads startup routine on an engine stepped by hand, with local SDKs, and checks its
 * stages: consent first, then the start of mediation and ad quality, then the ad slots and the
 * facade's switch to the running service. The tests change settings on a fresh AdsFixture before
 * the routine starts, step frames, and then read log lines, recorded mediation calls, analytics
 * events and the shared startup state. A consent form holds the routine until the player answers,
 * while a failed consent or ad-quality step is logged and the ads start anyway. Only the off
 * switch or a failed mediation start keeps the running service from taking over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdsTestSupport.h"
#include "kit/ads/StandbyAdsServices.h"
#include "kit/analytics/AdEvents.h"
#include "kit/analytics/ConsentEvents.h"
#include "engine/async/RoutineScheduler.h"
#include "kit/analytics/SystemLoadTracking.h"

namespace {

using adapters::ConsentChoice;
using adapters::ConsentKind;
using adstest::AdsFixture;
using State = kit::AdsStartupState;

// The hosted consent all four kinds were set to; none when they were not set alike.
std::optional<bool> HostedConsent(const adstest::ConsentRecordingHosted& hosted) {
    // Fewer than four entries means that some kind was never set. The check also keeps begin()
    // from being read on an empty map.
    if (hosted.consent.size() != 4)
        return std::nullopt;
    const bool first = hosted.consent.begin()->second;
    for (const auto& [kind, granted] : hosted.consent) {
        if (granted != first)
            return std::nullopt;
    }
    return first;
}

TEST(AdsServiceInitializerTest, ConsentFlowDecidesTheConsentOfEveryRow) {
    struct Case {
        const char* name;
        std::function<void(AdsFixture&)> setup;
        // What the player does once the form is up; none when no form is expected.
        std::function<void(AdsFixture&)> answer;
        std::vector<std::string> lines;  // in order, among the lines of the flow
        bool asked;                      // a consent-information update was requested
        bool consent;                    // the mediation SDK's flag and the hosted consent
    };
    // Consent is granted when the flow is switched off or not required, when the stored choice is
    // 1, or when the form is accepted. An unknown status, a stored choice of 2, a declined form
    // and errors all count as refused. The first three rows are settled before an update is
    // requested, so asked is false there.
    const Case cases[] = {
        {"switched off in the configuration", [](AdsFixture& f) { f.data->cmp.enabled = false; }, nullptr,
         {"L:[AdsService] CMP disabled"}, false, true},
        {"empty advertising id", [](AdsFixture& f) { f.advertisingId = ""; }, nullptr,
         {"L:[AdsService] CMP enabled", "W:[AdsService] CMP disabled for an empty IDFA"}, false, false},
        {"all-zero advertising id", [](AdsFixture& f) { f.advertisingId = "00000000-0000-0000-0000-000000000000"; },
         nullptr, {"W:[AdsService] CMP disabled for an empty IDFA"}, false, false},
        {"update error", [](AdsFixture& f) { f.consent->Settings().UpdateErrorCode = 7; }, nullptr,
         {"L:[AdsService] CMP enabled", "W:[AdsService] CMP error [7/Consent information could not be updated]"},
         true, false},
        {"not required", [](AdsFixture& f) { f.consent->Settings().Status = 1; }, nullptr,
         {"L:[AdsService] CMP consent status : NotRequired"}, true, true},
        {"unknown", [](AdsFixture& f) { f.consent->Settings().Status = 0; }, nullptr,
         {"L:[AdsService] CMP consent status : Unknown"}, true, false},
        {"obtained and granted earlier",
         [](AdsFixture& f) { f.preferences->SetInt(adapters::LocalConsentPlatform::kChoiceKey, 1); }, nullptr,
         {"L:[AdsService] CMP consent status : Obtained"}, true, true},
        {"obtained and declined earlier",
         [](AdsFixture& f) { f.preferences->SetInt(adapters::LocalConsentPlatform::kChoiceKey, 2); }, nullptr,
         {"L:[AdsService] CMP consent status : Obtained"}, true, false},
        {"form accepted", [](AdsFixture& f) { f.consent->Settings().Status = 2; },
         [](AdsFixture& f) { EXPECT_TRUE(f.overlay->Press("Accept")); },
         {"L:[AdsService] CMP consent status : Required", "L:[AdsService] CMP consent granted"}, true, true},
        {"form declined", [](AdsFixture& f) { f.consent->Settings().Status = 2; },
         [](AdsFixture& f) { EXPECT_TRUE(f.overlay->Press("Decline")); },
         {"L:[AdsService] CMP consent status : Required", "L:[AdsService] CMP consent declined"}, true, false},
        {"form error", [](AdsFixture& f) { f.consent->Settings().Status = 2; },
         [](AdsFixture& f) { f.consent->FailForm(3, "broken"); }, {"W:[AdsService] CMP form error [3/broken]"}, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFixture f;
        // The setup has to come before Start, since the routine reads these settings as it runs.
        c.setup(f);
        // A form waits for the player, however long that takes.
        EXPECT_EQ(f.Start(c.answer ? 60 * 60 : 120), !c.answer);
        // With the form up, the routine is still running after all those frames and the facade
        // still has its placeholder: no ads start before the answer.
        if (c.answer) {
            EXPECT_TRUE(f.consent->FormShown());
            EXPECT_EQ(f.state->consent, State::Consent::FormShown);
            EXPECT_FALSE(f.facade->IsInitialized());
            c.answer(f);
        }
        f.Step(30);
        // Each expected line must come later in the log than the one before it; other lines may
        // lie between. Starting at -1 lets the first one sit at index 0.
        int last = -1;
        for (const std::string& line : c.lines) {
            const int at = f.output->IndexOf(line);
            EXPECT_GT(at, last) << line;
            last = at;
        }
        EXPECT_EQ(f.consent->Updates(), c.asked ? 1 : 0);
        // The same decision must arrive in three places: the mediation SDK, the initializer and
        // the hosted analytics. An empty optional equals neither true nor false, so hosted kinds
        // that were set differently fail every row.
        EXPECT_EQ(f.mediation->HasUserConsent(), c.consent);
        EXPECT_EQ(f.initializer->HasUserConsent(), c.consent);
        EXPECT_EQ(HostedConsent(*f.hosted), c.consent);
        // Whatever the answer, the ads start.
        EXPECT_EQ(f.state->consent, State::Consent::Finished);
        EXPECT_EQ(f.state->mediation, State::Mediation::Initialized);
        EXPECT_TRUE(f.facade->IsInitialized());
    }
}

TEST(AdsServiceInitializerTest, TheFormIsTimedAndTrackedAndTheStatusHandedOn) {
    AdsFixture f;
    f.consent->Settings().Status = 2;
    // The status is static, so it is cleared to prove that the value read below was set by this
    // start.
    kit::SystemLoadTracking::ConsentStatus.reset();
    // False is the expected result: the routine is still waiting on the form when the 90 frames
    // are used up.
    EXPECT_FALSE(f.Start(90));
    ASSERT_TRUE(f.overlay->Showing());
    EXPECT_EQ(f.consent->UnderAgeOfConsent(), false);
    // The startup turns this on. When ads are switched off by preference it stays false, as a
    // later test checks.
    EXPECT_TRUE(f.consent->CallbacksOnMainThread());
    f.StepSeconds(2.5);
    f.overlay->Press("Accept");
    f.Step(15);
    EXPECT_FALSE(f.overlay->Showing());
    // The status handed on is the one the update delivered. It stays Required after the player
    // accepts; the answer is tracked separately, as an action event.
    EXPECT_EQ(kit::SystemLoadTracking::ConsentStatus, kit::ConsentStatus::Required);
    const auto* status = f.analytics->Last<kit::ConsentStatusEvent>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Status, kit::ConsentStatus::Required);
    // The status must be tracked before the form is reported as shown.
    EXPECT_LT(f.analytics->IndexOf<kit::ConsentStatusEvent>(), f.analytics->IndexOf<kit::ConsentShowEvent>());
    const auto* action = f.analytics->Last<kit::ConsentActionEvent>();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->ConsentType, "cmp");
    EXPECT_EQ(action->Action, "grant");
    EXPECT_NEAR(action->Duration, 4.0, 0.05);  // 1.5 s to the form, then 2.5 s of the player
}

// The game's consent hook: a dialog that stays up for a second.
class SlowDialogExtension : public kit::IExtension {
public:
    engine::Routine OnPreInit() override { co_return; }
    // The reason is taken by value so that the coroutine keeps its own copy across the wait,
    // whatever happens to the caller's string.
    engine::Routine ShowDefaultConsentDialog(std::string reason) override {
        reasons.push_back(reason);
        co_await engine::WaitRealSeconds{1};
    }
    std::vector<std::string> reasons;
};

TEST(AdsServiceInitializerTest, TheGamesDefaultDialogRunsToItsEndBeforeTheAdsStart) {
    AdsFixture f;
    f.data->cmp.enabled = false;
    auto extension = std::make_shared<SlowDialogExtension>();
    // The initializer is built by hand here because the extension must be in the context before
    // the factory takes it; AdsFixture::Start offers no place for that. Storing it in the fixture
    // still gets it torn down at the end.
    kit::AdsServiceInitializerFactory factory;
    kit::AdsServiceInitializerContext context = f.Context();
    context.Services.Extension = extension;
    f.initializer = std::static_pointer_cast<kit::AdsServiceInitializer>(factory.Create(std::move(context)));
    std::shared_ptr<kit::IAdsService> service;
    const engine::RoutineHandle routine = f.engine->Routines().Start(f.initializer->Initialize(service));
    // 0.9 s falls inside the dialog's one second, so the routine must still be running and
    // mediation untouched. The further 0.5 s brings the total to 1.4 s, past the dialog's end.
    f.StepSeconds(0.9);
    EXPECT_TRUE(f.engine->Routines().IsRunning(routine));
    EXPECT_EQ(extension->reasons, std::vector<std::string>{"configuration"});
    EXPECT_TRUE(f.Has("L:[AdsService] CMP show default dialog : configuration"));
    EXPECT_TRUE(f.mediation->Calls().empty());
    f.StepSeconds(0.5);
    EXPECT_FALSE(f.engine->Routines().IsRunning(routine));
    // The mediation SDK is given the consent exactly once, and only after the dialog has closed.
    EXPECT_EQ(f.CallsWith("SetHasUserConsent"), std::vector<std::string>{"SetHasUserConsent true"});
}

TEST(AdsServiceInitializerTest, AdsSwitchedOffByPreferenceStartNothing) {
    AdsFixture f;
    f.preferences->SetInt(kit::AdsService::DisabledAdsKey, 1);
    // A facade reads the switch when it is built, so the fixture's own, created before the key was
    // set, has to be replaced.
    f.facade = std::make_shared<kit::AdsService>(*f.preferences);
    // One frame is enough because the routine has nothing to wait for.
    EXPECT_TRUE(f.Start(1));
    f.Step(10);
    EXPECT_EQ(f.consent->Updates(), 0);
    EXPECT_FALSE(f.consent->CallbacksOnMainThread());
    EXPECT_TRUE(f.mediation->Calls().empty());
    EXPECT_TRUE(f.facade->IsReady());
    EXPECT_NE(dynamic_cast<kit::DisabledAdsService*>(f.facade->Current().get()), nullptr);
    // Neither stage is entered at all, which is different from finishing or failing: the facade is
    // ready only because the disabled service reports so.
    EXPECT_EQ(f.state->consent, State::Consent::NotRun);
    EXPECT_EQ(f.state->mediation, State::Mediation::NotRun);
}

TEST(AdsServiceInitializerTest, MediationStartChecksTheNetworksAndSetsUpTheSlots) {
    struct Case {
        std::vector<std::string> networks;
        bool error;
    };
    // Two networks still log the error and three do not. The error only goes to the log: the slots
    // are set up and the facade is initialized in both rows.
    for (const Case& c : {Case{{"A", "B"}, true}, Case{{"A", "B", "C"}, false}}) {
        AdsFixture f;
        f.mediation->Settings().Networks = c.networks;
        ASSERT_TRUE(f.Start());
        f.Step(3);
        EXPECT_EQ(f.Has("E:[AdsService] MaxSdk no networks available <MaxSDK no networks available. SDK version "
                        "local-1.0. Networks: 2 A,B>"),
                  c.error);
        EXPECT_TRUE(f.Has("K:Country=DE"));
        EXPECT_EQ(f.mediation->UserId(), "user-7");
        EXPECT_TRUE(f.Has("L:[Zelvanto] AppLovin MAX initialized @", true));
        EXPECT_EQ(f.CallsWith("Initialize"), std::vector<std::string>{"Initialize"});
        // Default slots: banner, interstitial and rewarded; MREC off; no banner monitoring.
        EXPECT_EQ(f.CallsWith("CreateBanner"), std::vector<std::string>{"CreateBanner banner BottomCenter"});
        EXPECT_TRUE(f.CallsWith("StopBannerAutoRefresh").empty());
        EXPECT_EQ(f.CallsWith("LoadBanner").size(), 1u);  // the creation's own load only
        EXPECT_TRUE(f.Has("W:[AdsService] AD MREC slot disabled"));
        EXPECT_EQ(f.CallsWith("LoadInterstitial"), std::vector<std::string>{"LoadInterstitial inter"});
        EXPECT_EQ(f.CallsWith("LoadRewarded"), std::vector<std::string>{"LoadRewarded rewarded"});
        EXPECT_TRUE(f.facade->IsInitialized());
        EXPECT_TRUE(f.facade->IsRewardedAdReady());
        // Without banner monitoring the kit requests no banner again, so the count stays at one
        // even after 30 s.
        f.StepSeconds(30);
        EXPECT_EQ(f.CallsWith("LoadBanner").size(), 1u);
    }
}

TEST(AdsServiceInitializerTest, AMediationSdkStartedElsewhereGoesStraightToTheSlots) {
    AdsFixture f;
    // The test starts the SDK itself, and two frames are enough for it to finish before the
    // initializer runs.
    f.mediation->Initialize();
    f.Step(2);
    ASSERT_TRUE(f.mediation->IsInitialized());
    ASSERT_TRUE(f.Start());
    // The single call is the one made above; the initializer adds none.
    EXPECT_EQ(f.CallsWith("Initialize").size(), 1u);
    // The country line and the user id belong to the kit's own mediation start, so both are absent
    // when that step is passed over.
    EXPECT_FALSE(f.Has("K:Country=", true));
    EXPECT_TRUE(f.mediation->UserId().empty());
    EXPECT_EQ(f.CallsWith("LoadInterstitial").size(), 1u);
    EXPECT_TRUE(f.facade->IsInitialized());
    EXPECT_EQ(f.state->mediation, State::Mediation::Initialized);
}

TEST(AdsServiceInitializerTest, AFailedMediationStartKeepsThePlaceholder) {
    AdsFixture f;
    f.mediation->Settings().InitializeSucceeds = false;
    // The routine must end even though mediation failed, or whatever waits for the startup would
    // hang.
    ASSERT_TRUE(f.Start());
    f.Step(3);
    EXPECT_TRUE(f.Has("E:[AdsService] MaxSdk initialization failure"));
    EXPECT_EQ(f.state->mediation, State::Mediation::Failed);
    EXPECT_FALSE(f.facade->IsInitialized());
    // The placeholder still answers a show, with false, so callers are not left waiting for a
    // callback.
    bool shown = true;
    f.facade->ShowRewardedAd("x", [&](bool ok) { shown = ok; }, nullptr);
    EXPECT_FALSE(shown);
}

TEST(AdsServiceInitializerTest, BannerMonitoringLoadsAtOnceAndRefreshesOnItsInterval) {
    AdsFixture f;
    f.data->adConfig.appHarbr.enabled = true;
    f.data->adConfig.appHarbr.apiKey = "key-1";
    f.data->adConfig.appHarbr.bannerMonitoringEnabled = true;
    f.data->adConfig.appHarbr.bannerRefreshRate = 5;
    ASSERT_TRUE(f.Start());
    f.Step(2);
    // The SDK's own refresh is stopped because the kit now reloads the banner on its interval;
    // otherwise both would refresh it.
    EXPECT_EQ(f.CallsWith("StopBannerAutoRefresh"), std::vector<std::string>{"StopBannerAutoRefresh banner"});
    // The loader's banner loads wait for the game to show the banner.
    EXPECT_EQ(f.CallsWith("LoadBanner").size(), 1u);
    f.facade->ShowBanner();
    // 5.1 s covers one 5 s interval, taking the loads from 1 to 2. Another 5 s makes 10.1 s, which
    // covers the second and gives 3.
    f.StepSeconds(5.1);
    EXPECT_EQ(f.CallsWith("LoadBanner").size(), 2u);
    f.StepSeconds(5);
    EXPECT_EQ(f.CallsWith("LoadBanner").size(), 3u);
    EXPECT_EQ(f.adQuality->Watched().front(), "Banner banner BottomCenter");
    EXPECT_TRUE(f.Has("L:[Zelvanto] AppHarbr initialized @", true));
    // Torn down, it refreshes no more.
    f.initializer->Teardown();
    // 12 s would cover two more intervals, so a timer that outlived the teardown would push the
    // count past 3.
    f.StepSeconds(12);
    EXPECT_EQ(f.CallsWith("LoadBanner").size(), 3u);
}

TEST(AdsServiceInitializerTest, AdQualityStartFailuresAreLoggedAndAdsStartAnyway) {
    struct Case {
        std::optional<std::string> apiKey;
        std::string sdkError;
        std::string line;
    };
    // The third row gets past the key check and fails in the SDK itself, whose own error text is
    // then logged in square brackets.
    const Case cases[] = {
        {std::nullopt, "", "E:[AdsService] AppHarbr initialization failed <AppHarbr apiKey is null or empty>"},
        {std::string(), "", "E:[AdsService] AppHarbr initialization failed <AppHarbr apiKey is null or empty>"},
        {std::string("key"), "bad key", "E:[AdsService] AppHarbr initialization failed: [bad key]"},
    };
    for (const Case& c : cases) {
        AdsFixture f;
        f.data->adConfig.appHarbr.enabled = true;
        f.data->adConfig.appHarbr.apiKey = c.apiKey;
        f.adQuality->Settings().InitializeError = c.sdkError;
        ASSERT_TRUE(f.Start());
        f.Step(2);
        EXPECT_TRUE(f.Has(c.line)) << c.line;
        // Ad quality is optional for the startup: its failure costs only the log line, and the
        // running service still takes over.
        EXPECT_TRUE(f.facade->IsInitialized());
    }
}

TEST(AdsServiceInitializerTest, TeardownLeavesNoListenerBehind) {
    AdsFixture f;
    ASSERT_TRUE(f.Start());
    f.Step(3);
    // The count is taken before the teardown, so loads from the startup itself do not matter and
    // only growth afterwards fails the test.
    const size_t loaded = f.analytics->Of<kit::AdLoadedEvent>().size();
    // The fixture's destructor calls Teardown once more, so it has to stand a second call.
    f.initializer->Teardown();
    f.Load(adapters::MediationFormat::Interstitial, "Net", 0.1);
    EXPECT_EQ(f.analytics->Of<kit::AdLoadedEvent>().size(), loaded);
    // A failure no longer schedules a retry either.
    f.mediation->Settings().FillRate = 0;
    f.mediation->LoadInterstitial("inter");
    f.StepSeconds(5);
    EXPECT_TRUE(f.LinesWith("W:[AdsService] Ad load failed").empty());
}

}  // namespace
