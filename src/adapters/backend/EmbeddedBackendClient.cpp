/*
 * Carries one device's calls from the main thread to the server's worker thread and brings the
 * answers back. A call takes the user id, the time and its arguments by value on the main thread
 * and submits a job; the job works on the server and hands its result to a posted action that
 * completes the task. The cache, the listener callbacks and the signed-in user change only in
 * main-thread code, so they need no lock. Posted actions use `this` freely because the poster
 * drops them once the client is gone.
 */
#include "adapters/backend/EmbeddedBackendClient.h"

#include <array>
#include <stdexcept>

#include "adapters/backend/AuthStateListeners.h"
#include "adapters/backend/BackendAccessRules.h"
#include "adapters/backend/EmbeddedBackendServer.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Console.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/runtime/Engine.h"

namespace adapters {

namespace {

using Post = std::function<void(std::function<void()>)>;

constexpr size_t kUserIdLength = 28;

// A task that has already failed, for errors found on the main thread before any job is submitted.
template <typename T>
engine::Task<T> Failed(const std::string& message) {
    return engine::FromError<T>(std::make_exception_ptr(engine::TaskError(message)));
}

// An exception_ptr can only be looked into by rethrowing it, hence the throw and catch in one
// place.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Hands the failure of a worker job to the task on the main thread.
template <typename T>
void PostFailure(const Post& post, const engine::TaskCompletionSource<T>& source, std::exception_ptr error) {
    // The text is taken here on the worker, so only a string crosses to the main thread and not
    // the exception object.
    post([source, message = ErrorText(error)] { source.TrySetError(message); });
}

// CheckRead answers with the reason for a refusal, and an empty reason means the read is allowed.
// Throws, so it must run inside the job's try block for the refusal to reach the task.
void RequireRead(const std::optional<std::string>& userId, std::string_view collection) {
    if (const std::string why = BackendAccessRules::CheckRead(userId, collection); !why.empty())
        throw std::runtime_error("permission denied: " + why);
}

}  // namespace

// Who is signed in on this device. Until the look-up started by the constructor is answered,
// `current_` is empty and calls go out without a user id.
class EmbeddedBackendClient::EmbeddedAuth : public IBackendAuth {
public:
    explicit EmbeddedAuth(EmbeddedBackendClient& client) : client_(client) {
        EmbeddedBackendServer& server = client.server_;
        client.server_.Submit([&server, device = client.device_, post = client.Poster(), this] {
            try {
                std::optional<BackendUser> kept = server.KeptUser(device);
                // Sets the field directly and not through SetUser: listeners learn of the kept
                // user from their scheduled first call, which is queued behind this one.
                post([this, kept] { current_ = kept; });
            } catch (const std::exception& e) {
                post([why = std::string(e.what())] {
                    engine::Console::LogWarning("Backend: the kept user could not be read: " + why);
                });
            }
        });
    }

    std::optional<BackendUser> CurrentUser() const override { return current_; }

    ListenerRegistration AddStateListener(std::function<void()> listener) override {
        // Behind the look-up of the kept user on the worker, so the first call sees its answer.
        const auto schedule = [this](std::function<void()> first) {
            // Two hops: through the worker to get behind earlier jobs, then back to the main
            // thread where the listener has to run.
            client_.server_.Submit([post = client_.Poster(), first = std::move(first)] { post(first); });
        };
        return listeners_.Add(std::move(listener), schedule, client_.alive_);
    }

    engine::Task<BackendUser> SignInAnonymously() override {
        if (current_)
            return engine::FromResult(*current_);
        // The new id is only a proposal. SignIn drops it when the device already has a user, so
        // calling this before the kept user has arrived still ends with the old account.
        const std::optional<std::string> newUserId = MakeUserId();
        if (!newUserId)
            return Failed<BackendUser>("no random bytes for a user id");
        engine::TaskCompletionSource<BackendUser> source;
        EmbeddedBackendServer& server = client_.server_;
        server.Submit([&server, device = client_.device_, userId = *newUserId, now = server.Now(),
                       post = client_.Poster(), source, this] {
            try {
                const BackendUser user = server.SignIn(device, userId, now);
                post([this, user, source] {
                    // The user is set before the task completes, so code that waits for the
                    // sign-in already finds CurrentUser filled.
                    SetUser(user);
                    source.TrySetResult(user);
                });
            } catch (...) {
                PostFailure(post, source, std::current_exception());
            }
        });
        return source.GetTask();
    }

private:
    void SetUser(const BackendUser& user) {
        // Two sign-ins started before the first answer both end with the same user: the second job
        // finds the account the first one stored. Their tasks both complete, but listeners are
        // told once.
        if (current_ == user)
            return;
        current_ = user;
        listeners_.Changed();
    }

    std::optional<std::string> MakeUserId() {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::array<uint8_t, kUserIdLength> bytes{};
        if (!client_.randomBytes_.Fill(bytes))
            return std::nullopt;
        std::string id;
        // The -1 leaves out the terminating zero, so the divisor is 62: byte 61 gives '9', byte 62
        // wraps round to 'A'.
        for (const uint8_t b : bytes)
            id += kAlphabet[b % (sizeof(kAlphabet) - 1)];
        return id;
    }

    EmbeddedBackendClient& client_;
    std::optional<BackendUser> current_;
    AuthStateListeners listeners_;
};

// One named database as this client sees it. The cache takes in whatever reads, queries, commits
// and listeners bring; an entry is replaced by the next snapshot of its path and is never removed
// while the client lives.
class EmbeddedBackendClient::EmbeddedDatabase : public IDocumentDatabase {
public:
    EmbeddedDatabase(EmbeddedBackendClient& client, std::string name) : client_(client), name_(std::move(name)) {}

    // The jobs capture the server and the id but not this object, which is gone by the time they
    // run.
    ~EmbeddedDatabase() override {
        for (const auto& [id, listener] : listeners_) {
            EmbeddedBackendServer& server = client_.server_;
            server.Submit([&server, id = id] { server.RemoveListener(id); });
        }
    }

    const std::string& Name() const override { return name_; }

    engine::Task<DocumentSnapshot> Get(std::string path, ReadSource source) override {
        const std::optional<DocumentPath> parsed = DocumentPath::Parse(path);
        if (!parsed)
            return Failed<DocumentSnapshot>("invalid document path: " + path);
        // Answered at once from what this client has seen, without a job. A document found missing
        // by an earlier server read is in the cache too, as the snapshot made for it.
        if (source == ReadSource::Cache) {
            const auto it = cache_.find(path);
            if (it == cache_.end())
                return Failed<DocumentSnapshot>("not in the cache: " + path);
            return engine::FromResult(it->second);
        }
        engine::TaskCompletionSource<DocumentSnapshot> result;
        EmbeddedBackendServer& server = client_.server_;
        // The user id is fixed at the time of the call; a sign-in that finishes later doesn't
        // change whose rights the job is checked with.
        server.Submit([&server, name = name_, path = *parsed, userId = client_.UserId(), post = client_.Poster(),
                       result, this] {
            try {
                // Comes before the read, so a refused call never opens the store.
                RequireRead(userId, path.collection);
                DocumentSnapshot snapshot = server.Read(name, path);
                post([this, snapshot, result] {
                    // The cache is filled before the task completes, so a cache read made after
                    // waiting for this task finds the document.
                    cache_[snapshot.path] = snapshot;
                    result.TrySetResult(snapshot);
                });
            } catch (...) {
                PostFailure(post, result, std::current_exception());
            }
        });
        return result.GetTask();
    }

    engine::Task<std::vector<DocumentSnapshot>> RunQuery(DocumentQuery query) override {
        engine::TaskCompletionSource<std::vector<DocumentSnapshot>> result;
        EmbeddedBackendServer& server = client_.server_;
        server.Submit([&server, name = name_, query = std::move(query), userId = client_.UserId(),
                       post = client_.Poster(), result, this] {
            try {
                // The rule is checked once for the whole collection, not for each document found.
                RequireRead(userId, query.collection);
                std::vector<DocumentSnapshot> found = server.RunQuery(name, query);
                post([this, found, result] {
                    for (const DocumentSnapshot& s : found)
                        cache_[s.path] = s;
                    result.TrySetResult(found);
                });
            } catch (...) {
                PostFailure(post, result, std::current_exception());
            }
        });
        return result.GetTask();
    }

    engine::Task<void> Commit(WriteBatch batch) override {
        engine::TaskCompletionSource<void> result;
        EmbeddedBackendServer& server = client_.server_;
        // The client's id is never 0, since NextId counts up from 1. That makes Apply check the
        // access rules and pass over this client's own listeners; the time is read here because
        // the clock belongs to the main thread.
        server.Submit([&server, name = name_, batch = std::move(batch), userId = client_.UserId(),
                       client = client_.id_, now = server.Now(), post = client_.Poster(), result, this] {
            try {
                // A refused or failed batch throws before anything is returned, so the cache keeps
                // its old entries.
                std::vector<DocumentSnapshot> stored = server.Apply(name, batch.Writes(), userId, client, now);
                post([this, stored, result] {
                    for (const DocumentSnapshot& s : stored)
                        cache_[s.path] = s;
                    result.TrySetResult();
                });
            } catch (...) {
                PostFailure(post, result, std::current_exception());
            }
        });
        return result.GetTask();
    }

    // Registers a callback in two halves under one id: the function stays here on the main thread,
    // while the server holds only `deliver`, which posts the snapshot back.
    ListenerRegistration Listen(std::string path, std::function<void(const DocumentSnapshot&)> onSnapshot) override {
        const std::optional<DocumentPath> parsed = DocumentPath::Parse(path);
        if (!parsed) {
            engine::Console::LogError("Backend: no listener for the invalid document path " + path);
            return {};
        }
        EmbeddedBackendServer& server = client_.server_;
        const uint64_t id = server.NextId();
        // Stored before the job is submitted, so the first delivery finds it.
        listeners_[id] = std::move(onSnapshot);
        const Post post = client_.Poster();
        auto deliver = [post, this, id](const DocumentSnapshot& snapshot) {
            post([this, id, snapshot] {
                // The registration may have been dropped while this snapshot waited in the queue;
                // then it is ignored.
                const auto it = listeners_.find(id);
                if (it == listeners_.end())
                    return;
                cache_[snapshot.path] = snapshot;
                // Called through a copy, because the callback may drop its own registration and so
                // erase the map entry while it runs.
                const auto call = it->second;
                call(snapshot);
            });
        };
        server.Submit([&server, name = name_, path = *parsed, userId = client_.UserId(), client = client_.id_, id,
                       deliver, post] {
            try {
                RequireRead(userId, path.collection);
                // Registered before the first read, both in one worker job: no write can slip in
                // between, and the callback starts from the current document and hears of later
                // changes by other clients.
                server.AddListener(id, {client, name, path.Text(), deliver});
                deliver(server.Read(name, path));
            } catch (const std::exception& e) {
                // Covers both failures: after a refused read there is nothing to erase, after a
                // failed first read the listener added above has to go.
                server.RemoveListener(id);
                post([why = std::string(e.what()), text = path.Text()] {
                    engine::Console::LogWarning("Backend: the listener of " + text + " stopped: " + why);
                });
            }
        });
        return ListenerRegistration([this, alive = client_.alive_, &server, id] {
            // Once the client is gone, `this` is too, and the destructor has already submitted the
            // removal.
            if (!*alive)
                return;
            // Erasing the callback silences snapshots already on their way; the worker's half
            // follows when its job runs.
            listeners_.erase(id);
            server.Submit([&server, id] { server.RemoveListener(id); });
        });
    }

private:
    EmbeddedBackendClient& client_;
    std::string name_;
    std::map<std::string, DocumentSnapshot> cache_;
    std::map<uint64_t, std::function<void(const DocumentSnapshot&)>> listeners_;
};

// Runs the backend's functions. No access rule is checked here: the function gets the caller's id
// and has to decide for itself.
class EmbeddedBackendClient::EmbeddedFunctions : public IFunctionCaller {
public:
    explicit EmbeddedFunctions(EmbeddedBackendClient& client) : client_(client) {}

    engine::Task<engine::Json> Call(std::string_view name, const engine::Json& data) override {
        engine::TaskCompletionSource<engine::Json> result;
        EmbeddedBackendServer& server = client_.server_;
        // The name is copied into a string because the caller's view may end before the worker
        // gets to the job.
        server.Submit([&server, name = std::string(name), data, userId = client_.UserId(), now = server.Now(),
                       post = client_.Poster(), result] {
            try {
                engine::Json answer = server.CallFunction(name, userId, data, now);
                post([answer = std::move(answer), result] { result.TrySetResult(answer); });
            } catch (...) {
                PostFailure(post, result, std::current_exception());
            }
        });
        return result.GetTask();
    }

private:
    EmbeddedBackendClient& client_;
};

// The fields come first, since EmbeddedAuth uses the server, the device and the poster in its
// constructor. It submits its look-up there, ahead of any other job of this client.
EmbeddedBackendClient::EmbeddedBackendClient(EmbeddedBackendServer& server, std::string device,
                                             engine::IRandomBytes& randomBytes)
    : server_(server), device_(std::move(device)), randomBytes_(randomBytes), id_(server.NextId()) {
    auth_ = std::make_unique<EmbeddedAuth>(*this);
    functions_ = std::make_unique<EmbeddedFunctions>(*this);
}

// Cleared before the members are destroyed, so actions still in the queue do nothing when their
// turn comes.
EmbeddedBackendClient::~EmbeddedBackendClient() {
    *alive_ = false;
}

IBackendAuth& EmbeddedBackendClient::Auth() {
    return *auth_;
}

// Made at first use and kept until the client goes, so the reference stays valid that long. The
// name isn't checked here; a bad one fails each call when the worker asks for the store.
IDocumentDatabase& EmbeddedBackendClient::Database(std::string_view name) {
    auto it = databases_.find(name);
    if (it == databases_.end())
        it = databases_.emplace(std::string(name), std::make_unique<EmbeddedDatabase>(*this, std::string(name))).first;
    return *it->second;
}

IFunctionCaller& EmbeddedBackendClient::Functions() {
    return *functions_;
}

// The returned function holds the queue and a share of the flag, not the client, so a worker job
// may keep it longer than the client lives. The flag is read inside the posted action, on the
// thread that clears it.
std::function<void(std::function<void()>)> EmbeddedBackendClient::Poster() const {
    engine::MainThreadQueue& main = server_.GetEngine().MainThread();
    return [&main, alive = alive_](std::function<void()> action) {
        main.Post([alive, action = std::move(action)] {
            if (*alive)
                action();
        });
    };
}

// Empty when nobody is signed in, and also while the kept user is still being looked up.
std::optional<std::string> EmbeddedBackendClient::UserId() const {
    const std::optional<BackendUser> user = auth_->CurrentUser();
    if (!user)
        return std::nullopt;
    return user->userId;
}

}  // namespace adapters
