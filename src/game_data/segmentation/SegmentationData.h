#pragma once

#include <string>
#include <vector>

#include "game_data/GameMode.h"
#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// One won level.
struct LevelSegmentationData {
    GameMode gameMode = GameMode::Default;
    std::string levelId;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::LevelSegmentationData,
                                                   levels::Constants::SerializerContainer::LevelSegmentationData>(
        "LevelSegmentationData",
        storage::Field<1>(&LevelSegmentationData::gameMode),
        storage::Field<2>(&LevelSegmentationData::levelId));
    // clang-format on
};

/// A UTC day on which the game was opened.
struct ActiveDaySegmentationData {
    /// When the entry was made, in ticks.
    int64_t timestamp = 0;
    std::vector<LevelSegmentationData> finishedLevels;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::ActiveDaySegmentationData,
                                                   levels::Constants::SerializerContainer::ActiveDaySegmentationData>(
        "ActiveDaySegmentationData",
        storage::Field<1>(&ActiveDaySegmentationData::timestamp),
        storage::ListField<2>(&ActiveDaySegmentationData::finishedLevels));
    // clang-format on
};

/// The player's active days, oldest first.
struct SegmentationData {
    std::vector<ActiveDaySegmentationData> daysData;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::SegmentationData,
                                                   levels::Constants::SerializerContainer::SegmentationData>(
        "SegmentationData",
        storage::ListField<1>(&SegmentationData::daysData));
    // clang-format on
};

}  // namespace veltrix::game_data
