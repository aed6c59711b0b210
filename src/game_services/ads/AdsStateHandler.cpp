/*
 * Turns the profile's ads-enabled answer into the ads manager's switches and passes on the count
 * of level attempts. The profile's own event and the status of the timed remove-ads key both lead
 * to ApplyAdsState, which asks the profile afresh instead of using the event's argument.
 * Initialization subscribes first and then applies the present state once, before it reports
 * itself initialized.
 */
#include "game_services/ads/AdsStateHandler.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/time/ITimeTrackingService.h"

namespace veltrix::game_services {

using namespace game_data;
using core::ProjectContext;

AdsStateHandler::AdsStateHandler() {
    DependsOn<platform::IAdsManager, UserProfileManager, GameProfileManager, ConfigGroups, ITimeTrackingService>();
}

void AdsStateHandler::OnInitialize() {
    _adsManager = ProjectContext::GetInstance<platform::IAdsManager>();

    ProjectContext::Require<UserProfileManager>().IsAdsEnabledChanged.Subscribe(this,
                                                                                [this](bool) { ApplyAdsState(); });
    auto& timeTracking = ProjectContext::Require<ITimeTrackingService>();
    timeTracking.AddTrackedKey(UserProfileManager::kRemoveAdsTimedKey);
    // Changes of other tracked keys are ignored here.
    timeTracking.StatusChanged.Subscribe(this, [this](const std::string& key, bool) {
        if (key == UserProfileManager::kRemoveAdsTimedKey) ApplyAdsState();
    });
    ApplyAdsState();

    auto& gameProfile = ProjectContext::Require<GameProfileManager>();
    gameProfile.LevelsAttemptsCountChanged.Subscribe(this, &AdsStateHandler::OnLevelsAttemptsCountChanged);
    // The event tells only of later changes, so the count reached so far is sent by hand.
    OnLevelsAttemptsCountChanged(gameProfile.TotalLevelsAttempts());
    SetInitialized();
}

// Sets the four switches whatever they were before, so repeated calls do no harm. It needs
// _adsManager, which OnInitialize fetches before it subscribes.
void AdsStateHandler::ApplyAdsState() {
    const bool isOn = ProjectContext::Require<UserProfileManager>().IsAdsEnabled();
    _adsManager->SetBannerEnable(isOn);
    _adsManager->SetInterstitialEnable(isOn);
    if (isOn) {
        _adsManager->SetRewardedEnable(true);
        _adsManager->SetCrossPromoEnable(true);
    } else {
        _adsManager->SetCrossPromoEnable(false);
        // The boosters of a custom composition are earned by videos, even without other ads.
        _adsManager->SetRewardedEnable(ProjectContext::Require<ConfigGroups>().BoosterButtons().IsCustomComposition());
    }
}

void AdsStateHandler::OnLevelsAttemptsCountChanged(uint32_t total) {
    // Clamped before the cast: a total of 3000000000 goes on as 2147483647 instead of turning
    // negative.
    _adsManager->SetLevelAttempt(static_cast<int32_t>(std::min<uint32_t>(total, INT32_MAX)));
}

}  // namespace veltrix::game_services
