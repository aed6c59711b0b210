#pragma once

#include "net/kvr/CategorizedKvrPackageParser.h"
#include "net/kvr/KvrContentData.h"

namespace veltrix::net {

/// The full reader: both tables, and unpacking for tools. Unlike the others it accepts a package with no resources.
class KVRPackageParser final : public CategorizedSimpleKvrPackageParser {
public:
    /// The package's description: the resource of that name, or else the first that reads as one.
    std::optional<KvrContentData> FindContent() const;

    /// Writes every described resource to its path under the folder; false without a description.
    /// Throws when a resource is missing or its path leaves the folder.
    bool UnpackByContentFile(const std::filesystem::path& folder) const;

    /// Writes every resource to a file named by its hash in decimal. Throws when one cannot be read.
    void UnpackByHashes(const std::filesystem::path& folder) const;

protected:
    bool IsUsable(const KvrReader& reader) const override;

private:
    std::optional<KvrContentData> ReadContent(uint32_t hash) const;
    void Unpack(uint32_t hash, const std::filesystem::path& file) const;
};

}  // namespace veltrix::net
