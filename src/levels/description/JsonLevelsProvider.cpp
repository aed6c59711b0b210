#include "levels/description/JsonLevelsProvider.h"

#include <fmt/format.h>

#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::levels {

std::optional<LevelData> JsonLevelsProvider::TryGetLevel(std::string_view levelJson, std::string_view errorContext) {
    try {
        return JsonToSerializedBinaryConverter::ConvertToLevelData(levelJson);
    } catch (const std::exception& failure) {
        platform::ErrorAnalytics::SendHandledException(
            "json_levels_provider", platform::HandledExceptionReason::invalid_value, {},
            fmt::format("Failed to convert level {}, exception: {}", errorContext, failure.what()));
        return std::nullopt;
    }
}

}  // namespace veltrix::levels
