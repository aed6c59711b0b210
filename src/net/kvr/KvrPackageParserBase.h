#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "net/kvr/KvrReader.h"

namespace veltrix::net {

/// A package kept open for many reads. Failures are logged and answered with false or none, never thrown.
class KvrPackageParserBase {
public:
    KvrPackageParserBase() = default;
    KvrPackageParserBase(const KvrPackageParserBase&) = delete;
    KvrPackageParserBase& operator=(const KvrPackageParserBase&) = delete;
    virtual ~KvrPackageParserBase() = default;

    /// Opens a package and reads its tables. A parser is initialised once.
    bool Initialize(const std::filesystem::path& path);
    bool Initialize(Bytes bytes);

    /// Closes the package ahead of the destructor; later reads give none.
    void Dispose();

    bool ContainsHash(uint32_t hash) const { return GetResourceHeader(hash) != nullptr; }

    std::optional<Bytes> ResourceBytes(std::string_view name) const;
    std::optional<Bytes> ResourceBytes(uint32_t hash) const;

    /// The body decoded from the encoding, as UTF-8 text.
    std::optional<std::string> TryGetResourceString(std::string_view name,
                                                    KvrTextEncoding encoding = KvrTextEncoding::Utf8) const;
    std::optional<std::string> TryGetResourceString(uint32_t hash,
                                                    KvrTextEncoding encoding = KvrTextEncoding::Utf8) const;

protected:
    /// The first record of a hash, or null.
    virtual const KVRResourceHeader* GetResourceHeader(uint32_t hash) const = 0;
    virtual bool IsUsable(const KvrReader& reader) const { return reader.HasResources(); }
    virtual void HandleCategories(const KvrReader&) {}
    virtual void HandleResources(const KvrReader&) {}

private:
    bool Open(const std::function<KvrReader()>& openReader);

    Bytes _bytes;
    std::optional<KvrReader> _reader;
};

}  // namespace veltrix::net
