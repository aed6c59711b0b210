/*
 * Holds the saved record of the player's settings, purchases and inventory, with the schema that
 * gives each member its field number. The initial values here are those of a new profile, except
 * for `isAdsEnabled`, which the wrapper in `UserProfileManager.cpp` sets when it creates one.
 */
#pragma once

#include "game_data/inventory/UserInventoryData.h"

namespace veltrix::game_data {

/// The player's preferences and possessions.
struct UserProfileData {
    bool isSound = true;
    bool isMusic = true;
    bool isAutolock = false;
    bool isVibration = true;
    /// False only for a stored record without the field; a new profile starts with true.
    bool isAdsEnabled = false;
    // `UserProfileManager::SetHasAnyZendeskTickets` ignores false, so that setter can turn this on
    // but not off again.
    bool hasAnyZendeskTickets = false;
    uint8_t notificationIndex = 0;
    // Nested in this record as a single field, so writing the profile writes the inventory with
    // it.
    UserInventoryData inventoryData;
    bool isSpecialOfferPurchased = false;
    bool isMasterOfferPurchased = false;
    int32_t interstitialShowCount = 0;

    // clang-format off
    static constexpr auto Schema = storage::Record<levels::Constants::SerializerClass::UserProfileData,
                                                   levels::Constants::SerializerContainer::UserProfileData>(
        "UserProfileData",
        storage::Field<0>(&UserProfileData::isSound),
        storage::Field<1>(&UserProfileData::isMusic),
        storage::Field<2>(&UserProfileData::isAutolock),
        storage::Field<3>(&UserProfileData::isVibration),
        storage::Field<4>(&UserProfileData::isAdsEnabled),
        storage::Field<5>(&UserProfileData::hasAnyZendeskTickets),
        storage::Field<6>(&UserProfileData::notificationIndex),
        storage::Field<7>(&UserProfileData::inventoryData),
        storage::Field<8>(&UserProfileData::isSpecialOfferPurchased),
        storage::Field<9>(&UserProfileData::isMasterOfferPurchased),
        storage::Field<10>(&UserProfileData::interstitialShowCount));
    // clang-format on
};

}  // namespace veltrix::game_data
