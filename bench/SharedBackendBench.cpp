/*
 * Puts a document backend on PostgreSQL under load from many players at once and reports
 * throughput, tail latency and the cost of the HTTP layer. Each player's run is a fixed series of
 * reads and writes, performed once through an HTTP server on loopback and once by calling the
 * backend directly. RunAll drives both phases with the same number of threads, which take runs
 * from shared atomic counters until all are handed out. The database, the server and the signed-in
 * players are prepared before timing starts, and without a cluster the benchmark is skipped.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/backend/BackendHttpServer.h"
#include "app/backend/PgConnection.h"
#include "app/backend/PostgresBackend.h"
#include "app/backend/PostgresSchema.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/data/JsonText.h"
#include "support/PostgresCluster.h"

namespace {

using engine::Json;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 1000;
// Sets both the worker threads in RunAll and the last argument given to PostgresBackend, so
// changing it changes the two together.
constexpr int kConcurrent = 64;

struct Player {
    std::string uid;
    std::string token;
};

// One upload run of a player: its league document read and merged, its profile checked and
// written, and one run in five the division's top 50 with their profiles. Each request's latency
// goes into `latencies`.
void UploadRun(httplib::Client& c, const Player& p, int run, std::vector<double>& latencies) {
    const httplib::Headers auth = {{"Authorization", "Bearer " + p.token}};
    // Sends one request and returns its parsed body. The latency is taken before the status check
    // and the parsing, so JSON parsing is not counted. A request with no response at all is
    // reported as status 0.
    auto timed = [&](auto request) {
        const auto start = Clock::now();
        const auto res = request();
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200)
            throw std::runtime_error("a request failed: " + std::to_string(res ? res->status : 0));
        return engine::ParseJson(res->body).value;
    };
    const std::string league = "/v1/documents/leaderboard/" + p.uid;
    const Json read = timed([&] { return c.Get(league.c_str(), auth); });
    // Sends back the version just read as a condition on the write. The division runs from 1 to
    // 20: run 45 gives 1 + 45 % 20 = 6.
    const Json merge = {{"fields", {{"leagueIndex", 0}, {"division", 1 + run % 20}, {"score", run}}},
                        {"ifVersion", read.at("version")}};
    timed([&] { return c.Patch(league.c_str(), auth, merge.dump(), "application/json"); });
    const std::string profile = "/v1/documents/users/" + p.uid;
    timed([&] { return c.Get(profile.c_str(), auth); });
    const Json user = {{"fields", {{"id", p.uid}, {"name", "Goblin " + std::to_string(run)}, {"iconNum", 1}}}};
    timed([&] { return c.Patch(profile.c_str(), auth, user.dump(), "application/json"); });
    // Such runs send six requests instead of four. Because 20 is a multiple of 5, they only ask
    // for divisions 1, 6, 11 and 16.
    if (run % 5 == 0) {
        const Json query = {{"collection", "leaderboard"},
                            {"equal", {{"leagueIndex", 0}, {"division", 1 + run % 20}}},
                            {"orderBy", "score"},
                            {"descending", true},
                            {"limit", 50}};
        const Json top = timed([&] { return c.Post("/v1/query", auth, query.dump(), "application/json"); });
        Json paths = Json::array();
        for (const Json& doc : top.at("documents"))
            paths.push_back("users/" + doc.at("path").get<std::string>().substr(std::string("leaderboard/").size()));
        const Json batch = {{"paths", paths}};
        timed([&] { return c.Post("/v1/documents:batchGet", auth, batch.dump(), "application/json"); });
    }
}

// The same statements straight through the backend's libpq layer, without HTTP.
void DirectRun(backend::PostgresBackend& b, const Player& p, int run) {
    const std::string league = "leaderboard/" + p.uid;
    const auto read = b.Get(p.uid, {league}).at(0);
    adapters::DocumentWrite merge{adapters::DocumentWrite::Kind::Set, league,
                                  Json{{"leagueIndex", 0}, {"division", 1 + run % 20}, {"score", run}}, true,
                                  read.version};
    b.Commit(p.uid, {merge});
    const std::string profile = "users/" + p.uid;
    b.Get(p.uid, {profile});
    adapters::DocumentWrite user{adapters::DocumentWrite::Kind::Set, profile,
                                 Json{{"id", p.uid}, {"name", "Goblin " + std::to_string(run)}, {"iconNum", 1}}, true, {}};
    b.Commit(p.uid, {user});
    if (run % 5 == 0) {
        adapters::DocumentQuery query{"leaderboard", {{"leagueIndex", 0}, {"division", 1 + run % 20}}, "score", 50};
        std::vector<std::string> paths;
        for (const auto& doc : b.Query(p.uid, query))
            paths.push_back("users/" + doc.id);
        b.Get(p.uid, paths);
    }
}

template <typename Work>
double RunAll(int players, Work work) {
    // Hands out permits, not indexes: exactly `players` calls get a value below the limit. Each
    // thread's last call fails but still counts, so with 1,000 players and 64 threads it ends at
    // 1,064.
    std::atomic<int> next = 0;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kConcurrent; ++t) {
        // `t` is copied because the loop changes it while threads start. `work` is shared by
        // reference, so anything it captures must stand concurrent use.
        threads.emplace_back([&, t] {
            work(t, [&] { return next.fetch_add(1) < players; }, next);
        });
    }
    for (auto& t : threads)
        t.join();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// 1,000 signed-in players, one upload run each, 64 at a time against one server on loopback; beside
// it the same statements without the server, for its overhead.
void BM_SharedBackendUploadRuns(benchmark::State& state) {
    testsupport::PostgresCluster* cluster = testsupport::PostgresCluster::Shared();
    if (!cluster) {
        state.SkipWithError(testsupport::PostgresCluster::Why().c_str());
        // SkipWithError only marks the run as skipped and returns, so the function has to leave by
        // itself before it uses the null cluster.
        return;
    }
    const std::string connection = cluster->NewDatabase();
    {
        backend::PgConnection c(connection);
        backend::PostgresSchema::Migrate(c);
    }
    engine::SecureRandomBytes random;
    // The clock is a constant, so each call gives the backend the same timestamp.
    backend::PostgresBackend b(connection, "bench", [] { return adapters::Timestamp{1798675200, 0}; }, random,
                               kConcurrent);
    backend::BackendHttpSettings settings;
    // Raised far above the four to six requests a run sends, so that the load is not held back by
    // the per-player limit.
    settings.playerRequestsPerSecond = 1e6;
    settings.playerBurst = 1e6;
    backend::BackendHttpServer server(b, settings);
    // Port 0 lets the system pick a free one, and the returned number is what the clients connect
    // to.
    const int port = server.Bind("127.0.0.1", 0);
    std::thread serving([&] { server.Listen(); });
    // Listen blocks in its own thread, so clients may start only once the server reports that it
    // is running.
    while (!server.Running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
        const auto made = b.SignIn();
        players.push_back({made.uid, made.token});
    }
    for (auto _ : state) {
        std::mutex m;
        std::vector<double> all;
        std::atomic<int> taken = 0;
        const double seconds = RunAll(kPlayers, [&](int, auto more, std::atomic<int>&) {
            httplib::Client c("127.0.0.1", port);
            c.set_keep_alive(true);
            // Collected per thread and merged once under the lock at the end, so the threads do
            // not wait for each other between requests.
            std::vector<double> mine;
            while (more()) {
                // Raised only after more() has granted a run, so the values are exactly 0 to 999
                // and each player is used once.
                const int i = taken.fetch_add(1);
                UploadRun(c, players[static_cast<size_t>(i)], i, mine);
            }
            std::lock_guard lock(m);
            all.insert(all.end(), mine.begin(), mine.end());
        });
        std::atomic<int> directTaken = 0;
        const double direct = RunAll(kPlayers, [&](int, auto more, std::atomic<int>&) {
            while (more()) {
                const int i = directTaken.fetch_add(1);
                // The offset gives new scores and names, while 1,000 is a multiple of both 20 and
                // 5, so each player keeps its division and the same share of runs queries the top
                // 50.
                DirectRun(b, players[static_cast<size_t>(i)], i + kPlayers);
            }
        });
        std::sort(all.begin(), all.end());
        state.counters["runs_per_s"] = kPlayers / seconds;
        // The latencies are sorted by now. A full pass makes 800 * 4 + 200 * 6 = 4,400 of them,
        // and the index is 4400 * 99 / 100 = 4356.
        state.counters["p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
        state.counters["direct_runs_per_s"] = kPlayers / direct;
        // 3 s through the server against 2 s direct gives 1.5. The benchmark's own time covers
        // both phases, so the counters are what tells them apart.
        state.counters["server_overhead_ratio"] = seconds / direct;
    }
    // Stop comes first because the serving thread ends only when Listen returns; joining before it
    // would wait forever.
    server.Stop();
    serving.join();
}
// Wall time is used because the work happens in other threads, which the main thread's CPU time
// does not include.
BENCHMARK(BM_SharedBackendUploadRuns)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
