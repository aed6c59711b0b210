#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "liveops/events/EventsRecords.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::events {

class IEventTypeController;

/// The identity of one event in the framework's analytics.
struct AnalyticsEventMeta {
    std::string analyticsId;
    uint32_t eventId = 0;
    std::string eventTypeName;
    std::string moduleVersion;
    /// Of the last package download, set by the downloader.
    std::string url;
    uint32_t time = 0;

    AnalyticsEventMeta() = default;
    AnalyticsEventMeta(uint32_t eventId, std::string typeName, std::string version)
        : eventId(eventId), eventTypeName(std::move(typeName)), moduleVersion(std::move(version)) {}
    AnalyticsEventMeta(const MasterConfigEventMeta& meta, std::string typeName, std::string version)
        : analyticsId(meta.analyticsId),
          eventId(meta.eventId),
          eventTypeName(std::move(typeName)),
          moduleVersion(std::move(version)) {}
};

enum class ExceptionReason : int32_t {
    no_data,
    invalid_value,
    parse_error,
    no_file,
    read_exception,
    write_exception,
    download_error
};

/// The framework's analytics: the "lo_" events and its handled failures.
class EventsCoreAnalytics {
public:
    /// "game_handled_exception" under the module's own name and version.
    static void GameHandledExceptionInternal(std::string_view source, ExceptionReason reason,
                                             std::string_view subject = {}, std::string_view message = {});
    static void GameHandledException(std::string_view module, std::string_view version, std::string_view source,
                                     std::string_view reason, std::string_view subject, std::string_view message);

    /// "lo_download_error". An event of no event type names the framework and its version.
    static void DownloadError(uint32_t eventId, std::string_view typeName, std::string_view subject,
                              std::string_view reason, std::string_view message, std::string_view url,
                              std::string_view moduleVersion);
    static void DownloadError(const AnalyticsEventMeta& meta, std::string_view subject, std::string_view reason,
                              std::string_view message, std::string_view url) {
        DownloadError(meta.eventId, meta.eventTypeName, subject, reason, message, url, meta.moduleVersion);
    }

    /// "lo_package_download_success".
    static void DownloadSuccess(const AnalyticsEventMeta& meta, float freeSpaceMb, EventPackageType type,
                                bool isUpdate);

    /// "lo_availability" of one event type.
    static void AvailabilityChanged(const IEventTypeController& controller, bool isEnabled, bool isTemporarilyDisabled);

    /// "lo_onboarding": one step of an event's onboarding funnel.
    static void Onboarding(const AnalyticsEventMeta& meta, std::string_view step, uint16_t totalSteps,
                           const platform::AnalyticsParams& extras = {});
    /// "lo_reward_claim", with the claimed rewards as "name:amount" items joined by ",".
    static void RewardClaim(const AnalyticsEventMeta& meta, int32_t segment, uint32_t seconds, std::string_view rewards,
                            const platform::AnalyticsParams& extras = {});
};

}  // namespace veltrix::events
