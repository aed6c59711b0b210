/*
 * Serves files from a folder, with an in-memory layer on top that can replace or hide them. Find
 * asks that layer first and reads the disk only for ids it does not mention.
 */
#include "server/ContentFolder.h"

#include <filesystem>
#include <fstream>

#include "core/files/SafePath.h"
#include "core/hashing/Crc32Algorithm.h"
#include "server/Caching.h"

namespace veltrix::server {

namespace fs = std::filesystem;

Content Content::Of(Bytes bytes) {
    const uint32_t crc = core::Crc32Algorithm::Compute(bytes);
    std::string etag = TagOf(bytes);
    return {std::move(bytes), crc, std::move(etag)};
}

std::optional<Content> ContentFolder::Find(const std::string& id) const {
    {
        const std::lock_guard lock(_mutex);
        // A withdrawn id has an entry without content, which is returned as none and never falls
        // through to the folder.
        if (const auto found = _overrides.find(id); found != _overrides.end()) return found->second;
    }
    if (!core::SafePath::IsSafeRelative(id)) return std::nullopt;

    std::error_code error;
    const fs::path root = fs::canonical(_folder, error);
    if (error) return std::nullopt;
    // Resolves links, so the check below sees where the file really lies, and fails if it does not
    // exist.
    const fs::path file = fs::canonical(root / id, error);
    if (error || !core::SafePath::IsSafeRelative(file.lexically_relative(root).string())) return std::nullopt;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;

    // Not through core::File: a disk fault aimed at the game must not hit its server.
    Bytes bytes(size);
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since it was measured gives none, not a partial body.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return Content::Of(std::move(bytes));
}

void ContentFolder::Publish(const std::string& id, Bytes bytes) {
    const std::lock_guard lock(_mutex);
    _overrides[id] = Content::Of(std::move(bytes));
}

void ContentFolder::Withdraw(const std::string& id) {
    const std::lock_guard lock(_mutex);
    // Erasing the entry instead would bring the folder's file back.
    _overrides[id] = std::nullopt;
}

}  // namespace veltrix::server
