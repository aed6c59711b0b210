/*
 * Opens a package from a file or from memory and answers reads by name or hash. Open builds a
 * reader, lets the subclass judge it and take in its tables, and keeps it only if all of that
 * succeeds. Reads then ask the subclass for a record and the reader for its body.
 */
#include "net/kvr/KvrPackageParserBase.h"

#include "engine/base/Log.h"
#include "net/kvr/HashValue.h"

namespace veltrix::net {

bool KvrPackageParserBase::Initialize(const std::filesystem::path& path) {
    return Open([&] { return KvrReader::FromFile(path); });
}

bool KvrPackageParserBase::Initialize(Bytes bytes) {
    // The old reader must go before the bytes it may still view are replaced.
    Dispose();
    _bytes = std::move(bytes);
    // The reader views the member, not the parameter, because the bytes have to outlive this call.
    return Open([&] { return KvrReader::FromMemory(_bytes); });
}

void KvrPackageParserBase::Dispose() {
    _reader.reset();
    _bytes = Bytes();
}

bool KvrPackageParserBase::Open(const std::function<KvrReader()>& openReader) {
    _reader.reset();
    try {
        KvrReader reader = openReader();
        if (!IsUsable(reader)) return false;
        HandleCategories(reader);
        HandleResources(reader);
        // Stored last, so a hook that throws leaves the parser without a reader and reads give
        // none.
        _reader = std::move(reader);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("[kvr] ") + error.what());
        return false;
    }
}

std::optional<Bytes> KvrPackageParserBase::ResourceBytes(std::string_view name) const {
    return ResourceBytes(HashValue::Hash(name));
}

std::optional<Bytes> KvrPackageParserBase::ResourceBytes(uint32_t hash) const {
    const KVRResourceHeader* resource = GetResourceHeader(hash);
    // The reader is checked as well, since Dispose does not clear a subclass's tables and a record
    // may still be found.
    if (!resource || !_reader) return std::nullopt;
    try {
        return _reader->ReadBody(*resource);
    } catch (const std::exception& error) {
        Log::Error(std::string("[kvr] ") + error.what());
        return std::nullopt;
    }
}

std::optional<std::string> KvrPackageParserBase::TryGetResourceString(std::string_view name,
                                                                      KvrTextEncoding encoding) const {
    return TryGetResourceString(HashValue::Hash(name), encoding);
}

std::optional<std::string> KvrPackageParserBase::TryGetResourceString(uint32_t hash, KvrTextEncoding encoding) const {
    const std::optional<Bytes> body = ResourceBytes(hash);
    if (!body) return std::nullopt;
    return DecodeText(*body, encoding);
}

}  // namespace veltrix::net
