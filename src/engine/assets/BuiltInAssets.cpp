/*
 * Maps asset names to paths under one root folder and reads or lists the files there. Every name
 * passes through the same check first, and a refused name becomes an empty path, which then fails
 * like a missing file.
 */
#include "engine/assets/BuiltInAssets.h"

#include <algorithm>
#include <fstream>

namespace veltrix::engine {
namespace {

namespace fs = std::filesystem;

/// Empty for a name that leads out of the folder.
fs::path PathOf(std::string_view name) {
    // Normalising first brings any climb to the front: "sprites/../../x" becomes "../x" and is
    // refused, while "sprites/../x" becomes "x" and is accepted.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return {};
    return BuiltInAssets::Root() / relative;
}

template <class Container>
std::optional<Container> Read(std::string_view name) {
    const fs::path path = PathOf(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    Container content(size, {});
    std::ifstream file(path, std::ios::binary);
    // A file shorter than its measured size gives nothing; an empty file gives an empty container.
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace

const fs::path& BuiltInAssets::Root() {
    // Worked out once: a program at /opt/game/bin/veltrix reads from /opt/game/share/veltrix.
    static const fs::path kRoot = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "veltrix";
    return kRoot;
}

bool BuiltInAssets::Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(PathOf(name), error);
}

std::optional<std::vector<uint8_t>> BuiltInAssets::ReadBytes(std::string_view name) {
    return Read<std::vector<uint8_t>>(name);
}

std::optional<std::string> BuiltInAssets::ReadText(std::string_view name) {
    return Read<std::string>(name);
}

std::vector<std::string> BuiltInAssets::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder sets `error` and yields no entries, so the list is empty.
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Root()).string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace veltrix::engine
