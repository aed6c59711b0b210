/*
 * Builds and sends the "game_handled_exception" event. The game and module variants both end in
 * `SendCustomHandledException`, the first by filling in "game" as the module, and the enumerated
 * reason becomes text on the way.
 */
#include "platform/analytics/AnalyticsEvents.h"

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::platform {

void AnalyticsEvents::SendCustomHandledException(std::string_view module, std::string_view source,
                                                 std::string_view reason, OptionalText object, OptionalText message,
                                                 OptionalText version) {
    TolvaneAnalytics& event = TolvaneAnalytics::Create("game_handled_exception");
    event.AddParam("module", module).AddParam("source", source).AddParam("reason", reason);
    event.AddParamIfNotNull("version", version);
    // Tests presence, not content: an empty text is still added, an absent one leaves the
    // parameter out.
    if (object) event.AddParamWithValidation("object", *object);
    if (message) event.AddParamWithValidation("message", *message);
    event.Send();
}

void AnalyticsEvents::SendGameHandledException(std::string_view source, GameHandledReason reason, OptionalText object,
                                               OptionalText message) {
    SendModuleHandledException("game", source, reason, object, message);
}

void AnalyticsEvents::SendModuleHandledException(std::string_view module, std::string_view source,
                                                 GameHandledReason reason, OptionalText object, OptionalText message,
                                                 OptionalText version) {
    // The reason travels as its name, so `parse_error` is sent as "parse_error"; renaming an
    // enumerator changes the data sent.
    SendCustomHandledException(module, source, EnumName(reason), object, message, version);
}

}  // namespace veltrix::platform
