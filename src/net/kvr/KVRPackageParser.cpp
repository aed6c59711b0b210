/*
 * Finds a package's own description and writes its resources to disk, either under the described
 * paths or under their hashes. Both ways end in Unpack, which turns the base class's empty answer
 * into an exception.
 */
#include "net/kvr/KVRPackageParser.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/SafePath.h"
#include "engine/base/Log.h"
#include "net/kvr/HashValue.h"

namespace veltrix::net {

std::optional<KvrContentData> KVRPackageParser::FindContent() const {
    if (const uint32_t hash = HashValue::Hash(KvrContentData::kResourceName); ContainsHash(hash)) {
        std::optional<KvrContentData> content = ReadContent(hash);
        // A named description that does not parse ends the search; the other resources are not
        // tried.
        if (!content) Log::Error("[kvr] the content description does not parse");
        return content;
    }
    for (const KVRResourceHeader& resource : Resources()) {
        std::optional<KvrContentData> content = ReadContent(resource.hashName);
        // Any JSON object parses, since absent keys take defaults, so only a non-empty resource
        // list marks a description here.
        if (content && !content->resources.empty()) return content;
    }
    return std::nullopt;
}

bool KVRPackageParser::UnpackByContentFile(const std::filesystem::path& folder) const {
    core::Directory::Create(folder);
    const std::optional<KvrContentData> content = FindContent();
    if (!content) return false;
    for (const KvrContentResource& resource : content->resources) {
        // One leading slash is dropped, so "/a/b.txt" is joined as the relative "a/b.txt".
        const std::string relativePath = resource.path.substr(resource.path.starts_with('/') ? 1 : 0);
        Unpack(HashValue::Hash(resource.name), core::SafePath::Combine(folder.string(), relativePath));
    }
    return true;
}

void KVRPackageParser::UnpackByHashes(const std::filesystem::path& folder) const {
    core::Directory::Create(folder);
    for (const KVRResourceHeader& resource : Resources()) {
        // Files are written one by one, so a throw leaves the earlier ones in place.
        Unpack(resource.hashName, folder / std::to_string(resource.hashName));
    }
}

bool KVRPackageParser::IsUsable(const KvrReader& reader) const {
    // The declared resource count is not consulted. Without categories the table starts at 13, so
    // the package needs more than 13 + 12 = 25 bytes.
    return reader.ResourceTableOffset() + sizeof(KVRResourceHeader) < reader.Size();
}

std::optional<KvrContentData> KVRPackageParser::ReadContent(uint32_t hash) const {
    const std::optional<std::string> text = TryGetResourceString(hash);
    return text ? KvrContentData::FromJson(*text) : std::nullopt;
}

void KVRPackageParser::Unpack(uint32_t hash, const std::filesystem::path& file) const {
    const std::optional<Bytes> body = ResourceBytes(hash);
    if (!body) throw std::runtime_error(fmt::format("the package has no readable resource for '{}'", file.string()));
    core::Directory::CreateParentOf(file);
    core::File::WriteAllBytes(file, *body);
}

}  // namespace veltrix::net
