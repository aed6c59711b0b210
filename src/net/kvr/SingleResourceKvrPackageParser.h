#pragma once

#include <string>
#include <string_view>

#include "net/kvr/KvrReader.h"

namespace veltrix::net {

/// Extracts one resource while it initialises and keeps only that. An absent resource is not a failure.
class SingleResourceKvrPackageParser {
public:
    bool Initialize(const std::filesystem::path& path, std::string_view name);
    bool Initialize(const std::filesystem::path& path, uint32_t hash);
    bool Initialize(const Bytes& bytes, std::string_view name);

    const std::optional<Bytes>& TryGetResourceBytes() const { return _resourceData; }
    std::optional<std::string> TryGetResourceString(KvrTextEncoding encoding = KvrTextEncoding::Utf8) const;

private:
    bool Extract(const std::function<KvrReader()>& openReader, uint32_t hash);

    std::optional<Bytes> _resourceData;
};

}  // namespace veltrix::net
