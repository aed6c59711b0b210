/*
 * Grants an event's keys through the rewarded-video manager, for a watched video or free of
 * charge. `GetReward` builds the reward's options from the event's currency and then takes one of
 * two paths, each with a shared flag that links the completed report to the final one. The free
 * path logs the action and may open the start screen, while the video path passes the amount to
 * the caller's callbacks. `OnCallback` dispatches a report that the caller already holds, without
 * such a flag. Without a manager both return at once.
 */
#include "liveops/postcard/rewarded/SubControllerRewarded.h"

#include "engine/base/Format.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"

namespace veltrix::postcard {

using widgets::RewardedState;

void SubControllerRewarded::GetReward(PostcardEvent& event, bool isAdsEnabled, bool needPopup,
                                      Callback<uint32_t> adsComplete, Callback<uint32_t> onGotReward) {
    if (!_rewardedManager) return;
    const uint32_t amount = event.Progress().Currency().KeysPerRewarded();
    widgets::RewardOptions options;
    options.count = static_cast<int32_t>(amount);
    // "+#": no digit for 0.
    options.countText = engine::FormatValue(amount, "+#");
    const auto [overrideSorting, sortingIndex] = SubControllerUi::GetOverrideSettings();
    options.overrideSorting = overrideSorting;
    // One above the index from the UI's override settings: an index of 10 becomes 11 here.
    options.sortingOrder = sortingIndex + 1;

    // Held as a `Ref` because a report can come after the event is gone; the callback then leaves
    // without touching it.
    const Ref<PostcardEvent> owner(&event);
    if (_isNoAds || !isAdsEnabled) {
        // Free keys: no video, the screen starts a level at once, and a finished event sends the player home.
        auto pendingStart = std::make_shared<bool>(false);
        // Neither `adsComplete` nor `onGotReward` is called on this path, so a caller must not
        // wait for them.
        _rewardedManager->GetReward(
            std::string(Constants::Rewarded::RewardedNoPopupKey),
            widgets::RewardCallback(this,
                                    [this, owner, pendingStart](const widgets::RewardReport& report) {
                                        PostcardEvent* live = owner.Get();
                                        if (!live) return;
                                        if (report.state == RewardedState::CompletedAd) {
                                            if (PostcardCommonSubControllerSounds* sounds = _controller.Sounds())
                                                sounds->SoundClick();
                                            PostcardAnalytics::OnScreenAction(
                                                *live, PostcardAnalytics::ScreenType::ge_rewarded_no_ads,
                                                events_ui::ScreenActionType::play);
                                            *pendingStart = true;
                                        } else if (report.state == RewardedState::FinallyDone && *pendingStart &&
                                                   IsFinished(live->GeneralState())) {
                                            events_ui::SubControllerUi::Instance().OpenStartScreen();
                                        }
                                    }),
            options);
        return;
    }
    const std::string key(needPopup ? Constants::Rewarded::RewardedKey : Constants::Rewarded::RewardedNoPopupKey);
    // Outlives this call and links the two reports: a flow that ends without a completed video
    // leaves it false, and `onGotReward` is not called.
    auto got = std::make_shared<bool>(false);
    _rewardedManager->GetReward(
        key,
        widgets::RewardCallback(this,
                                [amount, got, adsComplete = std::move(adsComplete),
                                 onGotReward = std::move(onGotReward)](const widgets::RewardReport& report) {
                                    if (report.state == RewardedState::CompletedAd) {
                                        *got = true;
                                        // `amount` was read before the video began, so both
                                        // callbacks get the same number.
                                        adsComplete(amount);
                                    } else if (report.state == RewardedState::FinallyDone && *got) {
                                        onGotReward(amount);
                                    }
                                }),
        options);
}

void SubControllerRewarded::OnCallback(const std::string&, const widgets::RewardReport& report,
                                       const Action& onCompleted, const Action& onFinallyDone) const {
    if (!_rewardedManager) return;
    // Unlike in `GetReward`, a final report runs its action whether or not a completed one came
    // before it.
    if (report.state == RewardedState::FinallyDone) onFinallyDone();
    if (report.state == RewardedState::CompletedAd) onCompleted();
}

}  // namespace veltrix::postcard
