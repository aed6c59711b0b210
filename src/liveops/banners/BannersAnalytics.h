#pragma once

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::banners {

inline void ReportBannersFailure(std::string_view source, platform::HandledExceptionReason reason,
                                 std::string_view message) {
    platform::TolvaneAnalytics::HandledException("quilbanners", source, reason, "1.4.4", "", message);
}

}  // namespace veltrix::banners
