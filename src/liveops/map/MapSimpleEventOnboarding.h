#pragma once

#include <string>

#include "liveops/events/states/CommonEventOnboardingController.h"
#include "liveops/events_ui/banners/EventBannerViews.h"

namespace veltrix::map {

class MapSimpleEvent;

/// The player's first steps in the event, each reported once as "lo_onboarding", stored one byte each: general step,
/// welcome step (unused here), tutorial page.
using MapSimpleEventOnboarding = events::CommonEventOnboardingController;

/// The start-screen banner's "lo_show_banner": "ready" once all four packages are registered, else "loading".
class MapSimpleEventBannerAnalytics final : public events_ui::CommonEventBannerAnalytics {
public:
    MapSimpleEventBannerAnalytics(MapSimpleEvent& event, events::AnalyticsEventMeta meta,
                                  std::function<uint32_t()> getSegment)
        : CommonEventBannerAnalytics(std::move(meta), std::move(getSegment)), _event(event) {}

    void SendBannerShow() override;

private:
    MapSimpleEvent& _event;
};

}  // namespace veltrix::map
