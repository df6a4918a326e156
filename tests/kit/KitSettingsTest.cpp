/*
 * Checks how the app registry settings and the remote game config are read from JSON. Loading
 * settings either gives a filled structure and one log line, or throws SettingsNotFound with a
 * fixed message, whatever the cause. Both structures start from defaults, and JSON replaces only
 * the members it names. One test loads the real resource from the source tree instead of inline
 * text.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "KitTestSupport.h"
#include "kit/core/AppRegistrySettingsResolver.h"
#include "kit/core/LoggerService.h"
#include "kit/core/RemoteGameConfig.h"
#include "kit/core/ZelvantoUtils.h"

namespace {

using kit::AppRegistrySettingsResolver;

TEST(KitSettingsTest, LoadsLogsTheVersionAndNeverTheTokens) {
    auto output = std::make_shared<kittest::RecordingOutput>();
    kit::LoggerService logger({output});
    const kit::AppRegistrySettings s = AppRegistrySettingsResolver::Load(
        std::string(R"({"version": 12, "config": {"android": {"googlePlay": {"adjustAppToken": "secret-token",
            "applovin": {"sdkKey": "secret-key"}}}}})"),
        logger);
    EXPECT_EQ(s.config.android.googlePlay.adjustAppToken, "secret-token");
    // Compares the complete output, so any further line, including one that shows a token or key,
    // fails the test.
    EXPECT_EQ(output->Lines(),
              (std::vector<std::string>{"L:[ZelvantoSettings] App Registry Settings [v12] loaded"}));
    // Neither value is in the JSON above; both are defaults.
    EXPECT_TRUE(s.config.app.flags.sendAdRevenue);
    EXPECT_EQ(s.config.app.android.minificationType, "minimal");
}

TEST(KitSettingsTest, AMissingOrBrokenResourceFailsWithTheSameMessage) {
    kit::LoggerService logger;
    // No text at all, cut-off JSON, and valid JSON whose version has the wrong type: callers
    // cannot tell them apart by type or message.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>("{"),
          std::optional<std::string>("{\"version\": \"x\"}")}) {
        try {
            AppRegistrySettingsResolver::Load(text, logger);
            // Reached only if Load returns normally. An exception of another type is not caught
            // here and fails the test too.
            FAIL();
        } catch (const kit::SettingsNotFound& e) {
            EXPECT_STREQ(e.what(), "Failed to load App Registry Settings : not found");
        }
    }
}

TEST(KitSettingsTest, TheShippedSettingsResourceLoads) {
    // The test needs this variable in its environment. ASSERT stops before a null pointer is
    // turned into a path.
    const char* source = std::getenv("ANVIL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::ContentRegistry registry;
    engine::ResourceStore store(std::filesystem::path(source) / "resources", registry);
    kit::LoggerService logger;
    const auto settings =
        AppRegistrySettingsResolver::Load(AppRegistrySettingsResolver::ReadText(store), logger);
    EXPECT_FALSE(settings.config.app.name.empty());
}

TEST(KitSettingsTest, DecodeBase64GivesTheText) {
    EXPECT_EQ(AppRegistrySettingsResolver::DecodeBase64("aGVsbG8="), "hello");
    // Input that is not Base64 must not raise an exception.
    EXPECT_EQ(AppRegistrySettingsResolver::DecodeBase64("***"), "");
}

TEST(RemoteGameConfigTest, AbsentSectionsKeepTheirDefaults) {
    kit::RemoteGameConfig c;
    // An empty object is valid input and changes nothing, so the checks below read the initial
    // values.
    ASSERT_TRUE(kit::ZelvantoUtils::FromJson("{}", c));
    EXPECT_EQ(c.adConfig.skipAfterAppStart, 30);
    EXPECT_EQ(c.adConfig.skipAfterAnyInterstitial, 35);
    EXPECT_EQ(c.adConfig.skipAfterAnyRewarded, 45);
    EXPECT_EQ(c.adConfig.adSlots.bannerPosition, 7);
    EXPECT_TRUE(c.adConfig.adSlots.bannerEnabled && c.adConfig.adSlots.interEnabled &&
                c.adConfig.adSlots.rewardEnabled);
    EXPECT_FALSE(c.adConfig.adSlots.mrecEnabled);
    EXPECT_EQ(c.adConfig.adSlots.rewardedInterstitial.ignoredNetworks, std::vector<std::string>{"Facebook"});
    EXPECT_FALSE(c.adConfig.adjustFirstLevelStartToken.has_value());
    EXPECT_EQ(c.sessionTracking.minimalGapBetweenSessions, 120);
    EXPECT_TRUE(c.cmp.enabled);
    EXPECT_FALSE(c.exceptionTracking.enabled);

    // Reads into the same object again. Only the two named members change, for example enabled
    // from false to true.
    ASSERT_TRUE(
        kit::ZelvantoUtils::FromJson(R"({"exceptionTracking": {"enabled": true}, "adConfig": {"adSlots":
        {"mrecEnabled": true}}})",
                                     c));
    EXPECT_TRUE(c.exceptionTracking.enabled);
    EXPECT_EQ(c.exceptionTracking.logLevels, (std::vector<int>{0, 1, 4}));
    EXPECT_TRUE(c.adConfig.adSlots.mrecEnabled);
    // Defaults hold member by member: bannerPosition is still 7 although its parent adSlots was in
    // the JSON.
    EXPECT_EQ(c.adConfig.adSlots.bannerPosition, 7);
}

}  // namespace
