#include "storage/serializer/SerializerAnalytics.h"

#include <fmt/format.h>

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::storage {

namespace {

void SendGameHandledException(std::string_view source, platform::OptionalText object, std::string_view message) {
    platform::TolvaneAnalytics::Create("game_handled_exception")
        .AddParam("module", "serializer")
        .AddParam("version", "1.4.0")
        .AddParam("source", source)
        .AddParam("reason", "serialize_error")
        .AddParamIfNotNull("object", object)
        .AddParam("message", message)
        .Send();
}

}  // namespace

void LogNullRef(std::string_view typeName, std::source_location where) {
    SendGameHandledException(fmt::format("[QuilSerializer] NullRef type: {}", typeName), {}, where.function_name());
}

void LogException(const std::exception& error, std::source_location where) {
    SendGameHandledException("[QuilSerializer] Exception:", error.what(), where.function_name());
}

}  // namespace veltrix::storage
