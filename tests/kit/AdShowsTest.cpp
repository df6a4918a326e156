/*
 * Runs the ads kit against local mediation, bidding and ad quality adapters and checks what
 * callers, the log and analytics see when ads load, show, fail or get blocked. The AdShowsTest
 * cases start with a fill rate of 0, so a slot holds an ad after f.Load() puts one there; the
 * other tests build their own fixture, since flags and rates that shape the startup must be set
 * before Start(). Time moves through Step and StepSeconds, and results are read from the
 * mediation's recorded calls, from log lines prefixed with L:, W: or E:, and from analytics
 * events. Calls, lines and events pile up during a test, so loops over cases often compare against
 * a count taken earlier.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "kit/ads/AdLoadWatchdog.h"
#include "kit/ads/AmazonAdsLoader.h"
#include "kit/ads/AppHarbrAdsLoader.h"
#include "kit/analytics/AdEvents.h"

namespace {

using adapters::MediationFormat;
using adstest::AdsFixture;

// A running stack whose slots hold only what the test loads.
class AdShowsTest : public ::testing::Test {
protected:
    // The fill rate has to be 0 before Start(), because the kit begins loading by itself and a
    // filled slot would upset the cases. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        f.mediation->Settings().FillRate = 0;
        ASSERT_TRUE(f.Start());
        f.Step(2);
        ASSERT_TRUE(f.facade->IsInitialized());
    }
    // Reaches through the stack that Start() builds, so it may be used after a successful start.
    kit::AdsLoaderContext& Context() { return f.initializer->Stack()->loader->Context(); }

    AdsFixture f;
};

// Asks for a rewarded ad with different ads loaded and checks which one is shown. With the switch
// on, the interstitial takes over when no rewarded ad is loaded or when it pays strictly more,
// unless its network is an ignored one: 2 against 1 replaces, 1 against 1 does not.
TEST_F(AdShowsTest, RewardedAsInterstitialRule) {
    struct Loaded {
        std::string network;
        double revenue;
    };
    struct Case {
        const char* name;
        bool switchOn;
        // No value leaves that slot empty for the case.
        std::optional<Loaded> inter, rewarded;
        bool showsInterstitial;
        std::string reason;  // of the replacement; empty when none
    };
    // In the first row 9 against 1 would win on price, so the switch alone keeps the rewarded ad.
    // The two Facebook rows differ in one letter's case and end differently, which pins the exact
    // name match.
    const Case cases[] = {
        {"switch off", false, Loaded{"Net", 9}, Loaded{"Net", 1}, false, ""},
        {"no rewarded loaded", true, Loaded{"Net", 0.5}, std::nullopt, true, "reward_not_loaded"},
        {"interstitial pays more", true, Loaded{"Net", 2}, Loaded{"Other", 1}, true, "inter_gt_cpm"},
        {"equal revenue", true, Loaded{"Net", 1}, Loaded{"Other", 1}, false, ""},
        {"ignored network", true, Loaded{"Facebook", 2}, Loaded{"Other", 1}, false, ""},
        {"ignored network is case-sensitive", true, Loaded{"facebook", 2}, Loaded{"Other", 1}, true, "inter_gt_cpm"},
        {"no interstitial", true, std::nullopt, Loaded{"Other", 1}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stack is already running, so the rule has to read the switch at the time of the
        // show.
        f.data->adConfig.adSlots.rewardedInterstitial.enabled = c.switchOn;
        if (c.inter)
            f.Load(MediationFormat::Interstitial, c.inter->network, c.inter->revenue);
        if (c.rewarded)
            f.Load(MediationFormat::Rewarded, c.rewarded->network, c.rewarded->revenue);
        // Readiness speaks for the rewarded slot alone: with just an interstitial loaded it is
        // false, although the show below is still served.
        EXPECT_EQ(f.facade->IsRewardedAdReady(), c.rewarded.has_value());
        const size_t replaced = f.analytics->Of<kit::AdRewardedReplaceEvent>().size();
        std::optional<bool> result;
        f.facade->ShowRewardedAd("chest", [&](bool ok) { result = ok; }, nullptr);
        // The placement "chest" goes along in both cases; what changes is the call and the ad
        // unit.
        const std::string expected = c.showsInterstitial ? "ShowInterstitial inter chest" : "ShowRewarded rewarded chest";
        EXPECT_EQ(f.mediation->Calls().back(), expected);
        const auto events = f.analytics->Of<kit::AdRewardedReplaceEvent>();
        if (c.reason.empty()) {
            EXPECT_EQ(events.size(), replaced);
        } else {
            ASSERT_EQ(events.size(), replaced + 1);
            EXPECT_EQ(events.back()->Reason, c.reason);
            // Each row with a reason also has an interstitial, so c.inter holds a value here.
            EXPECT_EQ(events.back()->InterNetwork, c.inter->network);
        }
        // The AdStartEvent is the rewarded one either way.
        EXPECT_EQ(f.analytics->Last<kit::AdStartEvent>()->AdvertisementType, kit::AdType::Rewarded);
        // An interstitial in place of a rewarded ad rewards when it closes.
        f.mediation->CloseShownAd(false);
        // The ad was closed with false, meaning not watched to the end, so a real rewarded ad
        // answers false and the replacement true. An optional without a value equals neither, so a
        // callback that never ran fails as well.
        EXPECT_EQ(result, c.showsInterstitial);
        f.Step(2);
        // Clear the slots for the next case.
        if (f.mediation->IsInterstitialReady("inter") || f.mediation->IsRewardedAdReady("rewarded")) {
            // With 0 the ad ends by itself during the steps that follow. The value goes back to -1
            // afterwards, so the next case decides when its ad closes.
            f.mediation->Settings().ShowSeconds = 0;
            if (f.mediation->IsInterstitialReady("inter"))
                f.mediation->ShowInterstitial("inter", "clear");
            // The first ad has to be gone before the next show, since the mediation refuses a
            // second full-screen ad while one is up.
            f.Step(2);
            if (f.mediation->IsRewardedAdReady("rewarded"))
                f.mediation->ShowRewardedAd("rewarded", "clear");
            f.Step(2);
            f.mediation->Settings().ShowSeconds = -1;
        }
    }
}

// Ends a rewarded show in three ways and looks at the kit from inside the callback. The caller
// must get the result while the context still counts the ad as watched and before the reload is
// logged, so code in the callback sees the state of the ad that just ended.
TEST_F(AdShowsTest, RewardedOutcomesReachTheCallerBeforeTheReloadAndWhileTheAdCounts) {
    struct Case {
        const char* name;
        std::function<void(AdsFixture&)> end;
        bool rewarded;
    };
    const Case cases[] = {
        {"watched to the end", [](AdsFixture& a) { a.mediation->CloseShownAd(true); }, true},
        {"closed early", [](AdsFixture& a) { a.mediation->CloseShownAd(false); }, false},
        {"could not be shown", [](AdsFixture& a) {
             a.mediation->FailNextDisplay();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Load(MediationFormat::Rewarded, "Net", 1);
        const size_t rewards = f.analytics->Of<kit::AdRewardCompleteEvent>().size();
        bool watchingDuringCallback = false;
        size_t reloadsAtCallback = 0;
        std::optional<bool> result;
        const bool failsToShow = std::string(c.name) == "could not be shown";
        // A display failure has to be armed before the show, while the two closings need an ad
        // that is already up, so end runs on one side of the show or the other.
        if (failsToShow)
            c.end(f);
        f.facade->ShowRewardedAd(
            "investor",
            [&](bool ok) {
                result = ok;
                watchingDuringCallback = Context().IsWatchingAd();
                reloadsAtCallback = f.LinesWith("L:[AdsService] Reloading rewarded").size();
            },
            nullptr);
        // Holds for the failing case too: the refusal arrives in a later step, not inside the show
        // call.
        EXPECT_TRUE(Context().IsWatchingAd());
        // Taken while the ad still counts. An equal number in the callback proves that no reload
        // came first, and one more after the steps proves that exactly one followed.
        const int reloadsBefore = static_cast<int>(f.LinesWith("L:[AdsService] Reloading rewarded").size());
        if (!failsToShow)
            c.end(f);
        f.Step(2);
        EXPECT_EQ(result, c.rewarded);
        EXPECT_TRUE(watchingDuringCallback);
        EXPECT_EQ(static_cast<int>(reloadsAtCallback), reloadsBefore);
        EXPECT_FALSE(Context().IsWatchingAd());
        EXPECT_EQ(static_cast<int>(f.LinesWith("L:[AdsService] Reloading rewarded").size()), reloadsBefore + 1);
        // The used ad's info must be dropped, and with a fill rate of 0 the reload puts nothing in
        // its place.
        EXPECT_EQ(Context().LoadedRewardedAdInfo, nullptr);
        // The shown event is checked for ads that reached the screen; the reward event must be
        // added only when the ad was watched to the end.
        if (!failsToShow) {
            const auto* shown = f.analytics->Last<kit::AdShownEvent>();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->Success, c.rewarded);
            EXPECT_EQ(f.analytics->Of<kit::AdRewardCompleteEvent>().size(), rewards + (c.rewarded ? 1 : 0));
        }
    }
}

// Unlike a rewarded ad, an interstitial closed with false still answers true; false is for an ad
// that could not be displayed. Both endings lead to a reload.
TEST_F(AdShowsTest, InterstitialOutcomesCallBackAndReload) {
    struct Case {
        bool failsToShow;
        bool result;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        f.Load(MediationFormat::Interstitial, "Net", 1);
        if (c.failsToShow)
            f.mediation->FailNextDisplay();
        std::optional<bool> result;
        f.facade->ShowInterstitialForced("interstitial-id", nullptr, [&](bool ok) { result = ok; });
        f.mediation->CloseShownAd(false);
        f.Step(2);
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(Context().IsWatchingAd());
        // The log covers both passes, so the count is 1 after the shown ad and 2 after the failed
        // one.
        EXPECT_EQ(f.LinesWith("L:[AdsService] Reloading interstitial").size(), c.failsToShow ? 2u : 1u);
    }
}

// Two shows are under way at once. The end of the refused one must not clear the watching state
// that the rewarded ad still holds, so a plain flag reset by either ending would fail here.
TEST_F(AdShowsTest, OverlappingShowsKeepTheWatchUntilTheLastEnds) {
    f.Load(MediationFormat::Rewarded, "Net", 1);
    f.Load(MediationFormat::Interstitial, "Net", 1);
    std::optional<bool> rewarded, inter;
    f.facade->ShowRewardedAd("r", [&](bool ok) { rewarded = ok; }, nullptr);
    // The SDK refuses a second full-screen ad while one is up.
    f.facade->ShowInterstitialForced("i", nullptr, [&](bool ok) { inter = ok; });
    f.Step(2);
    EXPECT_EQ(inter, false);
    EXPECT_TRUE(Context().IsWatchingAd());
    f.mediation->CloseShownAd(true);
    // No step lies between the close and these checks, so the callback and the end of the watch
    // both happen within CloseShownAd.
    EXPECT_EQ(rewarded, true);
    EXPECT_FALSE(Context().IsWatchingAd());
}

// Both refusals must call back inside ShowRewardedAd, as nothing is stepped before the result is
// checked. A caller waiting on the answer is therefore not left hanging.
TEST_F(AdShowsTest, ShowsThatCannotBeServedAnswerAtOnce) {
    struct Case {
        const char* name;
        std::function<void(AdsFixture&)> setup;
        std::string line;
    };
    const Case cases[] = {
        {"slot off", [](AdsFixture& a) { a.data->adConfig.adSlots.rewardEnabled = false; },
         "L:[AdsService] Rewarded disabled [p]"},
        {"nothing loaded", [](AdsFixture&) {}, "L:[AdsService] Rewarded not ready [p]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup(f);
        std::optional<bool> result;
        f.facade->ShowRewardedAd("p", [&](bool ok) { result = ok; }, nullptr);
        EXPECT_EQ(result, false);
        EXPECT_TRUE(f.Has(c.line));
        // Turns the slot on again, so that the second case is refused for being empty and not for
        // being off.
        f.data->adConfig.adSlots.rewardEnabled = true;
    }
    // Two refusals leave a single event, so being refused is not in itself counted as a missing
    // fill.
    EXPECT_EQ(f.analytics->Of<kit::AdNoFillEvent>().size(), 1u);
    // A callback that throws stays with its caller.
    f.Load(MediationFormat::Rewarded, "Net", 1);
    f.facade->ShowRewardedAd("p", [](bool) { throw std::runtime_error("caller broke"); }, nullptr);
    EXPECT_NO_THROW(f.mediation->CloseShownAd(true));
    // The watch has to end although the callback threw, or the context would go on counting an ad
    // that is already closed.
    EXPECT_FALSE(Context().IsWatchingAd());
}

TEST(AdLoaderTest, FailedLoadsBackOffUpTo32SecondsAndASuccessStartsOver) {
    AdsFixture f;
    f.data->adConfig.adSlots.rewardEnabled = false;
    f.mediation->Settings().FillRate = 0;
    ASSERT_TRUE(f.Start());
    const std::string prefix = "W:[AdsService] Ad load failed. Calling InvokeInterstitialReload in ";
    // The waits of 2, 4, 8, 16 and 32 seconds add up to 62, so one more second takes in the sixth
    // failure. Its wait would be 64 without the cap and is 32 again.
    f.StepSeconds(2 + 4 + 8 + 16 + 32 + 1);
    EXPECT_EQ(f.LinesWith(prefix), (std::vector<std::string>{prefix + "2.00s", prefix + "4.00s", prefix + "8.00s",
                                                              prefix + "16.00s", prefix + "32.00s", prefix + "32.00s"}));
    auto& loader = *f.initializer->Stack()->loader;
    // During the wait the loader counts as waiting and not as loading; the two states are kept
    // apart.
    EXPECT_TRUE(loader.IsWaitingToStartLoadInterstitial());
    EXPECT_FALSE(loader.IsLoadingInterstitial());
    f.mediation->Settings().FillRate = 1;
    // The sixth wait began at about 62 seconds and the clock stands at about 63, so another 32
    // passes the retry, which now gets an ad. The line count staying at 6 confirms that no failure
    // came between.
    f.StepSeconds(32);
    EXPECT_TRUE(f.facade->IsInterstitialReady());
    EXPECT_EQ(f.LinesWith(prefix).size(), 6u);
    f.mediation->Settings().FillRate = 0;
    loader.LoadInterstitial();
    f.Step(2);
    // Back to the first delay: without the reset by the successful load this line would say
    // 32.00s.
    EXPECT_EQ(f.LinesWith(prefix).back(), prefix + "2.00s");
}

// The first load of a format is held until the bidder answers. A bid and an error are both handed
// to the mediation as an extra parameter, under different keys, and then the load goes out, so a
// failed bid does not cost the ad.
TEST(AdLoaderTest, HeaderBiddingAnswersTheFirstRequestOfEachFormat) {
    struct Case {
        const char* name;
        bool video;
        double bidRate;
        std::string line;
        std::string extraKey;
        // What the bid request must look like: the static kind carries size 0 by 0, the video kind
        // 320 by 480, each with its own slot id.
        adapters::BidRequestSpec spec;
    };
    const Case cases[] = {
        {"static bid", false, 1, "L:[AdsService] APS Static Interstitial success [local_pp1]", "amazon_ad_response",
         {adapters::BidRequestKind::StaticInterstitial, 0, 0, "aps-inter-static"}},
        {"static error", false, 0, "W:[AdsService] APS Static Interstitial failed [204:No bid]", "amazon_ad_error",
         {adapters::BidRequestKind::StaticInterstitial, 0, 0, "aps-inter-static"}},
        {"video bid", true, 1, "L:[AdsService] APS Video Interstitial success [local_pp1]", "amazon_ad_response",
         {adapters::BidRequestKind::Video, 320, 480, "aps-inter-video"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFixture f;
        f.EnableHeaderBidding();
        f.debugDevice = true;
        f.data->adConfig.adSlots.amazonVideoInterstitialEnabled = c.video;
        f.headerBidding->Settings().BidRate = c.bidRate;
        // Answering after one second leaves a gap in which the held load can be seen; the 1.1
        // seconds stepped below get past it.
        f.headerBidding->Settings().AnswerSeconds = 1;
        ASSERT_TRUE(f.Start());
        EXPECT_EQ(f.headerBidding->AppId(), "aps-app");
        EXPECT_TRUE(f.headerBidding->Logging());
        EXPECT_TRUE(f.headerBidding->Testing());
        EXPECT_EQ(f.headerBidding->RichMediaVersions(), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
        auto& loader = *f.initializer->Stack()->loader;
        // The mediation load waits for the bid.
        EXPECT_TRUE(f.CallsWith("LoadInterstitial").empty());
        EXPECT_TRUE(loader.IsLoadingInterstitial());
        f.StepSeconds(1.1);
        EXPECT_TRUE(f.Has(c.line)) << c.line;
        EXPECT_TRUE(f.mediation->ExtraParameter(MediationFormat::Interstitial, "inter", c.extraKey).has_value());
        EXPECT_EQ(f.CallsWith("LoadInterstitial").size(), 1u);
        f.Step(2);
        EXPECT_FALSE(loader.IsLoadingInterstitial());
        const auto& sent = f.headerBidding->Sent();
        // Requests for other formats can sit in the same list, so the one wanted is found by its
        // slot id.
        const auto it = std::find_if(sent.begin(), sent.end(), [&](const auto& s) { return s.slotId == c.spec.slotId; });
        ASSERT_NE(it, sent.end());
        EXPECT_EQ(it->kind, c.spec.kind);
        EXPECT_EQ(it->width, c.spec.width);
        EXPECT_EQ(it->height, c.spec.height);
        // The second load goes straight to mediation.
        loader.LoadInterstitial();
        // Counted straight after the call with no step between, so this load did not wait for a
        // bidder.
        EXPECT_EQ(f.CallsWith("LoadInterstitial").size(), 2u);
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [&](const auto& s) { return s.slotId == c.spec.slotId; }),
                  1);
    }
}

TEST(AdLoaderTest, AHeaderBiddingRequestThatThrowsOrNeverAnswersFallsThroughToMediation) {
    {
        AdsFixture f;
        f.EnableHeaderBidding();
        // A negative answer time makes the bidder stay silent, so the timeout is what releases the
        // loads.
        f.headerBidding->Settings().AnswerSeconds = -1;
        ASSERT_TRUE(f.Start());
        auto& loader = *f.initializer->Stack()->loader;
        EXPECT_TRUE(f.CallsWith("LoadInterstitial").empty());
        // Checks both sides of the 10 second limit: at 9.5 the load is still held, and one second
        // later, at 10.5, it has gone out.
        f.StepSeconds(kit::AmazonAdsLoader::BidTimeoutSeconds - 0.5);
        EXPECT_TRUE(loader.IsLoadingInterstitial());
        EXPECT_TRUE(f.CallsWith("LoadInterstitial").empty());
        f.StepSeconds(1);
        EXPECT_EQ(f.CallsWith("LoadInterstitial").size(), 1u);
        // Rewarded and banner were waiting for their own bids and have to be released as well,
        // once each.
        EXPECT_EQ(f.CallsWith("LoadRewarded").size(), 1u);
        EXPECT_EQ(f.CallsWith("CreateBanner").size(), 1u);
        EXPECT_TRUE(f.Has("W:[AdsService] APS Static Interstitial request got no answer in 10s"));
        f.Step(2);
        EXPECT_FALSE(loader.IsLoadingInterstitial());
    }
    {
        AdsFixture f;
        f.EnableHeaderBidding();
        f.headerBidding->throwOnLoad = true;
        ASSERT_TRUE(f.Start());
        // No time is stepped after Start(), so a request that throws must fall through at once and
        // not sit out the timeout.
        EXPECT_EQ(f.CallsWith("LoadInterstitial").size(), 1u);
        EXPECT_EQ(f.CallsWith("CreateBanner").size(), 1u);
        f.Step(2);
        EXPECT_FALSE(f.initializer->Stack()->loader->IsLoadingInterstitial());
    }
}

// A tablet asks for a banner 728 wide from the tablet slot, a phone for one 320 wide from the
// ordinary slot. The request is looked up by kind because the slot id is part of what differs.
TEST(AdLoaderTest, HeaderBiddingBannerSizeFollowsTheDevice) {
    for (bool tablet : {false, true}) {
        AdsFixture f;
        f.EnableHeaderBidding();
        f.mediation->Settings().Tablet = tablet;
        ASSERT_TRUE(f.Start());
        f.Step(2);
        const auto& sent = f.headerBidding->Sent();
        const auto it = std::find_if(sent.begin(), sent.end(),
                                     [](const auto& s) { return s.kind == adapters::BidRequestKind::Banner; });
        ASSERT_NE(it, sent.end());
        EXPECT_EQ(it->width, tablet ? 728 : 320);
        EXPECT_EQ(it->slotId, tablet ? "aps-banner-tablet" : "aps-banner");
        EXPECT_TRUE(f.Has("L:[AdsService] APS Banner success [local_pp1]"));
        // The answer must belong to the slot that was asked: on a phone the value is
        // local-bid:aps-banner.
        EXPECT_EQ(f.mediation->ExtraParameter(MediationFormat::Banner, "banner", "amazon_ad_response"),
                  "local-bid:" + it->slotId);
        EXPECT_EQ(f.CallsWith("CreateBanner").size(), 1u);
    }
}

// A blocked ad is replaced by a reload until the format's limit of blocks in a row is reached: 2
// for interstitial and banner, 1 for rewarded. Further blocks are ignored, and an analyzed ad of
// the same format starts the count over.
TEST(AdLoaderTest, AdQualityBlocksReloadUpToTheirLimit) {
    using adapters::AdQualityFormat;
    struct Case {
        AdQualityFormat format;
        // B blocked, F blocked with the force-close reason, A analyzed.
        std::string incidents;
        size_t reloads, ignored, forceClosed;
    };
    // BBBAB reloads twice, ignores the third, is reset by A and reloads again: 3 reloads, 1
    // ignored. A forced close brings no reload for full-screen formats, whereas banners log it and
    // still follow the limit, so FFF gives 2 reloads, 1 ignored and 3 forced closes.
    const Case cases[] = {
        {AdQualityFormat::Interstitial, "BBB", 2, 1, 0},
        {AdQualityFormat::Interstitial, "BBBAB", 3, 1, 0},
        {AdQualityFormat::Rewarded, "BB", 1, 1, 0},
        {AdQualityFormat::Interstitial, "F", 0, 0, 1},
        {AdQualityFormat::Rewarded, "F", 0, 0, 1},
        {AdQualityFormat::Banner, "FFF", 2, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.incidents);
        AdsFixture f;
        f.data->adConfig.appHarbr.enabled = true;
        f.data->adConfig.appHarbr.apiKey = "key";
        f.data->adConfig.appHarbr.bannerMonitoringEnabled = true;
        f.data->adConfig.appHarbr.bannerRefreshRate = 1000;
        ASSERT_TRUE(f.Start());
        f.Step(2);
        f.facade->ShowBanner();
        // Starting and showing the banner can already have caused loads, so these three counts are
        // the zero point for the incidents.
        const size_t banners = f.CallsWith("LoadBanner").size();
        const size_t inters = f.LinesWith("L:[AdsService] Reloading interstitial").size();
        const size_t rewardeds = f.LinesWith("L:[AdsService] Reloading rewarded").size();
        for (char i : c.incidents) {
            auto incident = adapters::LocalAdQualitySdk::Incident(c.format, "NetX", "c1", "unit", {"R1", "R2"});
            if (i == 'F')
                incident.reasons = {"APP_EXPERIENCE_FORCE_CLOSE_AD"};
            if (i == 'A')
                f.adQuality->ReportAnalyzed(incident);
            else
                f.adQuality->ReportBlocked(incident);
            // An incident of another format changes nothing here.
            f.adQuality->ReportAnalyzed(adapters::LocalAdQualitySdk::Incident(
                c.format == AdQualityFormat::Banner ? AdQualityFormat::Rewarded : AdQualityFormat::Banner, "n", "c",
                "u"));
        }
        // Reloads leave different traces: a banner shows up as a LoadBanner call to the mediation,
        // the full-screen formats as a log line of the kit.
        const size_t reloads = c.format == AdQualityFormat::Banner ? f.CallsWith("LoadBanner").size() - banners
                               : c.format == AdQualityFormat::Interstitial
                                   ? f.LinesWith("L:[AdsService] Reloading interstitial").size() - inters
                                   : f.LinesWith("L:[AdsService] Reloading rewarded").size() - rewardeds;
        EXPECT_EQ(reloads, c.reloads);
        EXPECT_EQ(f.LinesWith("W:[AdsService] AppHarbr ad block ignored").size(), c.ignored);
        EXPECT_EQ(f.LinesWith("W:[AdsService] AppHarbr ad force closed").size(), c.forceClosed);
        // One event per reload, so ignored blocks and forced closes of full-screen ads send none.
        EXPECT_EQ(f.analytics->Of<kit::AdLoadBlockEvent>().size(), c.reloads);
    }
    // The lines as they stand.
    AdsFixture f;
    f.data->adConfig.appHarbr.enabled = true;
    f.data->adConfig.appHarbr.apiKey = "key";
    ASSERT_TRUE(f.Start());
    const auto incident =
        adapters::LocalAdQualitySdk::Incident(AdQualityFormat::Interstitial, "NetX", "c1", "unit", {"R1", "R2"});
    // Two blocks use up the interstitial limit and the third is ignored, so both kinds of line
    // appear; the ignored one reports a count of 2, not 3.
    for (int i = 0; i < 3; ++i)
        f.adQuality->ReportBlocked(incident);
    EXPECT_TRUE(f.Has("W:[AdsService] AppHarbr ad blocked Format: INTERSTITIAL | Network: NetX | Creative: c1 | "
                      "Reasons: R1,R2"));
    EXPECT_TRUE(f.Has("W:[AdsService] AppHarbr ad block ignored | Sequential block count: 2 | Format: INTERSTITIAL "
                      "| Network: NetX | Creative: c1 | Reason: R1,R2"));
    EXPECT_EQ(f.adQuality->Watched().front(), "Interstitial inter");
}

TEST(AdLoadWatchdogTest, ReportsAnIdleUnreadySlotOnceAndNothingWhileLoadsAreUnderWay) {
    AdsFixture f;
    f.data->adConfig.adLoadWatchdog.enabled = true;
    f.data->adConfig.adLoadWatchdog.cooldown = 10;
    // Ads end by themselves, so the show made from outside below is over after the following steps
    // and the slot is left idle.
    f.mediation->Settings().ShowSeconds = 0;
    ASSERT_TRUE(f.Start());
    f.Step(2);
    ASSERT_TRUE(f.facade->IsInterstitialReady());
    // Rewarded loads keep failing: always loading or waiting to load, never reported.
    f.mediation->Settings().FillRate = 0;
    // Asked of the mediation directly, this load fails at the new fill rate, and the kit's retries
    // then keep the rewarded slot busy for the rest of the test.
    f.mediation->LoadRewardedAd("rewarded");
    f.Step(2);
    // Something outside the kit takes the interstitial, and nothing reloads it.
    f.mediation->ShowInterstitial("inter", "outside");
    f.Step(2);
    ASSERT_FALSE(f.facade->IsInterstitialReady());
    // Stays just under the cooldown of 10 seconds, so an early report would be caught; the next
    // second carries the clock past it.
    f.StepSeconds(9.5);
    const std::string line =
        "E:[AdLoadWatchdog] Interstitial not ready but not loading or showing, internet status "
        "[ReachableViaCarrierDataNetwork]";
    EXPECT_TRUE(f.LinesWith("E:[AdLoadWatchdog]").empty());
    f.StepSeconds(1);
    EXPECT_EQ(f.LinesWith("E:[AdLoadWatchdog]"), std::vector<std::string>{line});
    // Six more cooldowns go by with the slot still empty, yet the line is not repeated.
    // ReportedAds() naming only the interstitial also shows that the busy rewarded slot was left
    // out.
    f.StepSeconds(60);
    EXPECT_EQ(f.LinesWith("E:[AdLoadWatchdog]"), std::vector<std::string>{line});
    EXPECT_EQ(f.initializer->Stack()->watchdog->ReportedAds(), std::vector<kit::AdType>{kit::AdType::Interstitial});
}

TEST(AdLoadWatchdogTest, StopsWithTheKit) {
    AdsFixture f;
    f.data->adConfig.adLoadWatchdog.enabled = true;
    f.mediation->Settings().ShowSeconds = 0;
    ASSERT_TRUE(f.Start());
    f.Step(2);
    // Disposing comes before the slot is emptied, so the condition that the watchdog reports in
    // the test above arises here with the kit already stopped.
    f.lifecycle.Dispose();
    f.mediation->ShowInterstitial("inter", "outside");
    f.StepSeconds(30);
    EXPECT_TRUE(f.LinesWith("E:[AdLoadWatchdog]").empty());
}

TEST(ApplovinMaxCallbackListenerTest, RevenueAndFirstLoads) {
    AdsFixture f;
    ASSERT_TRUE(f.Start());
    f.Step(2);
    adapters::MediationAdInfo info;
    // A revenue of 0 must be logged as illegal and kept out of analytics, while 0.25 goes through.
    // The events are raised by hand, since the test needs exact amounts.
    info.revenue = 0;
    f.mediation->Events(MediationFormat::Banner).RevenuePaid.Raise("banner", info);
    EXPECT_TRUE(f.Has("W:[AdsService] Illegal revenue [0]"));
    EXPECT_TRUE(f.analytics->Of<kit::AdRevenuePaidEvent>().empty());
    info.revenue = 0.25;
    f.mediation->Events(MediationFormat::Banner).RevenuePaid.Raise("banner", info);
    EXPECT_EQ(f.analytics->Of<kit::AdRevenuePaidEvent>().size(), 1u);
    // Banner, interstitial and rewarded loaded at start; one more interstitial is no first load.
    EXPECT_EQ(f.analytics->Of<kit::AdFirstLoadEvent>().size(), 3u);
    f.Load(MediationFormat::Interstitial, "Net", 1);
    EXPECT_EQ(f.analytics->Of<kit::AdFirstLoadEvent>().size(), 3u);
    // Every load counts here: three at the start plus the extra interstitial make 4, while first
    // loads stay at one per format.
    EXPECT_EQ(f.analytics->Of<kit::AdLoadedEvent>().size(), 4u);
}

}  // namespace
