#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/map/MapRecords.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::map {

class MapSimpleEvent;

/// Every analytics event of the map type: the framework's "lo_" events with type "map" and version "1.6.0", and the
/// module's own "lo_migrated" and "lo_synced".
class MapSimpleAnalytics {
public:
    using Params = platform::AnalyticsParams;

    enum class ScreenType : int32_t { ge_screen };
    enum class AnalyticsEvent : int32_t { lo_migrated, lo_synced };
    enum class WidgetType : int32_t { progress, promo, currency };
    enum class WidgetActionType : int32_t { open };

    // "lo_state".
    static void StateChanged(std::string_view state, const MapSimpleEventMetaData& meta, std::string_view message);
    static void StateNew(const MapSimpleEvent& event);
    /// Lists what the event has so far: passed conditions, downloads, valid packages.
    static void StateWait(const MapSimpleEvent& event);
    static void StateActive(const MapSimpleEvent& event);
    static void StateCompleted(const MapSimpleEvent& event);
    static void StateTimeout(const MapSimpleEvent& event);
    static void StateTerminated(const MapSimpleEvent& event);
    static void StateRemoved(const MapSimpleEventMetaData& meta);

    // The event's life.
    static void EventStart(const MapSimpleEvent& event);
    /// "lo_finish": reason "win" or "time", with the 1-based stage reached.
    static void EventFinish(const MapSimpleEvent& event, bool isComplete);
    /// "lo_stage_finish" of the 0-based stage just finished.
    static void StageFinish(const MapSimpleEvent& event, uint32_t stage, uint32_t seconds);
    /// "lo_reward_claim"; rewards of one type are summed. Nothing when there is nothing to list.
    static void RewardsClaim(const MapSimpleEvent& event, std::optional<uint32_t> awardId,
                             const std::vector<MapSimpleEventBalanceReward>& rewards);

    // Banners, screens and widgets.
    /// "ready" once all four packages registered, else "loading".
    static void OnBannerShown(const MapSimpleEvent& event, std::string_view bannerType);
    static void OnBannerClick(const MapSimpleEvent& event, std::string_view bannerType);
    static void OnScreenShow(const MapSimpleEvent& event, ScreenType screen, std::string_view placement);
    static void OnScreenShow(const MapSimpleEvent& event, std::string_view screen, std::string_view placement);
    static void OnScreenAction(const MapSimpleEvent& event, ScreenType screen, events_ui::ScreenActionType action);
    static void OnScreenAction(const MapSimpleEvent& event, std::string_view screen, std::string_view action);
    static void WidgetShow(const MapSimpleEvent& event, WidgetType type, int32_t position);
    static void WidgetAction(const MapSimpleEvent& event, WidgetType type, WidgetActionType action, int32_t position);
    static Params GetWidgetAdditions(const MapSimpleEvent& event, WidgetType type, int32_t position);
    /// "lo_deeplink"; event 0 and no analytics id without an event.
    static void Deeplink(const events::AnalyticsEventMeta* meta, std::string_view url, bool isOpen);

    // Handled failures.
    static void HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                 events::ExceptionReason reason);
    /// "lo_validation_error" of one package.
    static void PackageInvalid(const events::AnalyticsEventMeta& meta, const events::MasterConfigEventPackage& package,
                               std::string_view message);
    static void PackageException(const events::AnalyticsEventMeta& meta,
                                 const events::MasterConfigEventPackage& package, std::string_view message,
                                 events::ExceptionReason reason);
    static void MigrationException(std::string_view subject, std::string_view message, events::ExceptionReason reason);
    static void ActionSheetDataError(const MapSimpleEvent& event, std::string_view message);
    static void WinScreenDataError(const MapSimpleEvent& event, std::string_view message);
    static void HandleSyncException(const std::exception& exception, bool getData, events::ExceptionReason reason);

    // Sync and migration.
    static void OnEventMigration(uint32_t eventId, MapSimpleGeneralState state, std::string_view levelId,
                                 uint32_t levelNum, uint32_t stage, int32_t segment);
    static void OnFinishedEventMigration(uint32_t eventId) {
        OnEventMigration(eventId, MapSimpleGeneralState::Finished, {}, 0, 0, 0);
    }
    /// A position before the sync, for the report's message.
    struct SyncPosition {
        MapSimpleGeneralState state = MapSimpleGeneralState::Idle;
        int32_t segment = 0;
        uint32_t stage = 0;
        uint32_t levelNum = 0;
        float levelProgress = 0;
    };
    static void OnSyncCurrent(uint32_t eventId, const SyncPosition& now, const SyncPosition& before);
    static void OnSyncFinished(const MapSimpleEventMetaData& meta, const SyncPosition& before);
};

}  // namespace veltrix::map
