/*
 * Reads dotted versions into four numbers and compares them to decide whether stored packages can
 * stay.
 */
#include "liveops/events/types/EventModuleVersion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace veltrix::events {
namespace {

/// None when a part is missing or not a number.
std::optional<std::array<uint32_t, 4>> ParseVersion(std::string_view text) {
    std::array<uint32_t, 4> parts{};
    size_t index = 0;
    size_t start = 0;
    // `<=` lets an empty text or a trailing dot, as in "1.2.", yield an empty part and be refused.
    while (start <= text.size()) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        // Nine digits at most keep a part within 32 bits.
        if (part.empty() || index == parts.size() || part.size() > 9 ||
            !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        parts[index++] = static_cast<uint32_t>(std::stoul(std::string(part)));
        start = dot + 1;
    }
    return parts;
}

}  // namespace

bool IsModuleVersionAtLeast(std::string_view stored, std::string_view minimum) {
    const auto have = ParseVersion(stored);
    const auto need = ParseVersion(minimum);
    // Arrays compare number by number from the left, so 1.10 is above 1.9.
    return have && need && *have >= *need;
}

bool NeedClearPackages(bool isNewRecord, std::string_view stored, std::string_view current,
                       std::string_view minCompatible) {
    if (stored == current || isNewRecord) return false;
    return !IsModuleVersionAtLeast(stored, minCompatible);
}

}  // namespace veltrix::events
