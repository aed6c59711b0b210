/*
 * Holds the two records that keep the taught boosters and mechanics. A newly built record has
 * nothing taught. The tutorial data providers copy a record from the profile manager, change a
 * flag and hand it back whole. Each Schema pairs the members with field numbers counted from 0, so
 * a new member also needs an entry there to be part of it.
 */
#pragma once

#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::game_data {

/// Which boosters the player has been taught.
struct BoostersTutorialData {
    // With its threshold of 4, the hint's tutorial is due on level 5.
    bool isHintTutorialCompleted = false;
    // The eraser unlocks after 7 levels, so its tutorial falls on level 8.
    bool isEraserTutorialCompleted = false;
    // The threshold 11 puts this tutorial on level 12.
    bool isMagicStickTutorialCompleted = false;
    // Due on level 7, before the eraser's, though the field comes last.
    bool isGridTutorialCompleted = false;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::BoostersTutorialData,
                                                   levels::Constants::SerializerContainer::BoostersTutorialData>(
        "BoostersTutorialData",
        storage::Field<0>(&BoostersTutorialData::isHintTutorialCompleted),
        storage::Field<1>(&BoostersTutorialData::isEraserTutorialCompleted),
        storage::Field<2>(&BoostersTutorialData::isMagicStickTutorialCompleted),
        storage::Field<3>(&BoostersTutorialData::isGridTutorialCompleted));
    // clang-format on
};

/// Which board mechanics the player has been taught.
struct MechanicTutorialData {
    // While a mechanic's flag is false, the milestone that brings it can still be a target of the
    // progress display.
    bool isPortalTutorialCompleted = false;
    bool isStopPointTutorialCompleted = false;
    bool isRedirectZoneTutorialCompleted = false;
    bool isLockedZoneTutorialCompleted = false;
    bool isTwoSidedArrowTutorialCompleted = false;
    bool isBindedArrowsTutorialCompleted = false;
    /// How many core levels were completed when the latest of them was shown.
    int32_t lastTutorialShownInLevel = -1;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::MechanicTutorialData,
                                                   levels::Constants::SerializerContainer::MechanicTutorialData>(
        "MechanicTutorialData",
        storage::Field<0>(&MechanicTutorialData::isPortalTutorialCompleted),
        storage::Field<1>(&MechanicTutorialData::isStopPointTutorialCompleted),
        storage::Field<2>(&MechanicTutorialData::isRedirectZoneTutorialCompleted),
        storage::Field<3>(&MechanicTutorialData::isLockedZoneTutorialCompleted),
        storage::Field<4>(&MechanicTutorialData::isTwoSidedArrowTutorialCompleted),
        storage::Field<5>(&MechanicTutorialData::isBindedArrowsTutorialCompleted),
        storage::Field<6>(&MechanicTutorialData::lastTutorialShownInLevel));
    // clang-format on
};

}  // namespace veltrix::game_data
