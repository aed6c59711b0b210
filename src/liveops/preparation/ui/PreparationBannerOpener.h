#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "liveops/events/SubControllerNetwork.h"

namespace veltrix::preparation {

class EventPreparationController;

/// What a tap on an event's banner does: the event screen at once when the event has all it needs, the NoInternet
/// alert offline, and otherwise the loading screen while the resources download, for at least a second.
class PreparationBannerOpener final : public Object {
public:
    static constexpr int64_t kMinLoadingTimeMs = 1000;

    PreparationBannerOpener(EventPreparationController& controller, uint32_t eventId, std::string bannerType = {})
        : _controller(controller), _eventId(eventId), _bannerType(std::move(bannerType)) {}
    ~PreparationBannerOpener() override { StopListening(); }

    /// The tap: the onboarding, the click's sound and analytics, then the opening.
    void OnClick();
    void TryOpenEvent();
    bool IsWaiting() const { return _isListening; }

private:
    void OnResourcesLoaded(events::PackageCallbackReason reason);
    void StopListening();

    EventPreparationController& _controller;
    uint32_t _eventId;
    std::string _bannerType;
    DateTime _startLoadingTime;
    bool _isListening = false;
};

}  // namespace veltrix::preparation
