/*
 * Turns the command line into options and runs the chosen command: migrating the database, adding
 * bot players or serving HTTP. Parsing touches neither database nor network and hands back either
 * options or an error text. When serving, the calling thread blocks in Listen while a second
 * thread checks the league week, until a flag guarded by a mutex ends it. A stop signal reaches
 * the server through a global pointer that is set around Listen.
 */
#include "app/backend/BackendCommand.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <ostream>
#include <thread>

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/BackendLeagues.h"
#include "app/backend/PgConnection.h"
#include "app/backend/PostgresBackend.h"
#include "app/backend/PostgresSchema.h"
#include "engine/crypto/RandomBytes.h"

namespace backend {

namespace {

// A signal handler gets no argument of its own, so the server is reached through this global. It
// is null outside Listen, and a signal that arrives then does nothing.
std::atomic<BackendHttpServer*> gServing{nullptr};

// Signal handler: only the server's stop, which is safe to call from anywhere.
extern "C" void OnStopSignal(int) {
    if (BackendHttpServer* s = gServing.load())
        s->Stop();
}

// At most nine digits are taken, so the largest value is 999999999 and std::stoi cannot overflow
// an int. Signs, spaces and decimal points are refused: "-1" gives none, while "0080" gives 80.
std::optional<int> WholeNumber(const std::string& text, int min, int max) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < min || n > max)
        return std::nullopt;
    return n;
}

adapters::Timestamp SystemNow() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // Splits one count into whole seconds and the rest: 1,500,000,000 ns becomes 1 second and
    // 500,000,000 nanoseconds.
    return adapters::Timestamp{ns / 1'000'000'000, static_cast<int32_t>(ns % 1'000'000'000)};
}

}  // namespace

std::string BackendUsage() {
    return "usage: anvilworks-backend migrate\n"
           "       anvilworks-backend serve --listen HOST:PORT [--tls-cert FILE --tls-key FILE] [--rate N]\n"
           "       anvilworks-backend bots LEAGUE DIVISION\n"
           "The database is the libpq connection string in ANVILWORKS_BACKEND_DATABASE.\n"
           "migrate makes the roles, tables and policies (safe to run again); serve answers the game's\n"
           "requests (port 0 picks one) and runs the weekly league reset; bots adds fifty bot players to\n"
           "a division (LEAGUE 0 to 3, DIVISION from 1).\n"
           "--rate is each player's requests a second (default 50).\n";
}

// Options are filled in only at the very end, so each early return leaves them empty with an error
// set. The argument count is part of matching migrate and bots, so a wrong count ends at "unknown
// command".
ParsedBackendOptions ParseBackendOptions(const std::vector<std::string>& args) {
    ParsedBackendOptions r;
    if (args.empty()) {
        r.error = "a command is needed";
        return r;
    }
    BackendOptions o;
    if (args[0] == "migrate" && args.size() == 1) {
        o.command = BackendOptions::Command::Migrate;
    } else if (args[0] == "bots" && args.size() == 3) {
        o.command = BackendOptions::Command::Bots;
        // The upper limit follows kLeagues, but the error below and the usage text spell out 0 to
        // 3 and have to change with it.
        const auto league = WholeNumber(args[1], 0, adapters::BackendLeagues::kLeagues - 1);
        const auto division = WholeNumber(args[2], 1, 1'000'000);
        if (!league || !division) {
            r.error = "bots needs a league from 0 to 3 and a division from 1";
            return r;
        }
        o.leagueIndex = *league;
        o.division = *division;
    } else if (args[0] == "serve") {
        o.command = BackendOptions::Command::Serve;
        bool listen = false;
        for (size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Options come in pairs, so a last word without a value is refused before its name is
            // looked at. Taking the value advances i, and the loop's own step then lands on the
            // next option.
            if (i + 1 >= args.size()) {
                r.error = "unknown or incomplete option " + a;
                return r;
            }
            const std::string& value = args[++i];
            if (a == "--listen") {
                // The last colon separates the port, so a host may hold colons itself: "::1:8080"
                // gives host "::1" and port 8080. A colon at position 0 means an empty host and is
                // refused.
                const auto colon = value.rfind(':');
                const auto port = colon == std::string::npos ? std::nullopt : WholeNumber(value.substr(colon + 1), 0, 65535);
                if (!port || colon == 0) {
                    r.error = "--listen takes HOST:PORT";
                    return r;
                }
                o.host = value.substr(0, colon);
                o.port = *port;
                listen = true;
            } else if (a == "--tls-cert") {
                o.http.tlsCert = value;
            } else if (a == "--tls-key") {
                o.http.tlsKey = value;
            } else if (a == "--rate") {
                const auto rate = WholeNumber(value, 1, 100000);
                if (!rate) {
                    r.error = "--rate takes a whole number of requests a second";
                    return r;
                }
                o.http.playerRequestsPerSecond = *rate;
                // The burst is two seconds' worth of requests: --rate 30 allows 60 at once.
                o.http.playerBurst = 2.0 * *rate;
            } else {
                r.error = "unknown option " + a;
                return r;
            }
        }
        if (!listen) {
            r.error = "serve needs --listen HOST:PORT";
            return r;
        }
        // Checked after the loop because the two options may come in either order.
        if (o.http.tlsCert.empty() != o.http.tlsKey.empty()) {
            r.error = "--tls-cert and --tls-key go together";
            return r;
        }
    } else {
        r.error = "unknown command " + args[0];
        return r;
    }
    r.options = o;
    return r;
}

// Returns 0 on success, 1 when the command fails and 2 when no connection string is set.
// Exceptions from the calling thread's work end in the catch below.
int RunBackendCommand(const BackendOptions& options, const std::string& connectionString, std::ostream& out,
                      std::ostream& err) {
    if (connectionString.empty()) {
        err << "anvilworks-backend: set " << kDatabaseVariable << " to the database's connection string\n";
        return 2;
    }
    try {
        if (options.command == BackendOptions::Command::Migrate) {
            PgConnection connection(connectionString);
            PostgresSchema::Migrate(connection);
            out << "anvilworks-backend: migrated\n";
            return 0;
        }
        engine::SecureRandomBytes random;
        PostgresBackend backend(connectionString, std::string(adapters::BackendFunctions::kGameDatabase), SystemNow,
                                random);
        if (options.command == BackendOptions::Command::Bots) {
            // The lines are printed only after AsBackend returns, so a failure inside it reports
            // no bots. They are assigned, not appended, so a repeated run of the lambda would keep
            // just the last result.
            std::vector<std::string> lines;
            backend.AsBackend(
                [&](adapters::BackendAdmin& admin) {
                    lines = adapters::BackendLeagues::CreateBots(admin, backend.Database(), options.leagueIndex,
                                                                 options.division,
                                                                 [&] { return backend.RandomHex(16); });
                },
                true);
            for (const std::string& line : lines)
                out << line << "\n";
            return 0;
        }

        BackendHttpServer server(backend, options.http);
        const int port = server.Bind(options.host, options.port);
        // The schedule thread starts only after this check; returning with a joinable std::thread
        // alive would terminate the process.
        if (port < 0) {
            err << "anvilworks-backend: cannot listen on " << options.host << ":" << options.port << "\n";
            return 1;
        }
        std::mutex m;
        std::condition_variable stopped;
        bool done = false;
        // The league week is checked at start and every minute.
        std::thread schedule([&] {
            // The lock is held while done is read and released during the reset, so shutdown can
            // set done without waiting for the lock. The wait checks done first, which covers a
            // notification sent while the reset was running.
            std::unique_lock lock(m);
            while (!done) {
                lock.unlock();
                // An exception leaving a thread's function would end the whole process. Caught
                // here, a failed reset is only logged, and the next round calls it again.
                try {
                    if (backend.RunWeeklyReset())
                        out << "anvilworks-backend: league week reset" << std::endl;
                } catch (const std::exception& e) {
                    err << "anvilworks-backend: league week reset failed: " << e.what() << std::endl;
                }
                lock.lock();
                stopped.wait_for(lock, std::chrono::seconds(60), [&] { return done; });
            }
        });
        // Set before the handlers are installed, so a signal they receive from then on finds the
        // server.
        gServing = &server;
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        // Prints the port actually bound, which is how a caller who asked for port 0 learns it;
        // std::endl flushes the line before Listen blocks.
        out << "anvilworks-backend: listening on " << (server.Tls() ? "https" : "http") << "://" << options.host << ":"
            << port << std::endl;
        server.Listen();
        gServing = nullptr;
        {
            // Setting done under the mutex keeps the change from slipping between the thread's
            // check and its wait, which could cost a full minute. The join must come before
            // return, as the thread uses locals of this function by reference.
            std::lock_guard lock(m);
            done = true;
        }
        stopped.notify_all();
        schedule.join();
        return 0;
    } catch (const std::exception& e) {
        err << "anvilworks-backend: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace backend
