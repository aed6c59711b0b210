/*
 * Splits a record's path and derives the names kept beside it: the numbered copies, the staging
 * file and the name used in seals.
 */
#include "storage/local/PathData.h"

#include <fmt/format.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/scene/Application.h"

namespace veltrix::storage {

std::optional<PathData> PathData::TryCreate(const std::string& fullPath) {
    PathData path{fullPath, core::Path::GetDirectoryName(fullPath), core::Path::GetFileName(fullPath)};
    if (path.pathToDirectory.empty() || path.fileName.empty()) return std::nullopt;
    return path;
}

std::string PathData::CopyPath(int id) const {
    // Pads to at least two digits: 2 gives "02", 100 stays "100".
    return fmt::format("{}{}{:02}", fullPath, kBackupPostfix, id);
}

std::string PathData::StagingPath() const {
    return fmt::format("{}{}{}", fullPath, kBackupPostfix, core::File::kTemporarySuffix);
}

std::string PathData::RecordName() const {
    std::string folder = Application::DataFolder().generic_string();
    while (folder.ends_with('/')) folder.pop_back();
    // The slash in the comparison keeps "data2/x" from counting as inside "data".
    if (folder.empty() || !fullPath.starts_with(folder + '/')) return fullPath;
    return fullPath.substr(folder.size() + 1);
}

}  // namespace veltrix::storage
