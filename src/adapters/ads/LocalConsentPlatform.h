#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/ads/ConsentPlatform.h"
#include "adapters/ads/LocalAdsSettings.h"

namespace engine {
class Engine;
class Preferences;
}  // namespace engine

namespace adapters {

class LocalAdOverlay;

// The consent platform on this machine. The update answers with the configured status until the
// player has answered a form; from then on with "obtained" and the choice kept in the preferences.
// A required form is drawn on the overlay and waits for Accept or Decline; a headless run answers
// it from HeadlessAnswer. Main thread.
class LocalConsentPlatform : public IConsentPlatform {
public:
    static constexpr std::string_view kChoiceKey = "LocalConsent.Choice";

    LocalConsentPlatform(engine::Engine& engine, engine::Preferences& preferences, LocalConsentSettings settings,
                         std::shared_ptr<LocalAdOverlay> overlay, bool headless);

    void SetCallbacksOnMainThread() override { mainThread_ = true; }
    void InitializeEventExecutor() override { eventExecutor_ = true; }
    void RequestConsentInfoUpdate(bool underAgeOfConsent, ConsentCompletion done) override;
    ConsentPlatformStatus Status() const override { return status_; }
    void LoadAndShowConsentFormIfRequired(ConsentCompletion dismissed) override;
    ConsentChoice RecordedChoice() const override;

    // Hooks for tests and tools.
    LocalConsentSettings& Settings() { return settings_; }
    // The player's answer to the form on screen.
    void Answer(ConsentChoice choice);
    // The form on screen closes with an error.
    void FailForm(int code, std::string message);
    bool FormShown() const { return pending_ != nullptr; }
    bool CallbacksOnMainThread() const { return mainThread_; }
    bool EventExecutorInitialized() const { return eventExecutor_; }
    int Updates() const { return updates_; }
    std::optional<bool> UnderAgeOfConsent() const { return underAge_; }

private:
    void Dismiss(const std::optional<ConsentPlatformError>& error);

    engine::Engine& engine_;
    engine::Preferences& preferences_;
    LocalConsentSettings settings_;
    std::shared_ptr<LocalAdOverlay> overlay_;
    bool headless_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    ConsentPlatformStatus status_ = ConsentPlatformStatus::Unknown;
    ConsentCompletion pending_;
    bool mainThread_ = false;
    bool eventExecutor_ = false;
    int updates_ = 0;
    std::optional<bool> underAge_;
};

}  // namespace adapters
