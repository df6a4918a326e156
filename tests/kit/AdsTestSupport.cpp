/*
 * Builds, runs and takes down a whole ads startup for the tests: the engine, the local SDKs, the
 * facade, and the context that supplies the initializer with clocks, ids and delays. The
 * constructor prepares everything but starts nothing, so a test can still change settings before
 * it calls Start. Start creates the initializer and steps the engine until the routine ends or the
 * frames run out; afterwards the test steps on by itself. The kit keeps static state, so it is
 * reset both before and after each fixture.
 */
#include "AdsTestSupport.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/SystemLoadTracking.h"

namespace adstest {

AdsFixture::AdsFixture() {
    kit::Zelvanto::ResetStaticState();
    engine = std::make_unique<engine::Engine>();
    preferences = std::make_unique<engine::Preferences>(files, engine->WallClock());
    logger->AddOutput(output);
    engine::GameObject& object = engine->CreateObject("Dispatcher");
    object.AddComponent<kit::ZelvantoMainThreadDispatcher>(queue);

    adapters::LocalAdsSettings settings;
    // The local SDKs answer without simulated waiting, so tests need only a few frames for a start
    // or a load.
    settings.Mediation.InitializeSeconds = 0;
    settings.Mediation.LoadSeconds = 0;
    settings.Mediation.ShowSeconds = -1;
    settings.HeaderBidding.AnswerSeconds = 0;
    settings.HeaderBidding.BidRate = 1;
    settings.AdQuality.InitializeSeconds = 0;
    settings.Consent.UpdateSeconds = 0;
    // Mediation and the consent platform share this one overlay, so it must exist before both, and
    // a test can press a form's buttons through it.
    overlay = std::make_shared<adapters::LocalAdOverlay>(*engine);
    mediation = std::make_shared<adapters::LocalAdMediationSdk>(*engine, settings.Mediation, overlay);
    headerBidding = std::make_shared<adapters::LocalHeaderBiddingSdk>(*engine, settings.HeaderBidding);
    adQuality = std::make_shared<adapters::LocalAdQualitySdk>(*engine, settings.AdQuality);
    consent = std::make_shared<adapters::LocalConsentPlatform>(*engine, *preferences, settings.Consent,
                                                               overlay, false);
    reachability = std::make_shared<adapters::FixedNetworkReachability>(
        adapters::NetworkReachability::ReachableViaCarrierDataNetwork);
    facade = std::make_shared<kit::AdsService>(*preferences);

    // These unit names reappear in the recorded calls, such as "LoadInterstitial inter", and Load
    // below uses the same ones.
    market.applovin.adUnitBanner = "banner";
    market.applovin.adUnitInterstitial = "inter";
    market.applovin.adUnitRewarded = "rewarded";
    market.applovin.adUnitMrec = "mrec";
    preferences->SetString(kit::SystemLoadTracking::UserIdKey, "user-7");

    kit::FirebaseEventBuilder::SetSdk(hosted);
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
}

AdsFixture::~AdsFixture() {
    // A test may never have started an initializer. When there is one, it is torn down first,
    // while the SDKs and the engine it works with still exist. The overlay was built on the engine
    // and is hidden before the engine goes.
    if (initializer)
        initializer->Teardown();
    initializer.reset();
    facade.reset();
    overlay->Hide();
    engine.reset();
    kit::Zelvanto::ResetStaticState();
}

// Call this before Start: the ids reach the initializer through the context, which is made there.
void AdsFixture::EnableHeaderBidding() {
    market.amazon.appId = "aps-app";
    market.amazon.bannerMobile = "aps-banner";
    market.amazon.bannerTablet = "aps-banner-tablet";
    market.amazon.interstitialStatic = "aps-inter-static";
    market.amazon.interstitialVideo = "aps-inter-video";
    market.amazon.rewarded = "aps-rewarded";
    market.amazon.mrec = "aps-mrec";
}

kit::AdsServiceInitializerContext AdsFixture::Context() {
    kit::ZelvantoBaseServices services{logger, nullptr, data, analytics, facade, queue, nullptr, nullptr};
    kit::AdsEnvironment env;
    env.sdks = adapters::AdSdks{mediation, headerBidding, adQuality, consent, reachability};
    // The lambdas hold plain pointers to the engine and preferences, so they may be called only
    // while the fixture keeps those alive.
    engine::Engine* e = engine.get();
    // Process time runs 1.5 s ahead of realtime, so at a realtime of 2.5 s it gives 4.0. A mix-up
    // of the two clocks therefore shows in measured durations.
    env.processTime = [e] { return static_cast<float>(1.5 + e->GetTime().RealtimeSinceStartup()); };
    env.realtime = [e] { return e->GetTime().RealtimeSinceStartup(); };
    // The device flag and the advertising id are read from the fixture at each call, so a change
    // made by the test takes effect even after the context was built.
    env.debugDevice = [this] { return debugDevice; };
    env.advertisingId = [this] { return advertisingId; };
    engine::Preferences* prefs = preferences.get();
    env.userId = [prefs] { return prefs->GetString(kit::SystemLoadTracking::UserIdKey); };
    // Delays run on the engine's task scheduler, so they pass only as frames are stepped, and the
    // token can end them early.
    env.delay = [e](double seconds, engine::CancellationToken token) {
        return e->Tasks().Delay(seconds, token);
    };
    env.lifecycle = &lifecycle;
    // The state is shared with the initializer, which lets tests read how far consent and
    // mediation have come.
    env.state = state;
    return kit::AdsServiceInitializerContext{services, facade, market, std::move(env)};
}

// Returns whether the routine ended within the given frames. False is not necessarily a failure: a
// start that waits on a consent form returns it as expected.
bool AdsFixture::Start(int frames) {
    kit::AdsServiceInitializerFactory factory;
    initializer = std::static_pointer_cast<kit::AdsServiceInitializer>(factory.Create(Context()));
    std::shared_ptr<kit::IAdsService> service;
    routine_ = engine->Routines().Start(initializer->Initialize(service));
    // No frame has been stepped yet, so the routine must hand out the facade in its very first
    // run, before it waits for anything.
    EXPECT_EQ(service.get(), facade.get());
    for (int i = 0; i < frames && engine->Routines().IsRunning(routine_); ++i)
        Step();
    return !engine->Routines().IsRunning(routine_);
}

void AdsFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine->Step(kittest::kFrame);
}

std::vector<std::string> AdsFixture::LinesWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : output->Lines()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that does not scan the rest of the line.
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    }
    return out;
}

std::vector<std::string> AdsFixture::CallsWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : mediation->Calls()) {
        if (c.rfind(prefix, 0) == 0)
            out.push_back(c);
    }
    return out;
}

// Reports an ad as loaded directly, without a load request. Every format other than interstitial
// goes to the rewarded unit, so banner and MREC loads cannot be simulated with it.
void AdsFixture::Load(adapters::MediationFormat format, const std::string& network, double revenue) {
    adapters::MediationAdInfo info;
    info.networkName = network;
    info.revenue = revenue;
    const std::string unit = format == adapters::MediationFormat::Interstitial ? "inter" : "rewarded";
    mediation->MarkLoaded(format, unit, info);
}

}  // namespace adstest
