#pragma once

#include <functional>
#include <optional>
#include <string>

namespace adapters {

// The platform's status numbers.
enum class ConsentPlatformStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// What the player chose in the form, as the platform recorded it.
enum class ConsentChoice { None, Granted, Declined };

struct ConsentPlatformError {
    int code = 0;
    std::string message;
};

using ConsentCompletion = std::function<void(const std::optional<ConsentPlatformError>&)>;

// The consent-management platform. Its callbacks arrive on the main thread once switched so.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;
    virtual void SetCallbacksOnMainThread() = 0;
    virtual void InitializeEventExecutor() = 0;
    virtual void RequestConsentInfoUpdate(bool underAgeOfConsent, ConsentCompletion done) = 0;
    virtual ConsentPlatformStatus Status() const = 0;
    // Shows the form when the status requires one; `dismissed` runs when it closes (or at once).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCompletion dismissed) = 0;
    virtual ConsentChoice RecordedChoice() const = 0;
};

}  // namespace adapters
