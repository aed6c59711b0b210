#include "levels/description/JsonLevelsProvider.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Problems.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/validation/LevelDataValidator.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::levels {

std::optional<LevelData> JsonLevelsProvider::TryGetLevel(std::string_view levelJson, std::string_view errorContext) {
    std::string message;
    try {
        LevelData level = JsonToSerializedBinaryConverter::ConvertToLevelData(levelJson);
        // A level that no taps can win would hold the player on a board that never ends.
        const LevelDataValidator::Errors errors = LevelDataValidator::ValidatePlayable(level);
        if (errors.empty()) return level;
        message = fmt::format("Level {} cannot be played: {}", errorContext, fmt::join(errors, "; "));
        // It reads as a sound level, so nothing else would show that it was turned away.
        Problems::Report(message);
    } catch (const std::exception& failure) {
        message = fmt::format("Failed to convert level {}, exception: {}", errorContext, failure.what());
    }
    platform::ErrorAnalytics::SendHandledException("json_levels_provider",
                                                   platform::HandledExceptionReason::invalid_value, {}, message);
    return std::nullopt;
}

}  // namespace veltrix::levels
