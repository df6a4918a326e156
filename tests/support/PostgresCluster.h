#pragma once

#include <memory>
#include <string>

namespace testsupport {

// A throw-away PostgreSQL cluster for one test executable: initdb and pg_ctl in a temporary
// folder, its socket there, trust for local connections; as root (where initdb refuses) the
// server runs as the package's `postgres` user on a folder it owns. Stopped and removed at exit.
class PostgresCluster {
public:
    // The executable's cluster, started on first use; none when it could not start (Why() says).
    static PostgresCluster* Shared();
    static const std::string& Why();

    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A new, empty database of the cluster; its libpq connection string.
    std::string NewDatabase();
    // The connection string of an existing database.
    std::string ConnectionString(const std::string& database) const;

private:
    PostgresCluster() = default;
    bool Start(std::string& why);
    void Stop();
    std::string AsServerUser(const std::string& command) const;

    std::string folder_;
    std::string bin_;
    bool asPostgres_ = false;
    bool running_ = false;
    int databases_ = 0;
};

}  // namespace testsupport
