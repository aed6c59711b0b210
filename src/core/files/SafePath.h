#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veltrix::core {

/// A name from outside that would leave its folder.
class UnsafePathException : public std::invalid_argument {
public:
    explicit UnsafePathException(std::string_view name);
};

/// Joins names that a server, an archive or a link chose. Every path from outside goes through here.
class SafePath {
public:
    /// True when `name` lies strictly inside any folder that it is joined to: it is not absolute, has no ".."
    /// component and no NUL, and names something other than the folder itself. Subfolders are allowed.
    static bool IsSafeRelative(std::string_view name);
    /// The same for a single component, such as a file name.
    static bool IsSafeName(std::string_view name);

    static std::optional<std::string> TryCombine(std::string_view folder, std::string_view name);
    /// Throws `UnsafePathException` for an unsafe name.
    static std::string Combine(std::string_view folder, std::string_view name);
};

}  // namespace veltrix::core
