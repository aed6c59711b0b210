#pragma once

#include "game_data/profiles/GameProfileData.h"
#include "game_data/profiles/SystemProfileData.h"
#include "game_data/profiles/UserProfileData.h"
#include "game_data/saves/GameSaveData.h"
#include "game_data/saves/GameTimeData.h"
#include "game_data/segmentation/SegmentationData.h"
#include "game_data/serialization/GlobalAnalyticsData.h"
#include "game_data/settings/DevProfileData.h"
#include "game_data/store/StoreFrontConfig.h"
#include "storage/SerializerFacade.h"

namespace veltrix::game_data {

// clang-format off
/// The game's records that can be stored on their own. Their class ids, 1 to 26, are unique across the game. The data
/// wrappers and the level files sit in layers below this one, so they call the containers themselves: for a listed
/// type that is the very call that this makes.
using BinarySerializerFacade = storage::BasicSerializerFacade<"BinarySerializerFacade", storage::TypeNaming::Full,
    BoostersTutorialData, GameProfileData, MechanicTutorialData, SystemProfileData, UserInventoryData, UserProfileData,
    StoreFrontConfig,
    levels::LevelData, levels::ArrowData, levels::RedirectZoneData, levels::StopPointData, levels::PortalData,
    levels::LockedZoneData,
    DevProfileData,
    ActiveDaySegmentationData, LevelSegmentationData, SegmentationData,
    GameSaveData, GameTimeData,
    GlobalAnalyticsData>;
// clang-format on

}  // namespace veltrix::game_data
