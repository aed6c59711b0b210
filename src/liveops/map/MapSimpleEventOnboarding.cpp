/*
 * Passes a shown banner, with its event and banner type, to the module's analytics.
 */
#include "liveops/map/MapSimpleEventOnboarding.h"

#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleEvent.h"

namespace veltrix::map {

void MapSimpleEventBannerAnalytics::SendBannerShow() {
    MapSimpleAnalytics::OnBannerShown(_event, BannerType());
}

}  // namespace veltrix::map
