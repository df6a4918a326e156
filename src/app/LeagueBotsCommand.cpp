/*
 * Runs one administrative job against an embedded backend, with an engine and a virtual clock of
 * its own. The job creates the bots and collects report lines, while the driver advances the
 * engine until the job is done. The lines are printed only on success; a failure prints the error
 * and returns 1.
 */
#include "app/LeagueBotsCommand.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/BackendLeagues.h"
#include "adapters/backend/EmbeddedBackendServer.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/DataFolder.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"

namespace app {

namespace {

// 32 lower-case hexadecimal digits.
std::string RandomId(engine::IRandomBytes& randomBytes) {
    std::array<uint8_t, 16> bytes{};
    // An empty id signals that the random source failed; the caller turns it into an exception.
    if (!randomBytes.Fill(bytes))
        return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (const uint8_t b : bytes) {
        // The high half of the byte comes first, so 0x3F becomes "3f" and 16 bytes give 32 digits.
        id += kDigits[b >> 4];
        id += kDigits[b & 0xF];
    }
    return id;
}

}  // namespace

int RunLeagueBots(int leagueIndex, int division, std::ostream& out) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    engine::SecureRandomBytes randomBytes;
    adapters::EmbeddedBackendServer server(e, engine::ResolveDataFolder());
    // The job shares ownership of the list through its by-value capture, whereas the database name
    // and the random source are captured by reference and must outlive its run.
    auto lines = std::make_shared<std::vector<std::string>>();
    const std::string database(adapters::BackendFunctions::kGameDatabase);
    const engine::Task<void> job = server.RunAsAdmin([&, lines](adapters::EmbeddedAdmin& admin) {
        *lines = adapters::BackendLeagues::CreateBots(admin, database, leagueIndex, division, [&randomBytes] {
            const std::string id = RandomId(randomBytes);
            if (id.empty())
                throw std::runtime_error("no secure random bytes for the bots' ids");
            return id;
        });
    });
    if (!driver.RunUntil([&] { return job.IsDone(); }, 600) || job.IsFaulted()) {
        try {
            // Called only for the exception it throws, whose text is then printed.
            job.Result();
        } catch (const std::exception& error) {
            out << "anvilworks: league-bots failed: " << error.what() << "\n";
        }
        return 1;
    }
    for (const std::string& line : *lines)
        out << line << "\n";
    return 0;
}

}  // namespace app
