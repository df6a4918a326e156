/*
 * Plays the consent flow: an update sets the status, a required form waits for an answer, and the
 * answer is saved and reported. Call RequestConsentInfoUpdate first, because the status starts as
 * unknown and the form opens only when it is required. The stored completion pending_ marks a form
 * as open; Answer and FailForm both end it through Dismiss.
 */
#include "adapters/ads/LocalConsentPlatform.h"

#include "adapters/ads/LocalAdOverlay.h"
#include "adapters/ads/LocalAdTimer.h"
#include "engine/io/Preferences.h"

namespace adapters {

LocalConsentPlatform::LocalConsentPlatform(engine::Engine& engine, engine::Preferences& preferences,
                                           LocalConsentSettings settings, std::shared_ptr<LocalAdOverlay> overlay,
                                           bool headless)
    : engine_(engine),
      preferences_(preferences),
      settings_(std::move(settings)),
      overlay_(std::move(overlay)),
      headless_(headless) {}

ConsentChoice LocalConsentPlatform::RecordedChoice() const {
    // These numbers must match the ones Answer writes; a missing key reads as 0, no choice.
    switch (preferences_.GetInt(kChoiceKey, 0)) {
        case 1:
            return ConsentChoice::Granted;
        case 2:
            return ConsentChoice::Declined;
        default:
            return ConsentChoice::None;
    }
}

void LocalConsentPlatform::RequestConsentInfoUpdate(bool underAgeOfConsent, ConsentCompletion done) {
    ++updates_;
    underAge_ = underAgeOfConsent;
    RunAfterRealSeconds(engine_, settings_.UpdateSeconds, life_, [this, done] {
        // A failed update leaves the status from before untouched.
        if (settings_.UpdateErrorCode != 0) {
            done(ConsentPlatformError{settings_.UpdateErrorCode, "Consent information could not be updated"});
            return;
        }
        if (RecordedChoice() != ConsentChoice::None) {
            status_ = ConsentPlatformStatus::Obtained;
        } else if (settings_.Status >= 0 && settings_.Status <= 3) {
            // The range check above guards this cast: 2 becomes required, while 7 falls through to
            // unknown.
            status_ = static_cast<ConsentPlatformStatus>(settings_.Status);
        } else {
            status_ = ConsentPlatformStatus::Unknown;
        }
        done(std::nullopt);
    });
}

void LocalConsentPlatform::LoadAndShowConsentFormIfRequired(ConsentCompletion dismissed) {
    // A second request during an open form also completes without an error in a later frame, and
    // the first completion stays pending.
    if (status_ != ConsentPlatformStatus::Required || pending_) {
        RunAfterRealSeconds(engine_, 0, life_, [dismissed] { dismissed(std::nullopt); });
        return;
    }
    pending_ = std::move(dismissed);
    if (headless_) {
        const ConsentChoice choice =
            settings_.HeadlessAnswer == "Decline" ? ConsentChoice::Declined : ConsentChoice::Granted;
        // Deferred so that the completion never runs inside the caller's own call.
        RunAfterRealSeconds(engine_, 0, life_, [this, choice] { Answer(choice); });
        return;
    }
    if (overlay_) {
        overlay_->ShowConsentForm([this] { Answer(ConsentChoice::Granted); },
                                  [this] { Answer(ConsentChoice::Declined); });
    }
}

void LocalConsentPlatform::Answer(ConsentChoice choice) {
    // Makes a repeated or late answer do nothing.
    if (!pending_)
        return;
    preferences_.SetInt(kChoiceKey, choice == ConsentChoice::Granted ? 1 : choice == ConsentChoice::Declined ? 2 : 0);
    preferences_.Save();
    status_ = ConsentPlatformStatus::Obtained;
    Dismiss(std::nullopt);
}

void LocalConsentPlatform::FailForm(int code, std::string message) {
    if (!pending_)
        return;
    // The status stays required and no choice is saved, so the form can be requested again.
    Dismiss(ConsentPlatformError{code, std::move(message)});
}

void LocalConsentPlatform::Dismiss(const std::optional<ConsentPlatformError>& error) {
    if (overlay_)
        overlay_->Hide();
    // Cleared before the call, so the completion sees no open form and may request another one.
    ConsentCompletion done = std::move(pending_);
    pending_ = nullptr;
    done(error);
}

}  // namespace adapters
