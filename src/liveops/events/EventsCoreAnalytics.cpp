/*
 * Turns the framework's reports into named parameter lists and hands them to TolvaneAnalytics
 * together with the sender's name. Handled exceptions share one helper, which shortens long texts
 * and leaves out empty ones; events that accept extras share another, which merges the two lists.
 * Nothing is stored between calls, so a report holds just what its caller and the event's meta
 * supply.
 */
#include "liveops/events/EventsCoreAnalytics.h"

#include <algorithm>

#include "engine/base/Enum.h"
#include "liveops/events/DictionaryExt.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/StringExt.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::events {

using platform::AnalyticsParams;
using platform::TolvaneAnalytics;

namespace {

// Works byte by byte, so "AbC" becomes "abc". The cast to unsigned char is needed because
// std::tolower is undefined for negative values other than EOF, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// `caller` is the sender's own name, which the wrapper's reports of a bad event name carry.
void SendHandledException(std::string_view module, std::string_view version, std::string_view source,
                          std::string_view reason, std::string_view subject, std::string_view message,
                          std::string_view caller) {
    AnalyticsParams params{{"module", std::string(module)},
                           {"version", std::string(version)},
                           {"source", StringExt::Truncate(source, StringExt::kDefaultMaxLength, true)},
                           {"reason", std::string(reason)}};
    // Absent rather than empty: with neither a subject nor a message the event carries just the
    // four parameters above.
    if (!subject.empty()) params.emplace_back("object", std::string(subject));
    if (!message.empty())
        params.emplace_back("message", StringExt::Truncate(message, StringExt::kDefaultMaxLength, false));
    TolvaneAnalytics::SendEvent("game_handled_exception", params, caller);
}

}  // namespace

void EventsCoreAnalytics::GameHandledExceptionInternal(std::string_view source, ExceptionReason reason,
                                                       std::string_view subject, std::string_view message) {
    SendHandledException(kModuleName, kModuleVersion, source, EnumName(reason), subject, message,
                         "GameHandledExceptionInternal");
}

// The header's overload with an ExceptionReason ends here too, its reason already turned into
// text. Only the source and message are shortened; the module, version, reason and subject go out
// whole.
void EventsCoreAnalytics::GameHandledException(std::string_view module, std::string_view version,
                                               std::string_view source, std::string_view reason,
                                               std::string_view subject, std::string_view message) {
    SendHandledException(module, version, source, reason, subject, message, "GameHandledException");
}

// The time and URL come from the meta, so they must be set there before this call; a meta whose
// time was never set sends 0.
void EventsCoreAnalytics::DownloadSuccess(const AnalyticsEventMeta& meta, float freeSpaceMb, EventPackageType type,
                                          bool isUpdate) {
    TolvaneAnalytics::SendEvent("lo_package_download_success",
                                {{"uid", meta.eventId},
                                 {"lo_type", meta.eventTypeName},
                                 {"time_1s", meta.time},
                                 {"disk_space", freeSpaceMb},
                                 {"url", meta.url},
                                 {"category", Lower(EnumName(type))},
                                 {"update", std::string(isUpdate ? "true" : "false")},
                                 {"module_ver", meta.moduleVersion}},
                                "DownloadSuccess");
}

void EventsCoreAnalytics::AvailabilityChanged(const IEventTypeController& controller, bool isEnabled,
                                              bool isTemporarilyDisabled) {
    // The type's own switch outranks the temporary one: a disabled type reports "off" even when it
    // is also temporarily disabled, and "off_temp" needs an enabled type. The result below comes
    // from `isEnabled` alone, so "on" here can go out beside a result of "off".
    const char* state = !controller.IsEnabled() ? "off" : isTemporarilyDisabled ? "off_temp" : "on";
    TolvaneAnalytics::SendEvent("lo_availability",
                                {{"lo_type", controller.EventTypeName()},
                                 {"state", std::string(state)},
                                 {"result", std::string(isEnabled ? "on" : "off")},
                                 {"module_ver", controller.Version()}},
                                "AvailabilityChanged");
}

namespace {

/// The extras after the event's own parameters; an extra of the same name loses.
void SendWithExtras(std::string_view name, AnalyticsParams params, const AnalyticsParams& extras,
                    std::string_view caller) {
    TolvaneAnalytics::SendEvent(name, DictionaryExt::AddRange(params, extras), caller);
}

}  // namespace

// The header's shorter overloads end here, the framework's own failures with uid 0. Unlike a
// handled exception, this event keeps its empty texts as empty parameters and does not shorten the
// message here.
void EventsCoreAnalytics::DownloadError(uint32_t eventId, std::string_view typeName, std::string_view subject,
                                        std::string_view reason, std::string_view message, std::string_view url,
                                        std::string_view moduleVersion, const AnalyticsParams& extras) {
    SendWithExtras("lo_download_error",
                   {{"uid", eventId},
                    {"lo_type", std::string(typeName)},
                    {"object", std::string(subject)},
                    {"reason", std::string(reason)},
                    {"message", std::string(message)},
                    {"url", std::string(url)},
                    {"module_ver", std::string(moduleVersion)}},
                   extras, "DownloadError");
}

void EventsCoreAnalytics::Onboarding(const AnalyticsEventMeta& meta, std::string_view step, uint16_t totalSteps,
                                     const AnalyticsParams& extras) {
    SendWithExtras("lo_onboarding",
                   {{"uid", meta.eventId},
                    {"lo_type", meta.eventTypeName},
                    {"step", std::string(step)},
                    {"total_steps", uint32_t(totalSteps)},
                    {"module_ver", meta.moduleVersion}},
                   extras, "Onboarding");
}

// The time is the caller's `seconds`, not the meta's own time, although DownloadSuccess sends that
// one under the same key. The reward list arrives already joined and is passed on uncut as the
// message. The segment is signed, so a negative value goes out as it is.
void EventsCoreAnalytics::RewardClaim(const AnalyticsEventMeta& meta, int32_t segment, uint32_t seconds,
                                      std::string_view rewards, const AnalyticsParams& extras) {
    SendWithExtras("lo_reward_claim",
                   {{"uid", meta.eventId},
                    {"lo_type", meta.eventTypeName},
                    {"time_1s", seconds},
                    {"segment_id", segment},
                    {"message", std::string(rewards)},
                    {"module_ver", meta.moduleVersion}},
                   extras, "RewardClaim");
}

}  // namespace veltrix::events
