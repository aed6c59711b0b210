#include "server/LiveOpsPackages.h"

#include "net/transport/Url.h"

namespace veltrix::server {

std::vector<LiveOpsPackage> LiveOpsPackages(const ContentFolder& content, std::string_view module) {
    const std::string folder = "liveops/" + std::string(module);
    std::vector<LiveOpsPackage> packages;
    for (const std::string& id : content.Ids(folder)) {
        // A package withdrawn or replaced between the listing and now is left out, as it is no longer served.
        const std::optional<Content> found = content.Find(id);
        if (!found) continue;
        packages.push_back({.file = id.substr(folder.size() + 1),
                            .id = id,
                            .url = net::Url::EncodePath(id),
                            .sizeBytes = found->bytes.size(),
                            .crc = found->crc});
    }
    return packages;
}

}  // namespace veltrix::server
