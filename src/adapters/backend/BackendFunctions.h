#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/backend/BackendAdmin.h"
#include "engine/data/JsonText.h"

namespace adapters {

class BackendAdmin;
class EmbeddedBackendServer;

// The backend's own callable functions; they run on its side, through the administrator.
class BackendFunctions {
public:
    // Where the backend keeps its own records.
    static constexpr std::string_view kDatabase = "default";
    static constexpr std::string_view kExceptionReceiver = "exceptionReceiver";
    static constexpr std::string_view kExceptionReports = "exceptionReports";
    static constexpr size_t kKeptReports = 500;

    static constexpr std::string_view kGetNewUserDivision = "getNewUserDivision";
    // The game's database, where the leagues live.
    static constexpr std::string_view kGameDatabase = "quarry-nook-bright-tycoon";

    // Every function by name, the leagues' in the given database.
    static std::map<std::string, BackendFunction> All(std::string_view leagueDatabase = kGameDatabase);
    static void BindAll(EmbeddedBackendServer& server, std::string_view leagueDatabase = kGameDatabase);

    // Keeps the report, with who sent it and when, among the latest kKeptReports.
    static engine::Json ExceptionReceiver(BackendAdmin& admin, const std::optional<std::string>& callerId,
                                          const engine::Json& report);
};

}  // namespace adapters
