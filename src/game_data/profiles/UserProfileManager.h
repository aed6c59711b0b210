#pragma once

#include <memory>

#include "core/container/KInitializeBase.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "game_data/profiles/UserProfileData.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::game_data {

class UserProfileDataWrapper;

/// The player's preferences, ad-free state and purchase flags. A setter that changes its value saves in the
/// background and then raises its event.
class UserProfileManager final : public core::KInitializeBase {
public:
    /// The timed status that holds the end of the ad-free time.
    static constexpr const char* kRemoveAdsTimedKey = "remove_ads_timed";

    explicit UserProfileManager(storage::LocalStorage& localStorage);
    ~UserProfileManager() override;

    bool IsSound() const { return Data().isSound; }
    bool IsMusic() const { return Data().isMusic; }
    /// Whether the screen may lock while a level is open.
    bool IsAutolock() const { return Data().isAutolock; }
    bool IsVibration() const { return Data().isVibration; }
    void SetIsSound(bool isOn);
    void SetIsMusic(bool isOn);
    void SetIsAutolock(bool isOn);
    void SetIsVibration(bool isOn);

    /// Neither removed for good nor suspended for a time.
    bool IsAdsEnabled() const { return !IsAdsDisabledPermanent() && !IsAdsDisabledTimed(); }
    bool IsAdsDisabledPermanent() const { return !Data().isAdsEnabled; }
    bool IsAdsDisabledTimed() const;
    TimeSpan AdFreeTimeRemaining() const;
    void DisableAdsPermanently();
    /// Adds to whatever ad-free time is left.
    void ExtendAdFreeTime(TimeSpan duration);

    bool HasAnyZendeskTickets() const { return Data().hasAnyZendeskTickets; }
    /// Once true, it stays true.
    void SetHasAnyZendeskTickets(bool hasAny);

    /// The position in the rotation of notification texts.
    uint8_t NotificationIndex() const { return Data().notificationIndex; }
    bool IsSpecialOfferPurchased() const { return Data().isSpecialOfferPurchased; }
    bool IsMasterOfferPurchased() const { return Data().isMasterOfferPurchased; }
    int32_t InterstitialCount() const { return Data().interstitialShowCount; }
    void SetNotificationIndex(uint8_t index);
    void SetIsSpecialOfferPurchased(bool isPurchased);
    void SetIsMasterOfferPurchased(bool isPurchased);
    void SetInterstitialCount(int32_t count);

    /// For `UserInventoryManager`, which changes it in place. The reference ends with `ClearAllUserData`.
    UserInventoryData& InventoryData() { return Data().inventoryData; }

    void SaveData();
    /// For what must be on disk before the game goes on, such as a purchase. Tells whether it is.
    bool SaveDataNow();
    void ClearAllUserData(Action onDone);

    Event<bool> IsSoundChanged;
    Event<bool> IsMusicChanged;
    Event<bool> IsAutolockChanged;
    Event<bool> IsVibrationChanged;
    /// With `IsAdsEnabled`: when ads are removed, and when ad-free time is added or runs out.
    Event<bool> IsAdsEnabledChanged;
    Event<bool> HasAnyZendeskTicketsChanged;

private:
    void OnInitialize() override;
    void WatchAdFreeTime();
    Routine AnnounceEndOfAdFreeTime();
    UserProfileData& Data() const;

    /// Saves and gives true if the value is a new one.
    template <class T>
    bool Store(T& field, T value);

    std::unique_ptr<UserProfileDataWrapper> _wrapper;
    RoutineHandle _adFreeTimeWatch;
};

}  // namespace veltrix::game_data
