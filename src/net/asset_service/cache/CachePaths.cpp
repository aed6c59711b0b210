#include "net/asset_service/cache/CachePaths.h"

#include <filesystem>

#include "core/app/ApplicationUtils.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"
#include "engine/base/Strings.h"
#include "net/asset_service/KgasAnalytics.h"

namespace veltrix::net {

namespace {

/// No resource and no meta can have a name that ends like this.
constexpr std::string_view kTemporarySuffix = ".kvm.kvm";

const char* ComplaintAbout(const std::string& id) {
    if (id.empty()) return "Validate resource id failed - resourceId is null or empty";
    if (id.ends_with(CachePaths::kTolvaneMetaFormat)) return "Resource can't have format .kvm";
    if (id == CachePaths::kCoordCacheFileName) return "Resource id cant be equal to coords filename: coord";
    // An id such as "./coord" stays inside, but would reach a file under another name.
    const bool isPlain = std::filesystem::path(id).lexically_normal().native() == id && !id.ends_with('/');
    return isPlain && core::SafePath::IsSafeRelative(id) ? nullptr : "Resource id must name a file inside the cache";
}

}  // namespace

CachePaths::CachePaths() : _folder(core::ApplicationUtils::PersistentDirectory() + std::string(kCachedFolderPath)) {}

std::string CachePaths::GetPathToCachedFile(std::string_view fileName) const {
    return core::SafePath::Combine(_folder, fileName);
}

std::string CachePaths::GetResourceIdByMetaPath(std::string_view metaPath) {
    return ReplaceAll(core::Path::GetFileName(metaPath), kTolvaneMetaFormat, "");
}

bool CachePaths::ValidateResourceId(const std::string& id) {
    const char* complaint = ComplaintAbout(id);
    if (complaint) KgasAnalytics::Report(KgasAnalytics::Reason::invalid_value, id, complaint);
    return !complaint;
}

void CachePaths::Replace(const std::string& path, ByteView bytes) {
    core::File::WriteAtomically(path, bytes, kTemporarySuffix);
}

}  // namespace veltrix::net
