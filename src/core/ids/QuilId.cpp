#include "core/ids/QuilId.h"

#include <algorithm>

#include <fmt/format.h>

namespace veltrix::core {

bool QuilId::EqualsQuilId(const QuilId& other, bool exact) const {
    if (exact && keyType != other.keyType) return false;
    const QuilIdKeyType depth = std::min(keyType, other.keyType);
    if (systemId != other.systemId) return false;
    if (depth >= QuilIdKeyType::Double && !Eq(subsystemId, other.subsystemId, exact)) return false;
    if (depth >= QuilIdKeyType::Triple && !Eq(itemId, other.itemId, exact)) return false;
    return depth < QuilIdKeyType::Quad || Eq(partId, other.partId, exact);
}

std::string QuilId::ToStringDotted() const {
    return fmt::format("{}.{}.{}.{}", systemId, subsystemId, itemId, partId);
}

size_t QuilId::GetHashCode() const {
    constexpr size_t kPrime = 0x100000001B3;
    auto hash = static_cast<size_t>(keyType);
    for (const uint32_t number : {systemId, subsystemId, itemId, partId}) hash = (hash * kPrime) ^ number;
    return hash;
}

}  // namespace veltrix::core
