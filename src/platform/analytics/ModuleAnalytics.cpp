/*
 * Starts events that carry a module's version and reports that module's failures through the same
 * builder chain.
 */
#include "platform/analytics/ModuleAnalytics.h"

namespace veltrix::platform {

// The event comes back open: the caller adds its parameters and must end with `Send`, which
// returns the builder to its pool.
TolvaneAnalytics& ModuleAnalytics::CreateWithDefaultParameters(std::string_view eventId) const {
    return TolvaneAnalytics::Create(eventId).AddParam("module_ver", version);
}

void ModuleAnalytics::SendGameHandledException(std::string_view source, const ReasonText& reason,
                                               std::string_view object, std::string_view message) const {
    CreateWithDefaultParameters("game_handled_exception")
        .AddParam("module", module)
        .AddParam("version", version)
        .AddParam("source", source)
        .AddParam("reason", reason.text)
        .AddOptionalParam("object", !object.empty(), object)
        .AddOptionalParam("message", !message.empty(), message)
        .Send();
}

}  // namespace veltrix::platform
