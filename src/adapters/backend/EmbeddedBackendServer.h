#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/backend/BackendAdmin.h"
#include "adapters/backend/BackendAuth.h"
#include "adapters/backend/EmbeddedDocumentStore.h"
#include "engine/async/Task.h"
#include "engine/async/WorkerThread.h"

namespace engine {
class Engine;
class IRandomBytes;
}  // namespace engine

namespace adapters {

class EmbeddedBackendClient;
class EmbeddedBackendServer;

// The embedded backend's own side. Only the server makes one, on its worker thread, for a function
// or an administrator job.
class EmbeddedAdmin : public BackendAdmin {
public:
    DocumentSnapshot Get(std::string_view database, std::string_view path) override;
    std::vector<DocumentSnapshot> Query(std::string_view database, const DocumentQuery& query) override;
    void Commit(std::string_view database, const WriteBatch& batch) override;
    void Append(std::string_view database, std::string_view log, const engine::Json& entry,
                size_t keepLatest) override;
    std::vector<engine::Json> ReadLog(std::string_view database, std::string_view log) override;
    Timestamp Now() const override { return now_; }

private:
    friend class EmbeddedBackendServer;
    EmbeddedAdmin(EmbeddedBackendServer& server, Timestamp now) : server_(server), now_(now) {}

    EmbeddedBackendServer& server_;
    Timestamp now_;
};

// The embedded backend: under backend/ of the data folder, one SQLite file per database
// ("databases/<name>.sqlite3") and the anonymous accounts with each device's kept user
// ("accounts.sqlite3"). All of it runs on one worker thread that holds the virtual clock; clients
// get their answers on the main thread. Clients must go before the server.
class EmbeddedBackendServer {
public:
    using Function = BackendFunction;

    static constexpr std::string_view kFolder = "backend";

    EmbeddedBackendServer(engine::Engine& engine, const std::filesystem::path& dataFolder);
    ~EmbeddedBackendServer();
    EmbeddedBackendServer(const EmbeddedBackendServer&) = delete;
    EmbeddedBackendServer& operator=(const EmbeddedBackendServer&) = delete;

    // Main thread, before the first call of that name.
    void Bind(std::string name, Function function);
    // A client for one device; the device's signed-in user is kept for its next connection.
    std::unique_ptr<EmbeddedBackendClient> Connect(std::string device, engine::IRandomBytes& randomBytes);
    // Runs the backend's own code; its writes reach every listener.
    engine::Task<void> RunAsAdmin(std::function<void(EmbeddedAdmin&)> job);

    static bool ValidDatabaseName(std::string_view name);
    const std::filesystem::path& Folder() const { return folder_; }

private:
    friend class EmbeddedAdmin;
    friend class EmbeddedBackendClient;

    struct Listener {
        uint64_t client = 0;
        std::string database;
        std::string path;
        std::function<void(const DocumentSnapshot&)> deliver;  // worker side; hands over to the main thread
    };

    // Main thread.
    engine::Engine& GetEngine() { return engine_; }
    Timestamp Now() const;
    uint64_t NextId() { return ++nextId_; }
    void Submit(std::function<void()> job) { worker_.Run(std::move(job)); }

    // Worker thread.
    EmbeddedDocumentStore& Store(std::string_view database);
    EmbeddedDocumentStore& Accounts();
    DocumentSnapshot Read(std::string_view database, const DocumentPath& path);
    std::vector<DocumentSnapshot> RunQuery(std::string_view database, const DocumentQuery& query);
    // Checks the rules for a client's writes (not for the backend's own, `client` 0), stores them
    // and tells the listeners of other clients; returns the stored documents.
    std::vector<DocumentSnapshot> Apply(std::string_view database, const std::vector<DocumentWrite>& writes,
                                        const std::optional<std::string>& userId, uint64_t client, Timestamp now);
    engine::Json CallFunction(const std::string& name, const std::optional<std::string>& callerId,
                              const engine::Json& data, Timestamp now);
    void AddListener(uint64_t id, Listener listener) { listeners_[id] = std::move(listener); }
    void RemoveListener(uint64_t id) { listeners_.erase(id); }
    std::optional<BackendUser> KeptUser(const std::string& device);
    BackendUser SignIn(const std::string& device, const std::string& newUserId, Timestamp now);

    engine::Engine& engine_;
    std::filesystem::path folder_;
    uint64_t nextId_ = 0;
    std::mutex functionsMutex_;
    std::map<std::string, Function, std::less<>> functions_;
    // Worker thread only.
    std::map<std::string, std::unique_ptr<EmbeddedDocumentStore>, std::less<>> stores_;
    std::unique_ptr<EmbeddedDocumentStore> accounts_;
    std::map<uint64_t, Listener> listeners_;
    engine::WorkerThread worker_;  // last: joined before the rest goes
};

}  // namespace adapters
