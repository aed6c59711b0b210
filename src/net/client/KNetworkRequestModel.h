#pragma once

#include <functional>
#include <vector>

#include "engine/base/Callback.h"
#include "net/client/KNetworkDownloadHandlerProviders.h"
#include "net/client/KNetworkResults.h"
#include "net/transport/HttpRequest.h"

namespace veltrix::net {

enum class KNetworkRequestType { Get = 0, Post = 1, Delete = 2 };

/// Decides whether a header that cannot be sent ends its request or is only left out.
class IKNetworkHeaderStrategy {
public:
    virtual ~IKNetworkHeaderStrategy() = default;
    virtual bool IsNeedAbortRequest(std::string_view headerKey) const = 0;
};

class KNetworkHeaderStrategyAbort final : public IKNetworkHeaderStrategy {
public:
    bool IsNeedAbortRequest(std::string_view) const override { return true; }
};

/// What a module asks of `KNetwork`. Exactly one of `onSuccess` and `onFailed` follows, unless it is aborted.
struct KNetworkRequestModel {
    static std::vector<int> DefaultDelays() { return {60, 120, 240, 300}; }

    std::string url;
    /// Without one the body is kept in memory.
    DownloadHandlerProvider downloadHandlerProvider;
    /// Larger runs earlier.
    int priority = 0;
    HttpHeaders headers;
    Bytes data;
    Callback<const KNetworkRequestSucceedResult&> onSuccess;
    Callback<const KNetworkRequestFailedResult&> onFailed;
    /// Of each attempt; 0 for none.
    float timeOutSeconds = 0;
    /// Turns on both the reachability check before an attempt and the retries.
    bool internetCheck = true;
    /// Frees the body when `onSuccess` returns.
    bool disposeDownloadHandlerAfterSuccess = true;
    /// In seconds, one before each retry.
    std::vector<int> retryDelays = DefaultDelays();
    /// Waits this long before the first attempt, as before a retry: forcing the last attempt cuts it short.
    float startDelaySeconds = 0;
    /// The most that an answer's body may hold, inflated; past it the attempt stops reading and fails with a
    /// `DataProcessingError`, as a body that cannot be stored does.
    uint64_t maxBodyBytes = HttpRequest::kDefaultMaxBodyBytes;
    /// For every failed attempt, the last one too.
    Callback<const KNetworkRequestFailedResult&> onFailedAttempt;
    std::shared_ptr<IKNetworkHeaderStrategy> headerStrategy = std::make_shared<KNetworkHeaderStrategyAbort>();
    bool disposeDownloadHandlerAfterFailByProtocol = true;
    std::vector<MultipartFormSection> multipartFormSections;
    /// `url` is the path of a built-in file. Without this, only http and https addresses are read.
    bool isLocalFile = false;
    /// Reads a successful answer and gives what is wrong with it, or nothing. A wrong answer fails its attempt as a
    /// 5xx does (`DataProcessingError`, with this text), so a body that came empty or garbled is asked again after
    /// the same delays; the last attempt's answer goes to `onSuccess` as it stands, for the caller to judge.
    std::function<std::string(const KNetworkRequestSucceedResult&)> checkAnswer;
};

}  // namespace veltrix::net
