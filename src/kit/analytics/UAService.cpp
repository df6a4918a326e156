/*
 * Derives a campaign type from the attribution's campaign name and keeps it under a mutex. A
 * refresh asks the SDK, whose callback classifies the answer and stores it; readers get Unknown
 * until an answer has been stored.
 */
#include "kit/analytics/UAService.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kit {

std::shared_ptr<UAService> UAService::Create(std::shared_ptr<adapters::IAttributionSdk> attribution) {
    auto service = std::make_shared<UAService>(std::move(attribution));
    // Runs after make_shared because weak_from_this gives an empty pointer inside the constructor,
    // and the answer would then be dropped.
    service->RefreshCampaignType();
    return service;
}

CampaignType UAService::GetCampaignType() const {
    std::lock_guard lock(mutex_);
    return campaignType_;
}

void UAService::UpdateCampaignType(const std::optional<adapters::Attribution>& attribution) {
    // Classified before the lock, which then covers just the assignment.
    const CampaignType type = HandleAttributionCallback(attribution);
    std::lock_guard lock(mutex_);
    campaignType_ = type;
}

void UAService::RefreshCampaignType() {
    if (!attribution_)
        return;
    // A weak pointer keeps the pending callback from extending the service's life; an answer that
    // comes after its end is ignored.
    std::weak_ptr<UAService> self = weak_from_this();
    attribution_->GetAttribution([self](std::optional<adapters::Attribution> attribution) {
        if (auto service = self.lock())
            service->UpdateCampaignType(attribution);
    });
}

CampaignType UAService::HandleAttributionCallback(const std::optional<adapters::Attribution>& attribution) {
    if (!attribution || attribution->campaign.empty())
        return CampaignType::Organic;
    std::string name = attribution->campaign;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto has = [&](const char* marker) { return name.find(marker) != std::string::npos; };
    // The first match wins and a marker needs both underscores: "x_iap_cpa_y" becomes
    // "X_IAP_CPA_Y" and gives IAP, while "cpi_test" has no leading underscore and gives Unknown.
    if (has("_CPI_") || has("_CPM_"))
        return CampaignType::CPI_CPM;
    if (has("_AD_ROAS_"))
        return CampaignType::AD_ROAS;
    if (has("_IAP_"))
        return CampaignType::IAP;
    if (has("_BLD_ROAS_"))
        return CampaignType::BLENDED;
    if (has("_CPA_") || has("_CPE_"))
        return CampaignType::CPA_CPE;
    return CampaignType::Unknown;
}

}  // namespace kit
