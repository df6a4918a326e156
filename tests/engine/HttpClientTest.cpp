/*
 * Runs HttpClient against a local test server while the engine runs on a virtual clock. Requests
 * take real time, yet the clock may advance only when a time-out is what ends the wait, and
 * answers must arrive at a fixed point of a frame. Fetch covers the common path: send with a
 * callback, step frames until the callback has stored the answer, return it. The remaining tests
 * drive frames by hand, await a task, or call the static Perform without an engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "support/TestHttpServer.h"

using engine::HttpFailure;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

class HttpClientThreaded : public testing::Test {
protected:
    void SetUp() override {
        server.Routes().Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            // Sends the X-Token header back as X-Seen, so one request proves that headers travel
            // both ways.
            res.set_header("X-Seen", req.get_header_value("X-Token"));
            res.set_content("hello there", "text/plain");
        });
        server.Routes().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 1 second time-out of the test that asks for this route.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            // A request can choose its own answer status through X-Status; without that header it
            // is 200.
            res.status = req.get_header_value("X-Status").empty() ? 200 : std::stoi(req.get_header_value("X-Status"));
            res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.body, "text/plain");
        };
        server.Routes().Post("/echo", echo);
        server.Routes().Put("/echo", echo);
        server.Routes().Patch("/echo", echo);
        server.Start();
    }

    // Sends and steps the virtual clock until the answer has arrived.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        driver.RunUntil([&] { return got.has_value(); }, 30);
        // If stepping ends without an answer, a default response is returned, so the test fails on
        // its checks instead of reading an empty optional.
        return got.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order: the client and driver go before the engine they
    // refer to, and the server goes last.
    testsupport::TestHttpServer server;
    engine::Engine engine;
    engine::VirtualClockDriver driver{engine};
    engine::HttpClient client{engine};
};

}  // namespace

TEST_F(HttpClientThreaded, GetWithHeadersCostsNoVirtualTime) {
    const HttpResponse r = Fetch({"GET", server.Url("/hello"), {{"X-Token", "abc"}}, 5});
    EXPECT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello there");
    EXPECT_EQ(r.bytesReceived, 11u);
    // Searches the whole list, since the server may add headers of its own.
    bool echoed = false;
    for (const auto& [k, v] : r.headers)
        echoed |= k == "X-Seen" && v == "abc";
    EXPECT_TRUE(echoed);
    // Asked in one frame, answered at the end of the next: no virtual time spent waiting.
    EXPECT_LE(engine.GetTime().FrameCount(), 2);
}

// Sent in frame 1, in a frame that goes on long after the answer came.
TEST_F(HttpClientThreaded, AQuickAnswerLandsAtTheEndOfTheFrameAfterTheRequest) {
    // Stays -1 if the callback does not run, which differs from any frame number expected here.
    int64_t answeredIn = -1;
    engine::Subscription send = engine.OnPhase(engine::FramePhase::Tick, [&] {
        if (engine.GetTime().FrameCount() == 1) {
            client.Send({"GET", server.Url("/hello"), {}, 5},
                        [&](const HttpResponse&) { answeredIn = engine.GetTime().FrameCount(); });
        }
    });
    // Holds frame 1 open for 300 ms of real time, enough for a local answer to come in. It must
    // still wait for the end of frame 2, so the frame of delivery does not depend on how fast the
    // server was.
    engine::Subscription linger = engine.OnPhase(engine::FramePhase::LateTick, [&] {
        if (engine.GetTime().FrameCount() == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    driver.StepFrame();
    driver.StepFrame();
    EXPECT_EQ(answeredIn, 2);
}

TEST_F(HttpClientThreaded, HeadHasNoBody) {
    const HttpResponse r = Fetch({"HEAD", server.Url("/hello"), {}, 5});
    EXPECT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientThreaded, WritesSendTheirBodyAndKeepTheAnswerOfARefusal) {
    const std::string large(70 * 1024, 'x');
    struct Case {
        const char* method;
        std::string body;
        std::string status;
    };
    // An empty status sends no X-Status header and so expects 200. The bodies range from empty to
    // 70 * 1024 = 71680 bytes.
    const Case cases[] = {{"POST", R"({"a":1})", ""}, {"PUT", "", ""}, {"PATCH", large, ""}, {"PATCH", "{}", "409"}};
    for (const Case& c : cases) {
        HttpRequest request{c.method, server.Url("/echo"), {{"Content-Type", "application/json"}}, 5, c.body};
        if (!c.status.empty())
            request.headers.emplace_back("X-Status", c.status);
        const HttpResponse r = Fetch(request);
        // Checked for the 409 case as well: a refusal must keep its body, here "PATCH
        // application/json {}".
        EXPECT_EQ(r.body, std::string(c.method) + " application/json " + c.body) << c.method;
        if (c.status.empty()) {
            EXPECT_TRUE(r.Succeeded()) << c.method << " " << r.error;
        } else {
            EXPECT_EQ(r.status, 409);
            EXPECT_EQ(r.failure, HttpFailure::Protocol);
        }
    }
}

TEST_F(HttpClientThreaded, NotFoundIsAProtocolFailure) {
    const HttpResponse r = Fetch({"GET", server.Url("/missing"), {}, 5});
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.failure, HttpFailure::Protocol);
}

TEST_F(HttpClientThreaded, RefusedConnectionFailsAtOnce) {
    // Read while the server is still up; after Stop nothing listens on that port, so connecting is
    // refused.
    const int port = server.Port();
    server.Stop();
    const HttpResponse r = Fetch({"GET", "http://127.0.0.1:" + std::to_string(port) + "/hello", {}, 5});
    EXPECT_EQ(r.failure, HttpFailure::Connection);
    EXPECT_FALSE(r.error.empty());
    // Far below the 5 second time-out: a refusal must not be charged as if the request had waited
    // it out.
    EXPECT_LT(engine.GetTime().RealtimeSinceStartup(), 0.5);
}

TEST_F(HttpClientThreaded, TimeOutMovesTheVirtualClockByTheTimeOut) {
    // The time-out of 1 second ends the request before the route answers after 1.5. The virtual
    // clock has to show that second, with up to 0.2 allowed on top.
    const HttpResponse r = Fetch({"GET", server.Url("/slow"), {}, 1});
    EXPECT_EQ(r.failure, HttpFailure::Connection);
    const double t = engine.GetTime().RealtimeSinceStartup();
    EXPECT_GE(t, 1.0);
    EXPECT_LT(t, 1.2);
}

TEST_F(HttpClientThreaded, AsATaskTheAnswerArrivesOnTheMainThread) {
    std::thread::id answeredOn;
    std::string body;
    // The coroutine reads its captures through this lambda object, so the lambda needs a name and
    // must outlive the task; a temporary would leave the captures dangling after the first
    // suspension.
    auto fetch = [&]() -> engine::Task<void> {
        // A named request: g++ 12 mishandles braced temporaries inside a co_await expression.
        HttpRequest request{"GET", server.Url("/hello"), {}, 5};
        const HttpResponse r = co_await client.SendAsync(std::move(request));
        answeredOn = std::this_thread::get_id();
        body = r.body;
    };
    engine::Task<void> t = fetch();
    driver.RunUntil([&] { return t.IsDone(); }, 10);
    EXPECT_TRUE(t.IsSucceeded());
    EXPECT_EQ(body, "hello there");
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST(HttpClient, UnsupportedSchemesAreRefused) {
    const HttpResponse r = engine::HttpClient::Perform({"GET", "file:///etc/passwd", {}, 1});
    // A scheme the client does not speak is reported as a Connection failure, with no file content
    // in the body.
    EXPECT_EQ(r.failure, HttpFailure::Connection);
    EXPECT_TRUE(r.body.empty());
}
