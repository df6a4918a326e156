/*
 * Chooses which ads service is held and swaps it at run time, with a stored preference keeping ads
 * off across restarts. ReplaceService installs the real service, while DisableAdsService and
 * EnableAdsService write to the container directly and so are not stopped by that preference.
 */
#include "kit/ads/AdsService.h"

#include "kit/ads/StandbyAdsServices.h"

namespace kit {

namespace {

std::shared_ptr<IReadyAdsService> FirstItem(const engine::Preferences& preferences) {
    if (preferences.GetInt(AdsService::DisabledAdsKey, 0) == 1)
        return std::make_shared<DisabledAdsService>();
    return std::make_shared<NoopAdsService>();
}

}  // namespace

AdsService::AdsService(engine::Preferences& preferences)
    : preferences_(preferences), _container(FirstItem(preferences), this) {}

bool AdsService::IsPermanentlyDisabled() const {
    return preferences_.GetInt(DisabledAdsKey, 0) == 1;
}

void AdsService::ReplaceService(std::shared_ptr<IReadyAdsService> service) {
    if (IsPermanentlyDisabled() || !service)
        return;
    _container.ReplaceItem(std::move(service));
}

bool AdsService::IsInitialized() const {
    return !dynamic_cast<NoopAdsService*>(Item().get());
}

void AdsService::DisableAdsService() {
    // Hiding has to precede the swap, since afterwards Item() is the disabled service and the old
    // one is out of reach.
    Item()->HideBanner();
    Item()->HideMrec();
    _container.ReplaceItem(std::make_shared<DisabledAdsService>());
    preferences_.SetInt(DisabledAdsKey, 1);
    preferences_.Save();
}

void AdsService::EnableAdsService() {
    // Leaves just the placeholder, so ReplaceService must be called again before real ads can
    // show.
    _container.ReplaceItem(std::make_shared<NoopAdsService>());
    preferences_.DeleteKey(DisabledAdsKey);
    preferences_.Save();
}

void AdsService::OnItemReplaced(const std::shared_ptr<IReadyAdsService>& oldItem,
                                const std::shared_ptr<IReadyAdsService>& newItem) {
    if (!oldItem || !newItem)
        return;
    auto* placeholder = dynamic_cast<NoopAdsService*>(oldItem.get());
    if (!placeholder)
        return;
    // Requests made while the placeholder was held are replayed on its successor, so an early
    // ShowBanner is not lost.
    if (placeholder->BannerShown)
        newItem->ShowBanner();
    if (placeholder->MrecShown)
        newItem->ShowMrec();
}

}  // namespace kit
