#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/backend/BackendHttpServer.h"

namespace backend {

struct BackendOptions {
    enum class Command { Migrate, Serve, Bots };
    Command command = Command::Serve;
    std::string host = "127.0.0.1";
    int port = 0;
    BackendHttpSettings http;
    int leagueIndex = 0;
    int division = 1;
};

struct ParsedBackendOptions {
    std::optional<BackendOptions> options;
    std::string error;  // set when options is none
};

// The connection string's environment variable; its value is never printed.
inline constexpr const char* kDatabaseVariable = "ANVILWORKS_BACKEND_DATABASE";

ParsedBackendOptions ParseBackendOptions(const std::vector<std::string>& args);
std::string BackendUsage();
// Runs the command against the connection string; the exit code.
int RunBackendCommand(const BackendOptions& options, const std::string& connectionString, std::ostream& out,
                      std::ostream& err);

}  // namespace backend
