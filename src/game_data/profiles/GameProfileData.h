/*
 * Holds the saved record of the player's levels, play time, current sequence and tutorial state,
 * together with the schema that ties each member to a numbered field. `GameProfileManager` reads
 * and changes the record in place, then asks its wrapper to write it.
 */
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "game_data/GameMode.h"
#include "game_data/tutorials/TutorialData.h"

namespace veltrix::game_data {

/// The player's progress through the game.
struct GameProfileData {
    using CountByMode = OrderedMap<GameMode, uint32_t>;

    // A mode without an entry counts as 0; `GameProfileManager` looks entries up without adding
    // them.
    CountByMode levelsCompleted;
    CountByMode levelsAttempts;
    bool isZoomTutorialCompleted = false;
    /// From the versions before the inventory, which takes them over once.
    int32_t hintsCount = 0;
    // Booked minutes only: the stretch now running is added by
    // `GameProfileManager::TotalPlayMinutes`. The schema numbers skip from 3 to 5 here, so a
    // field's number is not its position.
    uint32_t totalPlayedMinutes = 0;
    std::string currentSequence = "default";
    BoostersTutorialData boostersTutorialData;
    MechanicTutorialData mechanicTutorialData;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::GameProfileData,
                                                   levels::Constants::SerializerContainer::GameProfileData>(
        "GameProfileData",
        storage::Field<0>(&GameProfileData::levelsCompleted),
        storage::Field<1>(&GameProfileData::levelsAttempts),
        storage::Field<2>(&GameProfileData::isZoomTutorialCompleted),
        storage::Field<3>(&GameProfileData::hintsCount),
        storage::Field<5>(&GameProfileData::totalPlayedMinutes),
        storage::Field<6>(&GameProfileData::currentSequence),
        storage::Field<7>(&GameProfileData::boostersTutorialData),
        storage::Field<8>(&GameProfileData::mechanicTutorialData));
    // clang-format on
};

}  // namespace veltrix::game_data
