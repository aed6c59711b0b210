#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "liveops/events/EventsSettings.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::platform {
class IQuilAbController;
class IQuilAppController;
}  // namespace veltrix::platform

namespace veltrix::net {
class KNetwork;
}

namespace veltrix::events {

class EventsController;
class IEventsAdapterBannerType;
class IEventTypeController;

enum class PackageCallbackReason : int32_t { Success, NoInternet, NoSpace, BadFile, Error };

/// (success, bytes, reason, message, url, response code, etag).
using MasterConfigRequestCallback = Callback<bool, const Bytes&, const std::string&, const std::string&,
                                             const std::string&, int64_t, const std::string&>;
/// (success, bytes, reason, message, url).
using CdnRequestCallback = Callback<bool, const Bytes&, const std::string&, const std::string&, const std::string&>;
/// (reason, reason text, message, url).
using PackageRequestCallback =
    Callback<PackageCallbackReason, const std::string&, const std::string&, const std::string&>;

/// The framework's only door to the network client.
class SubControllerNetwork final : public Object {
public:
    explicit SubControllerNetwork(EventsController& controller) : _controller(controller) {}

    void Initialize(net::KNetwork& network, const EventCoreSettingsNetwork& settings,
                    platform::IQuilAppController& appController, platform::IQuilAbController& abController,
                    IEventsAdapterBannerType& bannerType);

    /// Nothing, and no callback, without an enabled event type. A newer request aborts the outstanding one.
    void RequestMasterConfig(MasterConfigRequestCallback callback);
    /// The fields of a master-configuration request naming these enabled types, in the order they are sent.
    net::HttpHeaders MasterConfigHeaders(const std::vector<IEventTypeController*>& types) const;
    /// The client's request id, for forcing its last attempt. `isAfterFailure`: the first attempt waits out the
    /// first retry delay, as it would after a failed attempt.
    uint64_t RequestCdn(CdnRequestCallback callback, bool isAfterFailure = false);
    /// The package's path is always joined under the base; gives the request's id, or 0 for an address refused.
    /// An answer longer than `sizeBytes` is not read on, and fails its attempt. Without `isRetried` the first
    /// failure is final, for a base with another one behind it. `checkFile` gives what is wrong with the downloaded
    /// file, which is then asked again as after a 5xx. `isAfterFailure` as for the CDN list.
    uint64_t RequestPackage(const std::string& packageUrl, const std::string& cdnBase, const std::string& savePath,
                            uint64_t sizeBytes, PackageRequestCallback onResult, PackageRequestCallback onAttemptFailed,
                            bool isRetried = true, std::function<std::string()> checkFile = {},
                            bool isAfterFailure = false);
    void ForceRunLastAttempt(uint64_t id);
    void Abort(uint64_t id);

    /// The base and the package's path as one address: a leading "/" of the path does not make it absolute, since a
    /// bare path is no address to fetch from, and only http and https bases are accepted, since the server's list
    /// could otherwise point the download at local files. Empty when refused.
    static std::string JoinPackageUrl(const std::string& cdnBase, const std::string& packageUrl);

private:
    EventsController& _controller;
    net::KNetwork* _network = nullptr;
    const EventCoreSettingsNetwork* _settings = nullptr;
    platform::IQuilAppController* _appController = nullptr;
    platform::IQuilAbController* _abController = nullptr;
    IEventsAdapterBannerType* _bannerType = nullptr;
    uint64_t _masterConfigRequestId = 0;
};

}  // namespace veltrix::events
