/*
 * Builds and sends the analytics events of rate-us. The helpers in the unnamed namespace fill in
 * the parameters that several events share and return the unsent event, so each public method has
 * to finish with Send. The reason of a display event is remembered in engine state, which lets the
 * feedback window report the reason of the prompt before it.
 */
#include "screens/win/rate_us/RateUsAnalytics.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "screens/win/rate_us/RateUsConstants.h"

namespace veltrix::screens {

using platform::TolvaneAnalytics;

namespace {

struct LastDisplay {
    RateUsAnalytics::Reason reason = RateUsAnalytics::Reason::planned;
};

using enum RateUsAnalytics::Events;
using FailedReason = RateUsAnalytics::LocalizationFailedReason;

TolvaneAnalytics& Create(RateUsAnalytics::Events event, int32_t successCounter) {
    // Used by the display, failed and action events, so that each carries the count of won levels
    // under the same name.
    return TolvaneAnalytics::Create(event).AddParam("game_number_complete", std::to_string(successCounter));
}

// The two star answers get readable texts, and the other actions go out under their enumerator's
// name, so close is sent as "close".
std::string ActionText(RateUsAnalytics::PopupAction action) {
    if (action == RateUsAnalytics::PopupAction::stars1) return "1-4 stars";
    if (action == RateUsAnalytics::PopupAction::stars5) return "5 stars";
    return EnumName(action);
}

// Unlike the prompt events, these name the module and send its version as "version", not
// "module_ver". They carry no level count.
TolvaneAnalytics& Failure(RateUsAnalytics::Events event, const std::string& source, FailedReason reason,
                          const std::string& message) {
    return TolvaneAnalytics::Create(event)
        .AddParam("module", rate_us::kModuleName)
        .AddParam("version", rate_us::kModuleVersion)
        .AddParam("source", source)
        .AddParam("reason", EnumName(reason))
        .AddParam("message", message);
}

TolvaneAnalytics& ReadFailure(const std::string& source, const std::string& message) {
    return Failure(game_handled_exception, source, FailedReason::read_exception, message);
}

TolvaneAnalytics& DownloadFailure(const std::string& source, const std::string& message) {
    // The first download_error is the event, brought in by the using enum above; the qualified one
    // is the reason parameter.
    return Failure(download_error, source, FailedReason::download_error, message);
}

}  // namespace

// Kept with the engine's state, so that a new run starts from planned.
RateUsAnalytics::Reason& RateUsAnalytics::ReasonType() {
    return Engine::State<LastDisplay>().reason;
}

void RateUsAnalytics::SendDisplayEvent(int32_t successCounter, Type type, Placement placement, Reason reason) {
    // Stored for feedback too, but there it writes back the value just read, so the prompt's
    // reason survives.
    ReasonType() = reason;
    Create(rate_us_display, successCounter)
        .AddParam("type", EnumName(type))
        .AddParam("placement", EnumName(placement))
        .AddParam("module_ver", rate_us::kModuleVersion)
        .AddParam("reason", EnumName(reason))
        .Send();
}

void RateUsAnalytics::SendFailedEvent(int32_t successCounter, Type type, Placement placement,
                                      std::vector<RateFailedReason>& reasons) {
    // Sorts the caller's own list into the order in which the enumerators are declared, so the
    // same set of reasons gives the same text. Duplicates stay.
    std::ranges::sort(reasons);
    std::vector<std::string> names;
    for (const RateFailedReason reason : reasons) names.push_back(EnumName(reason));
    // Reasons crash and level_failed are sent as "[level_failed,crash]".
    Create(rate_us_failed, successCounter)
        .AddParam("reason", "[" + Join(names, ",") + "]")
        .AddParam("type", EnumName(type))
        .AddParam("placement", EnumName(placement))
        .AddParam("module_ver", rate_us::kModuleVersion)
        .Send();
}

void RateUsAnalytics::SendActionEvent(int32_t successCounter, Type type, Placement placement, PopupAction action,
                                      std::string_view scenario) {
    Create(rate_us_action, successCounter)
        .AddParam("type", EnumName(type))
        .AddParam("action", ActionText(action))
        .AddParam("placement", EnumName(placement))
        .AddParam("module_ver", rate_us::kModuleVersion)
        .AddParam("scenario", scenario)
        .Send();
}

void RateUsAnalytics::SendFeedbackDisplayEvent(int32_t successCounter) {
    // Reads the remembered reason, so the prompt's display event must have been sent first;
    // otherwise it is planned.
    SendDisplayEvent(successCounter, Type::feedback, Placement::filter, ReasonType());
}

void RateUsAnalytics::SendFeedbackActionEvent(int32_t successCounter, PopupAction action) {
    SendActionEvent(successCounter, Type::feedback, Placement::filter, action, "feedback");
}

void RateUsAnalytics::SendLocalizationReadFailedEvent(const std::string& source) {
    ReadFailure(source, "Failed to read RateUs localization file " + source).Send();
}

void RateUsAnalytics::SendLocalizationDownloadFailedEvent(const std::string& source) {
    DownloadFailure(source, "Failed to download RateUs localization file").Send();
}

void RateUsAnalytics::SendFontReadFailedEvent(const std::string& source) {
    ReadFailure(source, "Failed to read RateUs font file from " + source).Send();
}

void RateUsAnalytics::SendFontDownloadFailedEvent(const std::string& source) {
    DownloadFailure(source, "Failed to download RateUs font file " + source).Send();
}

}  // namespace veltrix::screens
