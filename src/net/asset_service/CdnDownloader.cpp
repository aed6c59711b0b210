/*
 * Downloads one resource by trying its CDNs in turn. A shared Job carries the queue of untried
 * CDNs from callback to callback, and each outcome either starts the next request or ends the job
 * with one call of its completion: the bytes on success, nothing on failure.
 */
#include "net/asset_service/CdnDownloader.h"

#include <fmt/format.h>

#include "core/hashing/CrcCalculator.h"
#include "engine/base/Enum.h"
#include "net/asset_service/KgasAnalytics.h"

namespace veltrix::net {

using enum KgasAnalytics::Reason;

// With an empty CDN list, `completion` runs before this returns.
void CdnDownloader::Download(const ResourceResponseModel& resource, const std::vector<std::string>& cdns, int priority,
                             Completion completion) {
    // The link gets its slash here, because the CDN and the link are later joined as they stand.
    const auto job = std::make_shared<Job>("/" + resource.url, resource.crc, std::deque(cdns.begin(), cdns.end()),
                                           priority, std::move(completion));
    // With no CDN at all this fails the download like any other, and it is retried later.
    TryNextCdn(job, job->link, "no cdn");
}

void CdnDownloader::RequestResourceFromCdn(const std::shared_ptr<Job>& job) {
    KNetworkRequestModel model = _link.SingleAttempt(job->cdns.front() + job->link, job->priority);
    // Removed before the request goes out, so a failure moves on to the next CDN: with A and B,
    // A's failure leads to B, and B's finds the queue empty and ends the job.
    job->cdns.pop_front();
    model.onSuccess = {this, [this, job](const KNetworkRequestSucceedResult& result) { OnDownloaded(job, result); }};
    model.onFailed = {this, [this, job](const KNetworkRequestFailedResult& result) { OnFailed(job, result); }};
    _link.network->Get(std::move(model));
}

void CdnDownloader::OnDownloaded(const std::shared_ptr<Job>& job, const KNetworkRequestSucceedResult& result) {
    Bytes bytes = result.downloadHandler->Take();
    // An expected CRC of 0 turns the check off. A mismatch counts as a failure of this CDN, and
    // the next may still deliver good bytes.
    if (job->expectedCrc != 0 && job->expectedCrc != core::CrcCalculator::GetCrc(bytes)) {
        return TryNextCdn(job, result.url, "crc mismatch");
    }
    job->completion(std::move(bytes));
}

void CdnDownloader::OnFailed(const std::shared_ptr<Job>& job, const KNetworkRequestFailedResult& result) {
    const std::string reason = EnumName(result.reason);
    // A lack of internet ends the job even with CDNs left, since they would need the same
    // connection.
    if (result.reason != KNetworkRequestFailedReason::NoInternet) return TryNextCdn(job, result.url, reason);
    KgasAnalytics::Report(download_error, result.url, fmt::format("Error on download file. Reason: {} ", reason));
    // The client gives a lack of internet no status code (-1), which is always worth a retry, so the codes that
    // stop retries never come with it.
    job->completion(std::nullopt);
}

// Only the failure that finds the queue empty is reported; earlier ones pass without a report.
void CdnDownloader::TryNextCdn(const std::shared_ptr<Job>& job, const std::string& failedUrl, std::string_view reason) {
    if (!job->cdns.empty()) return RequestResourceFromCdn(job);
    KgasAnalytics::Report(download_error, failedUrl,
                          fmt::format("Error on download file. Cdns queue count is 0. Reason: {} ", reason));
    job->completion(std::nullopt);
}

}  // namespace veltrix::net
