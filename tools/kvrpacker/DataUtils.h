#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace veltrix::kvrpacker {

/// Small path helpers of the packing front end.
struct DataUtils {
    /// The folder's own last name.
    static std::string GetDirectoryName(std::string_view folder);
    /// The tail of a path from the first "Assets/"; the whole path when there is none.
    static std::string ToAssetsPath(std::string_view path);
    static std::string FileName(std::string_view path) { return SeparatePath(path).second; }
    /// What lies before and after the last "/"; both empty for a path of at most one character.
    static std::pair<std::string, std::string> SeparatePath(std::string_view path);
};

}  // namespace veltrix::kvrpacker
