#pragma once

#include <deque>
#include <optional>

#include "net/asset_service/AssetServiceLink.h"
#include "net/asset_service/Records.h"

namespace veltrix::net {

/// Fetches a listed resource from the first CDN that gives the right bytes.
class CdnDownloader final : public Object {
public:
    /// None when every CDN failed, which has been reported.
    using Completion = Callback<std::optional<Bytes>>;

    explicit CdnDownloader(const AssetServiceLink& link) : _link(link) {}

    void Download(const ResourceResponseModel& resource, const std::vector<std::string>& cdns, int priority,
                  Completion completion);

private:
    struct Job {
        std::string link;
        uint32_t expectedCrc;
        std::deque<std::string> cdns;
        int priority;
        Completion completion;
    };

    void RequestResourceFromCdn(const std::shared_ptr<Job>& job);
    void OnDownloaded(const std::shared_ptr<Job>& job, const KNetworkRequestSucceedResult& result);
    void OnFailed(const std::shared_ptr<Job>& job, const KNetworkRequestFailedResult& result);
    void TryNextCdn(const std::shared_ptr<Job>& job, const std::string& failedUrl, std::string_view reason);

    const AssetServiceLink& _link;
};

}  // namespace veltrix::net
