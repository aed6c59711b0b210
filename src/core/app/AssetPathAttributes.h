#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TypeKey.h"

namespace veltrix::core {

/// A settings text that names a shipped asset: its path, a comma, then its identifier.
class StreamingAssetPathAttribute {
public:
    static std::optional<std::string> GetPath(std::string_view value) { return TryGetPath(value); }
    static std::optional<std::string> TryGetPath(std::string_view value);
    static std::optional<std::string> TryGetGuid(std::string_view value);
    static std::string ValueFromPathAndGuid(std::string_view path, std::string_view guid);
};

/// Names the kind of asset that a settings field refers to.
class AssetPathAttribute {
public:
    /// Throws `std::invalid_argument` unless it is a type of the engine or an `Object`.
    explicit AssetPathAttribute(TypeKey targetType);

    TypeKey TargetType() const { return _targetType; }

private:
    TypeKey _targetType;
};

}  // namespace veltrix::core
