/*
 * Runs the shared backend against a real PostgreSQL database and checks it from both sides:
 * through HTTP requests as a player would send them, and through direct SQL to see what was stored
 * or refused. Most tests sign players in, send JSON with their tokens and compare the status and
 * the answer. The server's clock is set by the test where time matters, so the weekly reset can be
 * reached without waiting. The last two tests build their own server, because rates and TLS are
 * settled when it is constructed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "adapters/backend/BackendLeagues.h"
#include "app/backend/PgConnection.h"
#include "app/backend/PostgresBackend.h"
#include "engine/data/JsonText.h"
#include "support/SharedBackendHarness.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;

// Text that does not parse gives a default Json, so a caller gets a value either way and a bad
// body shows up in the checks on its content.
Json Parse(const std::string& text) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    return parsed ? parsed.value : Json();
}

// Each test has a backend of its own. Tests count on that: the token test expects exactly one row
// in accounts after one sign-in.
class SharedBackendThreaded : public testing::Test {
protected:
    void SetUp() override {
        ANVIL_NEED_CLUSTER();
        shared_ = std::make_unique<testsupport::SharedBackend>();
    }

    struct Player {
        std::string uid;
        std::string token;
    };
    // Makes a new account on each call, so two calls give two different players. The check is not
    // fatal, since googletest's ASSERT macros cannot be used in a function that returns a value.
    Player SignIn() {
        httplib::Client c = shared_->Client();
        const auto res = c.Post("/v1/auth/anonymous", "", "application/json");
        EXPECT_TRUE(res && res->status == 200);
        const Json body = res ? Parse(res->body) : Json();
        return {body.value("uid", ""), body.value("token", "")};
    }
    // The status and the answer's JSON.
    std::pair<int, Json> SendText(const std::string& method, const std::string& path, const std::string& token,
                                  const std::string& body = "") {
        httplib::Client c = shared_->Client();
        httplib::Headers headers;
        // An empty token sends no Authorization header at all, which is how the refusal table
        // makes its request without a token.
        if (!token.empty())
            headers.emplace("Authorization", "Bearer " + token);
        // Whatever is not GET, PATCH or PUT is sent as POST. GET ignores the body.
        httplib::Result res = method == "GET"     ? c.Get(path.c_str(), headers)
                              : method == "PATCH" ? c.Patch(path.c_str(), headers, body, "application/json")
                              : method == "PUT"   ? c.Put(path.c_str(), headers, body, "application/json")
                                                  : c.Post(path.c_str(), headers, body, "application/json");
        // No answer at all is reported as status 0, which no HTTP reply has, so a comparison with
        // an expected status fails instead of reading a missing result.
        if (!res)
            return {0, Json()};
        return {res->status, Parse(res->body)};
    }
    std::pair<int, Json> Send(const std::string& method, const std::string& path, const std::string& token,
                              const Json& body = Json()) {
        // A null body becomes empty text; dumping it would send the word "null".
        return SendText(method, path, token, body.is_null() ? "" : body.dump());
    }

    std::unique_ptr<testsupport::SharedBackend> shared_;
};

// The database alone keeps a player to its own rows, whatever the server's checks let through.
TEST_F(SharedBackendThreaded, RowLevelSecurityAloneKeepsThePlayerRoleToItsOwnRows) {
    backend::PgConnection c(shared_->ConnectionString());
    const std::string db = shared_->Backend().Database();
    // SET LOCAL lasts until the transaction ends, so every block below begins a transaction and
    // chooses its role again.
    c.Exec("BEGIN");
    c.Exec("SET LOCAL ROLE anvil_backend");
    c.Exec("INSERT INTO documents (database, collection, id, data, version) VALUES ($1, 'leaderboard', 'B', '{\"score\":5}', 1)",
           {db});
    // The commit keeps B's row for the next transaction and also ends the backend role.
    c.Exec("COMMIT");

    c.Exec("BEGIN");
    c.Exec("SET LOCAL ROLE anvil_player");
    // The last argument, true, limits the setting to this transaction, just like the role. The
    // player in this block is A.
    c.Exec("SELECT set_config('anvil.uid', 'A', true)");
    const backend::PgResult updated = c.Exec(
        "UPDATE documents SET data = '{\"score\":9}' WHERE database = $1 AND collection = 'leaderboard' AND id = 'B'", {db});
    // Row-level security hides rows from an UPDATE without an error, so the refusal shows only as
    // zero affected rows. A refused INSERT raises an error instead, which is why the next check
    // catches an exception.
    EXPECT_EQ(updated.Affected(), 0);
    EXPECT_EQ(c.Exec("SELECT data FROM documents WHERE id = 'B'").Text(0, 0), "{\"score\":5}") << "B's row is readable";
    try {
        c.Exec("INSERT INTO documents (database, collection, id, data, version) VALUES ($1, 'users', 'B', '{}', 1)", {db});
        ADD_FAILURE() << "an insert of B's row went through";
    } catch (const backend::PgError& e) {
        // 42501 is PostgreSQL's code for insufficient privilege. Checking it keeps an unrelated
        // error, such as a syntax error, from passing as a refusal.
        EXPECT_EQ(e.SqlState(), "42501") << e.what();
    }
    // After an error PostgreSQL refuses further statements in the transaction, so the remaining
    // checks need a new one.
    c.Exec("ROLLBACK");

    c.Exec("BEGIN");
    c.Exec("SET LOCAL ROLE anvil_player");
    c.Exec("SELECT set_config('anvil.uid', 'A', true)");
    // The counterpart of the refused insert: the same statement with A's own id goes through.
    EXPECT_EQ(c.Exec("INSERT INTO documents (database, collection, id, data, version) VALUES ($1, 'users', 'A', '{}', 1)", {db})
                  .Affected(),
              1);
    try {
        // A row policy would just filter a SELECT, so an error here means that the role lacks the
        // privilege to read this at all.
        c.Exec("SELECT token_hash FROM accounts");
        ADD_FAILURE() << "the player role reads the accounts";
    } catch (const backend::PgError& e) {
        EXPECT_EQ(e.SqlState(), "42501") << e.what();
    }
    c.Exec("ROLLBACK");
}

TEST_F(SharedBackendThreaded, MigratingAgainKeepsWhatIsStored) {
    const Player a = SignIn();
    ASSERT_EQ(Send("PATCH", "/v1/documents/users/" + a.uid, a.token, Json{{"fields", {{"id", a.uid}, {"name", "Ann"}}}}).first, 200);
    backend::PgConnection c(shared_->ConnectionString());
    // The sign-in above worked, so the schema is already in place and this is a repeated
    // migration, run while the server is up.
    backend::PostgresSchema::Migrate(c);
    EXPECT_EQ(Send("GET", "/v1/documents/users/" + a.uid, a.token).second.at("fields").at("name"), "Ann");
}

TEST_F(SharedBackendThreaded, TokensAreKeptOnlyAsTheirHashAndOutliveARestart) {
    const Player a = SignIn();
    // Each byte is written as two hex digits, so 32 bytes give 64 characters.
    EXPECT_EQ(a.token.size(), 64u) << "32 random bytes";
    backend::PgConnection c(shared_->ConnectionString());
    const backend::PgResult stored = c.Exec("SELECT uid, encode(token_hash, 'hex') FROM accounts");
    ASSERT_EQ(stored.Rows(), 1);
    EXPECT_EQ(stored.Text(0, 0), a.uid);
    EXPECT_EQ(stored.Text(0, 1), backend::PostgresBackend::TokenHash(a.token));
    EXPECT_NE(stored.Text(0, 1), a.token);
    // The published SHA-256 test value for "abc" pins the algorithm. With another hash, tokens
    // already handed out would no longer match the stored rows.
    EXPECT_EQ(backend::PostgresBackend::TokenHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    // A second backend object over the same database shares no memory with the first, so it can
    // know the token only from the accounts table.
    const auto restarted = shared_->MakeBackend(shared_->Backend().Database());
    EXPECT_EQ(restarted->Authenticate(a.token), a.uid);
    // One extra character gives a different hash, and the lookup ends in an empty optional, not an
    // exception.
    EXPECT_EQ(restarted->Authenticate(a.token + "0"), std::nullopt);
}

TEST_F(SharedBackendThreaded, TheRefusalTable) {
    const Player a = SignIn();
    const Player b = SignIn();
    ASSERT_FALSE(a.uid.empty());
    ASSERT_NE(a.uid, b.uid);
    const Json league = {{"fields", {{"leagueIndex", 0}, {"division", 1}, {"score", 10}}}};
    // B's document has to exist at version 1 before the table runs: the row with ifVersion 0
    // depends on it, and so do the checks after the loop.
    ASSERT_EQ(Send("PATCH", "/v1/documents/leaderboard/" + b.uid, b.token, league).first, 200);
    // 70 * 1024 is 71680 characters, above the limit of 65536 bytes even before the JSON around
    // them is counted.
    const std::string big = Json{{"fields", {{"name", std::string(70 * 1024, 'x')}}}}.dump();
    // Each row is one request and the status it has to get. The made-up token has the length of a
    // real one, so it is refused for being unknown and not for its size. Most refused writes use
    // A's valid token, so they get past the sign-in check and reach the rule the row is about.
    const struct {
        const char* what;
        std::string method;
        std::string path;
        std::string token;
        std::string body;
        int status;
    } cases[] = {
        {"no token", "GET", "/v1/documents/users/" + a.uid, "", "", 401},
        {"a token nobody holds", "GET", "/v1/documents/users/" + a.uid, std::string(64, 'a'), "", 401},
        {"another player's league document", "PATCH", "/v1/documents/leaderboard/" + b.uid, a.token,
         Json{{"fields", {{"score", 99999}}}}.dump(), 403},
        {"another player's profile, set", "PUT", "/v1/documents/users/" + b.uid, a.token,
         Json{{"fields", {{"id", b.uid}, {"name", "Mallory"}}}}.dump(), 403},
        {"a field the rules do not know", "PATCH", "/v1/documents/leaderboard/" + a.uid, a.token,
         Json{{"fields", {{"bot", true}}}}.dump(), 403},
        {"a collection nobody reads", "GET", "/v1/documents/leagueAssignments/" + a.uid, a.token, "", 403},
        {"a malformed time", "PATCH", "/v1/documents/leaderboard/" + a.uid, a.token,
         R"({"fields":{"updatedAt":{"$time":[1,2,3]}}})", 400},
        {"a body that is no JSON", "PATCH", "/v1/documents/leaderboard/" + a.uid, a.token, "{score", 400},
        {"fields that are no map", "PUT", "/v1/documents/leaderboard/" + a.uid, a.token, R"({"fields":[1]})", 400},
        {"a body over 64 KB", "PATCH", "/v1/documents/users/" + a.uid, a.token, big, 413},
        {"an older version", "PATCH", "/v1/documents/leaderboard/" + b.uid, b.token,
         Json{{"fields", {{"score", 11}}}, {"ifVersion", 0}}.dump(), 409},
        {"an unknown function", "POST", "/v1/functions/dropTables", a.token, R"({"data":{}})", 404},
        {"a query of a closed collection", "POST", "/v1/query", a.token, R"({"collection":"leagueAssignments"})", 403},
    };
    for (const auto& c : cases) {
        const auto [status, body] = SendText(c.method, c.path, c.token, c.body);
        EXPECT_EQ(status, c.status) << c.what << ": " << body.dump();
        // Only the status is checked for an oversized body; the other refusals also have to carry
        // an "error" in their JSON.
        if (status != 413) {
            EXPECT_TRUE(body.contains("error")) << c.what;
        }
    }
    const Json kept = Send("GET", "/v1/documents/leaderboard/" + b.uid, b.token).second;
    EXPECT_EQ(kept.at("fields").at("score"), 10) << "no refused write changed B's document";
    EXPECT_EQ(kept.at("version"), 1);
    // Reading another player's profile is allowed, and a document that is not there is answered
    // with exists false. It also shows that A's PUT to B's profile stored nothing.
    EXPECT_FALSE(Send("GET", "/v1/documents/users/" + b.uid, a.token).second.at("exists"));
}

TEST_F(SharedBackendThreaded, DocumentsMergeSetAndKeepTheirVersionsAndTimes) {
    const Player a = SignIn();
    const std::string path = "/v1/documents/users/" + a.uid;
    // A PATCH to a path without a document creates it, at version 1.
    const auto [created, first] = Send("PATCH", path, a.token, Json{{"fields", {{"id", a.uid}, {"name", "Ann"}, {"iconNum", 2}}}});
    ASSERT_EQ(created, 200) << first.dump();
    EXPECT_EQ(first.at("version"), 1);
    // PATCH changes the named field and keeps the rest. ifVersion matches the stored 1, so the
    // write goes through and the version becomes 2.
    const Json merged = Send("PATCH", path, a.token, Json{{"fields", {{"iconNum", 3}}}, {"ifVersion", 1}}).second;
    EXPECT_EQ(merged.at("fields"), (Json{{"id", a.uid}, {"name", "Ann"}, {"iconNum", 3}}));
    EXPECT_EQ(merged.at("version"), 2);
    // PUT replaces the whole map: iconNum is not sent, so it is gone afterwards.
    const Json set = Send("PUT", path, a.token, Json{{"fields", {{"id", a.uid}, {"name", "Bo"}}}}).second;
    EXPECT_EQ(set.at("fields"), (Json{{"id", a.uid}, {"name", "Bo"}}));

    // With a set clock the stored time can be compared exactly. The server replaces the
    // $serverTime marker with a $time pair whose first number is this value in Unix seconds.
    shared_->SetTime(1798675200);
    const auto [timeStatus, time] =
        SendText("PATCH", "/v1/documents/config/serverTime", a.token, R"({"fields":{"time":{"$serverTime":true}}})");
    ASSERT_EQ(timeStatus, 200) << time.dump();
    EXPECT_EQ(time.at("fields").at("time"), (Json{{"$time", {1798675200, 0}}}));

    const Json batch = Send("POST", "/v1/documents:batchGet", a.token,
                            Json{{"paths", {"users/" + a.uid, "leaderboard/" + a.uid}}})
                           .second;
    // The answers follow the order of the requested paths, and a missing document takes its place
    // with exists false instead of failing the whole batch.
    ASSERT_EQ(batch.at("documents").size(), 2u);
    EXPECT_TRUE(batch.at("documents")[0].at("exists"));
    EXPECT_FALSE(batch.at("documents")[1].at("exists"));
}

// Two players of one league get one division, list each other, and a week's reset refuses a write
// made on what was read before it.
TEST_F(SharedBackendThreaded, TwoPlayersShareADivisionUntilTheWeeklyReset) {
    const Player a = SignIn();
    const Player b = SignIn();
    shared_->SetTime(1798675200);  // a Thursday
    // This has to run before the clock moves on: without a recorded week, the later check would
    // have nothing to compare with.
    EXPECT_FALSE(shared_->Backend().RunWeeklyReset()) << "the first check records the week";
    int divisions[2] = {0, 0};
    int score = 100;
    for (const Player* p : {&a, &b}) {
        const Json reply = SendText("POST", "/v1/functions/getNewUserDivision", p->token, R"({"data":{"leagueIndex":0}})").second;
        ASSERT_TRUE(reply.contains("data")) << reply.dump();
        // The comparison serves as the index: 0 for A and 1 for B.
        divisions[p == &b] = reply.at("data").at("divisionId").get<int>();
        // The score grows before it is used, so A gets 150 and B gets 200. ifVersion 0 goes with a
        // document that does not exist yet.
        const Json doc = {{"fields", {{"leagueIndex", 0}, {"division", divisions[p == &b]}, {"score", score += 50}}},
                          {"ifVersion", 0}};
        ASSERT_EQ(Send("PATCH", "/v1/documents/leaderboard/" + p->uid, p->token, doc).first, 200);
    }
    EXPECT_EQ(divisions[0], divisions[1]);
    const Json top = Send("POST", "/v1/query", a.token,
                          Json{{"collection", "leaderboard"},
                               {"equal", {{"leagueIndex", 0}, {"division", divisions[0]}}},
                               {"orderBy", "score"},
                               {"descending", true},
                               {"limit", 50}})
                         .second;
    ASSERT_EQ(top.at("documents").size(), 2u) << top.dump();
    // Descending by score puts B's 200 above A's 150.
    EXPECT_EQ(top.at("documents")[0].at("path"), "leaderboard/" + b.uid);
    EXPECT_EQ(top.at("documents")[1].at("path"), "leaderboard/" + a.uid);

    // Read before the reset on purpose: its version is used below for a write that comes too late.
    const Json before = Send("GET", "/v1/documents/leaderboard/" + a.uid, a.token).second;
    // Thursday plus four days of 86400 seconds is Monday, which lies in a new week.
    shared_->SetTime(1798675200 + 4 * 86400);  // the next Monday
    // Two servers on one database: the week is reset once.
    const auto second = shared_->MakeBackend(shared_->Backend().Database());
    // Both servers may reset at the same time from two threads, so the counter is atomic.
    // Whichever comes first, only one may report a reset.
    std::atomic<int> resets = 0;
    std::thread other([&] { resets += second->RunWeeklyReset() ? 1 : 0; });
    resets += shared_->Backend().RunWeeklyReset() ? 1 : 0;
    // The sum is complete only after the join, and the thread uses `second`, so it has to end
    // before that object does.
    other.join();
    EXPECT_EQ(resets, 1);
    const auto [status, refused] = Send("PATCH", "/v1/documents/leaderboard/" + a.uid, a.token,
                                        Json{{"fields", {{"score", 999}}}, {"ifVersion", before.at("version")}});
    // The reset changed the document and with it the version, so the older one no longer matches
    // and 999 is not stored.
    EXPECT_EQ(status, 409) << refused.dump();
    const Json after = Send("GET", "/v1/documents/leaderboard/" + a.uid, a.token).second;
    EXPECT_EQ(after.at("fields").at("score"), 0);
    // A was second in the division, with 150 against 200, and the reset keeps that place as
    // prevRank while the score returns to 0.
    EXPECT_EQ(after.at("fields").at("prevRank"), 2);
}

TEST(SharedBackendRatesThreaded, PlayersAndAnonymousReportsHaveTheirRates) {
    ANVIL_NEED_CLUSTER();
    backend::BackendHttpSettings settings;
    // At 0.001 a second, one request comes back only after 1000 seconds, so nothing refills during
    // the test and the bursts alone decide the results.
    settings.playerRequestsPerSecond = 0.001;
    settings.playerBurst = 3;
    settings.anonymousReportsPerSecond = 0.001;
    settings.anonymousBurst = 2;
    testsupport::SharedBackend shared(std::string(adapters::BackendFunctions::kGameDatabase), settings);
    httplib::Client c = shared.Client();
    const auto signIn = c.Post("/v1/auth/anonymous", "", "application/json");
    ASSERT_TRUE(signIn);
    const Json player = Parse(signIn->body);
    const httplib::Headers auth = {{"Authorization", "Bearer " + player.at("token").get<std::string>()}};
    const std::string path = "/v1/documents/users/" + player.at("uid").get<std::string>();
    std::vector<int> statuses;
    for (int i = 0; i < 4; ++i)
        statuses.push_back(c.Get(path.c_str(), auth)->status);
    // The burst of 3 is spent on the reads and the fourth gets 429. The profile does not exist,
    // yet a read of it still answers 200. The sign-in before it took nothing from the player's
    // burst.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429}));

    statuses.clear();
    // These requests carry no token, so they count against the anonymous burst of 2 and not the
    // player's, which is already used up.
    for (int i = 0; i < 3; ++i)
        statuses.push_back(
            c.Post("/v1/functions/exceptionReceiver", R"({"data":{"message":"boom"}})", "application/json")->status);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 429}));
    backend::PgConnection db(shared.ConnectionString());
    // Two rows for three reports: the refused one was not logged.
    EXPECT_EQ(db.Exec("SELECT count(*) FROM logs WHERE log = 'exceptionReports'").Text(0, 0), "2");
}

}  // namespace

namespace {

// With a certificate and key the server speaks HTTPS only.
TEST(SharedBackendTlsThreaded, ACertificateAndKeyServeHttps) {
    ANVIL_NEED_CLUSTER();
    testsupport::TempFolder folder;
    const std::string cert = (folder.Path() / "cert.pem").string();
    const std::string key = (folder.Path() / "key.pem").string();
    // Makes a self-signed certificate that is valid for one day. -nodes leaves the key without a
    // passphrase, so the server can load it unattended.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -keyout " + key +
                             " -out " + cert + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";
    backend::BackendHttpSettings settings;
    settings.tlsCert = cert;
    settings.tlsKey = key;
    testsupport::SharedBackend shared(std::string(adapters::BackendFunctions::kGameDatabase), settings);
    // The port follows the last colon; the first one belongs to the scheme.
    const std::string port = shared.Url().substr(shared.Url().rfind(':') + 1);

    httplib::SSLClient tls("127.0.0.1", std::stoi(port));
    // The certificate is self-signed, so no authority vouches for it and verification would refuse
    // the connection.
    tls.enable_server_certificate_verification(false);
    const auto signedIn = tls.Post("/v1/auth/anonymous", "", "application/json");
    ASSERT_TRUE(signedIn) << "no answer over TLS";
    EXPECT_EQ(signedIn->status, 200);
    EXPECT_TRUE(Parse(signedIn->body).contains("token"));

    httplib::Client plain = shared.Client();
    // The result is false only when no HTTP answer came at all; an error status would still count
    // as an answer.
    EXPECT_FALSE(plain.Post("/v1/auth/anonymous", "", "application/json")) << "plain HTTP is not answered";

    // The certificate stays valid and only the key's path leads nowhere. The constructor has to
    // throw then, not go on without TLS.
    settings.tlsKey = (folder.Path() / "missing.pem").string();
    EXPECT_THROW(backend::BackendHttpServer(shared.Backend(), settings), std::runtime_error);
}

}  // namespace
