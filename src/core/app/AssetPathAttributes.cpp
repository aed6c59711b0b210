/*
 * Splits and joins settings texts of the form "path,identifier", and limits the types that an
 * asset field may name.
 */
#include "core/app/AssetPathAttributes.h"

#include <stdexcept>

#include "engine/base/Object.h"

namespace veltrix::core {

namespace {

constexpr char kPathDelimiter = ',';

}  // namespace

std::optional<std::string> StreamingAssetPathAttribute::TryGetPath(std::string_view value) {
    // The first comma divides, so a path cannot hold one but an identifier can: "a,b,c" gives "a"
    // and "b,c". An empty path counts as none.
    const size_t comma = value.find(kPathDelimiter);
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    return std::string(value.substr(0, comma));
}

std::optional<std::string> StreamingAssetPathAttribute::TryGetGuid(std::string_view value) {
    const size_t comma = value.find(kPathDelimiter);
    if (comma == std::string_view::npos || comma + 1 == value.size()) return std::nullopt;
    return std::string(value.substr(comma + 1));
}

std::string StreamingAssetPathAttribute::ValueFromPathAndGuid(std::string_view path, std::string_view guid) {
    return std::string(path) + kPathDelimiter + std::string(guid);
}

AssetPathAttribute::AssetPathAttribute(TypeKey targetType) : _targetType(targetType) {
    // Either condition is enough: descent from `Object`, or a full name inside the engine's
    // namespace.
    if (!targetType.DerivesFrom(TypeKey::Of<Object>()) && !targetType.FullName().starts_with("veltrix::engine::")) {
        throw std::invalid_argument("targetType");
    }
}

}  // namespace veltrix::core
