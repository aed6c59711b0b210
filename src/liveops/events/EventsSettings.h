#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/transport/BackendAddress.h"

namespace veltrix::events {

/// The live-ops server's endpoints and time-outs. Only the release server exists for this game.
struct EventCoreSettingsNetwork {
    std::string configUrl = net::BackendUrl("/api/v2/event_core");
    std::string cdnUrl = net::BackendUrl("/api/v2/coord");
    /// Of the master configuration and of the CDN list.
    int32_t timeoutConfig = 15;
    /// Of one package download.
    int32_t timeoutPackage = 180;
};

/// Where the events UI finds its windows; the events UI fills it in at start-up.
struct EventCoreSettingsScene {
    std::string windowsBundle = "events_core";
};

struct EventCoreSettingsUi {
    bool isOverrideSorting = false;
    int32_t sortingIndex = 0;
    bool isOverrideParticlesSortingLayer = false;
    int32_t particlesSortingLayer = 0;
    /// The system part of the framework's widget ids; equal to `bannerSystemId`, since the carousel joins the two.
    uint32_t systemId = 1000;
    uint32_t bannerSystemId = 1000;
};

struct EventCoreSettingsAvatars {};

/// The framework's settings. A part left null turns the framework off.
struct EventCoreSettings {
    std::shared_ptr<EventCoreSettingsNetwork> network = std::make_shared<EventCoreSettingsNetwork>();
    std::shared_ptr<EventCoreSettingsScene> scene = std::make_shared<EventCoreSettingsScene>();
    std::shared_ptr<EventCoreSettingsUi> ui = std::make_shared<EventCoreSettingsUi>();
    std::shared_ptr<EventCoreSettingsAvatars> avatars = std::make_shared<EventCoreSettingsAvatars>();
};

}  // namespace veltrix::events
