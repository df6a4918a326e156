#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adapters/backend/Backend.h"
#include "adapters/backend/BackendSdk.h"
#include "engine/async/TaskCombinators.h"

namespace onlinetest {

// Answers the readiness check at once, on the calling thread.
struct FakeSdk : adapters::IBackendSdk {
    adapters::DependencyStatus status = adapters::DependencyStatus::Available;
    // The continuation runs before this call returns, so status has to be set beforehand.
    void CheckAndFixDependencies(std::function<void(adapters::DependencyStatus)> continuation) override {
        continuation(status);
    }
    void SetDebugLogLevel() override {}
};

// An authentication whose notifications and sign-ins the test completes by hand.
struct FakeAuth : adapters::IBackendAuth {
    std::optional<adapters::BackendUser> current;
    // Listeners stay here for the life of the fake: the registration handed out removes nothing.
    std::vector<std::function<void()>> listeners;
    std::vector<engine::TaskCompletionSource<adapters::BackendUser>> signIns;
    // Whether a listener's first call waits until Notify().
    bool deferFirstCall = false;

    std::optional<adapters::BackendUser> CurrentUser() const override { return current; }
    adapters::ListenerRegistration AddStateListener(std::function<void()> listener) override {
        listeners.push_back(listener);
        if (!deferFirstCall)
            listener();
        return adapters::ListenerRegistration([] {});
    }
    // The task stays pending until the test completes its entry in signIns.
    engine::Task<adapters::BackendUser> SignInAnonymously() override {
        signIns.emplace_back();
        return signIns.back().GetTask();
    }
    void Notify() {
        // Walks a copy, so a listener may add another one during the call without upsetting the
        // loop.
        for (const auto& l : std::vector(listeners))
            l();
    }
    // Completes the last sign-in as the backend would: the user first, then the notification.
    void SucceedSignIn(const std::string& userId) {
        current = adapters::BackendUser{userId, true};
        Notify();
        // Needs a SignInAnonymously call beforehand, since it completes the last entry of signIns.
        signIns.back().TrySetResult(*current);
    }
};

// Documents in memory; every call answers at once.
struct FakeDatabase : adapters::IDocumentDatabase {
    std::string name = "fake";
    std::map<std::string, engine::Json> documents;
    int reads = 0;
    // When not empty, every Get fails with this text.
    std::string failReadsWith;

    const std::string& Name() const override { return name; }
    engine::Task<adapters::DocumentSnapshot> Get(std::string path, adapters::ReadSource) override {
        // Failed reads are counted too.
        ++reads;
        if (!failReadsWith.empty())
            return engine::FromError<adapters::DocumentSnapshot>(
                std::make_exception_ptr(engine::TaskError(failReadsWith)));
        adapters::DocumentSnapshot s;
        s.path = path;
        // The part after the first slash: "users/me" gives "me". Without a slash, npos + 1 wraps
        // to 0 and the whole path is the id.
        s.id = path.substr(path.find('/') + 1);
        if (const auto it = documents.find(path); it != documents.end()) {
            s.exists = true;
            s.data = it->second;
            s.version = 1;
        }
        return engine::FromResult(s);
    }
    engine::Task<std::vector<adapters::DocumentSnapshot>> RunQuery(adapters::DocumentQuery) override {
        return engine::FromResult(std::vector<adapters::DocumentSnapshot>{});
    }
    // Writes apply in batch order. Merging {b: 3} into {a: 1, b: 2} leaves {a: 1, b: 3}; without
    // merge only {b: 3} remains. Merging is by top-level key, so a nested object is replaced
    // whole.
    engine::Task<void> Commit(adapters::WriteBatch batch) override {
        for (const adapters::DocumentWrite& w : batch.Writes()) {
            engine::Json& doc = documents[w.path];
            if (!w.merge || !doc.is_object())
                doc = engine::Json::object();
            for (const auto& [k, v] : w.data.items())
                doc[k] = v;
        }
        return engine::CompletedTask();
    }
    // The callback is dropped, so later commits notify nobody.
    adapters::ListenerRegistration Listen(std::string, std::function<void(const adapters::DocumentSnapshot&)>) override {
        return {};
    }
};

struct FakeFunctions : adapters::IFunctionCaller {
    // Tests replace this to script replies; it must hold a callable, because Call invokes it
    // unchecked.
    std::function<engine::Task<engine::Json>(std::string_view, const engine::Json&)> answer = [](std::string_view,
                                                                                               const engine::Json&) {
        return engine::FromResult(engine::Json{{"success", true}});
    };
    engine::Task<engine::Json> Call(std::string_view name, const engine::Json& data) override {
        return answer(name, data);
    }
};

struct FakeBackend : adapters::IBackend {
    FakeAuth auth;
    FakeDatabase database;
    FakeFunctions functions;
    std::vector<std::string> opened;

    adapters::IBackendAuth& Auth() override { return auth; }
    // Each request is logged by name, but all names share the one database.
    adapters::IDocumentDatabase& Database(std::string_view n) override {
        opened.emplace_back(n);
        return database;
    }
    adapters::IFunctionCaller& Functions() override { return functions; }
};

}  // namespace onlinetest
