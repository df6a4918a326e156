/*
 * Checks how query values are escaped and which addresses may carry the token, using plain calls
 * on text with no network.
 */
#include <gtest/gtest.h>

#include "kit/platform/PendravikRequests.h"

using kit::PendravikRequests;

TEST(PendravikRequestsTest, QueryValuesArePercentEncoded) {
    EXPECT_EQ(PendravikRequests::UrlEncode("AbZ09-_.~"), "AbZ09-_.~");
    EXPECT_EQ(PendravikRequests::UrlEncode("a b&c=d/e?f#g"), "a%20b%26c%3Dd%2Fe%3Ff%23g");
    // Escaping works byte by byte, so the two UTF-8 bytes of one accented letter become two
    // escapes.
    EXPECT_EQ(PendravikRequests::UrlEncode("\xC3\xA9"), "%C3%A9");
}

TEST(PendravikRequestsTest, TheTokenGoesOverHttpsOrToALoopbackHostOnly) {
    // The near misses put a loopback address where it is not the host: at the front of a longer
    // name, before an @, or in the query.
    const std::vector<std::pair<std::string, bool>> rows = {
        {"https://configs.example.com/mobile/configs/g1", true},
        {"HTTPS://configs.example.com/x", true},
        {"http://127.0.0.1:8080/mobile", true},
        {"http://127.1.2.3/mobile", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},
        {"http://configs.example.com/mobile", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://127.0.0.1@example.com/x", false},
        {"http://example.com?host=127.0.0.1", false},
        {"ftp://127.0.0.1/x", false},
        {"/mobile/configs/g1", false},
        {"https://", false},
    };
    for (const auto& [url, allowed] : rows)
        EXPECT_EQ(PendravikRequests::MayCarryToken(url), allowed) << url;
}
