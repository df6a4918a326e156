#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "adapters/backend/BackendDocuments.h"
#include "engine/async/Task.h"

namespace adapters {

struct BackendUser {
    std::string userId;
    bool isAnonymous = true;

    friend bool operator==(const BackendUser&, const BackendUser&) = default;
};

// The backend's authentication. Main thread; the client keeps its signed-in user across runs.
class IBackendAuth {
public:
    virtual ~IBackendAuth() = default;

    // None until the kept user has been looked up, and while nobody is signed in.
    virtual std::optional<BackendUser> CurrentUser() const = 0;
    // Called on the main thread once for the state found when it is added, then after each change.
    virtual ListenerRegistration AddStateListener(std::function<void()> listener) = 0;
    // The signed-in user when there is one, else a new anonymous user.
    virtual engine::Task<BackendUser> SignInAnonymously() = 0;
};

}  // namespace adapters
