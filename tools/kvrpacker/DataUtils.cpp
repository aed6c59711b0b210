/*
 * Splits and shortens paths for the packing code by plain text search and the core path functions.
 */
#include "kvrpacker/DataUtils.h"

#include "core/files/Path.h"

namespace veltrix::kvrpacker {

std::string DataUtils::GetDirectoryName(std::string_view folder) {
    // Made absolute first, so that a relative folder such as "." still yields a real name.
    return core::Path::GetFileName(core::Path::GetFullPath(folder));
}

std::string DataUtils::ToAssetsPath(std::string_view path) {
    const size_t start = path.find("Assets/");
    return std::string(start == std::string_view::npos ? path : path.substr(start));
}

std::pair<std::string, std::string> DataUtils::SeparatePath(std::string_view path) {
    if (path.size() <= 1) return {};
    return {core::Path::GetDirectoryName(path), core::Path::GetFileName(path)};
}

}  // namespace veltrix::kvrpacker
