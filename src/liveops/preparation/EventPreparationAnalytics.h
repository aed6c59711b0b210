#pragma once

#include <string_view>

#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/preparation/widgets/PreparationWidgetAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::preparation {

class PreparationEvent;

/// The module's analytics layer over the framework's "lo_" builders: its handled failures under the module "holiday",
/// version "2.12.7", the additions that its events carry, and the banner's and widgets' reports.
class EventPreparationAnalytics : public PreparationWidgetAnalytics {
public:
    static void GameHandledException(std::string_view source, events::ExceptionReason reason, std::string_view object,
                                     std::string_view message);
    /// Source "package_{type number}_{package id}".
    static void GameHandledException(const events::MasterConfigEventPackage& package, events::ExceptionReason reason,
                                     std::string_view object, std::string_view message);
    /// Source "package_{type name}", for a package that the configuration lacks.
    static void GameHandledException(events::EventPackageType packageType, events::ExceptionReason reason,
                                     std::string_view object, std::string_view message);

    /// "mode" and, once the levels mode is set, "lo_progress_source"; empty without an event.
    static platform::AnalyticsParams GetAdditions(PreparationEvent* event);
    /// "lo_banner_click".
    static void OnBannerClick(PreparationEvent& event, std::string_view bannerType);
};

}  // namespace veltrix::preparation
