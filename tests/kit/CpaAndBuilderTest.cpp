/*
 * Checks how CPA milestones are sent and stored, how campaign names are sorted into types, and how
 * hosted analytics events are queued, cut and extended. The CPA tests run the real service over
 * in-memory files and a recorder, so a second Preferences on the same files shows what was really
 * saved. The builder tests work on static state shared by the whole process: events logged before
 * readiness wait in a queue, and a later LogEvent sends them ahead of its own. That state is reset
 * around each builder test.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "kit/analytics/CpaEventsService.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/LazyAnalyticsService.h"
#include "kit/analytics/UAService.h"
#include "kit/core/ExceptionInfo.h"

namespace {

using Strings = std::vector<std::string>;

// Records the CPA tokens and setup failures it is given.
class CpaRecorder : public kit::IAnalyticsService {
public:
    std::string AdjustAdId() override { return {}; }
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler>) override {}
    void TrackEventAs(std::type_index, std::shared_ptr<const kit::IAnalyticsEvent> e,
                      std::shared_ptr<kit::IAnalyticsEventExtender>) override {
        // The event's dynamic type decides, not the type_index, which is ignored. Events of other
        // types are dropped without a trace.
        if (auto cpa = std::dynamic_pointer_cast<const kit::CpaAnalyticsEvent>(e))
            sent.push_back(cpa->EventKey);
        // Joins the optional message and the cause's text, so a test can compare both as one
        // string such as "message | cause".
        if (auto ex = std::dynamic_pointer_cast<const kit::ZelvantoExceptionEvent>(e))
            failures.push_back(ex->Message.value_or("") + " | " + kit::ExceptionMessage(ex->Cause));
    }
    Strings sent;
    Strings failures;
};

// Member order matters: preferences is built from files and clock, so both must be declared before
// it.
struct CpaTest : ::testing::Test {
    // Assigns a fresh recorder into the same member before the service is built, so anything sent
    // during construction is caught and nothing from an earlier start remains. The returned
    // service works on fixture members and must not outlive the fixture.
    std::unique_ptr<kit::CpaEventsService> Start(const std::vector<kit::CpaEvent>& list) {
        analytics = CpaRecorder();
        return std::make_unique<kit::CpaEventsService>(analytics, preferences, list);
    }
    engine::MemoryFileService files;
    engine::ManualWallClock clock;
    engine::Preferences preferences{files, clock};
    CpaRecorder analytics;
};

// An entry with a threshold fires once and leaves a stored flag; an entry with 0 can fire again
// and again.
TEST_F(CpaTest, ThresholdMilestonesFireOncePerInstallAlsoAfterARestart) {
    const std::vector<kit::CpaEvent> list = {{"level_count", 3, "lvl3"},
                                             {"level_completed", 0, "each"},
                                             {"ad_int_count", 2, "int2"},
                                             {"ad_rwd_impression", 0, "rwd"}};
    auto cpa = Start(list);
    EXPECT_TRUE(analytics.sent.empty());
    // Level 2 is a new maximum and sends "each". The first 3 reaches the threshold and sends
    // "lvl3", then "each", in list order. The second 3 and the return to 2 do not raise the
    // maximum, so they send nothing.
    cpa->TrackLevelComplete(2);
    cpa->TrackLevelComplete(3);
    cpa->TrackLevelComplete(3);
    cpa->TrackLevelComplete(2);
    // The first interstitial leaves the count at 1 and the second reaches the limit of 2. The
    // banner matches no entry, and the rewarded ad sends "rwd".
    cpa->TrackAdImpression(kit::AdType::Interstitial);
    cpa->TrackAdImpression(kit::AdType::Interstitial);
    cpa->TrackAdImpression(kit::AdType::Banner);
    cpa->TrackAdImpression(kit::AdType::Rewarded);
    EXPECT_EQ(analytics.sent, (Strings{"each", "lvl3", "each", "int2", "rwd"}));
    EXPECT_EQ(preferences.GetInt(kit::CpaEventsService::MaxCompletedLevelKey), 3);

    // A later start: what was sent stays sent, and trackers without a threshold stay quiet.
    engine::Preferences reread(files, clock);
    EXPECT_EQ(reread.GetInt("AdjustCpaTracker.Events.lvl3"), 1) << "flags are saved at once";
    auto later = Start(list);
    EXPECT_TRUE(analytics.sent.empty());
    // Level 4 exceeds the stored maximum of 3, so "each" fires again, while "lvl3" is held back by
    // its stored flag.
    later->TrackLevelComplete(4);
    EXPECT_EQ(analytics.sent, (Strings{"each"}));
}

TEST_F(CpaTest, AMilestoneAddedLaterCatchesUpOnTheStoredCounters) {
    preferences.SetInt(kit::CpaEventsService::MaxCompletedLevelKey, 7);
    // The returned service is dropped at once: the milestone must be sent while the service is
    // being constructed, because 7 already passes the limit of 5.
    Start({{"level_count", 5, "lvl5"}});
    EXPECT_EQ(analytics.sent, (Strings{"lvl5"}));
}

// A bad entry becomes a "noop" tracker in its own place, so the tracker list keeps one element per
// configured entry. A key of blanks counts as empty.
TEST_F(CpaTest, BadEntriesAreReportedAndReplacedWithoutStoppingTheOthers) {
    auto cpa = Start({{"ad_int_count", 0, "zero"},
                      {"level_count", 1, "  "},
                      {"mystery", 1, "m"},
                      {"level_completed", 0, "ok"}});
    EXPECT_EQ(
        analytics.failures,
        (Strings{
            "Failure while setup CPA event tracker @ ad_int_count | targetLimit must be a positive number "
            "for event: zero",
            "Failure while setup CPA event tracker @ level_count | Event key is empty",
            "Failure while setup CPA event tracker @ mystery | Unsupported CPA event type: mystery"}));
    ASSERT_EQ(cpa->Trackers().size(), 4u);
    EXPECT_EQ(cpa->Trackers()[0]->EventKey(), "noop");
    // The only usable entry is the last one, so a level sends "ok" and the interstitial sends
    // nothing.
    cpa->TrackLevelComplete(1);
    cpa->TrackAdImpression(kit::AdType::Interstitial);
    EXPECT_EQ(analytics.sent, (Strings{"ok"}));
}

TEST(CampaignTypeTest, TheUpperCasedNameIsTestedInOrder) {
    using kit::CampaignType;
    // Separates no attribution at all from an attribution that carries a campaign name.
    const auto type = [](std::optional<std::string> campaign) {
        if (!campaign)
            return kit::UAService::HandleAttributionCallback(std::nullopt);
        adapters::Attribution a;
        a.campaign = *campaign;
        return kit::UAService::HandleAttributionCallback(a);
    };
    // Order shows where two markers meet: "x_IAP_and_CPA_y" gives IAP, not CPA_CPE. A name without
    // a known marker, such as "brand", is Unknown, whereas a missing attribution is Organic.
    const std::vector<std::pair<std::optional<std::string>, CampaignType>> cases = {
        {"summer_cpi_us", CampaignType::CPI_CPM}, {"x_CPM_y", CampaignType::CPI_CPM},
        {"x_ad_roas_y", CampaignType::AD_ROAS},   {"x_IAP_and_CPA_y", CampaignType::IAP},
        {"x_BLD_ROAS_y", CampaignType::BLENDED},  {"x_cpe_y", CampaignType::CPA_CPE},
        {"brand", CampaignType::Unknown},         {"", CampaignType::Organic},
        {std::nullopt, CampaignType::Organic},
    };
    for (const auto& [campaign, expected] : cases)
        EXPECT_EQ(type(campaign), expected) << campaign.value_or("<none>");
}

struct BuilderTest : ::testing::Test {
    void SetUp() override {
        // Reset first, then install the recorder, so leftovers of an earlier test cannot reach it
        // and the reset cannot undo the SetSdk call.
        kit::Zelvanto::ResetStaticState();
        kit::FirebaseEventBuilder::SetSdk(hosted);
    }
    void TearDown() override { kit::Zelvanto::ResetStaticState(); }
    std::shared_ptr<kittest::RecordingHostedAnalytics> hosted =
        std::make_shared<kittest::RecordingHostedAnalytics>();
};

TEST_F(BuilderTest, EventsBeforeReadinessLeaveInOrderWithTheFirstAfterIt) {
    for (const char* name : {"a", "b", "c"})
        kit::FirebaseEventBuilder(name).LogEvent();
    EXPECT_TRUE(hosted->Names().empty());
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
    EXPECT_TRUE(hosted->Names().empty()) << "readiness alone sends nothing";
    kit::FirebaseEventBuilder("d").LogEvent();
    EXPECT_EQ(hosted->Names(), (Strings{"a", "b", "c", "d"}));
}

TEST_F(BuilderTest, AFailingSendDropsOnlyThatEventFromTheQueue) {
    kit::FirebaseEventBuilder("a").LogEvent();
    kit::FirebaseEventBuilder("b").LogEvent();
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
    // The call for "c" throws while it sends "a", the head of the queue. "a" is gone, "b" stays
    // queued and "c" is not sent, so the call for "d" delivers "b" and then "d".
    hosted->throwOnLog = true;
    EXPECT_THROW(kit::FirebaseEventBuilder("c").LogEvent(), std::runtime_error);
    hosted->throwOnLog = false;
    kit::FirebaseEventBuilder("d").LogEvent();
    EXPECT_EQ(hosted->Names(), (Strings{"b", "d"}));
}

TEST_F(BuilderTest, TextsAreCutTo100Utf16UnitsOnACodePointBoundary) {
    const std::string hundred(100, 'x');
    EXPECT_EQ(kit::FirebaseEventBuilder::CutText(hundred), hundred);
    EXPECT_EQ(kit::FirebaseEventBuilder::CutText(hundred + "y"), hundred);
    // "é" is one unit in two bytes; an emoji is two units and must not be split.
    const std::string accents = std::string(99, 'x') + "\xC3\xA9\xC3\xA9";
    // 99 letters and two accents make 101 units, so one accent stays: 100 units in 101 bytes.
    EXPECT_EQ(kit::FirebaseEventBuilder::CutText(accents), std::string(99, 'x') + "\xC3\xA9");
    const std::string emoji = std::string(99, 'x') + "\xF0\x9F\x94\xA5";
    // The emoji would take units 100 and 101. Since half of it cannot be kept, the result stops at
    // 99 units.
    EXPECT_EQ(kit::FirebaseEventBuilder::CutText(emoji), std::string(99, 'x'));
}

TEST_F(BuilderTest, HelpersAddTypedParametersAndExtendersComeFirst) {
    struct Extender : kit::IAnalyticsEventExtender {
        kit::FirebaseEventBuilder Extend(kit::FirebaseEventBuilder b) override {
            b.AddParameter("mine", int64_t{7});
            return b;
        }
    };
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
    kit::FirebaseEventBuilder::Handle("e", std::make_shared<Extender>())
        .AddParameter("flag", true)
        .OnLevel(std::nullopt)
        .AdInfo(nullptr, "review")
        .LogEvent();
    const auto e = hosted->Last("e");
    // "mine" leads because Handle runs the extender before the chained calls. With no level and no
    // ad, OnLevel and AdInfo together add only "game_type".
    EXPECT_EQ(e.ParameterNames(), (Strings{"mine", "flag", "game_type"}));
    // A bool is stored as text, while an int64_t stays a number.
    EXPECT_EQ(std::get<std::string>(e.parameters[1].value), "true");
    EXPECT_EQ(std::get<int64_t>(e.parameters[0].value), 7);
}

}  // namespace
