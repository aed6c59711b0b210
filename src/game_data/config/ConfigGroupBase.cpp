#include "game_data/config/ConfigGroupBase.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/TypeKey.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_data {

using platform::ErrorAnalytics;
using platform::HandledExceptionReason;

void ConfigGroupBase::ReportParseError(const std::string& message) const {
    ErrorAnalytics::SendHandledException("config", HandledExceptionReason::parse_error, TypeKey::OfObject(*this).Name(),
                                         message);
}

void ConfigGroupBase::ReportInvalidValue(const std::string& message) const {
    ErrorAnalytics::SendHandledException("config", HandledExceptionReason::invalid_value,
                                         TypeKey::OfObject(*this).Name(), message);
}

void ConfigGroupBase::ReportIssues(const std::string& title, const std::vector<std::string>& issues) const {
    if (!issues.empty()) ReportInvalidValue(fmt::format("{} ({}): {}", title, issues.size(), Join(issues, "; ")));
}

}  // namespace veltrix::game_data
