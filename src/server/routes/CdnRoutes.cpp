/*
 * Serves the content folder's files under each CDN path, looked up by the tail of the request.
 */
#include "server/Backend.h"
#include "server/Caching.h"

namespace veltrix::server {

namespace {

Response ServeFile(const ContentFolder& folder, const Request& request) {
    std::optional<Content> content = folder.Find(request.tail);
    if (!content) return Response::Status(404);
    // The lambda moves the bytes out of `content`, so it can give them only once.
    return Cached(request, content->etag, [&] { return Response::Binary(std::move(content->bytes)); });
}

}  // namespace

void AddCdnRoutes(Backend& backend) {
    for (const std::string_view path : Backend::kCdnPaths) {
        backend.router.Get(std::string(path) + "/*",
                           [&backend](const Request& request) { return ServeFile(backend.content, request); });
    }
}

}  // namespace veltrix::server
