/*
 * Checks that events sent through the Java-side adapter become one JSON object per line, in the
 * order they were sent, and that the advertising id is the one given to the constructor.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "adapters/javaside/LocalPendravikJava.h"
#include "support/TempFolder.h"

TEST(LocalPendravikJavaTest, EventsBecomeJsonLinesAndTheAdvertisingIdIsTheSetting) {
    testsupport::TempFolder folder;
    {
        // The inner block destroys the adapter before the file is read, so the read below sees
        // everything it wrote.
        adapters::LocalPendravikJava java(folder.Path(), "ad-123");
        java.Init("secret-token", "g1");
        java.DetermineAdvertisingInfo();
        EXPECT_FALSE(java.CheckIdfa());
        EXPECT_EQ(java.Idfa(), "ad-123");
        adapters::PendravikJavaEvent e;
        e.eventName = "app_start";
        e.level = 3;
        // The context is JSON text and stays a string in the output, not a nested object; the fps
        // list is treated the same way.
        e.context = R"({"a":"b"})";
        e.deviceId = "dev-1";
        java.SendEvent(e);
        // The same event object is reused, so ping still carries the level, context and device id
        // set above.
        e.eventName = "ping";
        e.fpsList = "[60,59]";
        java.SendEvent(e);
        EXPECT_EQ(java.InitCalls(), 1);
        EXPECT_EQ(java.GameId(), "g1");
    }
    std::ifstream in(folder.Path() / adapters::LocalPendravikJava::kDefaultFileName);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first argument of Init must not reach the file, so the raw text is searched, not just
    // the parsed fields.
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
    std::istringstream lines(text);
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(lines, line))
        events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "app_start");
    EXPECT_EQ(events[0]["level"], 3);
    EXPECT_EQ(events[0]["context"], R"({"a":"b"})");
    EXPECT_EQ(events[0]["device_id"], "dev-1");
    EXPECT_EQ(events[1]["fps"], "[60,59]");
}
