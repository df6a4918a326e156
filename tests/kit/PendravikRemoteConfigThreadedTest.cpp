/*
 * Runs the remote configuration and the server time call against real sockets on the loopback
 * interface. StudioServer answers with what a test sets and can hold a configuration request back,
 * while SilentPort lets a client connect and then wait. The fixture drives the harness engine from
 * the test thread as the server handles requests on its own, so the tests wait for a state, a file
 * or a log line before they check results. They follow how the start depends on the saved app
 * version, the cached document and the answer, and what each outcome leaves in the cache.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "PendravikTestSupport.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

using kit::IPlatformLibraryView;
using pendraviktest::Document;
using pendraviktest::kBuiltInName;
using pendraviktest::PendravikHarness;

namespace {

// The studio's endpoints on a loopback server: what they answer is set by the test, what they were
// asked is recorded.
class StudioServer {
public:
    struct Request {
        std::string target;
        std::string authorization;
    };

    StudioServer() {
        server_.Routes().Get(R"(/mobile/configs/.*)",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 std::unique_lock lock(mutex_);
                                 // Recorded before the wait, so Asked already shows a request that
                                 // is still being held.
                                 asked_.push_back({req.target, req.get_header_value("Authorization")});
                                 // The wait gives up the mutex, so Answer, Asked and Release can
                                 // run while a request is held. Status and body are read after it,
                                 // so the reply is whatever is set at that moment.
                                 released_.wait(lock, [this] { return !held_; });
                                 res.status = status_;
                                 res.set_content(body_, "application/json");
                             });
        // This route ignores Hold and answers at once.
        server_.Routes().Get("/info", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            asked_.push_back({req.target, req.get_header_value("Authorization")});
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.Start();
    }
    ~StudioServer() {
        // Release comes first so that no handler is still waiting on released_ when the server is
        // stopped.
        Release();
        server_.Stop();
    }

    std::string Host() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Requests wait until Release.
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            // The inner scope drops the mutex before the notify, so a woken handler can take it at
            // once.
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    std::vector<Request> Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    testsupport::TestHttpServer server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Request> asked_;
    int status_ = 200;
    std::string body_;
    bool held_ = false;
};

// A port that takes connections and never answers.
class SilentPort {
public:
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zero initialisation leaves the port at 0, which asks the system for a free one;
        // getsockname below reads back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // The system completes connections for a listening socket without accept being called. A
        // client therefore connects, sends its request and gets no reply, unlike a closed port,
        // where connecting fails right away.
        listen(fd_, 4);
        socklen_t length = sizeof(address);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { close(fd_); }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Holds one harness and one server per test. A test sets the saved file, the cache and the answer
// first, then calls Init, because the start reads them.
class PendravikRemoteConfigThreaded : public ::testing::Test {
protected:
    // Runs the virtual clock, holding while a request is out, until the library is initialized.
    bool RunUntilInitialized(double maxSeconds = 10) {
        engine::VirtualClockDriver driver(*h_.kit.engine);
        return driver.RunUntil(
            [this] { return h_.library->GetState() == IPlatformLibraryView::State::Initialized; },
            maxSeconds);
    }
    // Steps without holding the clock, waiting in wall time between frames.
    bool StepUntil(const std::function<bool()>& done) {
        // Gives up after 5000 frames, which is at least five seconds of wall time. The condition
        // is evaluated once more for the result, so it must be repeatable.
        for (int i = 0; i < 5000 && !done(); ++i) {
            h_.kit.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Writes the saved settings as if a document had been loaded under the given app version.
    // Tests use "2.0" for the running version and "1.0" for an earlier one.
    void SaveLoadedUnder(std::string version) {
        kit::PendravikSavedSettings saved;
        saved.remoteConfigLoadedVersion = std::move(version);
        h_.WriteSavedFile(saved);
    }
    std::string Cache() const { return h_.kit.files.Read(kBuiltInName).text; }

    PendravikHarness h_;
    // Declared after h_ and so destroyed before it: held requests are released and the server is
    // stopped while the harness still exists.
    StudioServer server_;
};

}  // namespace

TEST_F(PendravikRemoteConfigThreaded, AFirstInstallOnlineAppliesTheDownloadAndCachesIt) {
    const std::string remote = Document("remote-7", {{"debug", true}});
    server_.Answer(200, remote);
    h_.Make(server_.Host(), true).Init();
    ASSERT_TRUE(RunUntilInitialized());

    const auto asked = server_.Asked();
    ASSERT_EQ(asked.size(), 1u);
    // Query values are encoded: the device id holds a blank and a slash.
    const std::string prefix = "/mobile/configs/g1/2.0?request_id=";
    const std::string suffix = "&device_idfa=idfa%201&device_id=device%201%2Fa";
    const std::string& target = asked[0].target;
    // The request id is random but has nine digits throughout its range, so the length is fixed
    // and the parts around it can be compared exactly.
    ASSERT_EQ(target.size(), prefix.size() + 9 + suffix.size()) << target;
    EXPECT_EQ(target.substr(0, prefix.size()), prefix);
    EXPECT_EQ(target.substr(prefix.size() + 9), suffix);
    // Nine digits stay below the int limit of 2147483647, so stoi cannot overflow here.
    const int requestId = std::stoi(target.substr(prefix.size(), 9));
    EXPECT_GE(requestId, 100000000);
    EXPECT_LT(requestId, 900000000);
    EXPECT_EQ(asked[0].authorization, std::string("Bearer ") + pendraviktest::kToken);

    // The built-in copy first, then the download over it, before the start goes on.
    EXPECT_TRUE(h_.kit.output->Has("L:[PendravikRemoteConfig] Local config loaded"));
    EXPECT_TRUE(h_.kit.output->Has(
        "L:[PendravikRemoteConfig] Configuration response: " + std::to_string(remote.size()) + " bytes"));
    EXPECT_EQ(h_.library->RemoteConfigVersion(), "remote-7");
    EXPECT_TRUE(h_.library->IsDebugDevice());
    EXPECT_TRUE(h_.library->IsLocalConfig());
    // The first event already carries the downloaded version, so it was sent after the download
    // had been applied.
    EXPECT_EQ(h_.java.events.at(0).appVersion, "remote-7");
    EXPECT_EQ(Cache(), remote);
    // What is saved is the app version from the request path, not the version named in the
    // document.
    EXPECT_EQ(h_.SavedFile()->remoteConfigLoadedVersion, "2.0");
    // Far below the five seconds a silent server costs, so the start went on with the answer and
    // did not wait out the limit.
    EXPECT_LT(h_.kit.engine->GetTime().RealtimeSinceStartup(), 1.0);
}

TEST_F(PendravikRemoteConfigThreaded, AnOfflineStartRunsOnTheCacheOfTheEarlierDownload) {
    // The saved version equals the running one, which is what makes the start use the cached
    // document and wait for the download.
    SaveLoadedUnder("2.0");
    h_.kit.files.Write(kBuiltInName, Document("cached-3"));
    h_.Make("http://127.0.0.1:1", true).Init();  // nothing listens there
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_EQ(h_.library->RemoteConfigVersion(), "cached-3");
    EXPECT_TRUE(h_.kit.output->Has("E:[PendravikRemoteConfig] Error: ", true));
    // A failed connection must leave the cache exactly as it was.
    EXPECT_EQ(Cache(), Document("cached-3"));
    EXPECT_EQ(h_.java.Names().at(0), "app_start");
}

TEST_F(PendravikRemoteConfigThreaded, ASilentServerHoldsTheStartForFiveSecondsAtMost) {
    SilentPort silent;
    h_.Make(silent.Host(), true).Init();
    ASSERT_TRUE(RunUntilInitialized());
    const double at = h_.kit.engine->GetTime().RealtimeSinceStartup();
    // The lower bound shows that the start really waited; the half second above it leaves room for
    // the frames around the wait.
    EXPECT_GE(at, 5.0);
    EXPECT_LT(at, 5.5);
    EXPECT_EQ(h_.library->RemoteConfigVersion(), "builtin-1");
    EXPECT_TRUE(h_.kit.output->Has("E:[PendravikRemoteConfig] Error: ", true));
}

TEST_F(PendravikRemoteConfigThreaded, AfterAnAppUpdateTheStartGoesOnAtOnceAndTheDownloadOnlyFillsTheCache) {
    // A saved version other than the running 2.0 marks an update, so the start does not wait for
    // the request.
    SaveLoadedUnder("1.0");
    server_.Answer(200, Document("remote-8"));
    server_.Hold();
    h_.Make(server_.Host(), true).Init();
    // RunUntilInitialized would hold the clock for the open request, which stays open until
    // Release, so this test steps without holding it.
    ASSERT_TRUE(
        StepUntil([this] { return h_.library->GetState() == IPlatformLibraryView::State::Initialized; }));
    EXPECT_EQ(h_.library->RemoteConfigVersion(), "builtin-1");
    EXPECT_FALSE(h_.kit.files.Exists(kBuiltInName));

    server_.Release();
    ASSERT_TRUE(StepUntil([this] { return h_.kit.files.Exists(kBuiltInName); }));
    EXPECT_EQ(Cache(), Document("remote-8"));
    // The download has reached the cache, but the running library keeps the document it started
    // with.
    EXPECT_EQ(h_.library->RemoteConfigVersion(), "builtin-1");
    // The saved version stays at 1.0, because this download was stored and not applied.
    EXPECT_EQ(h_.SavedFile()->remoteConfigLoadedVersion, "1.0");
}

TEST_F(PendravikRemoteConfigThreaded, A200BodyThatIsNotADocumentIsNeverCached) {
    struct Row {
        const char* name;
        std::string body;
        const char* failure;  // how the failure starts
        std::optional<std::string> loadedUnder;
        std::string versionAfter;
        bool cacheLeft;
    };
    const char* notJson = "<the document is not valid JSON (";
    // Seven rows run under the saved version 2.0, where a bad body removes the cache and the
    // library falls back to builtin-1. The last runs under 1.0, where cached-3 stays both in use
    // and on disk. The explicit length in the binary row is needed because its first byte is zero,
    // and without it the string would be empty.
    const std::vector<Row> rows = {
        // The cache of this version goes and the built-in copy stands in.
        {"applied download", "<html>maintenance</html>", notJson, "2.0", "builtin-1", false},
        {"number beyond a double", R"({"version": "r", "debug": 1e400})", notJson, "2.0", "builtin-1", false},
        {"member of the wrong type", R"({"version": "r", "debug": "yes"})",
         "<1 member could not be read: debug holds the text \"yes\" where true or false belongs>", "2.0",
         "builtin-1", false},
        {"not an object", R"(["version", "r"])", "<expected a JSON object, found array>", "2.0", "builtin-1",
         false},
        {"truncated", R"({"version": "r")", notJson, "2.0", "builtin-1", false},
        {"empty", "", notJson, "2.0", "builtin-1", false},
        {"binary bytes", std::string("\x00\xff\x01{", 4), notJson, "2.0", "builtin-1", false},
        // Not applied: the local copy stays, and the cache is not overwritten.
        {"after an update", "<html>maintenance</html>", notJson, "1.0", "cached-3", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.loadedUnder)
            SaveLoadedUnder(*row.loadedUnder);
        // Written anew for each row, since the row before may have removed it.
        h_.kit.files.Write(kBuiltInName, Document("cached-3"));
        server_.Answer(200, row.body);
        h_.Make(server_.Host(), true).Init();
        // Waits for the failure line and not for the initialized state, which after an update can
        // come before the download has ended.
        ASSERT_TRUE(StepUntil(
            [this] { return h_.kit.output->Has("E:[PendravikRemoteConfig] Failed to download", true); }));
        EXPECT_TRUE(h_.kit.output->Has(
            std::string("E:[PendravikRemoteConfig] Failed to download remote config ") + row.failure, true));
        EXPECT_EQ(h_.library->RemoteConfigVersion(), row.versionAfter);
        EXPECT_EQ(h_.kit.files.Exists(kBuiltInName), row.cacheLeft);
        if (row.cacheLeft) {
            EXPECT_EQ(Cache(), Document("cached-3"));
        }
        // A rejected body leaves the saved version alone, even when the cache is removed.
        EXPECT_EQ(h_.SavedFile()->remoteConfigLoadedVersion, row.loadedUnder);
        h_.Restart();
    }
}

TEST_F(PendravikRemoteConfigThreaded, A404IsCountedAndTheLocalCopyStays) {
    server_.Answer(404, "no such game");
    h_.Make(server_.Host(), true).Init();
    ASSERT_TRUE(RunUntilInitialized());
    // The body "no such game" is 12 bytes long: an error answer is still measured and logged, but
    // neither applied nor cached.
    EXPECT_TRUE(h_.kit.output->Has("L:[PendravikRemoteConfig] Configuration response: 12 bytes"));
    EXPECT_EQ(h_.library->RemoteConfigVersion(), "builtin-1");
    EXPECT_FALSE(h_.kit.files.Exists(kBuiltInName));
    // With no saved file set up beforehand, the field stays empty after a 404.
    EXPECT_FALSE(h_.SavedFile()->remoteConfigLoadedVersion.has_value());
}

TEST_F(PendravikRemoteConfigThreaded, TheServerTimeIsTheInfoEndpointsAnswerOrMinusOne) {
    struct Row {
        int status;
        std::string body;
        int64_t expected;
    };
    // Anything but a readable whole number in a 200 answer gives -1. The row cut off after 17
    // shows that a number from an incomplete document is not used, and the 500 row that a good
    // body does not count under a failing status.
    const std::vector<Row> rows = {
        {200, R"({"ts_int": 1700000000})", 1700000000},
        {500, R"({"ts_int": 1700000000})", -1},
        {200, "not json", -1},
        {200, R"({"ts_int": 1e400})", -1},
        {200, R"({"ts_int": "soon"})", -1},
        {200, R"({"ts_int": 17)", -1},
        {200, "", -1},
    };
    kit::Pendravik& p = h_.Make({}, true, server_.Host());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body + " " + std::to_string(row.status));
        testsupport::LogCapture log;
        server_.Answer(row.status, row.body);
        const engine::Task<int64_t> time = p.GetServerTime();
        ASSERT_TRUE(StepUntil([&] { return time.IsDone(); }));
        EXPECT_EQ(time.Result(), row.expected);
        // The parse error is logged only when a 200 body could not be read; a 500 gives -1 without
        // that line.
        EXPECT_EQ(log.Contains("Error parsing server response: "), row.status == 200 && row.expected == -1);
    }
    EXPECT_EQ(server_.Asked().back().target, "/info");
    EXPECT_EQ(server_.Asked().back().authorization, std::string("Bearer ") + pendraviktest::kToken);
}
