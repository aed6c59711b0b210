#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventsRecords.h"
#include "platform/analytics/AnalyticsEvents.h"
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
    AnalyticsEventMeta(std::string analyticsId, uint32_t eventId, std::string typeName, std::string version)
        : analyticsId(std::move(analyticsId)),
          eventId(eventId),
          eventTypeName(std::move(typeName)),
          moduleVersion(std::move(version)) {}
    AnalyticsEventMeta(uint32_t eventId, std::string typeName, std::string version)
        : eventId(eventId), eventTypeName(std::move(typeName)), moduleVersion(std::move(version)) {}
    AnalyticsEventMeta(const MasterConfigEventMeta& meta, std::string typeName, std::string version)
        : analyticsId(meta.analyticsId),
          eventId(meta.eventId),
          eventTypeName(std::move(typeName)),
          moduleVersion(std::move(version)) {}
};

/// The framework's analytics: the "lo_" events and its handled failures. A caller that has an analytics id gives it in
/// the meta, which no event sends, so there are no separate overloads that begin with one.
class EventsCoreAnalytics {
public:
    /// The keys under which an award id and an avatar id are listed among claimed rewards.
    static constexpr std::string_view kRewardAward = "award";
    static constexpr std::string_view kRewardAvatar = "avatar";

    // Sent by name, as written; `continue_` goes as "continue".
    enum class AnalyticsEvent : int32_t {
        game_handled_exception,
        lo_screen,
        lo_screen_action,
        lo_download_error,
        lo_validation_error,
        lo_package_download_success,
        lo_show_loading,
        lo_availability,
        lo_state,
        lo_show_banner,
        lo_banner_click,
        lo_deeplink,
        lo_onboarding,
        lo_start,
        lo_restart,
        lo_finish,
        lo_level_start,
        lo_level_finish,
        lo_level_lose,
        lo_stage_finish,
        lo_reward_claim,
        lo_widget,
        lo_widget_action,
        lo_progress
    };
    enum class EventState : int32_t { new_, wait, active, completed, time_out, disappeared, terminated };
    enum class EventFinishReason : int32_t { win, time };
    enum class EventShowState : int32_t { ready, loading };
    enum class EventScreenType : int32_t {
        g_event_reward,
        g_event_tutorial,
        g_event_time_over,
        g_event_win,
        g_event_no_connection,
        g_event_smth_wrong,
        g_event_full_storage,
        ge_screen,
        lo_avatar_prom,
        lo_avatar_reward,
        g_promo_popup,
        g_locked_popup
    };
    enum class ScreenActionType : int32_t { play, continue_, ok, back, contact_us, tutorial, apply, later, close };
    enum class WidgetActionType : int32_t { open };
    using OpenPlacement = events::OpenPlacement;
    /// The same reasons, in the same order, as the platform's older list.
    using ExceptionReason = platform::GameHandledReason;

    /// The name an enumeration value is sent by.
    template <class E>
    static std::string Name(E value) {
        std::string name = engine::EnumName(value);
        // A trailing underscore stands for a keyword ("new", "continue").
        if (name.ends_with('_')) name.pop_back();
        return name;
    }

    /// "game_handled_exception" under the module's own name and version.
    static void GameHandledExceptionInternal(std::string_view source, ExceptionReason reason,
                                             std::string_view subject = {}, std::string_view message = {});
    static void GameHandledException(std::string_view module, std::string_view version, std::string_view source,
                                     std::string_view reason, std::string_view subject, std::string_view message);
    static void GameHandledException(std::string_view module, std::string_view version, std::string_view source,
                                     ExceptionReason reason, std::string_view subject, std::string_view message) {
        GameHandledException(module, version, source, Name(reason), subject, message);
    }

    /// "lo_download_error".
    static void DownloadError(uint32_t eventId, std::string_view typeName, std::string_view subject,
                              std::string_view reason, std::string_view message, std::string_view url,
                              std::string_view moduleVersion, const platform::AnalyticsParams& extras = {});
    static void DownloadError(const AnalyticsEventMeta& meta, std::string_view subject, std::string_view reason,
                              std::string_view message, std::string_view url,
                              const platform::AnalyticsParams& extras = {}) {
        // Without a URL of its own the report names the meta's last download.
        DownloadError(meta.eventId, meta.eventTypeName, subject, reason, message, url.empty() ? meta.url : url,
                      meta.moduleVersion, extras);
    }
    /// The framework's own download failures (configuration, CDN list): uid 0 under its own name and version.
    static void DownloadError(std::string_view subject, std::string_view reason, std::string_view message,
                              std::string_view url) {
        DownloadError(0, kModuleName, subject, reason, message, url, kModuleVersion);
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

using ExceptionReason = EventsCoreAnalytics::ExceptionReason;

}  // namespace veltrix::events
