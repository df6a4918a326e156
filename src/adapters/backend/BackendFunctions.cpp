#include "adapters/backend/BackendFunctions.h"

#include "adapters/backend/BackendLeagues.h"
#include "adapters/backend/EmbeddedBackendServer.h"

namespace adapters {

void BackendFunctions::BindAll(EmbeddedBackendServer& server, std::string_view leagueDatabase) {
    server.Bind(std::string(kExceptionReceiver), &BackendFunctions::ExceptionReceiver);
    server.Bind(std::string(kGetNewUserDivision),
                [database = std::string(leagueDatabase)](EmbeddedAdmin& admin, const std::optional<std::string>& caller,
                                                         const engine::Json& data) {
                    return BackendLeagues::GetNewUserDivision(admin, database, caller, data);
                });
}

engine::Json BackendFunctions::ExceptionReceiver(EmbeddedAdmin& admin, const std::optional<std::string>& callerId,
                                                 const engine::Json& report) {
    const engine::Json entry = {{"receivedAt", TimestampValue(admin.Now())},
                                {"userId", callerId ? engine::Json(*callerId) : engine::Json()},
                                {"report", report}};
    admin.Append(kDatabase, kExceptionReports, entry, kKeptReports);
    return engine::Json{{"success", true}};
}

}  // namespace adapters
