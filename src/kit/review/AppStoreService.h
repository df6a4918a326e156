#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Routine.h"
#include "kit/review/IAppStoreService.h"

namespace adapters {
class IInAppReview;
}

namespace kit {

struct AppStoreServiceConfig {
    static constexpr std::string_view LoggerOrigin = "AppStoreService";
};

// Asks the store's in-app review flow for its rating dialog: a request, then, when it is granted,
// the launch. Whether a dialog appears is the store's decision.
class AppStoreService : public IAppStoreService {
public:
    // None: there is no review service in this build; the request ends silently.
    explicit AppStoreService(std::shared_ptr<adapters::IInAppReview> review) : review_(std::move(review)) {}

    void ShowRateUsDialog(engine::Component& host) override;

private:
    static engine::Routine ReviewRoutine(std::shared_ptr<adapters::IInAppReview> review);

    std::shared_ptr<adapters::IInAppReview> review_;
};

}  // namespace kit
