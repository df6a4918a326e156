#include "adapters/backend/BackendFunctions.h"

#include "adapters/backend/BackendLeagues.h"
#include "adapters/backend/EmbeddedBackendServer.h"

namespace adapters {

std::map<std::string, BackendFunction> BackendFunctions::All(std::string_view leagueDatabase) {
    std::map<std::string, BackendFunction> all;
    all[std::string(kExceptionReceiver)] = &BackendFunctions::ExceptionReceiver;
    all[std::string(kGetNewUserDivision)] = [database = std::string(leagueDatabase)](
                                                 BackendAdmin& admin, const std::optional<std::string>& caller,
                                                 const engine::Json& data) {
        return BackendLeagues::GetNewUserDivision(admin, database, caller, data);
    };
    return all;
}

void BackendFunctions::BindAll(EmbeddedBackendServer& server, std::string_view leagueDatabase) {
    for (auto& [name, function] : All(leagueDatabase))
        server.Bind(name, std::move(function));
}

engine::Json BackendFunctions::ExceptionReceiver(BackendAdmin& admin, const std::optional<std::string>& callerId,
                                                 const engine::Json& report) {
    const engine::Json entry = {{"receivedAt", TimestampValue(admin.Now())},
                                {"userId", callerId ? engine::Json(*callerId) : engine::Json()},
                                {"report", report}};
    admin.Append(kDatabase, kExceptionReports, entry, kKeptReports);
    return engine::Json{{"success", true}};
}

}  // namespace adapters
