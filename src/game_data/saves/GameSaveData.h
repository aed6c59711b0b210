#pragma once

#include <memory>
#include <string>

#include "levels/model/LevelData.h"
#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// One attempt at a level. Its counters wrap at their width.
struct GameSaveData {
    std::string levelId;
    /// Arrows released, and arrows halted at a stop point.
    uint32_t moves = 0;
    /// The level as it stands; the board plays on this very object.
    std::shared_ptr<levels::LevelData> model;
    uint8_t livesRemaining = 0;
    uint8_t secondChancesSeen = 0;
    uint16_t hintsUsed = 0;
    uint8_t livesLost = 0;
    uint16_t zoomCount = 0;
    uint16_t gridSwitches = 0;
    uint16_t erasersUsed = 0;
    uint16_t wandsUsed = 0;
    int32_t initialCoins = 0;
    bool gridPurchasedForLevel = false;
    /// A copy of the level as it was first loaded.
    std::shared_ptr<levels::LevelData> originalLevelData;
    int32_t movesRemaining = 0;
    /// The start moves, and those that second chances added.
    int32_t movesGranted = 0;
    /// 0 on a level played with lives.
    int32_t movesStart = 0;
    /// Granted in earlier attempts whose counters were carried over.
    int32_t movesGrantedBefore = 0;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::GameSaveData,
                                                   levels::Constants::SerializerContainer::GameSaveData>("GameSaveData",
        storage::Field<1>(&GameSaveData::levelId),
        storage::Field<2>(&GameSaveData::moves),
        storage::Field<3>(&GameSaveData::model),
        storage::Field<4>(&GameSaveData::livesRemaining),
        storage::Field<5>(&GameSaveData::secondChancesSeen),
        storage::Field<6>(&GameSaveData::hintsUsed),
        storage::Field<7>(&GameSaveData::livesLost),
        storage::Field<8>(&GameSaveData::zoomCount),
        storage::Field<9>(&GameSaveData::gridSwitches),
        storage::Field<10>(&GameSaveData::erasersUsed),
        storage::Field<11>(&GameSaveData::wandsUsed),
        storage::Field<12>(&GameSaveData::initialCoins),
        storage::Field<13>(&GameSaveData::gridPurchasedForLevel),
        storage::Field<14>(&GameSaveData::originalLevelData),
        storage::Field<15>(&GameSaveData::movesRemaining),
        storage::Field<16>(&GameSaveData::movesGranted),
        storage::Field<17>(&GameSaveData::movesStart),
        storage::Field<18>(&GameSaveData::movesGrantedBefore));
    // clang-format on
};

}  // namespace veltrix::game_data
