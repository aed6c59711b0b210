#pragma once

#include <string_view>

#include "engine/base/Bytes.h"
#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// Reads the JSON description in which daily and event levels arrive.
class JsonToSerializedBinaryConverter {
public:
    static constexpr int kArrowsPerLinkGroup = 2;
    static constexpr int kMaxLinkGroup = 255;
    static constexpr int kMaxPortalPairs = 3;

    /// Throws for a description that is malformed or fails `FindBoundsError`. The id and the name are left unset.
    static LevelData ConvertToLevelData(std::string_view text);
    static Bytes ConvertToBinary(std::string_view text);
};

}  // namespace veltrix::levels
