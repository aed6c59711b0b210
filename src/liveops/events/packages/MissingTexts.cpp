/*
 * Joins the missing keys with commas, so a and b give "Has no texts for a, b"; the `where` prefix
 * appears only in the report.
 */
#include "liveops/events/packages/MissingTexts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Problems.h"

namespace veltrix::events {

std::string RefuseMissingTexts(std::string_view where, const std::vector<std::string_view>& missing) {
    if (missing.empty()) return "";
    std::string refusal = fmt::format("Has no texts for {}", fmt::join(missing, ", "));
    Problems::Report(fmt::format("{}: {}", where, refusal));
    return refusal;
}

}  // namespace veltrix::events
