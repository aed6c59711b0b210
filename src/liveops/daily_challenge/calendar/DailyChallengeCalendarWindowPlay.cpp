/*
 * Turns a tap on play into a level start, a download or an error popup, and shows and hides the
 * calendar's toast. A tap on content that is not stored yet raises _isLoadingActive and asks for a
 * download; the resource manager callbacks do nothing unless that flag is set, and then keep
 * waiting, replay the tap or report an error. The toast part shares _isToastShown with the loading
 * part, which still keeps its flag while a toast is up but draws nothing.
 */
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/entry/DailyChallengeToastColors.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "localization/Localize.h"
#include "localization/controller/ILocalizationController.h"
#include "themes/ThemeManager.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/toast/ToastController.h"

// The calendar's play button, the content download behind it and the toast about a missing cup picture.
namespace veltrix::daily_challenge {
// Has three ways out: a level start when the file is stored or the custom setting is on, a
// download when online, an error popup when offline. ResourceManagerOnKvrDownloaded calls this
// too, to repeat the tap once the file has come.
void DailyChallengeCalendarWindow::OnPlayButtonClick() {
    if (_isJumpActive) return;
    if (_sound) _sound->PlayClick();
    IDailyChallengeCalendarDayBehaviour* day = GetSelectedDay();
    // With no day selected, or a day without data, the scroll data is built again and the
    // selection read once more; a second miss ends the tap without a popup.
    if (!day || !day->Data()) {
        UpdateScrollData();
        SetDataToScroll(false);
        day = GetSelectedDay();
        if (!day || !day->Data()) return;
    }
    const DateTime date = day->Data()->Date;
    const DailyChallengeBackendFileModel* file = _dataController->GetFileByDateWithRepeatableReplacement(date);
    const bool useLocal = _settings && _settings->UseCustomKvr;
    if ((_cacheManager && _cacheManager->IsFileAndDataExists(file)) || useLocal) {
        _controller->LastRequestedLevelDate = date;
        if (_appStateSender)
            _appStateSender->RequestLevelStart(date, day->Data()->Progress, PlayClickSource::calendar, useLocal);
        return;
    }
    if (Application::IsOnline()) {
        // The loading flag has to be up before the download is asked for: an answer that came
        // inside DownloadContent would otherwise be ignored by the callbacks below.
        ShowLoadingAnimation(true);
        if (_resourceManager) _resourceManager->DownloadContent();
        return;
    }
    if (GetCurrentMonth()) {
        RequestStartError(date, DailyChallengeQuilPopupDataProvider::GetNoInternetPopupData(),
                          std::make_shared<NetworkFallbackData>());
    }
}

void DailyChallengeCalendarWindow::RequestStartError(DateTime date, const DailyChallengeQuilPopupData& popup,
                                                     const FallbackPtr& fallback) {
    if (_appStateSender) _appStateSender->RequestLevelStartError(date, popup, fallback);
    DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

void DailyChallengeCalendarWindow::UpdatePlayButtonTextPosition() {
    if (Label* text = _playButton->Text()) text->GetNode()->SetWidth(text->PreferredWidth());
}

void DailyChallengeCalendarWindow::ShowLoadingAnimation(bool animate) {
    if (_isJumpActive || _isLoadingActive) return;
    // Completes whatever sequence is still held. If that is a hide, its end step switches the
    // indicator off now, before the lines below switch it on, and not in the middle of the new
    // show.
    _loadingAnimationSequence.Kill(true);
    _isLoadingActive = true;
    // The flag is already set here, so a download started under a toast still gets its answer
    // handled; only the drawing is left out.
    if (_isToastShown) return;
    Node* indicator = _playButtonProgressBarCanvasGroup->GetNode();
    indicator->SetActive(true);
    _playButtonProgressBarCanvasGroup->SetAlpha(0);
    _popoverContentGroup->SetAlpha(0);
    _popoverContentGroup->GetNode()->SetActive(true);
    const Vec2 rest = _playButtonRect->AnchoredPosition();
    _popoverContentRect->SetAnchoredPosition(rest - Vec2(0, animation::kPopoverPositionOffset));
    UpdatePlayButtonTextPosition();
    const animation::Preset& preset = animation::kPopoverShow;
    const float duration = animate ? preset.Duration : 0;
    _loadingAnimationSequence =
        Sequence::Create(this)
            .AppendCallback({this, [this] { _playButton->SetInteractable(false); }})
            .Append(animation::WithEase(tween::Fade(_playButtonProgressBarCanvasGroup, 1.0f, duration), preset))
            .AppendInterval(animation::kPopoverShowDelay)
            .Append(animation::WithEase(tween::Fade(_popoverContentGroup, 1.0f, duration), preset))
            .Join(animation::WithEase(tween::AnchorPos(_popoverContentRect, rest, duration), preset))
            .SetId(this)
            .SetLink(GetNode());
}

void DailyChallengeCalendarWindow::HideLoadingAnimation() {
    // Runs even when nothing is loading: a hide still in progress is cut short, and its OnKill
    // step puts the final look in place.
    _loadingAnimationSequence.Kill();
    if (!_isLoadingActive) return;
    _isJumpActive = false;
    _isLoadingActive = false;
    const animation::Preset& preset = animation::kPopoverShow;
    const Vec2 lowered = _playButtonRect->AnchoredPosition() - Vec2(0, animation::kPopoverPositionOffset);
    // A download that ends before the popover has begun to fade in leaves its alpha at 0, so there
    // is nothing to fade or move for it.
    const bool popoverVisible = _popoverContentGroup->Alpha() != 0;
    const auto finish = [this, popoverVisible, lowered] {
        _playButtonProgressBarCanvasGroup->GetNode()->SetActive(false);
        _playButtonProgressBarCanvasGroup->SetAlpha(0);
        UpdatePlayButtonTextPosition();
        if (popoverVisible) {
            _popoverContentGroup->SetAlpha(0);
            _popoverContentRect->SetAnchoredPosition(lowered);
        }
    };
    Sequence sequence =
        Sequence::Create(this)
            .AppendCallback({this, [this] { _playButton->SetInteractable(true); }})
            .Append(animation::WithEase(tween::Fade(_playButtonProgressBarCanvasGroup, 0.0f, preset.Duration), preset));
    if (popoverVisible) {
        sequence.Join(animation::WithEase(tween::Fade(_popoverContentGroup, 0.0f, preset.Duration), preset))
            .Join(animation::WithEase(tween::AnchorPos(_popoverContentRect, lowered, preset.Duration), preset));
    }
    // The same step hangs on completion and on kill, so an interrupted hide ends like a full one.
    // It sets fixed values, so a second run changes nothing more.
    _loadingAnimationSequence = sequence.OnComplete({this, finish}).OnKill({this, finish}).SetLink(GetNode());
}

// Only the file that belongs to the shown month ends the loading; an answer for another FileId
// leaves it running.
void DailyChallengeCalendarWindow::ResourceManagerOnKvrDownloaded(const DailyChallengeBackendFileModel& file,
                                                                  bool success, bool) {
    if (_isJumpActive || !_isLoadingActive) return;
    DailyChallengeCalendarMonthBehaviour* month = GetCurrentMonth();
    if (!month || !month->Data()) return;
    const DailyChallengeBackendFileModel* own =
        _dataController->GetFileByDateWithRepeatableReplacement(month->Data()->MonthDate);
    if (!own || own->FileId != file.FileId) return;
    // Hiding comes first because it clears _isLoadingActive. OnPlayButtonClick may need another
    // download, and ShowLoadingAnimation turns away a call while that flag is set.
    HideLoadingAnimation();
    if (success) {
        OnPlayButtonClick();
        return;
    }
    IDailyChallengeCalendarDayBehaviour* day = month->SelectedDay();
    const DateTime date = day && day->Data() ? day->Data()->Date : month->Data()->MonthDate;
    const DailyChallengeQuilPopupData popup =
        _resourceManager->LastErrorPopupData().value_or(DailyChallengeQuilPopupDataProvider::GetSmthWrongPopupData());
    RequestStartError(date, popup, _resourceManager->LastErrorFallbackData());
}

// If the selected day has content and a file, or the custom setting stands in for the file, this
// returns with the loading look still up and leaves it to the download's own result to end it.
void DailyChallengeCalendarWindow::ResourceManagerOnContentUpdated() {
    if (_isJumpActive || !_isLoadingActive) return;
    IDailyChallengeCalendarDayBehaviour* day = GetSelectedDay();
    if (!day || !day->Data()) return;
    const DateTime date = day->Data()->Date;
    const DailyChallengeBackendContentModel* content = _dataController->GetContentByDate(date);
    const DailyChallengeBackendFileModel* file = _dataController->GetFileByDateWithRepeatableReplacement(date);
    // Content whose file the catalogue does not list would never download: say so instead of waiting for ever.
    if (content && (file || (_settings && _settings->UseCustomKvr))) return;
    HideLoadingAnimation();
    RequestStartError(date, _resourceManager->DefineErrorPopupData(), std::make_shared<PackageFallbackData>());
}

void DailyChallengeCalendarWindow::ResourceManagerOnDownloadError(const DailyChallengeQuilPopupData& popup,
                                                                  const FallbackPtr& fallback) {
    if (_isJumpActive || !_isLoadingActive) return;
    DailyChallengeCalendarMonthBehaviour* month = GetCurrentMonth();
    if (!month || !month->Data()) return;
    // A package error names the file it belongs to. If that is not the month's own file, the error
    // is skipped and the loading goes on. Other kinds of fallback, a null one included, go through
    // to the popup, as does a month without a file.
    if (std::dynamic_pointer_cast<const PackageFallbackData>(fallback)) {
        const DailyChallengeBackendFileModel* own = _dataController->GetFileByDate(month->Data()->MonthDate);
        const auto* failed = static_cast<const PackageFallbackData*>(fallback.get());
        if (own && failed->FileId != own->FileId) return;
    }
    HideLoadingAnimation();
    IDailyChallengeCalendarDayBehaviour* day = month->SelectedDay();
    RequestStartError(day && day->Data() ? day->Data()->Date : month->Data()->MonthDate, popup, fallback);
}

void DailyChallengeCalendarWindow::OnToastRequest(DateTime month, DailyChallengeToastType type) {
    // A reference to the member itself, so clearing it below uses up this type of toast until the
    // flag is set again.
    bool& available = type == DailyChallengeToastType::error ? _isToastErrorAvailable : _isToastOfflineAvailable;
    if (!available) return;
    const int index = RelevantIndex();
    if (index < 0 || index >= static_cast<int>(_scrollData.size())) return;
    const bool sameMonth = _scrollData[index]->MonthDate.Date() == month.Date();
    // While unsubscribed, a request for the shown month is only noted for later, and its
    // availability flag stays unspent.
    if (!IsSubscribed()) {
        if (sameMonth) {
            _toastRequestActualMonth = month;
            _needToShowToastAfterSubscribe = true;
        }
        return;
    }
    if (!sameMonth) return;
    if (!_toastControllerInstance) {
        _toastControllerInstance = ui::Build<kit::ToastController>(_content, kit::ToastController::Template());
    }
    available = false;
    DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen::calendar, type);
    _isToastShown = true;
    _toastControllerInstance->GetNode()->SetAnchoredPosition({0, constants::kToastTopOffset});
    _toastControllerInstance->OnInit(GetToastSettings());
    _toastControllerInstance->PlayShow({this, [this] {
                                            if (_toastControllerInstance) _toastControllerInstance->OnSubscribe();
                                        }});
    // Drops the timer of an earlier toast, which would otherwise close this one before its full
    // kToastShowingDuration.
    _hideToastTween.Kill();
    _hideToastTween = Sequence::Create(this)
                          .AppendInterval(constants::kToastShowingDuration)
                          .AppendCallback({this, &DailyChallengeCalendarWindow::OnToastAutoClose})
                          .SetLink(GetNode());
}

// The close button may have been quicker than the timer, so a toast that is already hiding or
// hidden is left alone.
void DailyChallengeCalendarWindow::OnToastAutoClose() {
    if (!_toastHideAnimationInProgress && _toastControllerInstance &&
        _toastControllerInstance->GetNode()->IsActiveSelf()) {
        CloseToast();
    }
}

kit::ToastControllerSettings DailyChallengeCalendarWindow::GetToastSettings() {
    const bool online = Application::IsOnline();
    return {.titleText = GetLocalization(online ? constants::kToastTitleError : constants::kToastTitleOffline),
            .descriptionText =
                GetLocalization(online ? constants::kToastDescriptionError : constants::kToastDescriptionOffline),
            .onClickEvent = {this, &DailyChallengeCalendarWindow::OnClickOnToastCloseButton},
            .overrideColors = DailyChallengeToastColors()};
}

void DailyChallengeCalendarWindow::OnClickOnToastCloseButton() {
    if (_sound) _sound->PlayClick();
    CloseToast();
}

// Shared by the timer and the close button. _isToastShown falls only in PlayHide's callback, so
// ShowLoadingAnimation keeps its indicator off for as long as the toast is still on its way out.
void DailyChallengeCalendarWindow::CloseToast() {
    if (!_toastControllerInstance) return;
    _toastControllerInstance->OnUnsubscribe();
    _toastHideAnimationInProgress = true;
    _toastControllerInstance->PlayHide({this, [this] {
                                            _isToastShown = false;
                                            _toastHideAnimationInProgress = false;
                                        }});
}

std::string DailyChallengeCalendarWindow::GetLocalization(std::string_view key) const {
    // The toast takes its texts unshaped and shapes them itself.
    return localization::Localize(std::string(key));
}

}  // namespace veltrix::daily_challenge
