/*
 * Checks the local device adapters through what they record: the haptics' pulse count, the
 * browser's list of opened pages with its log lines, and the device id kept in preferences. The id
 * test uses in-memory files and seeded random bytes, so its result does not depend on the machine
 * it runs on.
 */
#include <gtest/gtest.h>

#include "adapters/device/DeviceInfo.h"
#include "adapters/device/Haptics.h"
#include "adapters/device/WebBrowser.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/MemoryFileService.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"

TEST(Haptics, SwitchedOffPlaysNothing) {
    adapters::LocalHaptics haptics;
    haptics.LightImpact();
    // Pulses asked for while switched off are dropped, not saved up: the count stays at 1 here and
    // reaches 2, not 4, after one more pulse once enabled.
    haptics.SetEnabled(false);
    haptics.LightImpact();
    haptics.LightImpact();
    EXPECT_EQ(haptics.LightImpactCount(), 1);
    haptics.SetEnabled(true);
    haptics.LightImpact();
    EXPECT_EQ(haptics.LightImpactCount(), 2);
}

TEST(WebBrowser, OpensOnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/terms", true},
        {"HTTP://example.com", true},
        {"https://example.com?x=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"  https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        adapters::LocalWebBrowser browser;
        // Browser and capture are made anew for each address, so the opened count is 0 or 1 and a
        // log line from an earlier case cannot satisfy this one.
        testsupport::LogCapture logs;
        EXPECT_EQ(browser.OpenUrl(c.url), c.opens);
        EXPECT_EQ(browser.Opened().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(logs.Contains(c.opens ? "Opening web page" : "Refused"), true);
    }
}

TEST(DeviceInfo, UniqueIdIsMadeOnceAndKept) {
    engine::MemoryFileService files;
    engine::ManualWallClock clock;
    engine::SeededRandomBytes random(7);
    adapters::DeviceFacts facts{"1.2.0", "Test Board", "Linux 6.1"};
    std::string first;
    {
        engine::Preferences prefs(files, clock);
        adapters::LocalDeviceInfo device(facts, prefs, random);
        first = device.UniqueId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(device.UniqueId(), first);
        EXPECT_EQ(device.AppVersion(), "1.2.0");
        EXPECT_TRUE(device.IsPlaying());
    }
    // The first preferences are gone by now, and these open the same files. The seed is 99 instead
    // of 7, so an id made afresh would differ; an equal one must have been read back.
    engine::Preferences reloaded(files, clock);
    engine::SeededRandomBytes other(99);
    adapters::LocalDeviceInfo again(facts, reloaded, other);
    EXPECT_EQ(again.UniqueId(), first);
}

TEST(DeviceInfo, LocalFactsAreNeverEmpty) {
    const auto facts = adapters::ReadLocalDeviceFacts("0.1");
    EXPECT_FALSE(facts.deviceModel.empty());
    EXPECT_FALSE(facts.operatingSystem.empty());
}
