/*
 * Runs the calendar window from opening to destruction and keeps its month carousel in step with
 * data, size and orientation. OnInit gathers the services and wires the scroll; ShowLogic then
 * refreshes the months with input still blocked, and OnSubscribe lets taps and drags through. The
 * opening month's index lives in the calendar data controller and is shared state for page lookup
 * and scroll placement. Listeners have two lifetimes: input handlers are tied to subscription,
 * while the data and badge listeners run from show to hide. A data change received while input is
 * on closes input, replays the show and subscribes again.
 */
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"

#include <cmath>
#include <limits>

#include "core/runtime/RoutineManager.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "localization/Localized.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/effects/LoaderRotationAnimation.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/kit/Kit.h"
#include "ui/kit/paging/DragListener.h"
#include "ui/kit/tab_bar/TabBarController.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::daily_challenge {

DailyChallengeCalendarWindow::DailyChallengeCalendarWindow() {
    _isStatusBar = true;
}

// Opening and the windows manager's hooks.

void DailyChallengeCalendarWindow::Open(DailyChallengeCalendarWindowSettings settings) {
    _openSettings = std::move(settings);
}

// Must run before the window is shown, since later methods use the controller and the two data
// controllers without testing them. Sound, resources, settings and badges may be absent, and their
// users check for null.
void DailyChallengeCalendarWindow::OnInit() {
    AbstractWindowViewController::OnInit();
    _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
    _appStateSender = DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();
    _dataController = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
    _calendarData = DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>();
    _sound = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
    _settings = DailyChallengeContext::GetInstance<const DailyChallengeSettings>();
    _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
    _cacheManager = DailyChallengeContext::GetInstance<DailyChallengeCacheManager>();
    _previewProvider = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
    _localization = DailyChallengeContext::GetInstance<localization::ILocalizationController>();
    _modifierBadges = DailyChallengeContext::GetInstance<IDailyChallengeModifierBadges>();
    if (!_controller || !_calendarData || !_dataController) {
        throw std::logic_error("dc_calendar: the daily challenge is not initialised");
    }
    _uiSettings = _controller->CalendarUiSettings();
    const float tabBar = core::ScreenUtils::IsTablet() ? _uiSettings.TabBarHeightTablet : _uiSettings.TabBarHeightPhone;
    // Raises the fade's lower edge by the tab bar's height, which differs between phone and
    // tablet.
    _fadeImage->GetNode()->SetOffsetMin({0, tabBar});
    // The game's own tab bar template wins; without a UI controller or a template from it, the
    // kit's standard one is built.
    const std::function<ui::Element()> tabBarTemplate =
        _controller->Ui() ? _controller->Ui()->GetTabBarTemplate() : std::function<ui::Element()>();
    _tabBar = ui::Build<kit::TabBarController>(_tabBarRoot,
                                               tabBarTemplate ? tabBarTemplate() : kit::TabBarController::Template());
    // Filled in the order of _dynamicFlares, so one index serves both lists. Clearing first keeps
    // them the same length if this runs again.
    _dynamicFlaresDefaultValues.clear();
    for (const Ref<CanvasGroup>& flare : _dynamicFlares) _dynamicFlaresDefaultValues.push_back(flare->Alpha());
    // The key has to equal what the month data returns from GetTemplateId, because that is how a
    // month is matched to its page template.
    _scrollController->_templates = {
        {DailyChallengeCalendarMonthData::kTemplateId, DailyChallengeCalendarMonthBehaviour::Template()}};
    // The controller and the helper each hold the other, so both links are set before the first
    // scroll data is prepared.
    _scrollController->ScrollHelper = _scrollHelper;
    _scrollHelper->ScrollController = _scrollController;
    _scroll->Scrolled.Subscribe(this, &DailyChallengeCalendarWindow::OnScrolled);
    UpdateScrollData();
}

int DailyChallengeCalendarWindow::OpeningMonthIndex() const {
    return _calendarData->OpeningMonthIndex;
}

void DailyChallengeCalendarWindow::SetOpeningMonthIndex(int index) {
    _calendarData->OpeningMonthIndex = index;
}

// The cast turns a missing view, or a view of another type, into null, so callers must test the
// result before using the page.
DailyChallengeCalendarMonthBehaviour* DailyChallengeCalendarWindow::GetMonthView(int index) const {
    return dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(_scroll->GetCellViewAtDataIndex(index));
}

DailyChallengeCalendarMonthBehaviour* DailyChallengeCalendarWindow::GetCurrentMonth() const {
    return GetMonthView(OpeningMonthIndex());
}

IDailyChallengeCalendarDayBehaviour* DailyChallengeCalendarWindow::GetSelectedDay() {
    DailyChallengeCalendarMonthBehaviour* month = GetCurrentMonth();
    return month ? month->SelectedDay() : nullptr;
}

// Show, hide and input.

void DailyChallengeCalendarWindow::ShowLogic(Action onComplete) {
    GetNode()->SetActive(true);
    ApplySafeArea();
    _isToastOfflineAvailable = true;
    _isToastErrorAvailable = true;
    UpdateScrollData();
    // Guarded by a flag, so showing again without a hide in between does not add a second
    // listener.
    SubscribeCalendarData();
    _tabBar->SetButtons(
        _controller->AdapterUi() ? _controller->AdapterUi()->GetTabBarButtons() : std::vector<kit::TabBarButtonType>{},
        kit::TabBarButtonType::DailyChallenge);
    _tabBar->Show();
    // The carousel is stretched over the safe area by its anchors, so no layout element needs its height.
    _isJumpActive = false;
    // Taps stay blocked through the show and are let in by OnSubscribe.
    _scrollCanvasGroup->SetBlocksRaycasts(false);
    _popoverContentGroup->GetNode()->SetActive(false);
    // The hint floats over the last row of days and must not keep taps from them.
    _popoverContentGroup->SetBlocksRaycasts(false);
    GetNode()->SetAsLastSibling();
    InitializeRectInfo();
    _playButtonProgressBarCanvasGroup->GetNode()->SetActive(false);
    _playButton->SetInteractable(true);
    UpdatePlayButtonTextPosition();
    // onComplete is moved away here, so nothing below may use it.
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    UpdateBadge();
    // Comes after the first UpdateBadge, so the badge is already current when change events begin
    // to arrive. HideLogic ends this subscription.
    InternalSubscribe();
}

// Everything connected here is disconnected in OnUnsubscribe, so a new handler has to be added to
// both; otherwise it would outlive the subscription or pile up when the window subscribes again.
void DailyChallengeCalendarWindow::OnSubscribe() {
    _scrollCanvasGroup->SetBlocksRaycasts(true);
    _dragListener->DragStarted.Subscribe(this, &DailyChallengeCalendarWindow::OnDragStarted);
    _dragListener->DragEnded.Subscribe(this, &DailyChallengeCalendarWindow::OnDragEnded);
    // The arrows go through lambdas because the slide methods need to be told what caused the
    // move, here a tap on an arrow.
    _prevButton->Clicked.Subscribe(this, [this] { MoveToPreviousSlide(CalendarMoving::arrow_tap); });
    _nextButton->Clicked.Subscribe(this, [this] { MoveToNextSlide(CalendarMoving::arrow_tap); });
    _playButton->Clicked.Subscribe(this, &DailyChallengeCalendarWindow::OnPlayButtonClick);
    _tabBar->Subscribe({this, &DailyChallengeCalendarWindow::OnTabBarClick},
                       {this, &DailyChallengeCalendarWindow::OnTabBarSound});
    Manager()->SetOnEscape({this, &DailyChallengeCalendarWindow::OnBackEscape});
    _inputBlocker->SetActive(false);
    if (_resourceManager) {
        _resourceManager->OnKvrDownloaded.Subscribe(this,
                                                    &DailyChallengeCalendarWindow::ResourceManagerOnKvrDownloaded);
        _resourceManager->OnContentUpdated.Subscribe(this,
                                                     &DailyChallengeCalendarWindow::ResourceManagerOnContentUpdated);
        _resourceManager->OnDownloadError.Subscribe(this,
                                                    &DailyChallengeCalendarWindow::ResourceManagerOnDownloadError);
        // A failed attempt and a failed download share one handler, so it can be called more than
        // once for the same download.
        _resourceManager->OnDownloadAttemptError.Subscribe(
            this, &DailyChallengeCalendarWindow::ResourceManagerOnDownloadError);
    }
    // The tutorial comes first. Returning here leaves an automatic play click or a waiting toast
    // pending until a later subscription.
    if (!_dataController->Data().IsTutorialShown) {
        StartRoutine(OpenTutorialLater());
        return;
    }
    // The handle is kept so that unsubscribing or hiding within the next two frames cancels the
    // toast or the automatic click.
    _showToastAfterSubscribeRoutine = StartRoutine(ShowToastAfterSubscribe());
}

void DailyChallengeCalendarWindow::OnUnsubscribe() {
    _scrollCanvasGroup->SetBlocksRaycasts(false);
    _dragListener->DragStarted.UnsubscribeAll(this);
    _dragListener->DragEnded.UnsubscribeAll(this);
    _prevButton->Clicked.UnsubscribeAll(this);
    _nextButton->Clicked.UnsubscribeAll(this);
    _playButton->Clicked.UnsubscribeAll(this);
    _tabBar->Unsubscribe();
    Manager()->SetOnEscape({});
    if (_resourceManager) {
        _resourceManager->OnKvrDownloaded.UnsubscribeAll(this);
        _resourceManager->OnContentUpdated.UnsubscribeAll(this);
        _resourceManager->OnDownloadError.UnsubscribeAll(this);
        _resourceManager->OnDownloadAttemptError.UnsubscribeAll(this);
    }
    _showToastAfterSubscribeRoutine.Stop();
    _isLevelCompleted = false;
}

// The frame's wait lets OnSubscribe finish before another screen is opened over this one.
Routine DailyChallengeCalendarWindow::OpenTutorialLater() {
    co_await NextFrame();
    OpenTutorial();
}

void DailyChallengeCalendarWindow::OpenTutorial() {
    const auto* screens = DailyChallengeContext::GetInstance<DailyChallengeCalendarScreens>();
    if (screens && screens->OpenTutorial) screens->OpenTutorial(*Manager(), _settings ? _settings->TutorialPages : "");
    // Set before the save so that the saved data include it; OnSubscribe reads it to decide
    // whether the tutorial still has to open.
    _dataController->Data().IsTutorialShown = true;
    _dataController->SaveModuleData();
    DailyChallengeAnalytics::DailyChallengeCalendarInfoShow();
}

Routine DailyChallengeCalendarWindow::ShowToastAfterSubscribe() {
    co_await NextFrame();
    co_await NextFrame();
    if (_openSettings.AutoClickPlay) {
        // Cleared before the click, so that subscribing again, for example after a data change,
        // does not start play a second time.
        _openSettings.AutoClickPlay = false;
        OnPlayButtonClick();
    } else if (_needToShowToastAfterSubscribe && IsSubscribed()) {
        _needToShowToastAfterSubscribe = false;
        OnToastRequest(_toastRequestActualMonth,
                       Application::IsOnline() ? DailyChallengeToastType::error : DailyChallengeToastType::offline);
    }
}

void DailyChallengeCalendarWindow::HideLogic(Action onComplete) {
    if (_toastControllerInstance) {
        // The tween is killed before the toast is hidden directly, so it cannot act on a toast
        // that has already gone.
        _hideToastTween.Kill();
        _toastControllerInstance->PlayHide({}, false);
        _isToastShown = false;
    }
    _showToastAfterSubscribeRoutine.Stop();
    UnsubscribeCalendarData();
    // Pages in view give up their cup sprites while the window is hidden. The cast passes over
    // cells that are not month pages.
    for (kit::RecyclingCell* cell : _scroll->ActiveCellViews()) {
        if (auto* page = dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(cell)) page->UnloadCupSprite();
    }
    HideLoadingAnimation();
    HideBadge();
    InternalUnsubscribe();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeCalendarWindow::OnUnload() {
    if (_toastControllerInstance) _toastControllerInstance->OnUnload();
    // Harmless after a normal hide, because the flag is already down; it matters when the window
    // is unloaded without one.
    UnsubscribeCalendarData();
    AbstractWindowViewController::OnUnload();
}

void DailyChallengeCalendarWindow::OnDestroy() {
    _flaresStateChangeSequence.Kill(true);
    _scrollFlareSequence.Kill(true);
    UnsubscribeCalendarData();
    InternalUnsubscribe();
    AbstractWindowViewController::OnDestroy();
}

// The flag allows one listener at a time. Two would rebuild the months and replay the show twice
// for one change.
void DailyChallengeCalendarWindow::SubscribeCalendarData() {
    if (_isSubscribedOnDataChanged) return;
    _isSubscribedOnDataChanged = true;
    _calendarData->CalendarDataChanged.Subscribe(this, &DailyChallengeCalendarWindow::OnCalendarDataChanged);
}

void DailyChallengeCalendarWindow::UnsubscribeCalendarData() {
    if (!_isSubscribedOnDataChanged || !_calendarData) return;
    _isSubscribedOnDataChanged = false;
    _calendarData->CalendarDataChanged.UnsubscribeAll(this);
}

void DailyChallengeCalendarWindow::OnCalendarDataChanged() {
    UpdateScrollData();
    SetDataToScroll(false);
    // A window that is not taking input just gets the new data. Otherwise input is closed for the
    // replayed show and opened again from its completion callback, so taps do not reach pages that
    // are being replaced.
    if (!IsSubscribed()) return;
    Unsubscribe();
    PlayShow({}, {this, [this] { Subscribe(); }});
}

void DailyChallengeCalendarWindow::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    if (_toastControllerInstance) {
        // The toast receives its texts as ready strings, so a new language has to be handed to it
        // explicitly.
        const kit::ToastControllerSettings settings = GetToastSettings();
        _toastControllerInstance->OnLanguageChange(settings.titleText, settings.descriptionText);
    }
}

void DailyChallengeCalendarWindow::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // The first pass leaves the scroll alone while a star is flying. The second, two frames later,
    // works from the sizes of that moment and reloads if the flight is over.
    UpdateOrientation();
    CompletedStarFlyAnimation();
    if (_toastControllerInstance) _toastControllerInstance->OnOrientationChanged();
    StartRoutine(UpdateOrientationLater());
}

void DailyChallengeCalendarWindow::OnRectSizeChanged() {
    AbstractWindowViewController::OnRectSizeChanged();
    // Measured once at the first showing, the page would keep the width of a window since made wider or narrower.
    if (!_isInitializedRectInfo || !GetNode()) return;
    const Vec2 size = GetNode()->Size();
    // Stored as longer and shorter side, so a plain rotation from 390 by 844 to 844 by 390 changes
    // neither and returns early; UpdateOrientation deals with that case.
    const float landscape = std::max(size.x, size.y);
    const float portrait = std::min(size.x, size.y);
    if (Approximately(landscape, _widthLandscape) && Approximately(portrait, _widthPortrait)) return;
    _widthLandscape = landscape;
    _widthPortrait = portrait;
    const float page = core::ScreenUtils::IsLandscape() ? _widthLandscape : _widthPortrait;
    // GetCellSize returns ElementWidth, so the widths must be set before the reload that measures
    // the cells.
    for (const MonthDataPtr& month : _scrollData) month->ElementWidth = page;
    // A reload now would disturb the pages under the flying star. The new widths are already
    // stored for the next reload.
    if (IsStarFlyAnimationPlaying_) return;
    // Placed by the month's own start: a share of the old length would land between two months.
    _scroll->ReloadData(0);
    // A negative index falls back to the first month, and the test below skips placement when the
    // carousel has no such cell, as when it is empty.
    const int index = std::max(OpeningMonthIndex(), 0);
    if (index < _scroll->NumberOfCells()) _scroll->SetScrollPosition(_scroll->CellStart(index));
    // The old drag origin was measured in the former page width, so it is taken again from the new
    // position.
    _scrollPositionOnDragStarted = _scroll->ScrollPosition();
}

Routine DailyChallengeCalendarWindow::UpdateOrientationLater() {
    co_await NextFrame();
    co_await NextFrame();
    UpdateOrientation();
}

void DailyChallengeCalendarWindow::UpdateOrientation() {
    const bool landscape = core::ScreenUtils::IsLandscape();
    const float a = landscape ? _widthLandscape : _widthPortrait;
    const float b = static_cast<float>(std::max(OpeningMonthIndex(), 0));
    const float c = _scroll->ScrollSize();
    // The reload takes a share of the scroll length, not an index. With a page of 390, month index
    // 2 and a scroll size of 1560, the share is 780 / 1560 = 0.5.
    for (const MonthDataPtr& month : _scrollData) month->ElementWidth = a;
    // With nothing to scroll the factor would be undefined.
    float factor = c > 0 ? a * b / c : 0;
    if (!std::isfinite(factor)) factor = 0;
    if (!IsStarFlyAnimationPlaying_) _scroll->ReloadData(factor);
    const int n = static_cast<int>(_scrollData.size());
    // Turns the share back into a position: 0.5 with five months and a node 390 wide gives 0.5 * 4
    // * 390 = 780, the start of the third page. A single month gives 0.
    _scrollPositionOnDragStarted = factor * static_cast<float>(n - 1) * _scroll->GetNode()->Width();
}

void DailyChallengeCalendarWindow::OnTabBarClick(kit::TabBarButtonType button) {
    // A tap on the calendar's own tab, or one arriving when the window is not shown, does nothing.
    // Other tabs are reported from the hide's callback rather than at the tap.
    if (button == kit::TabBarButtonType::DailyChallenge || !IsShown()) return;
    Hide(false, true, {this, [this, button] { _openSettings.OnTabBarClick(button); }});
}

void DailyChallengeCalendarWindow::OnTabBarSound() {
    if (_sound) _sound->PlayClick();
}

// Leaves the decision to the opener's callback; the window does not hide itself. Reached while
// subscribed, since OnUnsubscribe clears the handler.
void DailyChallengeCalendarWindow::OnBackEscape() {
    _openSettings.OnBackEscape();
}

void DailyChallengeCalendarWindow::UpdateBadge() {
    if (_badgeInstance) Destroy(_badgeInstance.Get());
    // Cleared before the early returns, so that HideBadge cannot touch the destroyed node when
    // there is no new badge. If several badges are offered, the first is shown.
    _badgeInstance = nullptr;
    if (!_modifierBadges) return;
    const std::vector<ui::Element> badges = _modifierBadges->GetAllModifierBadges();
    if (badges.empty()) return;
    _badgeInstance = badges.front().Build(_playButtonBadgeParent);
    _badgeInstance->SetActive(true);
}

// The node is switched off but kept; the next UpdateBadge destroys it and builds a fresh one.
void DailyChallengeCalendarWindow::HideBadge() {
    if (_badgeInstance) _badgeInstance->SetActive(false);
}

void DailyChallengeCalendarWindow::InternalSubscribe() {
    // Without a badge service the flag stays down, so InternalUnsubscribe has nothing to undo.
    if (IsInternalSubscribed || !_modifierBadges) return;
    IsInternalSubscribed = true;
    _modifierBadges->ModifierBadgesUpdateRequired.Subscribe(this, &DailyChallengeCalendarWindow::UpdateBadge);
}

void DailyChallengeCalendarWindow::InternalUnsubscribe() {
    if (!IsInternalSubscribed) return;
    IsInternalSubscribed = false;
    if (_modifierBadges) _modifierBadges->ModifierBadgesUpdateRequired.UnsubscribeAll(this);
}

// During a jump the target month counts instead of the stored one. ShowLogic clears the jump flag,
// so each showing starts from the stored month.
int DailyChallengeCalendarWindow::RelevantIndex() const {
    return _isJumpActive ? _scrollMoveDirectionDataIndex : OpeningMonthIndex();
}

// One view template is listed; device differences such as the tab bar's height are settled in
// OnInit.
void RegisterCalendarWindow(ui::IWindowsManager& windows) {
    windows.AddUiSceneSettings(std::make_shared<ui::UiSceneSettings>(
        ui::DeviceTemplates{.viewControllers = {ui::UiTemplate::Of<DailyChallengeCalendarWindow>()}}));
}

// The settings carry callbacks for tab taps and the back key that run long after this returns, so
// whatever they capture must live as long as the window can call them.
DailyChallengeCalendarWindow* OpenCalendarWindow(ui::IWindowsManager& windows,
                                                 DailyChallengeCalendarWindowSettings settings) {
    return windows.Open<DailyChallengeCalendarWindow>(std::move(settings));
}

}  // namespace veltrix::daily_challenge
