#pragma once

#include <optional>
#include <string_view>

#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// The converter for descriptions from a server: a failure is reported, not thrown.
class JsonLevelsProvider {
public:
    /// `errorContext` names the level in the report.
    static std::optional<LevelData> TryGetLevel(std::string_view levelJson, std::string_view errorContext);
};

}  // namespace veltrix::levels
