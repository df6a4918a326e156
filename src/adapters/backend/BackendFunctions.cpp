#include "adapters/backend/BackendFunctions.h"

#include "adapters/backend/EmbeddedBackendServer.h"

namespace adapters {

void BackendFunctions::BindAll(EmbeddedBackendServer& server) {
    server.Bind(std::string(kExceptionReceiver), &BackendFunctions::ExceptionReceiver);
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
