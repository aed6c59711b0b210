/*
 * Sends the stats bar template's reports, so that the header needs no analytics include.
 */
#include "game_data/settings/StatsBarVariantsConfig.h"

#include "engine/base/Format.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_data {

namespace {

void Report(const std::string& message) {
    platform::ErrorAnalytics::SendHandledException("ui", platform::HandledExceptionReason::invalid_value,
                                                   "StatsBarVariantsConfig", message);
}

}  // namespace

// A tablet variant without a template can cause two reports: this one, then another for "default"
// if that is missing too.
void detail::ReportMissingStatsBar(const std::string& variant, bool isTablet) {
    Report(Format("{0} / isTablet={1} prefab missing", variant, isTablet));
}

void detail::ReportUnknownStatsBar(ProgressBarType type) {
    Report(Format("variant {0} not found", EnumName(type)));
}

}  // namespace veltrix::game_data
