/*
 * Runs a private PostgreSQL server by shelling out to its own programs. The first call to Shared()
 * finds the programs, makes a folder under /tmp, runs initdb and pg_ctl there, and keeps the
 * result for the whole process. Tests then ask for databases by connection string and get a new
 * one each time. A failed step leaves its reason for Why(), and an exit handler stops the server
 * and deletes the folder.
 */
#include "support/PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "app/backend/PgConnection.h"

namespace testsupport {

namespace {

// initdb creates this role as the superuser and ConnectionString logs in with it, so both must use
// the same name.
constexpr const char* kUser = "anvil";

// Returns standard output without trailing newlines and spaces. The exit status is ignored, so a
// command that cannot run simply yields an empty string.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        ::pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

// The server's programs: pg_config's, else the newest of the Debian package's.
std::string FindBin() {
    const std::string fromConfig = Output("pg_config --bindir 2>/dev/null");
    if (!fromConfig.empty() && std::filesystem::exists(fromConfig + "/initdb"))
        return fromConfig;
    std::string best;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception, and best
    // stays empty.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        const std::string bin = entry.path().string() + "/bin";
        if (std::filesystem::exists(bin + "/initdb") && bin > best)
            best = bin;
    }
    return best;
}

std::unique_ptr<PostgresCluster>& Instance() {
    static std::unique_ptr<PostgresCluster> cluster;
    return cluster;
}

std::string& Reason() {
    static std::string why;
    return why;
}

}  // namespace

PostgresCluster* PostgresCluster::Shared() {
    static std::once_flag once;
    // The attempt is made once per process: after a failure, later calls return null at once
    // without trying again.
    std::call_once(once, [] {
        std::unique_ptr<PostgresCluster> cluster(new PostgresCluster());
        if (cluster->Start(Reason())) {
            // Instance() must be used before atexit registers the handler. Exit work runs in
            // reverse order, so the handler then resets the pointer before the static itself is
            // destroyed.
            Instance() = std::move(cluster);
            // Stopped even when a test ends the process with exit().
            std::atexit([] { Instance().reset(); });
        }
    });
    return Instance().get();
}

const std::string& PostgresCluster::Why() {
    return Reason();
}

// Redirections in the command belong to the calling shell, so as root the initdb log is opened by
// root, not by postgres.
std::string PostgresCluster::AsServerUser(const std::string& command) const {
    return asPostgres_ ? "runuser -u postgres -- " + command : command;
}

bool PostgresCluster::Start(std::string& why) {
    bin_ = FindBin();
    if (bin_.empty()) {
        why = "the PostgreSQL server programs (initdb, pg_ctl) are not installed: run scripts/install-deps.sh";
        return false;
    }
    char pattern[] = "/tmp/anvil-pg-XXXXXX";
    if (!::mkdtemp(pattern)) {
        why = "cannot make a temporary folder";
        return false;
    }
    // Stored before the later steps, so the destructor also removes the folder when one of them
    // fails.
    folder_ = pattern;
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("postgres");
        if (!pw) {
            why = "running as root needs the postgres user of the server package";
            return false;
        }
        // mkdtemp gives access to its creator alone, so postgres must own the folder to create the
        // data and socket in it.
        if (::chown(folder_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
            why = "cannot hand the cluster's folder to postgres";
            return false;
        }
        asPostgres_ = true;
    }
    const std::string data = folder_ + "/data";
    const std::string init = AsServerUser(bin_ + "/initdb -D " + data + " -U " + kUser +
                                          " -A trust -E UTF8 --locale=C --no-sync --no-instructions > " + folder_ +
                                          "/initdb.log 2>&1");
    if (std::system(init.c_str()) != 0) {
        why = "initdb failed; see " + folder_ + "/initdb.log";
        return false;
    }
    // No TCP at all: the socket in the folder is the only way in.
    const std::string start =
        AsServerUser(bin_ + "/pg_ctl -D " + data + " -l " + folder_ + "/server.log -w -t 60 -o \"-k " + folder_ +
                     " -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
                     " -c max_connections=200\" start > /dev/null 2>&1");
    // Because of -w, pg_ctl returns success only once the server is ready, waiting up to 60
    // seconds, so callers can connect straight away.
    if (std::system(start.c_str()) != 0) {
        why = "pg_ctl start failed; see " + folder_ + "/server.log";
        return false;
    }
    running_ = true;
    return true;
}

void PostgresCluster::Stop() {
    if (running_) {
        // Immediate mode skips the orderly shutdown, which costs nothing here as the data is
        // deleted next.
        const std::string stop = AsServerUser(bin_ + "/pg_ctl -D " + folder_ + "/data -m immediate -w stop > /dev/null 2>&1");
        (void)std::system(stop.c_str());
        running_ = false;
    }
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

PostgresCluster::~PostgresCluster() {
    Stop();
}

std::string PostgresCluster::ConnectionString(const std::string& database) const {
    // libpq takes a host that begins with a slash as the directory of a Unix socket.
    return "host=" + folder_ + " user=" + kUser + " dbname=" + database;
}

std::string PostgresCluster::NewDatabase() {
    // Process 4321 gets test4321_1 on the first call and test4321_2 on the second.
    const std::string name = "test" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
    // CREATE DATABASE has to be sent from an existing database, so this connects to the postgres
    // one that initdb makes.
    backend::PgConnection admin(ConnectionString("postgres"));
    admin.Exec("CREATE DATABASE " + name);  // a name of our own making, not outside input
    return ConnectionString(name);
}

}  // namespace testsupport
