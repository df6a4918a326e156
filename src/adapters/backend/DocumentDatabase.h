#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/backend/BackendDocuments.h"
#include "engine/async/Task.h"

namespace adapters {

// One document database of the backend. Main thread; every call answers as a task on the main
// thread, and a refused or failed call fails its task with the reason.
class IDocumentDatabase {
public:
    virtual ~IDocumentDatabase() = default;

    virtual const std::string& Name() const = 0;
    virtual engine::Task<DocumentSnapshot> Get(std::string path, ReadSource source = ReadSource::Default) = 0;
    virtual engine::Task<std::vector<DocumentSnapshot>> RunQuery(DocumentQuery query) = 0;
    virtual engine::Task<void> Commit(WriteBatch batch) = 0;
    // The first snapshot comes after registration, then one after every change written by anyone
    // but this client.
    virtual ListenerRegistration Listen(std::string path,
                                        std::function<void(const DocumentSnapshot&)> onSnapshot) = 0;

    engine::Task<void> Set(std::string path, engine::Json data, bool merge = false,
                           std::optional<int64_t> requiredVersion = {}) {
        WriteBatch batch;
        batch.Set(std::move(path), std::move(data), merge, requiredVersion);
        return Commit(std::move(batch));
    }
    engine::Task<void> Update(std::string path, engine::Json fields, std::optional<int64_t> requiredVersion = {}) {
        WriteBatch batch;
        batch.Update(std::move(path), std::move(fields), requiredVersion);
        return Commit(std::move(batch));
    }
};

}  // namespace adapters
