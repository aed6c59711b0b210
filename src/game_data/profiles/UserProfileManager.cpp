/*
 * Keeps the player's settings and purchases in a stored record and announces changes to those that
 * have an event. The setters go through `Store`, which saves only real changes. Timed ad-free
 * status is kept apart from the record, in `TimedStatusTracker`, and a routine watches for its end
 * so that listeners hear of it.
 */
#include "game_data/profiles/UserProfileManager.h"

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "game_data/time/TimedStatusTracker.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::game_data {

class UserProfileDataWrapper final : public storage::LazyDataWrapper<UserProfileData> {
    // Names one member only; the others keep the initial values from the struct.
    UserProfileData Create() override { return {.isAdsEnabled = true}; }
};

UserProfileManager::UserProfileManager(storage::LocalStorage& localStorage)
    : _wrapper(localStorage.CreateDataWrapper<UserProfileDataWrapper>(core::ApplicationUtils::SaveDirectory(),
                                                                      "UserProfileData")) {
    DependsOn<platform::IQuilAppController>();
}

UserProfileManager::~UserProfileManager() = default;

void UserProfileManager::OnInitialize() {
    core::ProjectContext::Require<platform::IQuilAppController>().RemoveUserData.Subscribe(
        this, &UserProfileManager::ClearAllUserData);
    // Ad-free time may already be running when the service starts, and its end has to be announced
    // in this run too.
    WatchAdFreeTime();
    SetInitialized();
}

UserProfileData& UserProfileManager::Data() const {
    return _wrapper->Data();
}

void UserProfileManager::SaveData() {
    _wrapper->WriteAsync();
}

// Writes before returning and reports the outcome, unlike `SaveData`, which gives the caller no
// result.
bool UserProfileManager::SaveDataNow() {
    return _wrapper->Write().IsSuccess();
}

void UserProfileManager::ClearAllUserData(Action onDone) {
    _wrapper->Delete();
    onDone();
}

// Returns whether the value changed, so that callers raise their event only then. Setting the
// value already held costs no write, and a change is stored before listeners are told.
template <class T>
bool UserProfileManager::Store(T& field, T value) {
    if (field == value) return false;
    field = value;
    SaveData();
    return true;
}

void UserProfileManager::SetIsSound(bool isOn) {
    if (Store(Data().isSound, isOn)) IsSoundChanged.Raise(isOn);
}

void UserProfileManager::SetIsMusic(bool isOn) {
    if (Store(Data().isMusic, isOn)) IsMusicChanged.Raise(isOn);
}

void UserProfileManager::SetIsAutolock(bool isOn) {
    if (Store(Data().isAutolock, isOn)) IsAutolockChanged.Raise(isOn);
}

void UserProfileManager::SetIsVibration(bool isOn) {
    if (Store(Data().isVibration, isOn)) IsVibrationChanged.Raise(isOn);
}

void UserProfileManager::SetHasAnyZendeskTickets(bool hasAny) {
    // The test of `hasAny` comes first, so false never reaches `Store` and a flag once set stays
    // set.
    if (hasAny && Store(Data().hasAnyZendeskTickets, true)) HasAnyZendeskTicketsChanged.Raise(true);
}

void UserProfileManager::SetNotificationIndex(uint8_t index) {
    Store(Data().notificationIndex, index);
}

void UserProfileManager::SetIsSpecialOfferPurchased(bool isPurchased) {
    Store(Data().isSpecialOfferPurchased, isPurchased);
}

void UserProfileManager::SetIsMasterOfferPurchased(bool isPurchased) {
    Store(Data().isMasterOfferPurchased, isPurchased);
}

void UserProfileManager::SetInterstitialCount(int32_t count) {
    Store(Data().interstitialShowCount, count);
}

bool UserProfileManager::IsAdsDisabledTimed() const {
    return TimedStatusTracker::IsActive(kRemoveAdsTimedKey);
}

TimeSpan UserProfileManager::AdFreeTimeRemaining() const {
    return TimedStatusTracker::GetRemainingTime(kRemoveAdsTimedKey);
}

void UserProfileManager::DisableAdsPermanently() {
    if (Store(Data().isAdsEnabled, false)) IsAdsEnabledChanged.Raise(false);
}

// Adds to what is left rather than replacing it: with 10 minutes remaining, a grant of 30 sets 40.
// A zero or negative duration is ignored, so this cannot shorten the time.
void UserProfileManager::ExtendAdFreeTime(TimeSpan duration) {
    if (duration <= TimeSpan()) return;
    TimedStatusTracker::SetStatus(kRemoveAdsTimedKey, AdFreeTimeRemaining() + duration);
    WatchAdFreeTime();
    IsAdsEnabledChanged.Raise(IsAdsEnabled());
}

// Stops the earlier watch first, so that repeated extensions leave one routine running and the end
// is announced once. Nothing is started when no ad-free time is active.
void UserProfileManager::WatchAdFreeTime() {
    _adFreeTimeWatch.Stop();
    if (IsAdsDisabledTimed()) _adFreeTimeWatch = StartRoutine(this, AnnounceEndOfAdFreeTime());
}

Routine UserProfileManager::AnnounceEndOfAdFreeTime() {
    // Polled, because the end is a moment of the wall clock, which may jump.
    while (IsAdsDisabledTimed()) co_await WaitRealSeconds(1);
    // Asks for the state now instead of assuming that ads are back, because
    // `DisableAdsPermanently` may have been called while the time ran.
    IsAdsEnabledChanged.Raise(IsAdsEnabled());
}

}  // namespace veltrix::game_data
