/*
 * Runs the connectivity service against a local HTTP server whose answers the tests change, and
 * against a port without a server. Watch builds the service on its own engine and records the
 * online and offline events while a virtual clock driver moves time on. The last test leaves the
 * service unstarted and checks how hosts are read and which URLs they become.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "infrastructure/content/GameContent.h"
#include "online/connectivity/InternetConnectionService.h"
#include "support/TestHttpServer.h"

namespace {

using game::ConnectivitySettings;
using game::InternetConnectionService;

// A loopback port where no server is expected, so a probe fails without leaving the machine.
constexpr const char* kClosed = "http://127.0.0.1:1";

// Answers HEAD on every probe path with the status set for it.
struct CheckServer {
    CheckServer() {
        // One route catches all paths. The handler runs on the server's side while the tests
        // change the statuses and read the counter, hence the atomics.
        server.Routes().Get(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            res.status = req.path == "/generate_204" ? first.load() : rest.load();
        });
        server.Start();
    }
    std::string Host() const { return server.Url(""); }

    testsupport::TestHttpServer server;
    std::atomic<int> first{204};
    std::atomic<int> rest{200};
    std::atomic<int> requests{0};
};

struct Watch {
    explicit Watch(std::vector<std::string> hosts) : service(http, ConnectivitySettings{std::move(hosts)}) {
        // Subscribed before Initialize so that the first event is not lost. The callback keeps
        // this, so a Watch has to stay where it was built.
        changed = service.OnInternetChanged().Subscribe([this](bool online) { events.push_back(online); });
        service.Initialize();
    }
    // Runs before the members are destroyed, so the engine and the HTTP client are still alive
    // while the service shuts down.
    ~Watch() { service.Dispose(); }

    engine::Engine e;
    engine::VirtualClockDriver driver{e};
    engine::HttpClient http{e};
    InternetConnectionService service;
    std::vector<bool> events;
    engine::Subscription changed;
};

TEST(ConnectivityThreaded, TheFirstAddressThatAnswersMeansOnline) {
    CheckServer server;
    Watch watch({server.Host(), server.Host(), server.Host(), server.Host()});
    watch.driver.RunFor(1);
    EXPECT_TRUE(watch.service.HasInternet());
    EXPECT_EQ(watch.events, std::vector<bool>{true});
    // One request although four hosts are listed, because the pass ends at the first that answers.
    EXPECT_EQ(server.requests, 1);
    // The next pass comes 10 s after this one ended and tells nothing new.
    watch.driver.RunFor(10.5);
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(watch.events, std::vector<bool>{true});
}

TEST(ConnectivityThreaded, AFailingAddressFallsBackToTheNext) {
    CheckServer server;
    server.first = 404;
    Watch closedFirst({kClosed, server.Host()});
    closedFirst.driver.RunFor(1);
    EXPECT_TRUE(closedFirst.service.HasInternet());
    // The second address is probed at its root, so the 404 set for the first path does not touch
    // it.
    EXPECT_EQ(closedFirst.service.TestUrls()[1], server.Host());

    Watch notFoundFirst({server.Host(), server.Host()});
    notFoundFirst.driver.RunFor(1);
    EXPECT_TRUE(notFoundFirst.service.HasInternet()) << "404 on the first path, 200 on the root";
}

TEST(ConnectivityThreaded, GoingOfflineIsToldOnceAndStartingOfflineNotAtAll) {
    CheckServer server;
    Watch watch({server.Host(), server.Host(), server.Host(), server.Host()});
    watch.driver.RunFor(1);
    server.first = 500;
    server.rest = 404;
    // Leaves room for two failing passes with 10 s between them, and still a single false is
    // recorded.
    watch.driver.RunFor(25);
    EXPECT_FALSE(watch.service.HasInternet());
    EXPECT_EQ(watch.events, (std::vector<bool>{true, false}));

    Watch offline({kClosed, kClosed, kClosed, kClosed});
    offline.driver.RunFor(25);
    EXPECT_FALSE(offline.service.HasInternet());
    EXPECT_TRUE(offline.events.empty());
}

TEST(Connectivity, TheHostsComeFromTheSettingsOrTheEnvironment) {
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    const ConnectivitySettings shipped = ConnectivitySettings::Load(resources, [](const char*) {
        return std::optional<std::string>();
    });
    ASSERT_EQ(shipped.Hosts.size(), 4u);
    for (const std::string& host : shipped.Hosts)
        EXPECT_TRUE(host.starts_with("https://")) << host;

    // The list is split at commas, blanks are trimmed and a closing slash is cut off, since a path
    // may be appended later.
    const ConnectivitySettings replaced = ConnectivitySettings::Load(resources, [](const char* name) {
        EXPECT_STREQ(name, ConnectivitySettings::kHostsVariable);
        return std::optional<std::string>(" http://127.0.0.1:8080/ , http://example.com,https://check.example");
    });
    EXPECT_EQ(replaced.Hosts, (std::vector<std::string>{"http://127.0.0.1:8080", "https://check.example"}))
        << "plain HTTP only to this machine";

    engine::Engine e;
    engine::HttpClient http(e);
    // The path follows from the place in the list, not from the host; the second place gets none.
    const InternetConnectionService service(http, ConnectivitySettings{{"https://a", "https://b", "https://c", "https://d"}});
    EXPECT_EQ(service.TestUrls(), (std::vector<std::string>{"https://a/generate_204", "https://b", "https://c/connecttest.txt",
                                                            "https://d/internet"}));
}

}  // namespace
