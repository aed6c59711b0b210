/*
 * Turns map event states, progress, player actions and handled failures into analytics calls,
 * keeping no state of its own. State reports funnel through StateChanged, which builds the
 * analytics identity from a saved meta; reports about a live event take that identity from the
 * event itself. Failures funnel through HandledException, except invalid packages, which have
 * their own framework call. Migration and sync reports bypass the framework helpers: they assemble
 * their parameters here and go straight to TolvaneAnalytics. Everything is read at the moment of
 * the call, so a caller must report a change after the event or its meta already holds the new
 * values.
 */
#include "liveops/map/MapSimpleAnalytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleEvent.h"

namespace veltrix::map {

using events::EventTypeAnalytics;
using Core = events::EventsCoreAnalytics;
using platform::TolvaneAnalytics;

namespace {

constexpr std::string_view kTypeName = Constants::Common::EventTypeName;
// Goes out as the module version of each report; it comes from the constants, not from the
// `version` saved in the module record.
constexpr std::string_view kVersion = Constants::Common::Version;

// The names are report values as well as labels: migration and sync send them as they stand,
// widgets send them in lower case. Renaming one therefore changes the reported data.
std::string_view StateName(MapSimpleGeneralState state) {
    switch (state) {
        case MapSimpleGeneralState::Idle: return "Idle";
        case MapSimpleGeneralState::Active: return "Active";
        case MapSimpleGeneralState::Finished: return "Finished";
    }
    // Reached only by a value outside the cases above; the empty name keeps the function from
    // running off its end, which would be undefined behaviour.
    return "";
}

// Used by the report of a finished event's sync. The views point at string literals, so they stay
// valid after the return.
std::string_view FinishReasonName(MapSimpleFinishReason reason) {
    switch (reason) {
        case MapSimpleFinishReason::None: return "None";
        case MapSimpleFinishReason::Timeout: return "Timeout";
        case MapSimpleFinishReason::Complete: return "Complete";
    }
    return "";
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Packs the old position into one text, since the report's own fields carry the state after the
// sync. Active, segment 2, stage 1, level 7 and progress 0.5 give "Before sync: state:Active,
// segment_id:2, stage:1, level_num:7, level_progress:0.5".
std::string BeforeSyncMessage(const MapSimpleAnalytics::SyncPosition& before) {
    return fmt::format("Before sync: state:{}, segment_id:{}, stage:{}, level_num:{}, level_progress:{}",
                       StateName(before.state), before.segment, before.stage, before.levelNum, before.levelProgress);
}

}  // namespace

// Needs only the saved meta, not a live event, which is what lets StateRemoved report an event
// from its record alone.
void MapSimpleAnalytics::StateChanged(std::string_view state, const MapSimpleEventMetaData& meta,
                                      std::string_view message) {
    events::AnalyticsEventMeta analytics(meta.eventId, std::string(kTypeName), std::string(kVersion));
    // The constructor call above gets only the id, type and version, so the analytics id is filled
    // in separately; without this line the report would not carry the meta's id.
    analytics.analyticsId = meta.analyticsId;
    EventTypeAnalytics::State(analytics, state, meta.segment, message);
}

void MapSimpleAnalytics::StateNew(const MapSimpleEvent& event) {
    StateChanged("new", event.MetaData(), {});
}
void MapSimpleAnalytics::StateWait(const MapSimpleEvent& event) {
    // The only state report here with a message: it is built from the ConditionsPassed bit and the
    // packages controller at the time of the call.
    StateChanged("wait", event.MetaData(),
                 EventTypeAnalytics::WaitMessage(event.MetaData().HasFlag(MapSimpleEventFlags::ConditionsPassed),
                                                 event.PackagesController()));
}
void MapSimpleAnalytics::StateActive(const MapSimpleEvent& event) {
    StateChanged("active", event.MetaData(), {});
}
void MapSimpleAnalytics::StateCompleted(const MapSimpleEvent& event) {
    StateChanged("completed", event.MetaData(), {});
}
void MapSimpleAnalytics::StateTimeout(const MapSimpleEvent& event) {
    StateChanged("time_out", event.MetaData(), {});
}
void MapSimpleAnalytics::StateTerminated(const MapSimpleEvent& event) {
    StateChanged("terminated", event.MetaData(), {});
}
void MapSimpleAnalytics::StateRemoved(const MapSimpleEventMetaData& meta) {
    StateChanged("disappeared", meta, {});
}

void MapSimpleAnalytics::EventStart(const MapSimpleEvent& event) {
    EventTypeAnalytics::Start(event.AnalyticsEventMeta(), event.MetaData().segment, {});
}

void MapSimpleAnalytics::EventFinish(const MapSimpleEvent& event, bool isComplete) {
    // The stage index is 0-based, so index 2 is reported as stage 3. StageFinish, in contrast,
    // hands its stage on exactly as received.
    EventTypeAnalytics::Finish(event.AnalyticsEventMeta(),
                               isComplete ? Core::EventFinishReason::win : Core::EventFinishReason::time,
                               event.Progress().CurrentStageIndex() + 1, event.MetaData().segment, {});
}

void MapSimpleAnalytics::StageFinish(const MapSimpleEvent& event, uint32_t stage, uint32_t seconds) {
    EventTypeAnalytics::StageFinish(event.AnalyticsEventMeta(), event.MetaData().segment, stage, std::nullopt, seconds,
                                    {});
}

void MapSimpleAnalytics::RewardsClaim(const MapSimpleEvent& event, std::optional<uint32_t> awardId,
                                      const std::vector<MapSimpleEventBalanceReward>& rewards) {
    std::vector<EventTypeAnalytics::ClaimEntry> entries;
    // Tests whether an award is present, not its value, so award id 0 is still listed. The award
    // comes before the rewards.
    if (awardId) entries.emplace_back(events::EventsCoreAnalytics::kRewardAward, *awardId);
    for (const MapSimpleEventBalanceReward& reward : rewards) {
        // Each reward becomes an entry of its own, even when two share a type; nothing is merged
        // at this point.
        entries.emplace_back(EventTypeAnalytics::RewardTypeName(reward.rewardType), reward.amount);
    }
    EventTypeAnalytics::RewardsClaim(event.AnalyticsEventMeta(), event.MetaData().segment, event.StartDate(), entries,
                                     {}, event.DatesClock());
}

void MapSimpleAnalytics::OnBannerShown(const MapSimpleEvent& event, std::string_view bannerType) {
    const IMapSimpleEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    // A missing registrar counts as not ready, and the null test must come first because the
    // second half dereferences the pointer.
    const bool ready = registrar && registrar->IsAllRegistered();
    events_ui::EventsUiAnalytics::ShowBanner(event.AnalyticsEventMeta(),
                                             ready ? Core::EventShowState::ready : Core::EventShowState::loading,
                                             event.MetaData().segment, bannerType);
}

void MapSimpleAnalytics::OnBannerClick(const MapSimpleEvent& event, std::string_view bannerType) {
    // The show state is fixed to ready here; unlike OnBannerShown, a click does not consult the
    // registrar.
    EventTypeAnalytics::BannerClick(event.AnalyticsEventMeta(), Core::EventShowState::ready, event.MetaData().segment,
                                    bannerType, {});
}

void MapSimpleAnalytics::OnScreenShow(const MapSimpleEvent& event, ScreenType screen, std::string_view placement) {
    OnScreenShow(event, EnumName(screen), placement);
}
void MapSimpleAnalytics::OnScreenShow(const MapSimpleEvent& event, std::string_view screen,
                                      std::string_view placement) {
    events_ui::EventsUiAnalytics::Screen(event.AnalyticsEventMeta(), screen, placement, event.MetaData().segment);
}
void MapSimpleAnalytics::OnScreenAction(const MapSimpleEvent& event, ScreenType screen,
                                        events_ui::ScreenActionType action) {
    OnScreenAction(event, EnumName(screen), events_ui::ToString(action));
}
void MapSimpleAnalytics::OnScreenAction(const MapSimpleEvent& event, std::string_view screen, std::string_view action) {
    events_ui::EventsUiAnalytics::ScreenAction(event.AnalyticsEventMeta(), screen, action, event.MetaData().segment);
}

// Shared by WidgetShow and WidgetAction, so both describe the same widget with the same fields.
MapSimpleAnalytics::Params MapSimpleAnalytics::GetWidgetAdditions(const MapSimpleEvent& event, WidgetType type,
                                                                  int32_t position) {
    const MapSimpleEventProgressController& progress = event.Progress();
    // A promo widget reports "active" whatever state the event is in; the other types report the
    // real state in lower case.
    const std::string state =
        type == WidgetType::promo ? std::string("active") : LowerCase(StateName(event.GeneralState()));
    // The stage stays 0-based while progress is a 1-based level number capped at the total. With
    // 10 levels, global index 0 gives 1, index 9 gives 10, and index 10 still gives 10; a map
    // without levels gives 0.
    return {{"type", std::string(EnumName(type))},
            {"position", std::to_string(position)},
            {"state", state},
            {"stage", progress.CurrentStageIndex()},
            {"progress", std::min(progress.CurrentLevelIndexGlobal() + 1, progress.LevelsTotal())},
            {"segment_id", event.MetaData().segment}};
}

void MapSimpleAnalytics::WidgetShow(const MapSimpleEvent& event, WidgetType type, int32_t position) {
    EventTypeAnalytics::WidgetShow(event.AnalyticsEventMeta(), GetWidgetAdditions(event, type, position));
}

void MapSimpleAnalytics::WidgetAction(const MapSimpleEvent& event, WidgetType type, WidgetActionType action,
                                      int32_t position) {
    EventTypeAnalytics::WidgetAction(event.AnalyticsEventMeta(), EnumName(action),
                                     GetWidgetAdditions(event, type, position));
}

// The type and version are passed beside the pointer, so the link can be attributed to this module
// even when there is no event.
void MapSimpleAnalytics::Deeplink(const events::AnalyticsEventMeta* meta, std::string_view url, bool isOpen) {
    EventTypeAnalytics::Deeplink(meta, kTypeName, kVersion, url, isOpen, {});
}

void MapSimpleAnalytics::HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                          events::ExceptionReason reason) {
    // The reason moves between source and subject in this call. Source, subject and message are
    // all string views, so swapping two of them would still compile and only garble the report.
    events::EventsCoreAnalytics::GameHandledException(kTypeName, kVersion, source, EnumName(reason), subject, message);
}

void MapSimpleAnalytics::PackageInvalid(const events::AnalyticsEventMeta& meta,
                                        const events::MasterConfigEventPackage& package, std::string_view message) {
    EventTypeAnalytics::PackageInvalid(meta, package, message);
}

void MapSimpleAnalytics::PackageException(const events::AnalyticsEventMeta& meta,
                                          const events::MasterConfigEventPackage& package, std::string_view message,
                                          events::ExceptionReason reason) {
    // The subject is built from the event id and the package, so a failure can be traced to one
    // package of one event.
    HandledException("packages", EventTypeAnalytics::PackageObject(meta.eventId, package), message, reason);
}

void MapSimpleAnalytics::MigrationException(std::string_view subject, std::string_view message,
                                            events::ExceptionReason reason) {
    HandledException("migration", subject, message, reason);
}

namespace {

// Names the resources package for the data error reports. Event 12 running on resources package
// 345 gives "ev_12_resources_345".
std::string ResourcesObject(const MapSimpleEvent& event) {
    uint32_t packageId = 0;
    // Looks only at the versions in use, not at the waiting updates. Without a resources package
    // the id stays 0; with several, the last one wins.
    for (const events::MasterConfigEventPackage& package : event.MetaData().packagesData.current) {
        if (package.packageType == events::EventPackageType::Resources) packageId = package.packageId;
    }
    return fmt::format("ev_{}_resources_{}", event.EventId(), packageId);
}

}  // namespace

void MapSimpleAnalytics::ActionSheetDataError(const MapSimpleEvent& event, std::string_view message) {
    // Source, subject and reason match those of WinScreenDataError, so only the message tells the
    // two failures apart.
    HandledException("packages", ResourcesObject(event), message, events::ExceptionReason::no_data);
}

void MapSimpleAnalytics::WinScreenDataError(const MapSimpleEvent& event, std::string_view message) {
    HandledException("packages", ResourcesObject(event), message, events::ExceptionReason::no_data);
}

void MapSimpleAnalytics::HandleSyncException(const std::exception& exception, bool getData,
                                             events::ExceptionReason reason) {
    // The subject is left empty because a sync failure is not tied to one event; the flag selects
    // which direction is named as the source.
    HandledException(getData ? "sync.getdata" : "sync.setData", {}, exception.what(), reason);
}

void MapSimpleAnalytics::OnEventMigration(uint32_t eventId, MapSimpleGeneralState state, std::string_view levelId,
                                          uint32_t levelNum, uint32_t stage, int32_t segment) {
    Params params{{"uid", eventId},
                  {"lo_type", std::string(kTypeName)},
                  {"state", std::string(StateName(state))},
                  {"module_ver", std::string(kVersion)}};
    // A finished event has no current position to report. OnFinishedEventMigration passes zeros
    // and an empty level id, and this check keeps those fillers out of the report.
    if (state != MapSimpleGeneralState::Finished) {
        params.emplace_back("level_num", levelNum);
        params.emplace_back("stage", stage);
        params.emplace_back("level_id", std::string(levelId));
        params.emplace_back("segment_id", segment);
    }
    TolvaneAnalytics::SendEvent("lo_migrated", params, "OnEventMigration");
}

// The fields describe the position after the sync; the earlier one appears only inside the
// message. Swapping the two arguments would compile, as they share a type.
void MapSimpleAnalytics::OnSyncCurrent(uint32_t eventId, const SyncPosition& now, const SyncPosition& before) {
    TolvaneAnalytics::SendEvent("lo_synced",
                                {{"uid", eventId},
                                 {"lo_type", std::string(kTypeName)},
                                 {"state", std::string(StateName(now.state))},
                                 {"module_ver", std::string(kVersion)},
                                 {"level_num", now.levelNum},
                                 {"level_progress", now.levelProgress},
                                 {"stage", now.stage},
                                 {"segment_id", now.segment},
                                 {"message", BeforeSyncMessage(before)}},
                                "OnSyncCurrent");
}

// Shares the event name with OnSyncCurrent but sends a finish reason in place of level, progress
// and stage. The state is read from the meta, so it must already be the final one.
void MapSimpleAnalytics::OnSyncFinished(const MapSimpleEventMetaData& meta, const SyncPosition& before) {
    TolvaneAnalytics::SendEvent("lo_synced",
                                {{"uid", meta.eventId},
                                 {"lo_type", std::string(kTypeName)},
                                 {"state", std::string(StateName(meta.generalState))},
                                 {"module_ver", std::string(kVersion)},
                                 {"reason", std::string(FinishReasonName(meta.finishReason))},
                                 {"segment_id", meta.segment},
                                 {"message", BeforeSyncMessage(before)}},
                                "OnSyncFinished");
}

}  // namespace veltrix::map
