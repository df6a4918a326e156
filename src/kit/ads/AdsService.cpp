#include "kit/ads/AdsService.h"

#include "kit/ads/StandbyAdsServices.h"

namespace kit {

AdsService::AdsService(engine::Preferences& preferences)
    : preferences_(preferences), item_(std::make_shared<NoopAdsService>()) {}

bool AdsService::IsPermanentlyDisabled() const {
    return preferences_.GetInt(DisabledAdsKey, 0) == 1;
}

void AdsService::ReplaceService(std::shared_ptr<IReadyAdsService> service) {
    if (IsPermanentlyDisabled() || !service)
        return;
    item_ = std::move(service);
}

bool AdsService::IsInitialized() const {
    return !dynamic_cast<NoopAdsService*>(item_.get());
}

void AdsService::DisableAdsService() {
    item_->HideBanner();
    item_->HideMrec();
    item_ = std::make_shared<DisabledAdsService>();
    preferences_.SetInt(DisabledAdsKey, 1);
    preferences_.Save();
}

}  // namespace kit
