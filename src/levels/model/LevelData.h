#pragma once

#include <string>
#include <vector>

#include "levels/model/ArrowData.h"
#include "levels/model/LevelDifficulty.h"
#include "levels/model/MechanicsData.h"

namespace veltrix::levels {

/// A level and the progress made in it. A copy shares nothing with its source.
struct LevelData {
    /// The id and the name are not stored: whoever loads the level sets them.
    int32_t id = 0;
    std::string name;
    int32_t fieldWidth = 0;
    int32_t fieldHeight = 0;
    /// An arrow's index here is its identity everywhere.
    std::vector<ArrowData> arrows;
    LevelDifficulty difficulty = LevelDifficulty::Basic;
    std::vector<PortalData> portals;
    std::vector<RedirectZoneData> redirectZones;
    std::vector<StopPointData> stopPoints;
    std::vector<LockedZoneData> lockedZones;

    Vec2Int FieldSize() const { return {fieldWidth, fieldHeight}; }

    bool operator==(const LevelData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<Constants::SerializerClass::LevelModelData,
                                                   Constants::SerializerContainer::LevelModelData>("LevelData",
        storage::Field<1>(&LevelData::fieldWidth),
        storage::Field<2>(&LevelData::fieldHeight),
        storage::ListField<3>(&LevelData::arrows),
        storage::Field<4>(&LevelData::difficulty),
        storage::ListField<5>(&LevelData::portals),
        storage::ListField<6>(&LevelData::redirectZones),
        storage::ListField<7>(&LevelData::stopPoints),
        storage::ListField<8>(&LevelData::lockedZones));
    // clang-format on
};

}  // namespace veltrix::levels
