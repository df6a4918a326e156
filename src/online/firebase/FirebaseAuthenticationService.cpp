/*
 * Brings up the backend SDK and settles who the current user is before handing out the database.
 * Initialize checks the dependencies, registers a state listener and then waits a limited time for
 * a user. The first notification either adopts the existing user or starts an anonymous sign-in,
 * and later ones report changes. Both routes meet in Authenticated, which completes the task
 * source that the wait is watching and raises the events.
 */
#include "online/firebase/FirebaseAuthenticationService.h"

#include <fmt/format.h>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Console.h"

namespace game {

using engine::Console;

std::optional<std::string> FirebaseAuthenticationService::UserId() const {
    if (!_user)
        return std::nullopt;
    return _user->userId;
}

engine::Task<adapters::IDocumentDatabase*> FirebaseAuthenticationService::Initialize() {
    Console::Log("FirebaseAuth: Initializing...");
    try {
        co_await InitializeFirebase();
        if (!_auth)
            throw engine::TaskError("Failed to initialize Firebase Auth");
        adapters::IDocumentDatabase* database = &backend_.Database(DatabaseName);
        // Coming back from this wait does not prove that there is a user: a failed sign-in after
        // the timeout is logged and raised as an event, not thrown. Callers have to look at
        // UserId() themselves.
        co_await WaitForAuthentication(SignInWaitMs);
        Console::Log("FirebaseAuth: Initialized successfully. UserId: " + UserId().value_or(""));
        co_return database;
    } catch (const std::exception& e) {
        Console::LogError(std::string("FirebaseAuth: Initialize failed: ") + e.what());
        throw;
    }
}

engine::Task<void> FirebaseAuthenticationService::InitializeFirebase() {
    // The SDK may answer on its own thread; the completion is handed to the main thread.
    engine::TaskCompletionSource<adapters::DependencyStatus> ready;
    sdk_.CheckAndFixDependencies([ready](adapters::DependencyStatus status) { ready.TrySetResult(status); });
    const adapters::DependencyStatus status = co_await ready.GetTask();
    if (status != adapters::DependencyStatus::Available)
        throw engine::TaskError(fmt::format("Could not resolve Firebase dependencies: {0}",
                                            adapters::DependencyStatusName(status)));
    _auth = &backend_.Auth();
    // Created before the listener is registered, so that a notification arriving straight away
    // finds a source to complete; Authenticated skips the completion when there is none.
    _authenticationTcs.emplace();
    stateListener_ = _auth->AddStateListener([this] { HandleAuthStateChange(); });
    Console::Log("FirebaseAuth: Firebase initialized successfully");
}

void FirebaseAuthenticationService::HandleAuthStateChange() {
    const std::optional<adapters::BackendUser> current = _auth->CurrentUser();
    // The first notification describes the starting state rather than a change, so it is handled
    // apart: having no user here means signing in, while in a later call it means a sign-out.
    if (!_stateListenerInitialized) {
        _user = current;
        _stateListenerInitialized = true;
        if (!current) {
            Console::Log("FirebaseAuth: No user found, signing in anonymously...");
            (void)scope_.Start([this] { return SignInAnonymouslyAsync(); });
        } else {
            Console::Log("FirebaseAuth: User already authenticated: " + current->userId);
            Authenticated(current->userId);
        }
        return;
    }
    // Comparing optionals makes "no user" equal to "no user" and different from any id. When the
    // anonymous sign-in has already stored the same user, the notification that follows matches
    // here and is dropped.
    const bool sameId = (_user ? std::optional(_user->userId) : std::nullopt) ==
                        (current ? std::optional(current->userId) : std::nullopt);
    // The same id with isAnonymous going from true to false still counts as a change and is
    // reported.
    const bool sameFlag = (_user ? std::optional(_user->isAnonymous) : std::nullopt) ==
                          (current ? std::optional(current->isAnonymous) : std::nullopt);
    if (sameId && sameFlag)
        return;
    // Copied before _user is overwritten, because the log lines below name the previous user.
    const std::string old = _user ? _user->userId : std::string();
    _user = current;
    if (current) {
        Console::Log("FirebaseAuth: User changed from " + old + " to " + current->userId);
        Authenticated(current->userId);
    } else {
        Console::Log("FirebaseAuth: User signed out (was " + old + ")");
        onAuthFailed_.Raise("User signed out");
        onAuthStateChanged_.Raise(std::nullopt);
    }
}

// A notification and a sign-in may both report the user: the first completion wins, the other is
// ignored rather than taken for a failure.
void FirebaseAuthenticationService::Authenticated(const std::string& userId) {
    if (_authenticationTcs)
        _authenticationTcs->TrySetResult(true);
    onAuthenticated_.Raise();
    onAuthStateChanged_.Raise(userId);
}

engine::Task<void> FirebaseAuthenticationService::WaitForAuthentication(int timeoutMs) {
    if (_user) {
        Console::Log("FirebaseAuth: Already authenticated");
        co_return;
    }
    Console::Log("FirebaseAuth: Waiting for authentication...");
    engine::CancellationTokenSource cancelDelay;
    const engine::Task<void> delay = engine::Delay(timeoutMs / 1000.0, cancelDelay.Token());
    // The result is the position of the task that finished first: 0 for the authentication, 1 for
    // the delay. A sign-in that failed earlier has completed the first task too, so no second
    // attempt follows it.
    const size_t first = co_await engine::WhenAny(_authenticationTcs->GetTask(), delay);
    cancelDelay.Cancel();
    if (first == 1) {
        Console::LogWarning("FirebaseAuth: Authentication timeout");
        co_await SignInAnonymouslyAsync();
    }
}

engine::Task<void> FirebaseAuthenticationService::SignInAnonymouslyAsync() {
    Console::Log("FirebaseAuth: Signing in anonymously...");
    std::string failure;
    // The error is carried out of the handler, so the source is completed and the event raised
    // after the handler has been left.
    std::exception_ptr error;
    try {
        const adapters::BackendUser user = co_await _auth->SignInAnonymously();
        _user = user;
        Console::Log("FirebaseAuth: Anonymous sign-in successful: " + user.userId);
        Authenticated(user.userId);
    } catch (const std::exception& e) {
        failure = e.what();
        error = std::current_exception();
    }
    if (error) {
        Console::LogError("FirebaseAuth: Anonymous sign-in failed: " + failure);
        // Ends a wait that is still pending; if the source was completed before, the Try form
        // leaves that first outcome in place.
        if (_authenticationTcs)
            _authenticationTcs->TrySetException(error);
        onAuthFailed_.Raise(failure);
    }
}

}  // namespace game
