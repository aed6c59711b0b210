#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/timers/EventClock.h"
#include "liveops/events/types/EventTypeIdentity.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::events {

/// The "lo_" events that every event type sends about its events. Each carries the event id as "uid", the type name as
/// "lo_type" and the module version as "module_ver", all taken from the meta; a type's own additions follow, and a key
/// that is set already keeps its value.
class CommonEventPackagesController;

class EventTypeAnalytics {
public:
    using Params = platform::AnalyticsParams;
    /// A claimed reward's key ("award", a reward type's name, ...) and amount.
    using ClaimEntry = std::pair<std::string, uint32_t>;

    using Core = EventsCoreAnalytics;

    /// "lo_state".
    static void State(const AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                      std::string_view message, const Params& extras = {});
    static void State(const AnalyticsEventMeta& meta, Core::EventState state, uint32_t segment,
                      std::string_view message, const Params& extras = {}) {
        State(meta, Core::Name(state), segment, message, extras);
    }
    /// "lo_start": the first show of an event's banner.
    static void Start(const AnalyticsEventMeta& meta, uint32_t segment, const Params& extras);
    /// "lo_finish".
    static void Finish(const AnalyticsEventMeta& meta, std::string_view reason, uint32_t stage, uint32_t segment,
                       const Params& extras);
    static void Finish(const AnalyticsEventMeta& meta, Core::EventFinishReason reason, uint32_t stage, uint32_t segment,
                       const Params& extras) {
        Finish(meta, Core::Name(reason), stage, segment, extras);
    }
    /// "lo_stage_finish"; "level_num" only where the type reports one.
    static void StageFinish(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t stage,
                            std::optional<uint32_t> levelNum, uint32_t seconds, const Params& extras);
    /// "lo_level_start", "lo_level_finish" or "lo_level_lose". The finish and lose always carry the time and the
    /// boosters, the empty text when there were none.
    static void Level(std::string_view name, const AnalyticsEventMeta& meta, const EventPlayRequest& request,
                      uint32_t segment, uint32_t stage, const EventBoosters* boosters, uint32_t seconds,
                      const Params& extras) {
        Level(name, meta, request, segment, stage, boosters ? BoostersText(*boosters) : std::string(), seconds, extras);
    }
    /// The same with the boosters already written as their text.
    static void Level(std::string_view name, const AnalyticsEventMeta& meta, const EventPlayRequest& request,
                      uint32_t segment, uint32_t stage, std::string_view boosters, uint32_t seconds,
                      const Params& extras);
    /// "lo_deeplink"; uid 0 when no event was found. The url is cut to its first 128 characters.
    static void Deeplink(const AnalyticsEventMeta* meta, std::string_view typeName, std::string_view version,
                         std::string_view url, bool result, const Params& extras);
    /// "lo_validation_error": a package or setting of the event that its checks refused.
    static void ValidationError(const AnalyticsEventMeta& meta, std::string_view subject, std::string_view message,
                                const Params& extras = {});
    /// "lo_restart": the event began again, for the `attempt`th time.
    static void Restart(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t attempt, const Params& extras = {});
    /// "lo_progress": the event's progress moved; the type says how in `extras`.
    static void Progress(const AnalyticsEventMeta& meta, uint32_t segment, const Params& extras = {});
    /// "lo_widget": a win-screen widget of the event showed; the type describes it in `extras`.
    static void WidgetShow(const AnalyticsEventMeta& meta, const Params& extras);
    /// "lo_widget_action".
    static void WidgetAction(const AnalyticsEventMeta& meta, std::string_view action, const Params& extras);
    static void WidgetAction(const AnalyticsEventMeta& meta, Core::WidgetActionType action, const Params& extras) {
        WidgetAction(meta, Core::Name(action), extras);
    }
    /// "lo_banner_click", with the banner's show state as "lo_show_banner" has it ("ready" or "loading").
    static void BannerClick(const AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                            std::string_view bannerType, const Params& extras);
    static void BannerClick(const AnalyticsEventMeta& meta, Core::EventShowState state, uint32_t segment,
                            std::string_view bannerType, const Params& extras) {
        BannerClick(meta, Core::Name(state), segment, bannerType, extras);
    }
    /// "lo_currency_got"; "boosters" is "rewarded" for a rewarded boost.
    static void CurrencyGot(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t value, uint32_t balance,
                            std::string_view source, bool rewarded);

    /// "game_handled_exception" of the type, from a source text.
    static void HandledException(const EventTypeIdentity& type, std::string_view source, ExceptionReason reason,
                                 std::string_view subject, std::string_view message);
    /// The same with the source "package_{type name}", as for a package the configuration lacks.
    static void PackageTypeException(const EventTypeIdentity& type, EventPackageType packageType,
                                     ExceptionReason reason, std::string_view subject, std::string_view message);
    /// The same with the source "package_{type number}_{package id}".
    static void PackageException(const EventTypeIdentity& type, const MasterConfigEventPackage& package,
                                 ExceptionReason reason, std::string_view subject, std::string_view message);

    /// "lo_reward_claim" of the seconds since `startDate`. Entries of one key are summed into one, so two rewards of
    /// one type on a level report their total; nothing is sent for no entry.
    /// `startDate` is unix seconds of `clock`.
    static void RewardsClaim(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t startDate,
                             const std::vector<ClaimEntry>& entries, const Params& extras,
                             EventClock clock = EventClock::Local());
    /// "lo_validation_error" of one package, as "package_{type}_{id}".
    static void PackageInvalid(const AnalyticsEventMeta& meta, const MasterConfigEventPackage& package,
                               std::string_view message);
    /// "ev_{event id}_{type}_{package id}": the object of a package's handled exception.
    static std::string PackageObject(uint32_t eventId, const MasterConfigEventPackage& package);

    /// The message of a waiting "lo_state": what the event has so far, passed conditions, downloads and valid
    /// packages, comma-separated.
    static std::string WaitMessage(bool conditionsPassed, const CommonEventPackagesController* packages);
    /// "Hints", "Coins" or "Custom".
    static std::string_view RewardTypeName(uint8_t type);
    /// "banner", "resources", "localization" or "levels".
    static std::string LowerTypeName(EventPackageType type);

    /// "key:value" pairs joined by commas, in the order the boosters were put in.
    static std::string BoostersText(const EventBoosters& boosters);
    /// Appends what `params` lacks.
    static void Merge(Params& params, const Params& extras);
};

}  // namespace veltrix::events
