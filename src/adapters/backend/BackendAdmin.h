#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/backend/BackendDocuments.h"

namespace adapters {

// The backend's own side: its code reads and writes every database without the access rules.
// Each store of the backend gives one to its functions and administrator jobs.
class BackendAdmin {
public:
    virtual ~BackendAdmin() = default;
    virtual DocumentSnapshot Get(std::string_view database, std::string_view path) = 0;
    virtual std::vector<DocumentSnapshot> Query(std::string_view database, const DocumentQuery& query) = 0;
    virtual void Commit(std::string_view database, const WriteBatch& batch) = 0;
    virtual void Append(std::string_view database, std::string_view log, const engine::Json& entry,
                        size_t keepLatest) = 0;
    virtual std::vector<engine::Json> ReadLog(std::string_view database, std::string_view log) = 0;
    // The moment of the call or job, from the backend's clock.
    virtual Timestamp Now() const = 0;
};

// A callable function of the backend: the caller's user id (none without one) and its data in, the
// reply out.
using BackendFunction =
    std::function<engine::Json(BackendAdmin& admin, const std::optional<std::string>& callerId, const engine::Json& data)>;

}  // namespace adapters
