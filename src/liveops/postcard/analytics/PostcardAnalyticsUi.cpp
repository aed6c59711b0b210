// The postcard's analytics of its banners, screens, widgets, links, any-level counting and package reports.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardEvent.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::postcard {

using events::EventTypeAnalytics;
using events_ui::EventsUiAnalytics;

namespace {

constexpr std::string_view kTypeName = Constants::Common::EventTypeName;
constexpr std::string_view kVersion = Constants::Common::Version;

// Gives an empty list when the event has no additions, so callers can merge or pass the result
// without a check.
PostcardAnalytics::Params Additions(const PostcardEvent& event) {
    return PostcardAnalytics::GetAdditionsDict(&event).value_or(PostcardAnalytics::Params());
}

/// The event's identity as the screen and banner events name it: its id with the module's own name and version.
events::AnalyticsEventMeta ModuleMeta(const PostcardEvent& event) {
    // This is a copy, so the overrides below do not reach the event's own metadata, which the
    // widget and any-level reports send as it stands.
    events::AnalyticsEventMeta meta = event.AnalyticsEventMeta();
    meta.eventId = event.EventId();
    meta.eventTypeName = kTypeName;
    meta.moduleVersion = kVersion;
    return meta;
}

// Reports missing data under an id made of the event and its Resources package, so the report can
// be traced to one package.
void ResourcesDataError(const PostcardEvent& event, std::string_view message) {
    // Stays 0 when the configuration lists no Resources package, so event 12 would give
    // "ev_12_resources_0". If several are listed, the loop runs on and the last one wins.
    uint32_t packageId = 0;
    for (const events::MasterConfigEventPackage& package : event.Config().packages) {
        if (package.packageType == events::EventPackageType::Resources) packageId = package.packageId;
    }
    PostcardAnalytics::HandledException("packages", fmt::format("ev_{}_resources_{}", event.EventId(), packageId),
                                        message, events::ExceptionReason::no_data);
}

// Shared body of the start and finish reports for any-level play. The stage goes out as the raw
// index: an index of 2 is sent as 2 here, while the level reports in SubControllerLevels add one
// and send 3.
void AnyLevel(std::string_view name, std::string_view caller, const PostcardEvent& event, int32_t difficulty,
              const std::string& levelId) {
    const events::AnalyticsEventMeta& meta = event.AnalyticsEventMeta();
    PostcardAnalytics::Params params{{"uid", meta.eventId},
                                     {"lo_type", meta.eventTypeName},
                                     {"segment_id", event.MetaData().segment},
                                     {"stage", event.Progress().CurrentStageIndex()},
                                     {"difficulty_level", difficulty},
                                     {"module_ver", meta.moduleVersion}};
    // An unknown level is left out of the report instead of being sent as an empty text.
    if (!levelId.empty()) params.emplace_back("level_id", levelId);
    EventTypeAnalytics::Merge(params, Additions(event));
    platform::TolvaneAnalytics::SendEvent(name, params, caller);
}

}  // namespace

// The show state is fixed to `ready` for every click, whatever state the event is in; the segment
// comes from the event's metadata.
void PostcardAnalytics::OnBannerClick(const PostcardEvent& event, std::string_view bannerType) {
    EventTypeAnalytics::BannerClick(ModuleMeta(event), events::EventsCoreAnalytics::EventShowState::ready,
                                    event.MetaData().segment, bannerType, Additions(event));
}

// Turns the enum into its name and hands over to the text overload, so both forms produce the same
// event. Renaming an enumerator therefore changes what analytics receives.
void PostcardAnalytics::OnScreenShow(const PostcardEvent& event, ScreenType screen, std::string_view placement) {
    OnScreenShow(event, EnumName(screen), placement);
}

// Both show overloads end here, where the module's own name and version replace those in the
// event's metadata.
void PostcardAnalytics::OnScreenShow(const PostcardEvent& event, std::string_view screen, std::string_view placement) {
    EventsUiAnalytics::Screen(ModuleMeta(event), screen, placement, event.MetaData().segment, Additions(event));
}

// Screen and action are both turned into text before the text overload sends them.
void PostcardAnalytics::OnScreenAction(const PostcardEvent& event, ScreenType screen,
                                       events_ui::ScreenActionType action) {
    OnScreenAction(event, EnumName(screen), events_ui::ToString(action));
}

void PostcardAnalytics::OnScreenAction(const PostcardEvent& event, std::string_view screen, std::string_view action) {
    EventsUiAnalytics::ScreenAction(ModuleMeta(event), screen, action, event.MetaData().segment, Additions(event));
}

// For screens known only by name: the action is still typed and is converted the same way as in
// the enum overload.
void PostcardAnalytics::OnScreenAction(const PostcardEvent& event, std::string_view screen,
                                       events_ui::ScreenActionType action) {
    OnScreenAction(event, screen, events_ui::ToString(action));
}

// Collects the fields that the show and action reports of a widget share. Optional fields are
// added only when they carry something, so a missing field means "not applicable" and not zero.
PostcardAnalytics::Params PostcardAnalytics::GetWidgetAdditions(const PostcardEvent& event, int32_t position,
                                                                WidgetType type, int32_t value,
                                                                std::optional<std::string> boosters) {
    const PostcardEventProgressController& progress = event.Progress();
    Params params{{"position", std::to_string(position)},
                  {"progress", progress.IsComplete() ? progress.LevelsTotal() : progress.CurrentLevelIndexGlobal()},
                  {"segment_id", event.MetaData().segment},
                  {"stage", progress.CurrentStageIndex()},
                  {"state", EnumName(event.GeneralState())},
                  {"type", EnumName(type)},
                  {"lo_progress_source", event.IsThroughProgress() ? "cross_levels" : "unique_levels"}};
    // Zero is a real amount and is sent. A negative value leaves the field out, so a caller with
    // nothing to report can pass -1.
    if (value >= 0) params.emplace_back("value", value);
    if (boosters) params.emplace_back("boosters", std::move(*boosters));
    // The currency balance is sent only for events with through progress, the same ones whose
    // source above is "cross_levels".
    if (event.IsThroughProgress()) params.emplace_back("currency_count", progress.Currency().CurrentBalance());
    return params;
}

// The amount becomes the "value" field. When the rewarded offer is enabled, the "boosters" field
// carries "rewarded"; otherwise that field is absent.
void PostcardAnalytics::WidgetShow(const PostcardEvent& event, WidgetType type, int32_t position, int32_t amount,
                                   bool rewardedEnable) {
    EventTypeAnalytics::WidgetShow(
        event.AnalyticsEventMeta(),
        GetWidgetAdditions(event, position, type, amount,
                           rewardedEnable ? std::optional<std::string>("rewarded") : std::nullopt));
}

// Uses the same fields as the show report, but a click on the rewarded offer is marked
// "double_currency" in "boosters", so the two reports use different words there.
void PostcardAnalytics::WidgetAction(const PostcardEvent& event, WidgetType type, WidgetActionType actionType,
                                     int32_t position, int32_t value, bool clickOnRewarded) {
    EventTypeAnalytics::WidgetAction(
        event.AnalyticsEventMeta(), EnumName(actionType),
        GetWidgetAdditions(event, position, type, value,
                           clickOnRewarded ? std::optional<std::string>("double_currency") : std::nullopt));
}

// The event may be null, for a link that belongs to no event. The metadata is then null and the
// additions are empty, and the module's name and version, passed separately, still identify the
// type.
void PostcardAnalytics::Deeplink(const PostcardEvent* event, std::string_view url, bool isOpen) {
    const events::AnalyticsEventMeta* meta = event ? &event->AnalyticsEventMeta() : nullptr;
    EventTypeAnalytics::Deeplink(meta, kTypeName, kVersion, url, isOpen,
                                 event ? Additions(*event) : PostcardAnalytics::Params());
}

// Differs from the finish report only in the event name and the caller name; the fields come from
// one shared helper, so a change there affects both.
void PostcardAnalytics::AnyLevelStart(const PostcardEvent& event, int32_t difficulty, const std::string& levelId) {
    AnyLevel("lo_level_start", "AnyLevelStart", event, difficulty, levelId);
}

void PostcardAnalytics::AnyLevelFinish(const PostcardEvent& event, int32_t difficulty, const std::string& levelId) {
    AnyLevel("lo_level_finish", "AnyLevelFinish", event, difficulty, levelId);
}

// Sends the same report as the win-screen variant, under the same package id, so only the message
// tells the two apart.
void PostcardAnalytics::ActionSheetDataError(const PostcardEvent& event, std::string_view message) {
    ResourcesDataError(event, message);
}

void PostcardAnalytics::WinScreenDataError(const PostcardEvent& event, std::string_view message) {
    ResourcesDataError(event, message);
}

}  // namespace veltrix::postcard
