/*
 * Talks to the shared backend over HTTP with JSON bodies and turns its answers into task results,
 * cached documents and listener calls. Sign-in, documents and functions all go through Request,
 * which adds the current token and sorts the outcome into an answer or a Failure, whose
 * unreachable flag tells an offline client from a refusal. Each database caches the documents the
 * server returns and serves its listeners by polling on the engine's tick. Callbacks share an
 * alive flag that the destructor clears, so a late answer does not touch a destroyed client.
 */
#include "adapters/backend/NetworkBackendClient.h"

#include <fstream>
#include <set>
#include <vector>

#include "adapters/backend/AuthStateListeners.h"
#include "adapters/backend/BackendWire.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Console.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlRules.h"
#include "engine/runtime/Engine.h"

namespace adapters {

namespace {

using engine::Json;

// Lets a call that is turned down before any request return the same kind of task as one that asks
// the server.
template <typename T>
engine::Task<T> Failed(const std::string& message) {
    return engine::FromError<T>(std::make_exception_ptr(engine::TaskError(message)));
}

// Text that does not parse becomes a null value, so callers need only check for the JSON type they
// expect.
Json Parse(const std::string& text) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    return parsed ? std::move(parsed.value) : Json();
}

// A document of the server's answer, or none when it is malformed.
std::optional<DocumentSnapshot> ReadDocument(const Json& doc) {
    if (!doc.is_object() || !doc.contains("path") || !doc.at("path").is_string())
        return std::nullopt;
    const std::optional<DocumentPath> path = DocumentPath::Parse(doc.at("path").get<std::string>());
    // Missing fields count as an empty object, but fields that cannot be converted from the wire
    // form make the whole document malformed.
    const std::optional<Json> fields = BackendWire::FromWire(doc.value("fields", Json::object()));
    if (!path || !fields || !fields->is_object() || !doc.value("version", Json()).is_number_integer())
        return std::nullopt;
    DocumentSnapshot s;
    s.path = path->Text();
    s.id = path->id;
    // A document that does not exist is still a valid snapshot, with exists false and a version.
    s.exists = doc.value("exists", false);
    s.data = *fields;
    s.version = doc.at("version").get<int64_t>();
    return s;
}

// One malformed document rejects the whole list, so callers never cache or return part of an
// answer. An empty array is a valid answer with no documents.
std::optional<std::vector<DocumentSnapshot>> ReadDocuments(const Json& answer) {
    const auto docs = answer.is_object() ? answer.find("documents") : answer.end();
    if (docs == answer.end() || !docs->is_array())
        return std::nullopt;
    std::vector<DocumentSnapshot> out;
    for (const Json& doc : *docs) {
        std::optional<DocumentSnapshot> s = ReadDocument(doc);
        if (!s)
            return std::nullopt;
        out.push_back(std::move(*s));
    }
    return out;
}

}  // namespace

// Holds the anonymous sign-in: the user shown to the game and the token that Request sends. Both
// are restored from the file at construction, set together by a sign-in and dropped together by
// Forget.
class NetworkBackendClient::NetworkAuth : public IBackendAuth {
public:
    NetworkAuth(NetworkBackendClient& client, std::filesystem::path file) : client_(client), file_(std::move(file)) {
        std::ifstream in(file_, std::ios::binary);
        // No file is the normal state before the first sign-in, so it gives no warning.
        if (!in)
            return;
        const Json kept = Parse(std::string(std::istreambuf_iterator<char>(in), {}));
        // The uid has to pass the same name check as one fresh from the server. A file that fails
        // stays where it is until the next Keep replaces it.
        if (kept.is_object() && kept.value("uid", Json()).is_string() && kept.value("token", Json()).is_string() &&
            DocumentPath::ValidName(kept.at("uid").get<std::string>())) {
            current_ = BackendUser{kept.at("uid").get<std::string>(), true};
            token_ = kept.at("token").get<std::string>();
        } else {
            engine::Console::LogWarning("Backend: the kept sign-in is damaged and is left for a new one");
        }
    }

    std::optional<BackendUser> CurrentUser() const override { return current_; }
    const std::optional<std::string>& Token() const { return token_; }

    ListenerRegistration AddStateListener(std::function<void()> listener) override {
        // Whatever is handed to schedule runs later from the main thread's queue, not inside
        // AddStateListener, and is dropped if the client is gone by then.
        const auto schedule = [this](std::function<void()> first) {
            client_.engine_.MainThread().Post([alive = client_.alive_, first = std::move(first)] {
                if (*alive)
                    first();
            });
        };
        return listeners_.Add(std::move(listener), schedule, client_.alive_);
    }

    engine::Task<BackendUser> SignInAnonymously() override {
        // A kept or earlier sign-in answers at once without a request, so the user stays the same
        // between runs.
        if (current_)
            return engine::FromResult(*current_);
        engine::TaskCompletionSource<BackendUser> source;
        client_.Request(
            "POST", "/v1/auth/anonymous", nullptr,
            [this, source](const Json& answer) {
                // Request passes only JSON objects to this callback, so value() cannot throw for a
                // wrong type; a missing member becomes null and fails the string check.
                const Json uid = answer.value("uid", Json());
                const Json token = answer.value("token", Json());
                if (!uid.is_string() || !token.is_string() || !DocumentPath::ValidName(uid.get<std::string>())) {
                    source.TrySetError("the server's sign-in answer is malformed");
                    return;
                }
                // The order matters: Keep writes *token_ to the file, and listeners told by
                // SetUser may send requests at once, which need the new token.
                token_ = token.get<std::string>();
                Keep(uid.get<std::string>());
                SetUser(BackendUser{uid.get<std::string>(), true});
                source.TrySetResult(*current_);
            },
            [source](const Failure& f) { source.TrySetError(f.message); });
        return source.GetTask();
    }

    // The server no longer knows the kept token (a replaced database): drop it, keeping the file
    // aside, so the next sign-in makes a new one instead of failing for good.
    void Forget(const std::string& refused) {
        // Only the token that was refused is dropped. A late 401 for an older token must not end a
        // newer sign-in.
        if (!token_ || *token_ != refused)
            return;
        token_.reset();
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".refused", ec);
        engine::Console::LogWarning("Backend: the server refused the kept sign-in; the next sign-in makes a new one");
        if (current_) {
            // Cleared before the listeners are told, so that they read the signed-out state from
            // CurrentUser.
            current_.reset();
            listeners_.Changed();
        }
    }

private:

    // Owner-only, written whole: a half-written file never replaces a good one.
    void Keep(const std::string& uid) {
        // The file calls report through ec instead of throwing, and each overwrites it, so the
        // warning below tells of the rename alone. A sign-in that could not be kept still holds
        // for this run.
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        const std::filesystem::path temp = file_.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            // Rights are narrowed while the file is still empty, before the token goes in.
            std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::replace, ec);
            out << Json{{"uid", uid}, {"token", *token_}}.dump();
        }
        // The block above has closed the stream, so its buffer is flushed before the file takes
        // its final name.
        std::filesystem::rename(temp, file_, ec);
        if (ec)
            engine::Console::LogWarning("Backend: the sign-in could not be kept: " + ec.message());
    }

    void SetUser(const BackendUser& user) {
        // Signing in as the same user again does not wake the listeners.
        if (current_ == user)
            return;
        current_ = user;
        listeners_.Changed();
    }

    NetworkBackendClient& client_;
    std::filesystem::path file_;
    std::optional<BackendUser> current_;
    std::optional<std::string> token_;
    AuthStateListeners listeners_;
};

// One named database as seen by this client. Server answers feed cache_, which serves cache reads
// and offline Gets, while ownVersions_ remembers what Commit stored here so that polling does not
// report the client's own writes back to its listeners.
class NetworkBackendClient::NetworkDatabase : public IDocumentDatabase {
public:
    NetworkDatabase(NetworkBackendClient& client, std::string name) : client_(client), name_(std::move(name)) {
        // Only the one served database reaches the server; with another name, queries, commits and
        // server reads fail at once and Listen gives an empty registration.
        served_ = name_ == client.servedDatabase_;
        poll_ = client.engine_.OnPhase(engine::FramePhase::Tick, [this] { Poll(); });
    }

    const std::string& Name() const override { return name_; }

    engine::Task<DocumentSnapshot> Get(std::string path, ReadSource source) override {
        // Checked first because the path becomes part of the request URL.
        if (!DocumentPath::Parse(path))
            return Failed<DocumentSnapshot>("invalid document path: " + path);
        // A cache read never falls through to the server. A cached snapshot with exists false is
        // still a hit: the document is known to be missing.
        if (source == ReadSource::Cache) {
            const auto it = cache_.find(path);
            if (it == cache_.end())
                return Failed<DocumentSnapshot>("not in the cache: " + path);
            return engine::FromResult(it->second);
        }
        if (!served_)
            return Failed<DocumentSnapshot>(Unserved());
        engine::TaskCompletionSource<DocumentSnapshot> result;
        client_.Request(
            "GET", "/v1/documents/" + path, nullptr,
            [this, result](const Json& answer) {
                std::optional<DocumentSnapshot> s = ReadDocument(answer);
                if (!s) {
                    result.TrySetError("the server's document is malformed");
                    return;
                }
                cache_[s->path] = *s;
                result.TrySetResult(*s);
            },
            [this, result, path](const Failure& f) {
                // Offline: the last copy this client saw.
                const auto it = cache_.find(path);
                // Only an unreachable server is covered by the cache. A refusal is passed on even
                // when a copy exists, so a denied read does not look like a success.
                if (f.unreachable && it != cache_.end())
                    result.TrySetResult(it->second);
                else
                    result.TrySetError(f.message);
            });
        return result.GetTask();
    }

    engine::Task<std::vector<DocumentSnapshot>> RunQuery(DocumentQuery query) override {
        if (!served_)
            return Failed<std::vector<DocumentSnapshot>>(Unserved());
        Json equal = Json::object();
        for (const auto& [field, value] : query.equalTo)
            equal[field] = value;
        // Without an order field orderBy goes out as null; descending is sent as true either way.
        const Json body = {{"collection", query.collection},
                           {"equal", equal},
                           {"orderBy", query.orderByDescending.empty() ? Json() : Json(query.orderByDescending)},
                           {"descending", true},
                           {"limit", query.limit}};
        engine::TaskCompletionSource<std::vector<DocumentSnapshot>> result;
        client_.Request(
            "POST", "/v1/query", &body,
            [this, result](const Json& answer) {
                std::optional<std::vector<DocumentSnapshot>> found = ReadDocuments(answer);
                if (!found) {
                    result.TrySetError("the server's documents are malformed");
                    return;
                }
                // Found documents can later be read from the cache by path, but the query itself
                // has no offline fallback.
                for (const DocumentSnapshot& s : *found)
                    cache_[s.path] = s;
                result.TrySetResult(*found);
            },
            [result](const Failure& f) { result.TrySetError(f.message); });
        return result.GetTask();
    }

    engine::Task<void> Commit(WriteBatch batch) override {
        if (!served_)
            return Failed<void>(Unserved());
        // All writes of the batch travel in one request, in the batch's order.
        Json writes = Json::array();
        for (const DocumentWrite& w : batch.Writes()) {
            Json item = {{"path", w.path},
                         {"kind", w.kind == DocumentWrite::Kind::Update ? "update" : "set"},
                         {"fields", BackendWire::ToWire(w.data)},
                         {"merge", w.merge}};
            // ifVersion is left out, not sent as null, when the write has no required version.
            if (w.requiredVersion)
                item["ifVersion"] = *w.requiredVersion;
            writes.push_back(std::move(item));
        }
        const Json body = {{"writes", std::move(writes)}};
        engine::TaskCompletionSource<void> result;
        client_.Request(
            "POST", "/v1/documents:commit", &body,
            [this, result](const Json& answer) {
                std::optional<std::vector<DocumentSnapshot>> stored = ReadDocuments(answer);
                if (!stored) {
                    result.TrySetError("the server's documents are malformed");
                    return;
                }
                // Cache and own versions come from the server's answer, not from the batch, since
                // only the answer carries the new version numbers. Both are set before the task
                // completes, so a caller that continues from it reads the stored state. A failed
                // commit changes neither.
                for (const DocumentSnapshot& s : *stored) {
                    cache_[s.path] = s;
                    ownVersions_[s.path] = s.version;
                }
                result.TrySetResult();
            },
            [result](const Failure& f) { result.TrySetError(f.message); });
        return result.GetTask();
    }

    ListenerRegistration Listen(std::string path, std::function<void(const DocumentSnapshot&)> onSnapshot) override {
        if (!DocumentPath::Parse(path) || !served_) {
            engine::Console::LogError("Backend: no listener for " + path);
            return {};
        }
        // Ids count up from 1 and are not reused, so a late answer for a removed listener cannot
        // reach a newer one.
        const uint64_t id = ++nextListener_;
        // The entry must be in the map before Fetch, which looks it up by id. Fetching now spares
        // the listener the wait for the next poll.
        listeners_[id] = Watch{path, std::move(onSnapshot), std::nullopt, false};
        Fetch(id, true);
        // The registration may outlive the client, so it checks the flag before it touches the
        // map.
        return ListenerRegistration([this, alive = client_.alive_, id] {
            if (*alive)
                listeners_.erase(id);
        });
    }

private:
    struct Watch {
        std::string path;
        std::function<void(const DocumentSnapshot&)> deliver;
        std::optional<int64_t> seen;  // the version last delivered or written here
        bool inFlight = false;
    };

    std::string Unserved() const { return "the shared backend holds no database " + name_; }

    // Runs every tick but asks the server at most once per kPollSeconds, with one request for each
    // listener that has none in flight.
    void Poll() {
        const double now = client_.engine_.GetTime().RealtimeSinceStartup();
        if (listeners_.empty() || now < nextPoll_)
            return;
        nextPoll_ = now + kPollSeconds;
        // The ids are copied first so that the loop does not depend on the map staying unchanged;
        // Fetch looks each one up again and skips those that are gone.
        std::vector<uint64_t> ids;
        for (const auto& [id, watch] : listeners_)
            ids.push_back(id);
        for (const uint64_t id : ids)
            Fetch(id, false);
    }

    // Asks for one listener's document and delivers it if it is news. With first set, the snapshot
    // is delivered whatever its version, so a new listener gets the current state.
    void Fetch(uint64_t id, bool first) {
        auto it = listeners_.find(id);
        if (it == listeners_.end() || it->second.inFlight)
            return;
        // Keeps a slow server from piling up requests for one listener. Both callbacks clear it,
        // or the listener would never be polled again.
        it->second.inFlight = true;
        const std::string path = it->second.path;
        client_.Request(
            "GET", "/v1/documents/" + path, nullptr,
            [this, id, first](const Json& answer) {
                const auto found = listeners_.find(id);
                if (found == listeners_.end())
                    return;
                Watch& watch = found->second;
                watch.inFlight = false;
                const std::optional<DocumentSnapshot> s = ReadDocument(answer);
                // A malformed answer is skipped; the next poll asks again.
                if (!s)
                    return;
                cache_[s->path] = *s;
                const auto own = ownVersions_.find(s->path);
                const bool mine = own != ownVersions_.end() && own->second == s->version;
                // For example, after version 7 was delivered, a Commit from here stores 8: the
                // next poll finds 8 in ownVersions_, notes it as seen and stays silent. When
                // another client then writes 9, neither test matches and 9 is delivered.
                if (!first && (watch.seen == s->version || mine)) {
                    watch.seen = s->version;
                    return;
                }
                watch.seen = s->version;
                // Called through a copy, because the listener may drop its own registration, which
                // erases the Watch and the function inside it. For the same reason watch must not
                // be used after the call.
                const auto deliver = watch.deliver;
                deliver(*s);
            },
            [this, id, path](const Failure& f) {
                const auto found = listeners_.find(id);
                if (found != listeners_.end())
                    found->second.inFlight = false;
                // Being offline is not logged, as it would repeat with every poll; a refusal is.
                if (!f.unreachable)
                    engine::Console::LogWarning("Backend: the listener of " + path + " was refused: " + f.message);
            });
    }

    NetworkBackendClient& client_;
    std::string name_;
    bool served_ = false;
    std::map<std::string, DocumentSnapshot> cache_;
    std::map<std::string, int64_t> ownVersions_;
    std::map<uint64_t, Watch> listeners_;
    uint64_t nextListener_ = 0;
    double nextPoll_ = kPollSeconds;
    engine::Subscription poll_;
};

class NetworkBackendClient::NetworkFunctions : public IFunctionCaller {
public:
    explicit NetworkFunctions(NetworkBackendClient& client) : client_(client) {}

    // Fails in two ways: the request itself may fail, or a normal answer may carry the function's
    // error.
    engine::Task<Json> Call(std::string_view name, const Json& data) override {
        // The name becomes a segment of the URL, so it is checked before anything is sent.
        if (!DocumentPath::ValidName(name))
            return Failed<Json>("invalid function name");
        const Json body = {{"data", BackendWire::ToWire(data)}};
        engine::TaskCompletionSource<Json> result;
        client_.Request(
            "POST", "/v1/functions/" + std::string(name), &body,
            [result](const Json& answer) {
                if (answer.contains("error")) {
                    // An error that is not a string still fails the call, with a general message.
                    result.TrySetError(answer.at("error").is_string() ? answer.at("error").get<std::string>()
                                                                      : "the function failed");
                    return;
                }
                std::optional<Json> reply = BackendWire::FromWire(answer.value("data", Json()));
                if (!reply)
                    result.TrySetError("the function's answer is malformed");
                else
                    result.TrySetResult(*reply);
            },
            [result](const Failure& f) { result.TrySetError(f.message); });
        return result.GetTask();
    }

private:
    NetworkBackendClient& client_;
};

// Members are initialised in the order the class declares them, not the order listed here, and
// urlProblem_ is computed from baseUrl_, so baseUrl_ has to be declared first. A refused URL does
// not throw; each Request then fails with the reason.
NetworkBackendClient::NetworkBackendClient(engine::Engine& engine, engine::HttpClient& http, std::string baseUrl,
                                           std::filesystem::path authFile, std::string servedDatabase)
    : engine_(engine),
      http_(http),
      baseUrl_(std::move(baseUrl)),
      urlProblem_(CheckUrl(baseUrl_)),
      servedDatabase_(std::move(servedDatabase)) {
    // Request paths begin with a slash: "base//" is cut to "base", so "/v1/query" gives
    // "base/v1/query".
    while (!baseUrl_.empty() && baseUrl_.back() == '/')
        baseUrl_.pop_back();
    auth_ = std::make_unique<NetworkAuth>(*this, std::move(authFile));
    functions_ = std::make_unique<NetworkFunctions>(*this);
}

// The body runs before the members are destroyed, so callbacks that hold the flag already see it
// cleared.
NetworkBackendClient::~NetworkBackendClient() {
    *alive_ = false;
}

std::string NetworkBackendClient::CheckUrl(std::string_view url) {
    if (!engine::IsHttpsOrLoopbackUrl(url))
        return "the shared backend is reached over HTTPS only (plain HTTP to this machine)";
    return {};
}

IBackendAuth& NetworkBackendClient::Auth() {
    return *auth_;
}

// Creates the database on first use. Each is held by pointer, so a returned reference stays valid
// when others are added.
IDocumentDatabase& NetworkBackendClient::Database(std::string_view name) {
    auto it = databases_.find(name);
    if (it == databases_.end())
        it = databases_.emplace(std::string(name), std::make_unique<NetworkDatabase>(*this, std::string(name))).first;
    return *it->second;
}

IFunctionCaller& NetworkBackendClient::Functions() {
    return *functions_;
}

std::optional<std::string> NetworkBackendClient::Token() const {
    return auth_->Token();
}

// Calls either done, with a JSON object, or failed, with the reason, and neither once the client
// is gone. A null body sends no content.
void NetworkBackendClient::Request(const std::string& method, const std::string& path, const Json* body,
                                   std::function<void(const Json&)> done, std::function<void(const Failure&)> failed) {
    if (!urlProblem_.empty()) {
        // Posted instead of called here, so the caller has its task before the failure arrives.
        // The problem counts as unreachable, so Get may still answer from its cache.
        engine_.MainThread().Post([alive = alive_, failed, why = urlProblem_] {
            if (*alive)
                failed(Failure{why, true});
        });
        return;
    }
    engine::HttpRequest request;
    request.method = method;
    request.url = baseUrl_ + path;
    request.timeoutSeconds = kTimeoutSeconds;
    // The answer's callback keeps this copy, so that a 401 is matched with the token actually
    // sent, not with one set meanwhile. Before the first sign-in the header is left out.
    const std::optional<std::string> token = Token();
    if (token)
        request.headers.emplace_back("Authorization", "Bearer " + *token);
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = body->dump();
    }
    http_.Send(std::move(request), [this, alive = alive_, token, done = std::move(done),
                                    failed = std::move(failed)](const engine::HttpResponse& r) {
        // Must come first: everything after it uses the client or objects it owns.
        if (!*alive)
            return;
        // Dropping the token does not end the handling; the caller still gets its outcome below.
        if (r.status == 401 && token)
            auth_->Forget(*token);
        // The one outcome from the server connection that is marked unreachable; later failures
        // mean that something answered.
        if (r.failure == engine::HttpFailure::Connection) {
            failed(Failure{"unavailable: " + r.error, true});
            return;
        }
        const Json answer = Parse(r.body);
        if (r.failure != engine::HttpFailure::None) {
            // A string under "error" becomes the message. A status 500 with an empty body has none
            // and gives "HTTP status 500".
            const Json why = answer.is_object() ? answer.value("error", Json()) : Json();
            failed(Failure{why.is_string() ? why.get<std::string>() : "HTTP status " + std::to_string(r.status), false});
            return;
        }
        // The callbacks call value() and contains() on the answer without a check of their own and
        // rely on this one.
        if (!answer.is_object()) {
            failed(Failure{"the server's answer is no JSON object", false});
            return;
        }
        done(answer);
    });
}

}  // namespace adapters
