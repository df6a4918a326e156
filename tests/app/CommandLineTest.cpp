/*
 * Checks how argument lists turn into options or an error text, and what a short headless run
 * prints. A refused list is recognised by a non-empty error, so the accepting cases look at the
 * error before they trust the options.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Application.h"
#include "app/CommandLine.h"

using app::ParseCommandLine;

TEST(CommandLine, ParsesTheOptions) {
    const auto r = ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "9"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(ParseCommandLine({"--seconds", "4", "--screenshot", "a.png"}).options.screenshot, "a.png");
    // The start time needs its closing Z and the headless option; the refused lists below hold one
    // case without each.
    const auto clock = ParseCommandLine({"--headless", "--clock-start", "2030-01-01 12:00:00Z"});
    ASSERT_TRUE(clock.error.empty()) << clock.error;
    EXPECT_EQ(clock.options.clockStart, engine::ParseUniversalTime("2030-01-01 12:00:00Z"));
    // Time away needs both a pause and a headless run, and takes whole seconds: 3600 passes, 0.5
    // is refused.
    const auto away = ParseCommandLine({"--headless", "--pause-at", "3", "--away", "3600"});
    ASSERT_TRUE(away.error.empty()) << away.error;
    EXPECT_EQ(away.options.away, 3600);
    EXPECT_FALSE(r.options.noTutorial);
    EXPECT_TRUE(ParseCommandLine({"--headless", "--no-tutorial"}).options.noTutorial);
    // The bare word takes exactly two numbers and no options beside them. 3 and 12 pass, while a
    // first number of 4 or a second of 0 is refused.
    EXPECT_EQ(ParseCommandLine({"league-bots", "3", "12"}).options.leagueBots, std::make_pair(3, 12));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seconds"}, {"--seconds", "soon"}, {"--seconds", "-1"}, {"--seed", "x"},
        {"--screenshot"}, {"--headless", "--screenshot", "a.png"}, {"--headless", "--clock-start", "noon"},
        {"--headless", "--clock-start", "2030-01-01 12:00:00"}, {"--clock-start", "2030-01-01 12:00:00Z"},
        {"--headless", "--away", "60"}, {"--pause-at", "1", "--away", "60"},
        {"--headless", "--pause-at", "1", "--away", "0.5"}, {"--headless", "--pause-at", "1", "--away", "long"},
        {"league-bots", "4", "1"}, {"league-bots", "0", "0"}, {"league-bots", "0"}, {"league-bots", "-1", "2"},
        {"league-bots", "0", "1", "--headless"}};
    for (const auto& args : bad) {
        const auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
    EXPECT_NE(ParseCommandLine({"--bogus"}).error.find("--bogus"), std::string::npos);
}

TEST(Application, HeadlessRunPrintsOneStatusLinePerVirtualSecond) {
    app::Options o;
    o.headless = true;
    o.seconds = 3;
    std::ostringstream out;
    EXPECT_EQ(app::RunApplication(o, out), 0);
    const std::string text = out.str();
    // Three virtual seconds give three lines at 60 frames each, so the last one counts 180.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find("t=1.00s frames=60"), std::string::npos);
    EXPECT_NE(text.find("t=3.00s frames=180"), std::string::npos);
    // The publisher kit's start-up has run through by then.
    EXPECT_NE(text.find("kit=initialized\n", text.rfind("t=3.00s")), std::string::npos) << text;
}
