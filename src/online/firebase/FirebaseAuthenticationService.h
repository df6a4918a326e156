#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/Backend.h"
#include "adapters/backend/BackendSdk.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScope.h"
#include "engine/core/Event.h"

namespace game {

// Waits for the backend SDK, keeps the signed-in user, signs in anonymously when there is none, and
// opens the game's document database. Main thread.
class FirebaseAuthenticationService {
public:
    static constexpr std::string_view DatabaseName = adapters::BackendFunctions::kGameDatabase;
    static constexpr int SignInWaitMs = 10000;

    FirebaseAuthenticationService(adapters::IBackendSdk& sdk, adapters::IBackend& backend)
        : sdk_(sdk), backend_(backend) {}
    FirebaseAuthenticationService(const FirebaseAuthenticationService&) = delete;
    FirebaseAuthenticationService& operator=(const FirebaseAuthenticationService&) = delete;

    // The game's database once a user is known or the wait is over; fails when the SDK is not usable.
    engine::Task<adapters::IDocumentDatabase*> Initialize();

    std::optional<std::string> UserId() const;
    bool IsAuthenticated() const { return _user.has_value(); }

    engine::Event<>& OnAuthenticated() { return onAuthenticated_; }
    engine::Event<const std::string&>& OnAuthFailed() { return onAuthFailed_; }
    engine::Event<const std::optional<std::string>&>& OnAuthStateChanged() { return onAuthStateChanged_; }

private:
    engine::Task<void> InitializeFirebase();
    void HandleAuthStateChange();
    engine::Task<void> WaitForAuthentication(int timeoutMs);
    engine::Task<void> SignInAnonymouslyAsync();
    void Authenticated(const std::string& userId);

    adapters::IBackendSdk& sdk_;
    adapters::IBackend& backend_;
    adapters::IBackendAuth* _auth = nullptr;
    std::optional<adapters::BackendUser> _user;
    bool _stateListenerInitialized = false;
    std::optional<engine::TaskCompletionSource<bool>> _authenticationTcs;
    adapters::ListenerRegistration stateListener_;
    engine::Event<> onAuthenticated_;
    engine::Event<const std::string&> onAuthFailed_;
    engine::Event<const std::optional<std::string>&> onAuthStateChanged_;
    engine::TaskScope scope_;  // last: its frames go first
};

}  // namespace game
