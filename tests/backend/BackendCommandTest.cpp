/*
 * Checks the backend's command line, its error output and its rate limiter without a running
 * server or database. The parser is driven from a table of accepted and refused argument lists,
 * and its result for `migrate` is then passed to the command runner to see how failures are
 * reported. The limiter is given its times by the test, so nothing sleeps.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/backend/BackendCommand.h"
#include "app/backend/RateLimiter.h"

namespace {

using backend::BackendOptions;

TEST(BackendCommand, TheCommandLine) {
    // Host and port are compared for accepted rows only. Port 0 is allowed, while 70000 is above
    // the highest port, 65535. A certificate needs its key, a rate of 0 is refused, and `bots`
    // takes league 3 but not 4, and division 1 but not 0.
    const struct {
        std::vector<std::string> args;
        bool ok;
        const char* host;
        int port;
    } cases[] = {
        {{"migrate"}, true, "127.0.0.1", 0},
        {{"serve", "--listen", "0.0.0.0:8443"}, true, "0.0.0.0", 8443},
        {{"serve", "--listen", "127.0.0.1:0", "--rate", "5"}, true, "127.0.0.1", 0},
        {{"serve", "--listen", "h:1", "--tls-cert", "c.pem", "--tls-key", "k.pem"}, true, "h", 1},
        {{"serve"}, false, "", 0},
        {{"serve", "--listen", "8443"}, false, "", 0},
        {{"serve", "--listen", "h:70000"}, false, "", 0},
        {{"serve", "--listen", ":80"}, false, "", 0},
        {{"serve", "--listen", "h:1", "--tls-cert", "c.pem"}, false, "", 0},
        {{"serve", "--listen", "h:1", "--rate", "0"}, false, "", 0},
        {{"serve", "--listen"}, false, "", 0},
        {{"bots", "3", "1"}, true, "127.0.0.1", 0},
        {{"bots", "4", "1"}, false, "", 0},
        {{"bots", "0", "0"}, false, "", 0},
        {{"bots", "0"}, false, "", 0},
        {{"migrate", "now"}, false, "", 0},
        {{"drop"}, false, "", 0},
        {{}, false, "", 0},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        const backend::ParsedBackendOptions parsed = backend::ParseBackendOptions(c.args);
        // A fatal check, because the options are dereferenced below for accepted rows.
        ASSERT_EQ(parsed.options.has_value(), c.ok) << line << parsed.error;
        if (!c.ok) {
            EXPECT_FALSE(parsed.error.empty()) << line;
            continue;
        }
        EXPECT_EQ(parsed.options->host, c.host) << line;
        EXPECT_EQ(parsed.options->port, c.port) << line;
    }
    const auto bots = backend::ParseBackendOptions({"bots", "2", "7"}).options;
    EXPECT_EQ(bots->command, BackendOptions::Command::Bots);
    EXPECT_EQ(bots->leagueIndex, 2);
    EXPECT_EQ(bots->division, 7);
}

// What cannot connect says so without the connection string, which may hold a password.
TEST(BackendCommand, TheConnectionStringIsNeverPrinted) {
    const BackendOptions migrate = *backend::ParseBackendOptions({"migrate"}).options;
    std::ostringstream out, err;
    // The two failures have different exit codes: 2 here, with the variable's name in the message,
    // and 1 below, where the database cannot be reached.
    EXPECT_EQ(backend::RunBackendCommand(migrate, "", out, err), 2);
    EXPECT_NE(err.str().find("ANVILWORKS_BACKEND_DATABASE"), std::string::npos);

    std::ostringstream out2, err2;
    // A host that starts with a slash is a Unix socket directory to PostgreSQL's client, so the
    // attempt fails without touching the network.
    const std::string secret = "host=/nonexistent-anvil-socket user=nobody password=Sekrit-7781 dbname=x";
    EXPECT_EQ(backend::RunBackendCommand(migrate, secret, out2, err2), 1);
    EXPECT_FALSE(err2.str().empty());
    EXPECT_EQ(err2.str().find("Sekrit-7781"), std::string::npos) << err2.str();
    EXPECT_EQ(out2.str().find("Sekrit-7781"), std::string::npos);
}

TEST(BackendCommand, ARateRefillsOverTimeUpToItsBurst) {
    // Two requests a second, with a burst of three: the bucket starts full, so three of four calls
    // at one instant pass.
    backend::RateLimiter limiter(2, 3);
    const auto t0 = backend::RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    std::vector<bool> allowed;
    for (int i = 0; i < 4; ++i)
        allowed.push_back(limiter.Allow("a", t0));
    EXPECT_EQ(allowed, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(limiter.Allow("b", t0)) << "each key has its own bucket";
    // Half a second at 2 per second gives back one request, which this call uses; the next at the
    // same instant is refused.
    EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::milliseconds(500)));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::milliseconds(500)));
    int later = 0;
    // Two hours would refill thousands of requests, yet the bucket holds three.
    for (int i = 0; i < 10; ++i)
        later += limiter.Allow("a", t0 + std::chrono::hours(2)) ? 1 : 0;
    EXPECT_EQ(later, 3) << "no more than the burst after a long pause";
}

}  // namespace
