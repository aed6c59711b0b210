#pragma once

#include <optional>

#include "engine/base/Bytes.h"
#include "engine/base/Namespace.h"

namespace veltrix::localization {

/// The name hash of a string pack's main meta.
inline constexpr uint32_t kAlpkvMainMetaHash = 0xC1162EFB;

/// Holds the entries of a string pack.
class IAlpkvKvrDataProvider {
public:
    virtual ~IAlpkvKvrDataProvider() = default;

    /// The entry with that name hash; or nothing, with the reason in `message`. The bytes are the caller's own, so
    /// there is no allocator to choose and no buffer to give back.
    virtual std::optional<Bytes> TryGetKvrData(uint32_t dataHash, std::string& message) = 0;
};

}  // namespace veltrix::localization
