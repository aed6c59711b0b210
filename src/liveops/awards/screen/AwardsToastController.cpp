/*
 * Turns failed award loads into one toast a showing, by listening to the manager's `AwardLoadFail`
 * from `OnShowScreen` until the first failure that counts, or until `Unsubscribe`. A failure
 * counts when its type is in `_awardTypes`. It shows the toast at once if the screen is
 * subscribed, and otherwise waits in `_isRequested` until `Subscribe` picks it up. `OnShowScreen`
 * has to run before `Subscribe`, since it resets both flags. Showing also starts the delayed hide
 * held in `_tween`.
 */
#include "liveops/awards/screen/AwardsToastController.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/ui/Palette.h"

namespace veltrix::awards {

AwardsToastController::AwardsToastController(AwardsManager& manager, kit::ToastController* toast)
    : _awardManager(&manager), _toastController(toast) {
    // The page feeds in two types at most, challenge and event, and `AddAwardType` skips
    // duplicates.
    _awardTypes.reserve(2);
}

void AwardsToastController::OnShowScreen() {
    _awardTypes.clear();
    _isSubscribed = false;
    _isRequested = false;
    // A hide left over from an earlier showing would otherwise close a toast of this one too soon.
    _tween.Kill();

    const Palette& colors = Palette::Colors();
    _toastSettings = {.titleText = {},
                      .descriptionText = {},
                      .onClickEvent = {this, &AwardsToastController::OnToastClick},
                      .overrideColors = kit::ToastColors{.background = colors.awards_toast_bg,
                                                         .backgroundIcon = colors.awards_toast_icon_bg,
                                                         .iconOffline = colors.awards_toast_icon,
                                                         .title = colors.awards_toast_title,
                                                         .description = colors.awards_toast_description,
                                                         .closeButtonBackground = colors.awards_toast_btn_bg,
                                                         .closeButtonCrossIcon = colors.awards_toast_btn_icon}};
    if (_toastController) _toastController->OnInit(_toastSettings);
    if (!_awardManager) return;
    // `OnAwardLoadFail` drops this handler after one hit, so showing the screen is what arms it
    // again; `Subscribe` alone does not.
    if (!_isListening) _awardManager->AwardLoadFail.Subscribe(this, &AwardsToastController::OnAwardLoadFail);
    _isListening = true;
}

void AwardsToastController::Subscribe() {
    if (_toastController) _toastController->OnSubscribe();
    _isSubscribed = true;
    // The flag is cleared as it is read, so one early failure gives one toast, however often the
    // screen subscribes afterwards.
    if (std::exchange(_isRequested, false)) ShowToast();
}

void AwardsToastController::Unsubscribe() {
    if (_awardManager) _awardManager->AwardLoadFail.UnsubscribeAll(this);
    _isListening = false;
    if (_toastController) _toastController->OnUnsubscribe();
    _isSubscribed = false;
}

void AwardsToastController::OnHideScreen(bool animated) {
    _tween.Kill();
    if (_toastController) _toastController->PlayHide({}, animated);
}

void AwardsToastController::SetAwardType(AwardType type) {
    // Replaces the whole list, so late failures of the tab just left no longer raise the toast.
    _awardTypes.assign(1, type);
}

void AwardsToastController::AddAwardType(AwardType type) {
    if (std::ranges::find(_awardTypes, type) == _awardTypes.end()) _awardTypes.push_back(type);
}

void AwardsToastController::RemoveAwardType(AwardType type) {
    std::erase(_awardTypes, type);
}

void AwardsToastController::OnUnloadScreen() {
    if (_toastController) _toastController->OnUnload();
}

void AwardsToastController::OnAwardLoadFail(AwardType type, uint32_t) {
    if (std::ranges::find(_awardTypes, type) == _awardTypes.end()) return;
    // One toast a showing.
    _awardManager->AwardLoadFail.UnsubscribeAll(this);
    _isListening = false;
    if (_isSubscribed) {
        ShowToast();
    } else {
        _isRequested = true;
    }
}

void AwardsToastController::ShowToast() {
    if (!_awardManager) return;
    ToastType type = ToastType::error;
    _awardManager->ConfigureToastTexts(_toastSettings, type);
    AwardsAnalytics::ToastShow(type);
    if (!_toastController) return;
    // The view is set up a second time because the texts were still empty in `OnShowScreen`.
    _toastController->OnInit(_toastSettings);
    _toastController->PlayShow();
    _tween.Kill();
    _tween = tween::DelayedCall(kHideDelay, Action{this,
                                                   [this] {
                                                       // The handle is dropped before the hide, so
                                                       // `IsHidePending` already reads false while the
                                                       // toast plays out.
                                                       _tween = {};
                                                       HideToast(true);
                                                   }})
                 .SetRealTime();
}

void AwardsToastController::HideToast(bool animated) {
    if (_toastController) _toastController->PlayHide({}, animated);
}

void AwardsToastController::OnToastClick() {
    _tween.Kill();
    if (_awardManager) _awardManager->Sounds().PlaySoundClick();
    HideToast(true);
}

}  // namespace veltrix::awards
