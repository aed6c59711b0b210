/*
 * Splits and joins paths as text, with '/' as the separator. Making a path absolute is the one
 * step that depends on the process, through its current folder.
 */
#include "core/files/Path.h"

#include <filesystem>

namespace veltrix::core {

namespace {

constexpr char kSeparator = '/';

}  // namespace

std::string Path::Combine(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    while (name.starts_with(kSeparator)) name.remove_prefix(1);
    std::string path(folder);
    if (!name.empty() && !path.ends_with(kSeparator)) path += kSeparator;
    return path.append(name);
}

std::string Path::GetDirectoryName(std::string_view path) {
    const size_t separator = path.rfind(kSeparator);
    if (separator == std::string_view::npos) return {};
    // The root keeps its separator: "/a" gives "/", while "a/b" gives "a".
    return std::string(path.substr(0, separator == 0 ? 1 : separator));
}

std::string Path::GetFileName(std::string_view path) {
    const size_t separator = path.rfind(kSeparator);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    // Without a dot, rfind gives npos and the whole name stays. Only the last extension goes:
    // "a.tar.gz" gives "a.tar".
    return name.substr(0, name.rfind('.'));
}

std::string Path::GetExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string Path::GetFullPath(std::string_view path) {
    // An empty path stands for the current folder.
    std::string full = std::filesystem::absolute(path.empty() ? "." : path).lexically_normal().string();
    // Normalizing keeps a trailing separator, as in "/a/b/". The size test spares the root, which
    // would otherwise become empty.
    if (full.size() > 1 && full.ends_with(kSeparator)) full.pop_back();
    return full;
}

std::string Path::GetRelativePath(std::string_view folder, std::string_view path) {
    const std::string relative = std::filesystem::path(path).lexically_relative(folder).string();
    return relative.empty() ? std::string(path) : relative;
}

}  // namespace veltrix::core
