/*
 * Runs the embedded backend: opens the stores, applies batches, tells listeners, calls bound
 * functions and remembers each device's account. Work comes in through Submit and runs as jobs on
 * one worker, so the stores, accounts and listeners need no lock. The function table has a mutex
 * because it is filled on the main thread and read on the worker. A batch is first resolved
 * against the stored documents, then written, and only then announced.
 */
#include "adapters/backend/EmbeddedBackendServer.h"

#include <algorithm>
#include <stdexcept>

#include "adapters/backend/EmbeddedBackendClient.h"
#include "engine/runtime/Engine.h"

namespace adapters {

namespace {

// Collections of the accounts file: devices/<device> holds a "userId", which names the entry
// accounts/<user id> with "anonymous" and "created".
constexpr std::string_view kAccounts = "accounts";
constexpr std::string_view kDevices = "devices";

// Turns an unreadable path into an exception, which fails the administrator's job or the function
// that passed it.
DocumentPath ParsePath(std::string_view text) {
    std::optional<DocumentPath> path = DocumentPath::Parse(text);
    if (!path)
        throw std::runtime_error("invalid document path: " + std::string(text));
    return *path;
}

}  // namespace

DocumentSnapshot EmbeddedAdmin::Get(std::string_view database, std::string_view path) {
    return server_.Read(database, ParsePath(path));
}

std::vector<DocumentSnapshot> EmbeddedAdmin::Query(std::string_view database, const DocumentQuery& query) {
    return server_.RunQuery(database, query);
}

void EmbeddedAdmin::Commit(std::string_view database, const WriteBatch& batch) {
    // No user and client 0: the rules are skipped and, as no listener belongs to client 0, every
    // listener of the document is told. Commits of one job share one time, `now_`.
    server_.Apply(database, batch.Writes(), std::nullopt, 0, now_);
}

void EmbeddedAdmin::Append(std::string_view database, std::string_view log, const engine::Json& entry,
                           size_t keepLatest) {
    // Goes straight to the store: log entries have no versions and reach no listener.
    server_.Store(database).Append(log, entry, keepLatest);
}

std::vector<engine::Json> EmbeddedAdmin::ReadLog(std::string_view database, std::string_view log) {
    return server_.Store(database).ReadLog(log);
}

// Opens no file; Store and Accounts do that when first asked, on the worker.
EmbeddedBackendServer::EmbeddedBackendServer(engine::Engine& engine, const std::filesystem::path& dataFolder)
    : engine_(engine), folder_(dataFolder / kFolder), worker_(engine.Outside()) {}

EmbeddedBackendServer::~EmbeddedBackendServer() = default;

// The name becomes a file name, so dots and path separators are refused: "league-1" passes, "a/b"
// and a name of 101 characters don't.
bool EmbeddedBackendServer::ValidDatabaseName(std::string_view name) {
    if (name.empty() || name.size() > 100)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void EmbeddedBackendServer::Bind(std::string name, Function function) {
    std::lock_guard lock(functionsMutex_);
    // Binding a name again replaces its function; a call already running goes on with its own
    // copy.
    functions_[std::move(name)] = std::move(function);
}

std::unique_ptr<EmbeddedBackendClient> EmbeddedBackendServer::Connect(std::string device,
                                                                      engine::IRandomBytes& randomBytes) {
    // Plain new, because the client's constructor is private and make_unique is not its friend.
    return std::unique_ptr<EmbeddedBackendClient>(new EmbeddedBackendClient(*this, std::move(device), randomBytes));
}

engine::Task<void> EmbeddedBackendServer::RunAsAdmin(std::function<void(EmbeddedAdmin&)> job) {
    engine::TaskCompletionSource<void> source;
    // The time is that of the call, not of the run. The task is completed on the worker itself and
    // keeps the original exception, unlike a client's calls. The admin object lives only as long
    // as the job, which must not keep a reference to it.
    Submit([this, job = std::move(job), source, now = Now()] {
        try {
            EmbeddedAdmin admin(*this, now);
            job(admin);
            source.TrySetResult();
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

Timestamp EmbeddedBackendServer::Now() const {
    const auto ms = engine_.WallClock().UtcNow().time_since_epoch().count();
    // Rounds down for times before 1970 too, so the nanoseconds never turn negative: -1 ms gives
    // second -1 and 999,000,000 ns, 1500 ms gives second 1 and 500,000,000 ns.
    const int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    return Timestamp{seconds, static_cast<int32_t>((ms - seconds * 1000) * 1'000'000)};
}

// The store's constructor records a failed opening instead of throwing. Such a store stays in the
// map, and each use of it throws the recorded error.
EmbeddedDocumentStore& EmbeddedBackendServer::Store(std::string_view database) {
    if (!ValidDatabaseName(database))
        throw std::runtime_error("invalid database name: " + std::string(database));
    auto it = stores_.find(database);
    if (it == stores_.end()) {
        auto store = std::make_unique<EmbeddedDocumentStore>(folder_ / "databases" /
                                                             (std::string(database) + ".sqlite3"));
        it = stores_.emplace(std::string(database), std::move(store)).first;
    }
    return *it->second;
}

// Lies beside the "databases" folder, so no database name can lead to it.
EmbeddedDocumentStore& EmbeddedBackendServer::Accounts() {
    if (!accounts_)
        accounts_ = std::make_unique<EmbeddedDocumentStore>(folder_ / "accounts.sqlite3");
    return *accounts_;
}

DocumentSnapshot EmbeddedBackendServer::Read(std::string_view database, const DocumentPath& path) {
    // A missing document is no error; it becomes a snapshot made from an empty optional.
    return MakeSnapshot(path, Store(database).Read(path));
}

std::vector<DocumentSnapshot> EmbeddedBackendServer::RunQuery(std::string_view database,
                                                              const DocumentQuery& query) {
    return Store(database).RunQuery(query);
}

std::vector<DocumentSnapshot> EmbeddedBackendServer::Apply(std::string_view database,
                                                           const std::vector<DocumentWrite>& writes,
                                                           const std::optional<std::string>& userId,
                                                           uint64_t client, Timestamp now) {
    EmbeddedDocumentStore& store = Store(database);
    // Reads the current documents to merge and count versions. That holds until the write below
    // because no other job runs in between. A throw from either step leaves the store as it was
    // and the listeners untold.
    const std::vector<DocumentPut> puts = ResolveWrites(store, writes, userId, client != 0, now);
    store.Write(puts);
    const std::vector<DocumentSnapshot> stored = StoredSnapshots(puts);
    for (const DocumentSnapshot& snapshot : stored) {
        for (const auto& [id, listener] : listeners_) {
            // With a commit by client 3, listeners of clients 4 and 7 hear of it and those of 3
            // don't. `deliver` only posts, so no callback runs inside this loop or changes
            // `listeners_`.
            if (listener.client != client && listener.database == database && listener.path == snapshot.path)
                listener.deliver(snapshot);
        }
    }
    return stored;
}

engine::Json EmbeddedBackendServer::CallFunction(const std::string& name, const std::optional<std::string>& callerId,
                                                 const engine::Json& data, Timestamp now) {
    Function function;
    {
        std::lock_guard lock(functionsMutex_);
        const auto it = functions_.find(name);
        if (it == functions_.end())
            throw std::runtime_error("not found: no function " + name);
        // Copied out so that the function runs without the lock; otherwise a slow one would hold
        // up Bind on the main thread.
        function = it->second;
    }
    EmbeddedAdmin admin(*this, now);
    return function(admin, callerId, data);
}

// Follows the device's entry to the account. A gap on the way, such as no entry, no usable id or
// no account, counts as no kept user, and SignIn then makes a new one.
std::optional<BackendUser> EmbeddedBackendServer::KeptUser(const std::string& device) {
    if (!DocumentPath::ValidName(device))
        throw std::runtime_error("invalid device name: " + device);
    const auto kept = Accounts().Read(DocumentPath{std::string(kDevices), device});
    if (!kept || !kept->data.contains("userId") || !kept->data.at("userId").is_string())
        return std::nullopt;
    const std::string userId = kept->data.at("userId").get<std::string>();
    if (!DocumentPath::ValidName(userId))
        return std::nullopt;
    const auto account = Accounts().Read(DocumentPath{std::string(kAccounts), userId});
    if (!account)
        return std::nullopt;
    // An account without the field counts as anonymous.
    return BackendUser{userId, account->data.value("anonymous", true)};
}

BackendUser EmbeddedBackendServer::SignIn(const std::string& device, const std::string& newUserId, Timestamp now) {
    if (std::optional<BackendUser> kept = KeptUser(device))
        return *kept;
    // Both entries go in one transaction, so a device is never left naming an account that wasn't
    // stored. An old device entry whose account is missing is overwritten.
    Accounts().Write({{DocumentPath{std::string(kAccounts), newUserId},
                       engine::Json{{"anonymous", true}, {"created", TimestampValue(now)}},
                       1},
                      {DocumentPath{std::string(kDevices), device}, engine::Json{{"userId", newUserId}}, 1}});
    return BackendUser{newUserId, true};
}

}  // namespace adapters
