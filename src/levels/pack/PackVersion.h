#pragma once

#include <compare>
#include <cstdint>

namespace veltrix::levels {

/// The version of a level pack or a sequence.
struct PackVersion {
    int majorPart = 0;
    int minorPart = 0;
    int buildPart = 0;

    auto operator<=>(const PackVersion&) const = default;
};

/// Files carry their version as one integer: 10203 is 1.2.3.
class PackVersionUtility {
public:
    static constexpr int kMaxPlausibleMajor = 9;

    static constexpr PackVersion IntToVersion(int32_t value) {
        return value < 0 ? PackVersion{} : PackVersion{value / 10000, value / 100 % 100, value % 100};
    }

    static constexpr bool IsPlausible(int32_t value) { return value >= 0 && value / 10000 <= kMaxPlausibleMajor; }
};

}  // namespace veltrix::levels
