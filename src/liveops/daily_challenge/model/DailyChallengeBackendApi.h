#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/diagnostics/FallbackData.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "net/client/KNetworkRequestModel.h"

namespace veltrix::platform {
class IQuilAppController;
class IQuilAbController;
}  // namespace veltrix::platform

namespace veltrix::net {
class KNetwork;
}

namespace veltrix::daily_challenge {

struct DailyChallengeSettings;
class DailyChallengeController;

// What the game receives when a request fails: the service core's records, and a failed pack of this module's own.
using core::ExceptionFallbackData;
using core::IFallbackData;
using core::NetworkFallbackData;
using core::ServerFallbackData;
using core::StorageFallbackData;
using FallbackPtr = core::FallbackDataPtr;

/// The publication state of content at the service; the module asks only for published content.
enum class BackendStatus : int32_t { published, na, draft, testing };

/// A pack that failed, and why.
struct PackageFallbackData final : IFallbackData {
    FallbackPtr InternalFallBackData;
    uint32_t FileId = 0;

    int32_t Code() const override { return 0; }
    std::string ToString() const override;
};

/// The base, one "/" and the path: a path never replaces the base.
std::string JoinAddress(std::string_view base, std::string_view path);

/// Checks what the content service and the shipped catalogue deliver before the module trusts it.
struct Validator {
    static bool IsValidContent(const DailyChallengeBackendContentModel* content);
    /// Drops unusable entries; false when the catalogue has no delivery network, file or usable entry. A delivery
    /// network that is not an http or https address is dropped too, since the same client reads local files.
    static bool ValidateBackendResponse(DailyChallengeBackendResponseModel& response, bool useCustomKvr);
};

/// The catalogue came: a null response means "not modified".
using DailyChallengeConfigRequestResult =
    Callback<const std::shared_ptr<DailyChallengeBackendResponseModel>&, uint32_t, const std::string&>;

/// The module's only door to the network: the catalogue, the packs and the shipped packs.
class DailyChallengeBackendApi final : public Object {
public:
    DailyChallengeBackendApi(const DailyChallengeSettings& settings, DailyChallengeController& controller,
                             platform::IQuilAppController& appController, platform::IQuilAbController* abController,
                             net::KNetwork& network);

    /// The server's unix time from "X-Quil-Time"; 0 when the header is missing or not a whole number that fits.
    static uint32_t ReadServerTime(const net::HttpHeaders& headers);

    void RequestContent(const std::string& baseLink, const std::string& configHash, const std::string& appVersion,
                        uint32_t fromDate, uint32_t toDate, Callback<const FallbackPtr&> onError,
                        Callback<const FallbackPtr&> onErrorAttempt, DailyChallengeConfigRequestResult onComplete);
    /// Without `isRetried` the first failure is final: a pack with another delivery network behind it hands over at
    /// once (see the resource manager's `DownloadPack`).
    void RequestResource(const std::string& url, const std::string& appVersion,
                         Callback<const net::KNetworkRequestSucceedResult&> onSuccess,
                         Callback<const net::KNetworkRequestFailedResult&> onFailed,
                         Callback<const net::KNetworkRequestFailedResult&> onFailedAttempt, bool isRetried = true);
    void RequestLocalResource(const std::string& path, Callback<const net::KNetworkRequestSucceedResult&> onSuccess,
                              Callback<const net::KNetworkRequestFailedResult&> onFailed);

    net::HttpHeaders GetContentHeaders(const std::string& appVersion, const std::string& etag, uint32_t fromDate,
                                       uint32_t toDate) const;
    net::HttpHeaders GetResourceHeaders(const std::string& appVersion) const;

    /// The decoded and validated catalogue and its tag, or the fallback record.
    struct ParseResult {
        std::shared_ptr<DailyChallengeBackendResponseModel> response;
        std::string etag;
        FallbackPtr fallback;
    };
    ParseResult TryParseContent(const net::KNetworkRequestSucceedResult& result) const;

private:
    struct PendingContent;
    void OnContentSuccess(const std::shared_ptr<PendingContent>& pending, const net::KNetworkRequestSucceedResult&);
    std::shared_ptr<ServerFallbackData> MakeServerFallback(const PendingContent& pending,
                                                           const net::KNetworkRequestFailedResult& result) const;

    const DailyChallengeSettings& _settings;
    /// Kept for the module; the requests do not use it.
    [[maybe_unused]] DailyChallengeController& _controller;
    platform::IQuilAppController& _appController;
    platform::IQuilAbController* _abController;
    net::KNetwork& _network;
};

}  // namespace veltrix::daily_challenge
