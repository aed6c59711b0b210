#include "server/Backend.h"

namespace veltrix::server {

namespace {

Response ServeFile(const ContentFolder& folder, const Request& request) {
    std::optional<Content> content = folder.Find(request.tail);
    if (!content) return Response::Status(404);

    const std::string etag = '"' + content->etag + '"';
    Response response = request.headers.Get("If-None-Match") == etag ? Response::Status(304)
                                                                     : Response::Binary(std::move(content->bytes));
    response.headers.Set("ETag", etag);
    return response;
}

}  // namespace

void AddCdnRoutes(Backend& backend) {
    for (const std::string_view path : Backend::kCdnPaths) {
        backend.router.Get(std::string(path) + "/*",
                           [&backend](const Request& request) { return ServeFile(backend.content, request); });
    }
}

}  // namespace veltrix::server
