#include "liveops/events/types/EventTypeAnalytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::events {

using platform::TolvaneAnalytics;

namespace {

void Send(std::string_view name, EventTypeAnalytics::Params params, const EventTypeAnalytics::Params& extras) {
    EventTypeAnalytics::Merge(params, extras);
    TolvaneAnalytics::SendEvent(name, params, "EventTypeAnalytics");
}

}  // namespace

void EventTypeAnalytics::Merge(Params& params, const Params& extras) {
    for (const auto& [key, value] : extras) {
        const bool taken = std::ranges::any_of(params, [&](const auto& param) { return param.first == key; });
        if (!taken) params.emplace_back(key, value);
    }
}

std::string EventTypeAnalytics::BoostersText(const EventBoosters& boosters) {
    std::string text;
    for (const auto& [key, value] : boosters) {
        if (!text.empty()) text += ',';
        text += key + ':' + value;
    }
    return text;
}

void EventTypeAnalytics::State(const AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                               std::string_view message) {
    Send("lo_state",
         {{"state", std::string(state)},
          {"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"message", std::string(message)},
          {"module_ver", meta.moduleVersion}},
         {});
}

void EventTypeAnalytics::Start(const AnalyticsEventMeta& meta, uint32_t segment, const Params& extras) {
    Send("lo_start",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::Finish(const AnalyticsEventMeta& meta, std::string_view reason, uint32_t stage,
                                uint32_t segment, const Params& extras) {
    Send("lo_finish",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"reason", std::string(reason)},
          {"stage", stage},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::StageFinish(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t stage,
                                     uint32_t levelNum, uint32_t seconds, const Params& extras) {
    Params params{{"uid", meta.eventId}, {"lo_type", meta.eventTypeName},
                  {"time_1s", seconds},  {"segment_id", segment},
                  {"stage", stage},      {"module_ver", meta.moduleVersion}};
    Merge(params, extras);
    Send("lo_stage_finish", std::move(params), {{"level_num", levelNum}});
}

void EventTypeAnalytics::Level(std::string_view name, const AnalyticsEventMeta& meta, const EventPlayRequest& request,
                               uint32_t segment, uint32_t stage, const EventBoosters* boosters, uint32_t seconds,
                               const Params& extras) {
    // A start has no result yet; a finish or lose without boosters still reports its time.
    const bool withResult = name != "lo_level_start";
    Params params{{"uid", meta.eventId}, {"lo_type", meta.eventTypeName}};
    if (withResult) params.emplace_back("time_1s", seconds);
    params.emplace_back("level_num", request.levelNum);
    params.emplace_back("level_id", request.levelId);
    if (withResult) params.emplace_back("boosters", boosters ? BoostersText(*boosters) : std::string());
    params.emplace_back("segment_id", segment);
    params.emplace_back("stage", stage);
    params.emplace_back("difficulty_level", request.difficulty);
    params.emplace_back("module_ver", meta.moduleVersion);
    Send(name, std::move(params), extras);
}

void EventTypeAnalytics::Deeplink(const AnalyticsEventMeta* meta, std::string_view typeName, std::string_view version,
                                  std::string_view url, bool result, const Params& extras) {
    Send("lo_deeplink",
         {{"uid", meta ? meta->eventId : 0u},
          {"lo_type", std::string(typeName)},
          {"url", std::string(url)},
          {"result", result ? 1 : 0},
          {"module_ver", std::string(version)}},
         extras);
}

void EventTypeAnalytics::ValidationError(const AnalyticsEventMeta& meta, std::string_view subject,
                                         std::string_view message, const Params& extras) {
    Send("lo_validation_error",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"object", std::string(subject)},
          {"message", std::string(message)},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::Restart(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t attempt,
                                 const Params& extras) {
    Send("lo_restart",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"attempt_num", attempt},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::Progress(const AnalyticsEventMeta& meta, uint32_t segment, const Params& extras) {
    Send("lo_progress",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::WidgetShow(const AnalyticsEventMeta& meta, const Params& extras) {
    Send("lo_widget", {{"uid", meta.eventId}, {"lo_type", meta.eventTypeName}, {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::WidgetAction(const AnalyticsEventMeta& meta, std::string_view action, const Params& extras) {
    Send("lo_widget_action",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"action", std::string(action)},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::BannerClick(const AnalyticsEventMeta& meta, uint32_t segment, std::string_view bannerType,
                                     const Params& extras) {
    Send("lo_banner_click",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"state", "ready"},
          {"type", std::string(bannerType.empty() ? "standard" : bannerType)},
          {"module_ver", meta.moduleVersion}},
         extras);
}

void EventTypeAnalytics::CurrencyGot(const AnalyticsEventMeta& meta, uint32_t segment, uint32_t value, uint32_t balance,
                                     std::string_view source, bool rewarded) {
    Params params{{"uid", meta.eventId},
                  {"lo_type", meta.eventTypeName},
                  {"segment_id", segment},
                  {"value", value},
                  {"currency_count", balance},
                  {"source", std::string(source)},
                  {"module_ver", meta.moduleVersion}};
    if (rewarded) params.emplace_back("boosters", "rewarded");
    TolvaneAnalytics::SendEvent("lo_currency_got", params, "CurrencyGot");
}

void EventTypeAnalytics::HandledException(const EventTypeIdentity& type, std::string_view source,
                                          ExceptionReason reason, std::string_view subject, std::string_view message) {
    EventsCoreAnalytics::GameHandledException(type.typeName, type.version, source, EnumName(reason), subject, message);
}

void EventTypeAnalytics::PackageTypeException(const EventTypeIdentity& type, EventPackageType packageType,
                                              ExceptionReason reason, std::string_view subject,
                                              std::string_view message) {
    HandledException(type, "package_" + EnumName(packageType), reason, subject, message);
}

void EventTypeAnalytics::PackageException(const EventTypeIdentity& type, const MasterConfigEventPackage& package,
                                          ExceptionReason reason, std::string_view subject, std::string_view message) {
    HandledException(type, fmt::format("package_{}_{}", static_cast<uint32_t>(package.packageType), package.packageId),
                     reason, subject, message);
}

}  // namespace veltrix::events
