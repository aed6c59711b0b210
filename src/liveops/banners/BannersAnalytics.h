#pragma once

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::banners {

inline constexpr std::string_view kModuleName = "quilbanners";
inline constexpr std::string_view kModuleVersion = "1.4.4";

/// A failure that the carousel survives; the reason is a listed one, sent by name, or a text.
inline void ReportBannersFailure(std::string_view source, const platform::ReasonText& reason, std::string_view object,
                                 std::string_view message) {
    platform::TolvaneAnalytics::HandledException(kModuleName, source, reason, kModuleVersion, object, message);
}

}  // namespace veltrix::banners
