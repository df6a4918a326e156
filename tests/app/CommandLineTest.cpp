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
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> bad = {{"--bogus"},
                                                       {"--seconds"},
                                                       {"--seconds", "soon"},
                                                       {"--seconds", "-1"},
                                                       {"--seed", "x"},
                                                       {"--screenshot"},
                                                       {"--headless", "--screenshot", "a.png"}};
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
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find("t=1.00s frames=60"), std::string::npos);
    EXPECT_NE(text.find("t=3.00s frames=180"), std::string::npos);
    // The publisher kit's start-up has run through by then.
    EXPECT_NE(text.find("kit=initialized\n", text.rfind("t=3.00s")), std::string::npos) << text;
}
