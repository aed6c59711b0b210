#pragma once

#include <cstdint>

namespace veltrix::levels {

/// The ids of the game's own stored records, as their schemas name them. They live with the level records, the lowest
/// of them, so that every record's schema can take its ids from here; in this folder's namespace, as a bare
/// `veltrix::Constants` would clash with the live-ops modules' own `Constants` wherever both are in view. A class id
/// is unique in the game and below 200; a root record's container id equals its class id. Stored files depend on
/// every value.
struct Constants {
    enum class SerializerClass : uint8_t {
        UserProfileData = 1,
        GameProfileData = 2,
        SystemProfileData = 3,
        GameSaveData = 4,
        GameTimeData = 5,
        LevelModelData = 6,
        ArrowModelData = 7,
        DevProfileData = 8,
        UserInventoryData = 9,
        StoreFrontConfig = 10,
        StoreFrontItemData = 11,
        StoreItemContent = 12,
        StoreItemPrice = 13,
        StoreItemStyle = 14,
        StoreItemBadge = 15,
        StorePlacement = 16,
        BoostersTutorialData = 17,
        GlobalAnalyticsData = 18,
        SegmentationData = 19,
        LevelSegmentationData = 20,
        ActiveDaySegmentationData = 21,
        PortalModelData = 22,
        RedirectZoneModelData = 23,
        StopPointModelData = 24,
        LockedZoneModelData = 25,
        MechanicTutorialData = 26,
    };

    /// The records that can be stored on their own. The store-front sub-records cannot.
    enum class SerializerContainer : uint16_t {
        UserProfileData = 1,
        GameProfileData = 2,
        SystemProfileData = 3,
        GameSaveData = 4,
        GameTimeData = 5,
        LevelModelData = 6,
        ArrowModelData = 7,
        DevProfileData = 8,
        UserInventoryData = 9,
        StoreFronConfig = 10,
        BoostersTutorialData = 17,
        GlobalAnalyticsData = 18,
        SegmentationData = 19,
        LevelSegmentationData = 20,
        ActiveDaySegmentationData = 21,
        PortalModelData = 22,
        RedirectZoneModelData = 23,
        StopPointModelData = 24,
        LockedZoneModelData = 25,
        MechanicTutorialData = 26,
    };
};

}  // namespace veltrix::levels
