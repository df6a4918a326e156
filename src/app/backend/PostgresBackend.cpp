/*
 * Runs the backend's work on pooled PostgreSQL connections, with each job inside one transaction
 * that carries a role and, for a player's request, the player's id. Player calls go through
 * `Transaction` as the player role, while functions and the weekly reset reach it through
 * `AsBackend`, which wraps the connection in an `Admin`. `Transaction` borrows a connection, runs
 * the job, commits and gives the connection back, and it starts the job over after a lost race or
 * a dropped connection. A job can therefore run several times and must rebuild its results on each
 * run. The pool, the token cache and the random source each have their own mutex.
 */
#include "app/backend/PostgresBackend.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>

#include "adapters/backend/BackendAccessRules.h"
#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/BackendLeagues.h"
#include "app/backend/PgConnection.h"
#include "app/backend/PostgresDocumentStore.h"
#include "app/backend/PostgresSchema.h"
#include "engine/crypto/RandomBytes.h"

namespace backend {

using adapters::BackendRefusal;
using adapters::DocumentSnapshot;

namespace {

// Counts runs, not retries: the first run plus at most three more.
constexpr int kAttempts = 4;
// The lock belongs to the transaction, so COMMIT or ROLLBACK releases it and no unlock call is
// needed. Its key must stay different from the 4101 that the schema migration locks, or the two
// would wait for each other.
constexpr const char* kLeagueLock = "SELECT pg_advisory_xact_lock(4102)";

// Writes the high four bits first, so the byte 0x3c becomes "3c" and n bytes give 2n characters.
std::string Hex(const uint8_t* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 15]);
    }
    return out;
}

// Serialization failure and deadlock: PostgreSQL has given up this transaction in favour of
// another, and the same work can succeed when run again.
bool Retryable(const PgError& e) {
    return e.SqlState() == "40001" || e.SqlState() == "40P01";
}

// Called from catch blocks that may rethrow afterwards, so a failed ROLLBACK must not replace the
// error being handled.
void Rollback(PgConnection& connection) {
    try {
        connection.Exec("ROLLBACK");
    } catch (const PgError&) {
        // A connection that cannot roll back is broken and leaves the pool.
    }
}

// Matches the whole SQLSTATE class 08 (connection exceptions) by its prefix, plus 57P01, which a
// server sends when it is shut down by an administrator.
bool ConnectionLost(const PgError& e) {
    return e.SqlState().rfind("08", 0) == 0 || e.SqlState() == "57P01";
}

}  // namespace

// The backend's own side on one transaction: every database of the shared store, past the rules.
class PostgresBackend::Admin : public adapters::BackendAdmin {
public:
    // Keeps a reference to the connection, so it must not outlive the transaction it was made for.
    // The time is fixed at construction, and everything a job writes through it is stamped from
    // the same `now_`.
    Admin(PgConnection& connection, adapters::Timestamp now) : connection_(connection), now_(now) {}

    DocumentSnapshot Get(std::string_view database, std::string_view path) override {
        const auto parsed = adapters::DocumentPath::Parse(path);
        if (!parsed)
            throw BackendRefusal(BackendRefusal::Kind::BadRequest, "invalid document path: " + std::string(path));
        return adapters::MakeSnapshot(*parsed, Store(database).Read(*parsed));
    }
    std::vector<DocumentSnapshot> Query(std::string_view database, const adapters::DocumentQuery& query) override {
        return Store(database).RunQuery(query);
    }
    // Resolves the writes with no player and `false`, where the player's `Commit` passes its uid
    // and `true`. The same store resolves and writes, so both steps happen in one transaction.
    void Commit(std::string_view database, const adapters::WriteBatch& batch) override {
        PostgresDocumentStore store = Store(database);
        store.Write(adapters::ResolveWrites(store, batch.Writes(), std::nullopt, false, now_));
    }
    void Append(std::string_view database, std::string_view log, const engine::Json& entry, size_t keepLatest) override {
        Store(database).Append(log, entry, keepLatest);
    }
    std::vector<engine::Json> ReadLog(std::string_view database, std::string_view log) override {
        return Store(database).ReadLog(log);
    }
    adapters::Timestamp Now() const override { return now_; }

private:
    PostgresDocumentStore Store(std::string_view database) { return PostgresDocumentStore(connection_, std::string(database)); }

    PgConnection& connection_;
    adapters::Timestamp now_;
};

// Zero connections are raised to one, because `Acquire` would otherwise wait forever for a slot.
// `functions_` is built from `database_`, which works because the header declares `database_`
// first.
PostgresBackend::PostgresBackend(std::string connectionString, std::string database, Clock clock,
                                 engine::IRandomBytes& random, size_t connections)
    : connectionString_(std::move(connectionString)),
      database_(std::move(database)),
      clock_(std::move(clock)),
      random_(random),
      functions_(adapters::BackendFunctions::All(database_)),
      maxConnections_(connections == 0 ? 1 : connections) {
    // Fails here, at start, when the database cannot be reached.
    Release(Acquire());
}

PostgresBackend::~PostgresBackend() = default;

// Hands out an idle connection, or opens a new one while fewer than `maxConnections_` exist;
// otherwise it blocks until `Release` signals. `open_` counts idle, lent and still connecting ones
// alike.
std::unique_ptr<PgConnection> PostgresBackend::Acquire() {
    {
        std::unique_lock lock(poolMutex_);
        poolFree_.wait(lock, [&] { return !idle_.empty() || open_ < maxConnections_; });
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
        // The slot is claimed under the lock but the connection is opened outside it, so a slow
        // connect doesn't hold up threads that return or take other connections.
        ++open_;
    }
    try {
        return std::make_unique<PgConnection>(connectionString_);
    } catch (...) {
        // Gives the claimed slot back and wakes a waiter, which may now try to connect itself.
        // Without this, each failed connect would shrink the pool for good.
        std::lock_guard lock(poolMutex_);
        --open_;
        poolFree_.notify_one();
        throw;
    }
}

// A null or broken connection gives up its slot instead of going back to the pool. Either way one
// waiter can go on, with the idle connection or with the free slot.
void PostgresBackend::Release(std::unique_ptr<PgConnection> connection) {
    std::lock_guard lock(poolMutex_);
    if (connection && !connection->Broken())
        idle_.push_back(std::move(connection));
    else
        --open_;
    poolFree_.notify_one();
}

void PostgresBackend::Transaction(std::string_view role, const std::optional<std::string>& uid,
                                  const std::function<void(PgConnection&)>& work) {
    for (int attempt = 1;; ++attempt) {
        std::unique_ptr<PgConnection> connection = Acquire();
        try {
            // The `true` passed to `set_config` below limits role and player to this transaction,
            // so this BEGIN has to come first. After COMMIT or ROLLBACK the connection is back to
            // its own settings and can serve another player.
            connection->Exec("BEGIN");
            // SET LOCAL ROLE and the player in one round trip.
            connection->Exec("SELECT set_config('role', $1, true), set_config($2, $3, true)",
                             {std::string(role), std::string(PostgresSchema::kUidSetting), uid.value_or("")});
            work(*connection);
            connection->Exec("COMMIT");
            Release(std::move(connection));
            return;
        } catch (const BackendRefusal& refusal) {
            // Only a version conflict is worth another run, since the work then reads the newer
            // documents; other refusals would come out the same. The connection goes back before
            // the next `Acquire`, because with a pool of one, holding it would block this thread
            // on itself.
            Rollback(*connection);
            Release(std::move(connection));
            if (refusal.GetKind() != BackendRefusal::Kind::VersionConflict || attempt >= kAttempts)
                throw;
        } catch (const PgError& e) {
            if (ConnectionLost(e)) {
                // A server restart closes idle connections: a fresh one tries again.
                connection.reset();
                // The dead connection is destroyed first and its slot freed after, so the number
                // of open connections stays within the maximum.
                Release(nullptr);
                if (attempt >= kAttempts)
                    throw;
                continue;
            }
            Rollback(*connection);
            Release(std::move(connection));
            if (!Retryable(e) || attempt >= kAttempts)
                throw;
        } catch (...) {
            Rollback(*connection);
            Release(std::move(connection));
            throw;
        }
    }
}

std::string PostgresBackend::RandomHex(size_t bytes) {
    std::vector<uint8_t> buffer(bytes);
    // The random source is shared by all callers, so it is filled by one thread at a time.
    std::lock_guard lock(randomMutex_);
    if (!random_.Fill(buffer))
        throw std::runtime_error("no secure random bytes");
    return Hex(buffer.data(), buffer.size());
}

// SHA-256 gives 32 bytes, hence 64 characters. The same text serves as the key of `known_` and,
// through `decode(..., 'hex')`, as the value of `token_hash`, so a change here would orphan every
// stored account.
std::string PostgresBackend::TokenHash(std::string_view token) {
    std::array<uint8_t, 32> digest{};
    unsigned int length = 0;
    EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return Hex(digest.data(), length);
}

PostgresBackend::Credentials PostgresBackend::SignIn() {
    // 28 hexadecimal characters of uid and 64 of token. The table receives only the token's hash,
    // so the token can't be read back later and has to reach the player from this return value.
    Credentials made{RandomHex(14), RandomHex(32)};
    Transaction(PostgresSchema::kBackendRole, std::nullopt, [&](PgConnection& c) {
        c.Exec("INSERT INTO accounts (uid, token_hash) VALUES ($1, decode($2, 'hex'))", {made.uid, TokenHash(made.token)});
    });
    return made;
}

std::optional<std::string> PostgresBackend::Authenticate(std::string_view token) {
    // Bounds the hashing work for arbitrary input; an issued token has 64 characters and fits
    // easily.
    if (token.empty() || token.size() > 256)
        return std::nullopt;
    const std::string hash = TokenHash(token);
    {
        // The lock is dropped before the database is asked, so a slow lookup doesn't block known
        // tokens. Two threads may then look up the same token, and the second `emplace` simply
        // changes nothing.
        std::lock_guard lock(knownMutex_);
        if (const auto it = known_.find(hash); it != known_.end())
            return it->second;
    }
    std::optional<std::string> uid;
    Transaction(PostgresSchema::kBackendRole, std::nullopt, [&](PgConnection& c) {
        const PgResult r = c.Exec("SELECT uid FROM accounts WHERE token_hash = decode($1, 'hex')", {hash});
        if (r.Rows() == 1)
            uid = r.Text(0, 0);
    });
    if (uid) {
        // A token's player never changes: known ones skip the database.
        std::lock_guard lock(knownMutex_);
        // Emptying the cache loses no account: each token is looked up once more and cached again.
        // Unknown tokens are not stored, so they can't push out known ones.
        if (known_.size() >= kKnownTokens)
            known_.clear();
        known_.emplace(hash, *uid);
    }
    return uid;
}

// Checks all paths before taking a connection, so one invalid or forbidden path refuses the whole
// request. The snapshots come in the order of `paths`, one for each, including documents that
// don't exist.
std::vector<DocumentSnapshot> PostgresBackend::Get(const std::string& uid, const std::vector<std::string>& paths) {
    std::vector<adapters::DocumentPath> parsed;
    for (const std::string& text : paths) {
        const auto path = adapters::DocumentPath::Parse(text);
        if (!path)
            throw BackendRefusal(BackendRefusal::Kind::BadRequest, "invalid document path: " + text);
        if (const std::string why = adapters::BackendAccessRules::CheckRead(uid, path->collection); !why.empty())
            throw BackendRefusal(BackendRefusal::Kind::PermissionDenied, why);
        parsed.push_back(*path);
    }
    std::vector<DocumentSnapshot> out;
    Transaction(PostgresSchema::kPlayerRole, uid, [&](PgConnection& c) {
        // A retry runs this lambda again, and without the clear the snapshots of the failed run
        // would stay in front.
        out.clear();
        PostgresDocumentStore store(c, database_);
        for (const auto& path : parsed)
            out.push_back(adapters::MakeSnapshot(path, store.Read(path)));
    });
    return out;
}

std::vector<DocumentSnapshot> PostgresBackend::Query(const std::string& uid, const adapters::DocumentQuery& query) {
    if (const std::string why = adapters::BackendAccessRules::CheckRead(uid, query.collection); !why.empty())
        throw BackendRefusal(BackendRefusal::Kind::PermissionDenied, why);
    std::vector<DocumentSnapshot> out;
    Transaction(PostgresSchema::kPlayerRole, uid, [&](PgConnection& c) {
        PostgresDocumentStore store(c, database_);
        out = store.RunQuery(query);
    });
    return out;
}

std::vector<DocumentSnapshot> PostgresBackend::Commit(const std::string& uid,
                                                      const std::vector<adapters::DocumentWrite>& writes) {
    std::vector<DocumentSnapshot> out;
    // Read once, outside the transaction, so a retry stamps the same time.
    const adapters::Timestamp now = clock_();
    Transaction(PostgresSchema::kPlayerRole, uid, [&](PgConnection& c) {
        PostgresDocumentStore store(c, database_);
        // Resolving belongs inside the lambda: after a version conflict the writes must be worked
        // out again from the documents as they are now. The reply is built from the puts, with no
        // second read.
        const std::vector<adapters::DocumentPut> puts = adapters::ResolveWrites(store, writes, uid, true, now);
        store.Write(puts);
        out = adapters::StoredSnapshots(puts);
    });
    return out;
}

engine::Json PostgresBackend::CallFunction(const std::string& name, const std::optional<std::string>& callerId,
                                           const engine::Json& data) {
    const auto it = functions_.find(name);
    if (it == functions_.end())
        throw BackendRefusal(BackendRefusal::Kind::NotFound, "no function " + name);
    engine::Json reply;
    // A division is handed out under the leagues' lock, so two servers count the same members.
    const bool leagueLock = name == adapters::BackendFunctions::kGetNewUserDivision;
    // The transaction runs as the backend role even when a player calls; `callerId` reaches the
    // function only as an argument and sets nothing in the database.
    AsBackend([&](adapters::BackendAdmin& admin) { reply = it->second(admin, callerId, data); }, leagueLock);
    return reply;
}

void PostgresBackend::AsBackend(const std::function<void(adapters::BackendAdmin&)>& job, bool leagueLock) {
    const adapters::Timestamp now = clock_();
    Transaction(PostgresSchema::kBackendRole, std::nullopt, [&](PgConnection& c) {
        // Taken before the job reads anything, so a server that had to wait starts its reads after
        // the previous holder has finished.
        if (leagueLock)
            c.Exec(kLeagueLock);
        Admin admin(c, now);
        job(admin);
    });
}

bool PostgresBackend::RunWeeklyReset() {
    bool reset = false;
    AsBackend([&](adapters::BackendAdmin& admin) { reset = adapters::BackendLeagues::RunWeeklyReset(admin, database_); },
              true);
    return reset;
}

}  // namespace backend
