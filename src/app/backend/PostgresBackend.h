#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "adapters/backend/BackendAdmin.h"
#include "adapters/backend/DocumentStore.h"

namespace engine {
class IRandomBytes;
}

namespace backend {

class PgConnection;

// The shared backend over PostgreSQL: accounts with their tokens (kept only as SHA-256), the
// players' requests as the player role with its id set, the backend's functions and the weekly
// reset as the backend role. Thread-safe; connections come from a pool.
class PostgresBackend {
public:
    using Clock = std::function<adapters::Timestamp()>;

    struct Credentials {
        std::string uid;
        std::string token;
    };

    // `database` is the document database it serves (the game's unless a test says otherwise).
    PostgresBackend(std::string connectionString, std::string database, Clock clock, engine::IRandomBytes& random,
                    size_t connections = 16);
    ~PostgresBackend();
    PostgresBackend(const PostgresBackend&) = delete;
    PostgresBackend& operator=(const PostgresBackend&) = delete;

    const std::string& Database() const { return database_; }
    adapters::Timestamp Now() const { return clock_(); }

    Credentials SignIn();
    // The token's player, or none for a token nobody holds.
    std::optional<std::string> Authenticate(std::string_view token);

    // As the player; refusals throw adapters::BackendRefusal.
    std::vector<adapters::DocumentSnapshot> Get(const std::string& uid, const std::vector<std::string>& paths);
    std::vector<adapters::DocumentSnapshot> Query(const std::string& uid, const adapters::DocumentQuery& query);
    std::vector<adapters::DocumentSnapshot> Commit(const std::string& uid, const std::vector<adapters::DocumentWrite>& writes);
    // {"data"} or {"error"}; an unknown name throws NotFound.
    engine::Json CallFunction(const std::string& name, const std::optional<std::string>& callerId, const engine::Json& data);

    // The backend's own code, in one transaction; `leagueLock` holds the leagues' advisory lock for
    // it, so servers sharing the database assign divisions and reset one at a time.
    void AsBackend(const std::function<void(adapters::BackendAdmin&)>& job, bool leagueLock);
    bool RunWeeklyReset();

    static std::string TokenHash(std::string_view token);
    // Lower-case hexadecimal of that many secure random bytes.
    std::string RandomHex(size_t bytes);

private:
    class Lease;
    class Admin;

    std::unique_ptr<PgConnection> Acquire();
    void Release(std::unique_ptr<PgConnection> connection);
    // Runs `work` in a transaction as the role (with the player set when there is one); retries a
    // lost race a few times.
    void Transaction(std::string_view role, const std::optional<std::string>& uid,
                     const std::function<void(PgConnection&)>& work);

    std::string connectionString_;
    std::string database_;
    Clock clock_;
    engine::IRandomBytes& random_;
    std::mutex randomMutex_;
    std::map<std::string, adapters::BackendFunction> functions_;
    static constexpr size_t kKnownTokens = 100000;
    std::mutex knownMutex_;
    std::unordered_map<std::string, std::string> known_;  // token hash to player
    size_t maxConnections_;
    std::mutex poolMutex_;
    std::condition_variable poolFree_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
    size_t open_ = 0;
};

}  // namespace backend
