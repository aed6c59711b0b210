/*
 * Builds the parameters of the live-event analytics and sends them under `lo_` names. Most methods
 * list the base fields from the event's meta and pass them to `Send`, which merges the caller's
 * extras and hands the result to the analytics wrapper. Handled exceptions and reward claims go
 * through `EventsCoreAnalytics` instead. The remaining helpers only make text: package names,
 * reward names, and the summary of what a waiting event has ready. Nothing is kept between calls,
 * so counts, times and stages are reported just as the caller gives them.
 */
#include "liveops/events/types/EventTypeAnalytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Enum.h"
#include "liveops/events/DictionaryExt.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/StringExt.h"
#include "liveops/events/packages/CommonEventPackagesController.h"

namespace veltrix::events {

using platform::TolvaneAnalytics;

namespace {

/// `caller` is the sender's own name, which the wrapper's reports of a bad event name carry.
void Send(std::string_view name, EventTypeAnalytics::Params params, const EventTypeAnalytics::Params& extras,
          std::string_view caller) {
    // `params` was taken by value, so the merge changes only this call's list.
    EventTypeAnalytics::Merge(params, extras);
    TolvaneAnalytics::SendEvent(name, params, caller);
}

// Any name other than the start and the lose counts as a finish, so a further level event would
// need its own case here.
std::string_view LevelCaller(std::string_view name) {
    if (name == "lo_level_start") return "LevelStart";
    return name == "lo_level_lose" ? "LevelLose" : "LevelFinish";
}

}  // namespace

// What becomes of a key present in both lists is up to `AddRange`, for `Send` and `StageFinish`
// alike.
void EventTypeAnalytics::Merge(Params& params, const Params& extras) {
    DictionaryExt::AddRange(params, extras);
}

// The same formatter writes the message of a reward claim, so a change to it shows in both.
std::string EventTypeAnalytics::BoostersText(const EventBoosters& boosters) {
    return DictionaryExt::FormatToString(boosters);
}

// `message` is sent even when empty, so the field is there for each state. Reports of a bad event
// name carry `EventStateChanged`, not this method's name.
void EventTypeAnalytics::State(const AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                               std::string_view message, const Params& extras) {
    Send("lo_state",
         {{"state", std::string(state)},
          {"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"message", std::string(message)},
          {"module_ver", meta.moduleVersion}},
         extras, "EventStateChanged");
}

void EventTypeAnalytics::Start(const AnalyticsEventMeta& meta, uint32_t segment, const Params& extras) {
    Send("lo_start",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras, "EventStart");
}

// `reason` and `stage` are not checked against the event; the caller must pass the stage reached
// at the finish.
void EventTypeAnalytics::Finish(const AnalyticsEventMeta& meta, std::string_view reason, uint32_t stage,
                                uint32_t segment, const Params& extras) {
    Send("lo_finish",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"reason", std::string(reason)},
          {"stage", stage},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras, "EventFinish");
}

void EventTypeAnalytics::StageFinish(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t stage,
                                     std::optional<uint32_t> levelNum, uint32_t seconds, const Params& extras) {
    Params params{{"uid", meta.eventId}, {"lo_type", meta.eventTypeName},
                  {"time_1s", seconds},  {"segment_id", segment},
                  {"stage", stage},      {"module_ver", meta.moduleVersion}};
    // The extras are merged here and not by `Send`, whose extras argument is used for the level
    // number; that number is therefore merged last.
    Merge(params, extras);
    Params levels;
    // Without a level number the list stays empty and the event goes out with no `level_num` at
    // all, so a missing level can't be mistaken for level 0.
    if (levelNum) levels.emplace_back("level_num", *levelNum);
    Send("lo_stage_finish", std::move(params), levels, "StageFinish");
}

void EventTypeAnalytics::Level(std::string_view name, const AnalyticsEventMeta& meta, const EventPlayRequest& request,
                               uint32_t segment, uint32_t stage, std::string_view boosters, uint32_t seconds,
                               const Params& extras) {
    // A start has no result yet; a finish or lose without boosters still reports its time. The uid is the played
    // event's, which the meta of another event may not share.
    const bool withResult = name != "lo_level_start";
    // Fields are appended one by one so that the two optional ones keep a fixed place: the time
    // before `level_num`, the boosters before `segment_id`.
    Params params{{"uid", request.eventId}, {"lo_type", meta.eventTypeName}};
    if (withResult) params.emplace_back("time_1s", seconds);
    params.emplace_back("level_num", request.levelNum);
    params.emplace_back("level_id", request.levelId);
    if (withResult) params.emplace_back("boosters", std::string(boosters));
    params.emplace_back("segment_id", segment);
    params.emplace_back("stage", stage);
    params.emplace_back("difficulty_level", request.difficulty);
    params.emplace_back("module_ver", meta.moduleVersion);
    // One method serves several level events, so the caller name is derived from the event name.
    Send(name, std::move(params), extras, LevelCaller(name));
}

// `meta` may be null, and the uid is then 0. Type name and version come as arguments of their own,
// so such a report still tells which type handled the link.
void EventTypeAnalytics::Deeplink(const AnalyticsEventMeta* meta, std::string_view typeName, std::string_view version,
                                  std::string_view url, bool result, const Params& extras) {
    Send("lo_deeplink",
         {{"uid", meta ? meta->eventId : 0u},
          {"lo_type", std::string(typeName)},
          // A link comes from outside and may be of any length: whole, it went into the event and the event's stored
          // copy unbounded. Its first characters say what it was, as a failure's message does.
          {"url", StringExt::Truncate(url, StringExt::kDefaultMaxLength, false)},
          {"result", result ? 1 : 0},
          {"module_ver", std::string(version)}},
         extras, "Deeplink");
}

// `subject` travels as the `object` field; `PackageInvalid` fills it with the package's type and
// id.
void EventTypeAnalytics::ValidationError(const AnalyticsEventMeta& meta, std::string_view subject,
                                         std::string_view message, const Params& extras) {
    Send("lo_validation_error",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"object", std::string(subject)},
          {"message", std::string(message)},
          {"module_ver", meta.moduleVersion}},
         extras, "ValidationError");
}

// `attempt` is the caller's count; nothing here counts restarts.
void EventTypeAnalytics::Restart(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t attempt,
                                 const Params& extras) {
    Send("lo_restart",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"attempt_num", attempt},
          {"module_ver", meta.moduleVersion}},
         extras, "EventRestart");
}

// The base fields say only that progress changed in an event; what changed has to come in
// `extras`.
void EventTypeAnalytics::Progress(const AnalyticsEventMeta& meta, uint32_t segment, const Params& extras) {
    Send("lo_progress",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras, "ProgressChanged");
}

// No segment is sent with the widget events, unlike the start or progress; a caller that needs one
// adds it through `extras`.
void EventTypeAnalytics::WidgetShow(const AnalyticsEventMeta& meta, const Params& extras) {
    Send("lo_widget", {{"uid", meta.eventId}, {"lo_type", meta.eventTypeName}, {"module_ver", meta.moduleVersion}},
         extras, "WidgetShow");
}

void EventTypeAnalytics::WidgetAction(const AnalyticsEventMeta& meta, std::string_view action, const Params& extras) {
    Send("lo_widget_action",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"action", std::string(action)},
          {"module_ver", meta.moduleVersion}},
         extras, "WidgetAction");
}

// An empty `bannerType` is sent as `standard`, so the `type` field is not left blank for banners
// without a special kind.
void EventTypeAnalytics::BannerClick(const AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                                     std::string_view bannerType, const Params& extras) {
    Send("lo_banner_click",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"state", std::string(state)},
          {"type", std::string(bannerType.empty() ? "standard" : bannerType)},
          {"module_ver", meta.moduleVersion}},
         extras, "ClickBanner");
}

void EventTypeAnalytics::CurrencyGot(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t value, uint32_t balance,
                                     std::string_view source, bool rewarded) {
    // `value` is the amount of this gain and `currency_count` the balance passed with it. There
    // are no extras to merge, so the event skips `Send` and goes straight to the wrapper.
    Params params{{"uid", meta.eventId},
                  {"lo_type", meta.eventTypeName},
                  {"segment_id", segment},
                  {"value", value},
                  {"currency_count", balance},
                  {"source", std::string(source)},
                  {"module_ver", meta.moduleVersion}};
    // Here the `boosters` field only marks rewarded income; for other income it is left out, not
    // sent empty.
    if (rewarded) params.emplace_back("boosters", "rewarded");
    TolvaneAnalytics::SendEvent("lo_currency_got", params, "CurrencyGot");
}

// The reason is sent as the text of its enum value, so renaming a value of `ExceptionReason`
// changes what the reports show.
void EventTypeAnalytics::HandledException(const EventTypeIdentity& type, std::string_view source,
                                          ExceptionReason reason, std::string_view subject, std::string_view message) {
    EventsCoreAnalytics::GameHandledException(type.typeName, type.version, source, EnumName(reason), subject, message);
}

// Serves failures for which only the package type is at hand. The source is `package_` and the
// type's name, without an id.
void EventTypeAnalytics::PackageTypeException(const EventTypeIdentity& type, EventPackageType packageType,
                                              ExceptionReason reason, std::string_view subject,
                                              std::string_view message) {
    HandledException(type, "package_" + EnumName(packageType), reason, subject, message);
}

void EventTypeAnalytics::PackageException(const EventTypeIdentity& type, const MasterConfigEventPackage& package,
                                          ExceptionReason reason, std::string_view subject, std::string_view message) {
    // The type is written as its number here, so a package of type 2 with id 15 gives
    // `package_2_15`. `PackageInvalid` writes the lower-case name in the same place, and a search
    // across both kinds of report must allow for that.
    HandledException(type, fmt::format("package_{}_{}", static_cast<uint32_t>(package.packageType), package.packageId),
                     reason, subject, message);
}

void EventTypeAnalytics::RewardsClaim(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t startDate,
                                      const std::vector<ClaimEntry>& entries, const Params& extras, EventClock clock) {
    // A level may grant two rewards of one type: keyed once each, the second would be lost or clash with the
    // first, so the claim reports their sum.
    std::vector<ClaimEntry> summed;
    // A linear search keeps the order in which keys first appear: A 50, B 1, A 30 become A 80, B
    // 1.
    for (const auto& [key, amount] : entries) {
        const auto found = std::ranges::find(summed, key, &ClaimEntry::first);
        if (found == summed.end()) {
            summed.emplace_back(key, amount);
        } else {
            found->second += amount;
        }
    }
    // Without entries no claim is sent. Entries whose amounts are all 0 still are, since only
    // their presence is checked.
    if (summed.empty()) return;
    const std::string message = DictionaryExt::FormatToString(summed);
    const uint32_t now = clock.NowUnix();
    // A clock behind the start reports 0 seconds, because the unsigned difference would wrap: now
    // 990 and start 1000 would give 4294967286.
    EventsCoreAnalytics::RewardClaim(meta, static_cast<int32_t>(segment), now >= startDate ? now - startDate : 0,
                                     message, extras);
}

std::string EventTypeAnalytics::LowerTypeName(EventPackageType type) {
    std::string name = EnumName(type);
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values,
    // which a plain `char` may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void EventTypeAnalytics::PackageInvalid(const AnalyticsEventMeta& meta, const MasterConfigEventPackage& package,
                                        std::string_view message) {
    ValidationError(meta, fmt::format("package_{}_{}", LowerTypeName(package.packageType), package.packageId), message);
}

// The event id keeps one package used by two events apart: event 7 with levels package 12 gives
// `ev_7_levels_12`.
std::string EventTypeAnalytics::PackageObject(uint32_t eventId, const MasterConfigEventPackage& package) {
    return fmt::format("ev_{}_{}_{}", eventId, LowerTypeName(package.packageType), package.packageId);
}

// Lists what is already in place, not what is missing. With the conditions passed, banner and
// levels downloaded and only the banner valid, the text is
// `conditions_passed,banner_downloaded,levels_downloaded,banner_valid`. A null `packages` leaves
// out the package part.
std::string EventTypeAnalytics::WaitMessage(bool conditionsPassed, const CommonEventPackagesController* packages) {
    using enum EventPackageType;
    std::string message;
    const auto add = [&](std::string_view item) {
        message += item;
        message += ',';
    };
    if (conditionsPassed) add("conditions_passed");
    if (packages) {
        // This order fixes the order of the items in the message, for downloads and validity
        // alike.
        const std::pair<EventPackageType, std::string_view> order[] = {
            {Banner, "banner"}, {Resources, "res"}, {Levels, "levels"}, {Localization, "loc"}};
        if (packages->IsAllDownloaded()) {
            add("all_downloaded");
        } else {
            for (const auto& [type, name] : order) {
                // A type without a file controller is passed over, so the message does not tell it
                // from one still downloading.
                const CommonEventPackageFileController* file = packages->GetPackageFileController(type);
                if (file && file->IsDownloaded()) add(fmt::format("{}_downloaded", name));
            }
        }
        // Validity is summed up apart from the downloads, so `all_downloaded` can stand beside
        // single `_valid` items.
        if (packages->IsAllValid()) {
            add("all_valid");
        } else {
            for (const auto& [type, name] : order) {
                const ICommonEventPackageValidator* validator = packages->GetPackageValidator(type);
                // A package not validated yet is left out just like an invalid one; the validity
                // is asked for only once a check has been made.
                if (validator && validator->IsPackageValidated() && validator->IsPackageValid()) {
                    add(fmt::format("{}_valid", name));
                }
            }
        }
    }
    // Each item brought its own comma, so the last one goes; `pop_back` on an empty string would
    // be undefined.
    if (!message.empty()) message.pop_back();
    return message;
}

// The type comes as a raw byte and may match no enumerator, which gives an empty name. With no
// `default` in the switch, compilers can warn when an enumerator is added without a name.
std::string_view EventTypeAnalytics::RewardTypeName(uint8_t type) {
    switch (static_cast<EventsRewardType>(type)) {
        case EventsRewardType::Hints: return "Hints";
        case EventsRewardType::Coins: return "Coins";
        case EventsRewardType::Custom: return "Custom";
    }
    return "";
}

}  // namespace veltrix::events
