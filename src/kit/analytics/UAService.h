#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "adapters/attribution/AttributionSdk.h"

namespace kit {

enum class CampaignType : int {
    CPI_CPM = 0,
    AD_ROAS = 1,
    IAP = 2,
    BLENDED = 3,
    CPA_CPE = 4,
    Unknown = 5,
    Organic = 6
};

class IUAService {
public:
    virtual ~IUAService() = default;
    virtual CampaignType GetCampaignType() const = 0;
    virtual void UpdateCampaignType(const std::optional<adapters::Attribution>& attribution) = 0;
    virtual void RefreshCampaignType() = 0;
};

// Types the install's acquisition campaign from the campaign name the attribution SDK reports. The
// SDK's answers may come from its own thread.
class UAService : public IUAService, public std::enable_shared_from_this<UAService> {
public:
    explicit UAService(std::shared_ptr<adapters::IAttributionSdk> attribution)
        : attribution_(std::move(attribution)) {}

    // Made and asked for the current attribution at once.
    static std::shared_ptr<UAService> Create(std::shared_ptr<adapters::IAttributionSdk> attribution);

    CampaignType GetCampaignType() const override;
    void UpdateCampaignType(const std::optional<adapters::Attribution>& attribution) override;
    void RefreshCampaignType() override;

    static CampaignType HandleAttributionCallback(const std::optional<adapters::Attribution>& attribution);

private:
    std::shared_ptr<adapters::IAttributionSdk> attribution_;
    mutable std::mutex mutex_;
    CampaignType campaignType_ = CampaignType::Unknown;
};

}  // namespace kit
