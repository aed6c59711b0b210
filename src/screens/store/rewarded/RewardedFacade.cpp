/*
 * Takes one reward request at a time through RewardedManager and turns its reports into the
 * caller's callbacks. OnInitialize picks the settings of the present mode, wires the manager and
 * keeps its free keys in step with the profile's ads setting. GetReward raises
 * _isProcessingRequest and stores the callbacks; OnReport fills in the record and passes it on. A
 * final report or an abort lowers the flag again.
 */
#include "screens/store/rewarded/RewardedFacade.h"

#include <stdexcept>

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/feedback/SoundManager.h"
#include "screens/store/rewarded/RewardedUiAdapter.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::ConfigGroups;
using game_data::UserProfileManager;
using game_services::SoundManager;

namespace {

RewardedSettingsType CurrentMode() {
    // In-app wins over moves: with both on the result is InApp, and White is what is left when
    // both are off.
    const auto& groups = ProjectContext::Require<ConfigGroups>();
    if (groups.InApps().IsInApp()) return RewardedSettingsType::InApp;
    return groups.Moves().IsMovesEnabled() ? RewardedSettingsType::Moves : RewardedSettingsType::White;
}

void PlaySound(RewardedManager::SoundPlacement placement) {
    if (placement != RewardedManager::SoundPlacement::click) throw std::out_of_range("placement");
    ProjectContext::Require<SoundManager>().PlayButtonClick();
}

}  // namespace

RewardedFacade::RewardedFacade(RewardedSettingsConfig config) : _config(std::move(config)) {
    DependsOn<UserProfileManager, platform::IConfigController, ConfigGroups, SoundManager>();
}

RewardedManagerSettingsPtr RewardedFacade::Settings() const {
    const RewardedSettingsType mode = CurrentMode();
    const auto found = std::ranges::find(_config.settings, mode, &RewardedSettingsContainer::type);
    if (found == _config.settings.end() || !found->settings) {
        throw std::runtime_error("RewardedManagerSettings for type " + EnumName(mode) + " not found in config");
    }
    return found->settings;
}

void RewardedFacade::OnInitialize() {
    // The mode is read once, here, so a later change of the config groups does not swap the
    // settings. Without settings for the mode, Settings throws before Init runs.
    _manager.Init({.ads = ProjectContext::Require<platform::IAdsManager>(),
                   .configController = ProjectContext::Require<platform::IConfigController>(),
                   .uiAdapter = std::make_shared<RewardedUiAdapter>()},
                  Settings());

    auto& profile = ProjectContext::Require<UserProfileManager>();
    ApplyFreeStatuses(profile.IsAdsEnabled());
    profile.IsAdsEnabledChanged.Subscribe(this, &RewardedFacade::ApplyFreeStatuses);
    _manager.SoundRequested.Subscribe(&PlaySound);
    // Abort drops the manager's callback, so no final report can come to lower the flag.
    _manager.OnAborted.Subscribe(this, [this] { _isProcessingRequest = false; });
    SetInitialized();
}

void RewardedFacade::ApplyFreeStatuses(bool isAdsEnabled) {
    const auto& groups = ProjectContext::Require<ConfigGroups>();
    const bool isFree = !isAdsEnabled && !groups.InApps().IsInApp();
    // These strings are matched against RewardedItem::key, not against its placement. With ads off
    // outside in-app mode both keys are free, except that a custom button composition keeps the
    // hint from being free.
    _manager.SetFreeStatus(game_services::constants::ads_placements::kGameHintRewarded,
                           isFree && !groups.BoosterButtons().IsCustomComposition());
    _manager.SetFreeStatus(groups.Ui().SecondChancePlacementId(), isFree);
}

void RewardedFacade::GetReward(const std::string& key, AdCompletedCallback onAdCompleted,
                               RequestCompletedCallback onRequestCompleted, RequestCompletedCallback onPopupClosed) {
    // Reads and raises the flag in one step, before the manager is called, because its reports may
    // arrive before that call returns.
    if (std::exchange(_isProcessingRequest, true)) return;
    // Leaving out the record resets it, so nothing earned earlier shows up in this request.
    _request = {std::move(onAdCompleted), std::move(onRequestCompleted), std::move(onPopupClosed)};
    _manager.GetReward(key, {this, &RewardedFacade::OnReport});
}

void RewardedFacade::RequestReward(const std::string& key, Callback<game_services::RewardOutcome> onEarned,
                                   Callback<game_services::RewardOutcome> onRequestCompleted) {
    const auto earn = [onEarned](int32_t count, RewardedAdditionalData data) {
        onEarned({.adCompleted = true, .rewardsCount = count, .isFreeAfter = data.isFreeAfter});
    };
    const auto report = [onRequestCompleted](const RewardRequestCompletionData& result) {
        onRequestCompleted({result.adCompleted, result.rewardsCount, result.IsFreeAfter()});
    };
    GetReward(key, {this, earn}, {this, report});
}

void RewardedFacade::OnReport(const RewardReport& report) {
    // The state is that of the latest report, while the count and additional data stay from the
    // completion: after CompletedAd with 3 and then a final report, the record still holds 3.
    _request.record.finishState = report.state;
    _request.record.fallbackData = report.fallbackData;
    if (report.state == RewardedState::CompletedAd) {
        _request.record.adCompleted = true;
        _request.record.rewardsCount = report.count;
        _request.record.additionalData = report.additionalData;
    }

    // A copy, because a callback may start the next request.
    const Request request = _request;
    if (report.state == RewardedState::CompletedAd) {
        request.onAdCompleted(report.count, report.additionalData.value_or(RewardedAdditionalData{}));
    } else if (report.state == RewardedState::ClosedPopup) {
        request.onPopupClosed(request.record);
    } else if (IsFinal(report.state)) {
        // Lowered before the callback, so that the callback can start the next request at once.
        _isProcessingRequest = false;
        request.onRequestCompleted(request.record);
    }
}

}  // namespace veltrix::screens
