/*
 * Decides from the text alone whether a name may be joined to a folder, walking it component by
 * component. Both joins apply the same test and differ only in how they refuse: an empty optional
 * or an exception.
 */
#include "core/files/SafePath.h"

#include <algorithm>

#include "core/files/Path.h"

namespace veltrix::core {

namespace {

// Archives made on other systems separate with a backslash, and some readers translate it.
constexpr std::string_view kSeparators = "/\\";

}  // namespace

UnsafePathException::UnsafePathException(std::string_view name)
    : std::invalid_argument("Not a safe relative path: " + std::string(name)) {}

bool SafePath::IsSafeRelative(std::string_view name) {
    if (name.find_first_of(kSeparators) == 0 || name.find('\0') != std::string_view::npos) return false;
    // Stays false for "", "." and "./.", which name the folder itself.
    bool descends = false;
    for (size_t start = 0; start < name.size();) {
        // The last component has no separator after it, so npos is cut down to the size.
        const size_t end = std::min(name.find_first_of(kSeparators, start), name.size());
        const std::string_view component = name.substr(start, end - start);
        // Refused even where it would cancel out, as in "a/../b".
        if (component == "..") return false;
        if (!component.empty() && component != ".") descends = true;
        start = end + 1;
    }
    return descends;
}

bool SafePath::IsSafeName(std::string_view name) {
    return name.find_first_of(kSeparators) == std::string_view::npos && IsSafeRelative(name);
}

std::optional<std::string> SafePath::TryCombine(std::string_view folder, std::string_view name) {
    if (!IsSafeRelative(name)) return std::nullopt;
    return Path::Combine(folder, name);
}

std::string SafePath::Combine(std::string_view folder, std::string_view name) {
    if (!IsSafeRelative(name)) throw UnsafePathException(name);
    return Path::Combine(folder, name);
}

}  // namespace veltrix::core
