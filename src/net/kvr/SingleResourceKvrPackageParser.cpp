/*
 * Turns each kind of source and key into a reader factory and a hash, and lets Extract do the
 * work.
 */
#include "net/kvr/SingleResourceKvrPackageParser.h"

#include "engine/base/Log.h"
#include "net/kvr/HashValue.h"

namespace veltrix::net {

bool SingleResourceKvrPackageParser::Initialize(const std::filesystem::path& path, std::string_view name) {
    return Initialize(path, HashValue::Hash(name));
}

bool SingleResourceKvrPackageParser::Initialize(const std::filesystem::path& path, uint32_t hash) {
    // The file is opened through a callback so that this happens inside Extract's try, where a
    // failure is logged and becomes false.
    return Extract([&] { return KvrReader::FromFile(path); }, hash);
}

bool SingleResourceKvrPackageParser::Initialize(const Bytes& bytes, std::string_view name) {
    return Extract([&] { return KvrReader::FromMemory(bytes); }, HashValue::Hash(name));
}

std::optional<std::string> SingleResourceKvrPackageParser::TryGetResourceString(KvrTextEncoding encoding) const {
    if (!_resourceData) return std::nullopt;
    return DecodeText(*_resourceData, encoding);
}

bool SingleResourceKvrPackageParser::Extract(const std::function<KvrReader()>& openReader, uint32_t hash) {
    // Dropped first, so a failed call can't leave the previous package's resource behind.
    _resourceData.reset();
    try {
        const KvrReader reader = openReader();
        if (!reader.HasResources()) return false;
        const std::optional<KVRResourceHeader> resource = reader.FindResource(hash);
        if (!resource) return true;
        _resourceData = reader.ReadBody(*resource);
        // An absent resource gave true above with no data, while one that is present but empty
        // gives false.
        return !_resourceData->empty();
    } catch (const std::exception& error) {
        Log::Error(std::string("[kvr] ") + error.what());
        return false;
    }
}

}  // namespace veltrix::net
