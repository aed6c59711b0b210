/*
 * Tells a client which CDNs to use and which of the files it names differ from the copies it
 * holds. The second answer compares the client's etags with the content folder on each request,
 * and keeps no state between requests.
 */
#include "net/asset_service/KGASServerLink.h"
#include "net/asset_service/Records.h"
#include "net/transport/Url.h"
#include "server/Backend.h"
#include "storage/Serializer.h"

namespace veltrix::server {

namespace {

// 30 days, or 2,592,000 seconds, which fits int32_t.
constexpr int32_t kExpirationSeconds = 30 * 24 * 60 * 60;

Response AnswerCoord(const Request&) {
    const net::CoordResponseModelV2 answer{.success = true, .content = {Backend::Cdns()}};
    return Response::Binary(storage::SerializeContainer(answer));
}

/// Lists what the client lacks or holds an old copy of. Unknown ids are left out, like current ones.
Response AnswerContent(const ContentFolder& folder, const Request& request) {
    const auto wanted = DecodeBody<net::ResourcesRequest>(request);
    net::ResourcesResponseModelV2 answer;
    for (const auto& [id, cachedEtag] : wanted.resources) {
        const std::optional<Content> content = folder.Find(id);
        if (!content || content->etag == cachedEtag) continue;
        // The id goes back as it came, so that the client can match the entry to its request; only
        // the path is encoded.
        answer.value.push_back({id, content->etag, net::Url::EncodePath(id), kExpirationSeconds, content->crc});
    }
    return Response::Binary(storage::SerializeContainer(answer));
}

}  // namespace

void AddAssetServiceRoutes(Backend& backend) {
    const std::string base(net::KGASServerLink::kBackendPath);
    backend.router.Get(base + "coord", AnswerCoord);
    // The handler holds a reference, so `backend` must outlive it.
    backend.router.Post(base + "content",
                        [&backend](const Request& request) { return AnswerContent(backend.content, request); });
}

}  // namespace veltrix::server
