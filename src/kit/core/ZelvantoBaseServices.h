/*
 * Bundles the kit's services as shared pointers, most of them to interfaces, so that an
 * initializer can keep a service alive by copying its pointer. Each member is null until it is
 * filled in, so a reader must allow for an absent service.
 */
#pragma once

#include <memory>

#include "kit/ads/AdsService.h"
#include "kit/analytics/LazyAnalyticsService.h"
#include "kit/analytics/UAService.h"
#include "kit/core/BuildInfoService.h"
#include "kit/core/IDataService.h"
#include "kit/core/ILoggerService.h"
#include "kit/core/IThreadingService.h"
#include "kit/core/ZelvantoInterfaces.h"

namespace kit {

// What the kit hands to its sub-service initializers.
struct ZelvantoBaseServices {
    std::shared_ptr<ILoggerService> Logger;
    std::shared_ptr<IBuildInfoService> BuildInfo;
    std::shared_ptr<IDataService> Data;
    std::shared_ptr<IAnalyticsService> Analytics;
    std::shared_ptr<IReadyAdsService> Ads;
    std::shared_ptr<IThreadingService> Threading;
    std::shared_ptr<IExtension> Extension;
    std::shared_ptr<IUAService> UaService;
};

}  // namespace kit
