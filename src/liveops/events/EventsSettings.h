#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "liveops/events/EventsRecords.h"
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

/// A packed-resource package built into the game for development, standing in for a downloaded one.
struct InternalKvrPackageDev {
    EventPackageType packageType = EventPackageType::Banner;
    uint32_t packageId = 0;
    /// The package file's bytes.
    Bytes asset;

    /// The first entry of that type and id, or null.
    static const InternalKvrPackageDev* GetPackage(const std::vector<InternalKvrPackageDev>& packages,
                                                   EventPackageType type, uint32_t id) {
        for (const InternalKvrPackageDev& package : packages) {
            if (package.packageType == type && package.packageId == id) return &package;
        }
        return nullptr;
    }
};

/// Development switches: built-in packages answer the readers in place of downloaded ones.
struct EventCoreSettingsDev {
    bool useInternalPackages = false;
    std::vector<InternalKvrPackageDev> internalKvrPackages;
};

/// The framework's settings. A part left null turns the framework off.
struct EventCoreSettings {
    std::shared_ptr<EventCoreSettingsNetwork> network = std::make_shared<EventCoreSettingsNetwork>();
    std::shared_ptr<EventCoreSettingsScene> scene = std::make_shared<EventCoreSettingsScene>();
    std::shared_ptr<EventCoreSettingsUi> ui = std::make_shared<EventCoreSettingsUi>();
    std::shared_ptr<EventCoreSettingsAvatars> avatars = std::make_shared<EventCoreSettingsAvatars>();
    /// None in a release.
    std::shared_ptr<EventCoreSettingsDev> dev;
};

}  // namespace veltrix::events
