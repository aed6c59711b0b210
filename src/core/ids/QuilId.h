#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace veltrix::core {

/// How many leading numbers of an id count.
enum class QuilIdKeyType : uint8_t { Single = 1, Double = 2, Triple = 3, Quad = 4 };

/// Identifies a live-ops item (an event, a banner, a widget) by up to four numbers; 0 means none.
/// `==` is the exact comparison, so an id serves as a map key.
struct QuilId {
    uint32_t systemId = 0;
    uint32_t subsystemId = 0;
    uint32_t itemId = 0;
    uint32_t partId = 0;
    QuilIdKeyType keyType = QuilIdKeyType::Single;

    constexpr QuilId() = default;
    constexpr explicit QuilId(uint32_t system) : QuilId(system, 0) {}
    constexpr QuilId(uint32_t system, uint32_t subsystem, uint32_t item = 0, uint32_t part = 0)
        : systemId(system), subsystemId(subsystem), itemId(item), partId(part), keyType(SelectKeyType()) {}

    /// The depth of the last number that is not 0.
    constexpr QuilIdKeyType SelectKeyType() const {
        if (partId != 0) return QuilIdKeyType::Quad;
        if (itemId != 0) return QuilIdKeyType::Triple;
        return subsystemId != 0 ? QuilIdKeyType::Double : QuilIdKeyType::Single;
    }

    /// When not exact, only the shorter id's depth is compared, and a 0 after the system matches anything.
    bool EqualsQuilId(const QuilId& other, bool exact) const;
    static constexpr bool Eq(uint32_t a, uint32_t b, bool exact) { return a == b || (!exact && (a == 0 || b == 0)); }

    /// Always four numbers: "5.2.0.0".
    std::string ToStringDotted() const;
    size_t GetHashCode() const;

    friend constexpr auto operator<=>(const QuilId&, const QuilId&) = default;
};

/// Something that has a `QuilId`.
class IQuilIdProvider {
public:
    virtual ~IQuilIdProvider() = default;
    virtual QuilId GetQuilId() const = 0;
};

}  // namespace veltrix::core

template <>
struct std::hash<veltrix::core::QuilId> {
    size_t operator()(const veltrix::core::QuilId& id) const { return id.GetHashCode(); }
};
