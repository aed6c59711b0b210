/*
 * Builds and sends the serializer's handled-failure events. Both log functions go through one
 * sender, which adds the fixed module and version parameters and then whatever the caller
 * supplied.
 */
#include "storage/serializer/SerializerAnalytics.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::storage {

void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::optional<std::string_view> object,
                                         std::optional<std::string_view> message) {
    auto& event = platform::TolvaneAnalytics::Create(Events::game_handled_exception);
    event.AddParam(EnumName(Parameters::module), "serializer").AddParam(EnumName(Parameters::version), "1.4.0");
    event.AddParam(EnumName(Parameters::source), source).AddParam(EnumName(Parameters::reason), EnumName(reason));
    if (object) event.AddParam("object", *object);
    if (message) event.AddParam(EnumName(Parameters::message), *message);
    event.Send();
}

// The type name travels inside the source text and the calling function's name as the message, so
// no object is sent. The formatted string is a temporary that lives until the call returns.
void LogNullRef(std::string_view typeName, std::source_location where) {
    Analytics::SendGameHandledException(fmt::format("[QuilSerializer] NullRef type: {}", typeName),
                                        Analytics::GameHandledException::serialize_error, std::nullopt,
                                        where.function_name());
}

// Here the source text is fixed and the exception's own text goes out as the object.
void LogException(const std::exception& error, std::source_location where) {
    Analytics::SendGameHandledException("[QuilSerializer] Exception:", Analytics::GameHandledException::serialize_error,
                                        error.what(), where.function_name());
}

}  // namespace veltrix::storage
