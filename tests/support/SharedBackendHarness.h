/*
 * Puts the real Postgres backend behind a real HTTP server inside the test process. Construction
 * creates and migrates a database, builds the backend on it, binds a port and listens on a
 * background thread; destruction undoes the serving part. Tests reach the same data over HTTP,
 * through the backend object or by connection string. The cluster must exist first, so
 * ANVIL_NEED_CLUSTER() belongs before the harness is created.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "adapters/backend/BackendFunctions.h"
#include "app/backend/BackendHttpServer.h"
#include "app/backend/PgConnection.h"
#include "app/backend/PostgresBackend.h"
#include "app/backend/PostgresSchema.h"
#include "engine/crypto/RandomBytes.h"
#include "support/PostgresCluster.h"

namespace testsupport {

// Skips the test when the executable's cluster could not start.
#define ANVIL_NEED_CLUSTER()                                                                   \
    if (!::testsupport::PostgresCluster::Shared())                                             \
    GTEST_SKIP() << "no PostgreSQL cluster: " << ::testsupport::PostgresCluster::Why()

// The shared backend on a fresh, migrated database of the test cluster, served over HTTP on a free
// loopback port, with a clock the test sets.
class SharedBackend {
public:
    explicit SharedBackend(std::string database = std::string(adapters::BackendFunctions::kGameDatabase),
                           backend::BackendHttpSettings settings = {})
        : connection_(PostgresCluster::Shared()->NewDatabase()) {
        backend::PgConnection c(connection_);
        // The tables have to be in place before a backend is built on the database.
        backend::PostgresSchema::Migrate(c);
        backend_ = MakeBackend(database);
        server_ = std::make_unique<backend::BackendHttpServer>(*backend_, settings);
        // Port 0 lets the system choose a free one. Binding happens before the thread starts, so
        // port_ is already set when Listen runs.
        port_ = server_->Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->Listen(); });
        // Holds the constructor until the server reports that it runs, so a test's first request
        // finds it listening.
        while (!server_->Running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SharedBackend() {
        // Stop comes first because it makes Listen return; join would otherwise wait forever.
        server_->Stop();
        thread_.join();
    }
    SharedBackend(const SharedBackend&) = delete;
    SharedBackend& operator=(const SharedBackend&) = delete;

    // Another backend on the same database, as a second server or a restart.
    std::unique_ptr<backend::PostgresBackend> MakeBackend(const std::string& database) {
        // The clock callback captures this and random_ belongs to the harness, so a backend made
        // here must not outlive it.
        return std::make_unique<backend::PostgresBackend>(
            connection_, database,
            [this] {
                const int64_t ns = nanoseconds_.load();
                // Splits the count into whole seconds and the rest: 1'500'000'000 becomes 1 second
                // and 500'000'000 nanoseconds.
                return adapters::Timestamp{ns / 1'000'000'000, static_cast<int32_t>(ns % 1'000'000'000)};
            },
            random_);
    }

    backend::PostgresBackend& Backend() { return *backend_; }
    const std::string& ConnectionString() const { return connection_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    httplib::Client Client() const { return httplib::Client("127.0.0.1", port_); }
    void SetTime(int64_t seconds) { nanoseconds_ = seconds * 1'000'000'000; }
    void SetTime(std::chrono::system_clock::time_point now) {
        nanoseconds_ = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    }

private:
    std::string connection_;
    // Atomic because server threads may read it while the test sets it. Time stands still between
    // SetTime calls.
    std::atomic<int64_t> nanoseconds_{1798675200LL * 1'000'000'000};  // 2026-12-31
    engine::SecureRandomBytes random_;
    std::unique_ptr<backend::PostgresBackend> backend_;
    std::unique_ptr<backend::BackendHttpServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testsupport
