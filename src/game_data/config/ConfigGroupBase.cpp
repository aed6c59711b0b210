/*
 * Sends the problems found in configuration groups to error analytics, under the name of the
 * group's type. Failed conversions and rejected values get different reasons, and a list of issues
 * is folded into a single invalid value report.
 */
#include "game_data/config/ConfigGroupBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/TypeKey.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_data {

using platform::ErrorAnalytics;
using platform::HandledExceptionReason;

// The reader calls this from outside the group, as conversion fails before the group sees the
// value.
void ConfigGroupBase::ReportParseError(const std::string& message) const {
    ErrorAnalytics::SendHandledException("config", HandledExceptionReason::parse_error, TypeKey::OfObject(*this).Name(),
                                         message);
}

void ConfigGroupBase::ReportInvalidValue(const std::string& message) const {
    ErrorAnalytics::SendHandledException("config", HandledExceptionReason::invalid_value,
                                         TypeKey::OfObject(*this).Name(), message);
}

void ConfigGroupBase::ReportIssues(const std::string& title, const std::vector<std::string>& issues) const {
    if (issues.empty()) return;
    // A list of any length may come, and one report line must stay readable: the count says how many there were.
    constexpr size_t kMaxListed = 10;
    const size_t listed = std::min(issues.size(), kMaxListed);
    std::string text = Join({issues.begin(), issues.begin() + static_cast<ptrdiff_t>(listed)}, "; ");
    // With 13 issues the title carries 13, ten are listed and the text ends in "and 3 more".
    if (listed < issues.size()) text += fmt::format("; and {} more", issues.size() - listed);
    ReportInvalidValue(fmt::format("{} ({}): {}", title, issues.size(), text));
}

}  // namespace veltrix::game_data
