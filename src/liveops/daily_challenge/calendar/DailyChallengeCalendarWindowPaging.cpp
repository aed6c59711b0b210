/*
 * Feeds the months to the carousel, moves it page by page and keeps arrows, flares and play button
 * in step. InitializeRectInfo starts the chain: once the window has a usable size it has
 * UpdateScrollData fill _scrollData, then SetDataToScroll show the opening month. Relative steps
 * and direct moves both go through BeginJump and end in JumpCompleted, and _isJumpActive turns
 * away further moves in between. Steps are counted from _scrollPositionOnDragStarted, so it has to
 * be refreshed when the list comes to rest. OnScrolled holds the list inside the allowed months
 * when a maximum is enabled.
 */
#include <cmath>
#include <limits>

#include "core/runtime/RoutineManager.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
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

// The carousel of months: its data, the page moves and jumps, the arrows, and the play button's place under the card.
namespace veltrix::daily_challenge {

// Rebuilds _scrollData and wires each month to this window. With a maximum set, the earlier months
// stay in the list and are only made unreachable, so indices keep matching the model: 12 months
// with a maximum of 3 give a first allowed index of 9 and a scroll range from 9 to 11 pages. The
// early return covers a call that comes while the window is being torn down.
void DailyChallengeCalendarWindow::UpdateScrollData() {
    if (!GetNode() || GetNode()->IsBeingDestroyed()) return;
    const std::vector<MonthDataPtr>& months = _calendarData->GetMonthsData();
    const int n = static_cast<int>(months.size());
    if (_EnableMaxMonthsCount && _MaxMonthsCount < n) {
        _minPossibleIndex = n - _MaxMonthsCount;
        const float page = CarouselPage();
        _minScrollPosition = page * static_cast<float>(_minPossibleIndex);
        _maxScrollPosition = page * static_cast<float>(n - 1);
    } else {
        _minPossibleIndex = 0;
        _minScrollPosition = 0;
        // OnScrolled still runs when the maximum is enabled but not exceeded; this value keeps its
        // upper limit from applying.
        _maxScrollPosition = std::numeric_limits<float>::max();
    }
    const bool landscape = Manager() && Manager()->Orientation() == ui::QuilScreenOrientation::Landscape;
    const Ref<DailyChallengeCalendarWindow> self(this);
    _scrollData.clear();
    for (const MonthDataPtr& month : months) {
        month->ElementWidth = landscape ? _widthLandscape : _widthPortrait;
        // A callback rather than a stored flag, so a month gets the state at the moment it asks;
        // an empty reference gives false.
        month->IsSubscribe = [self] { return self && self->GetSubscribeState(); };
        // MinValue stands for no completed level. The field is written in both cases, so a date
        // from an earlier update doesn't linger.
        month->CompletedLevelDate =
            _calendarData->IsLevelCompleted ? _calendarData->CurrentLevelDate : DateTime::MinValue();
        month->ToastRequest = {this, &DailyChallengeCalendarWindow::OnToastRequest};
        month->CupImageStateChanged = {this, &DailyChallengeCalendarWindow::OnCupImageStateChanged};
        month->MoveToPreviousSlide = {this, &DailyChallengeCalendarWindow::MoveToPreviousSlide};
        month->MoveToNextSlide = {this, &DailyChallengeCalendarWindow::MoveToNextSlide};
        month->MoveToCurrentSlide = {this, &DailyChallengeCalendarWindow::MoveToCurrentSlide};
        month->CalendarUiSettings = _uiSettings;
        month->UpdateLayout = {this, &DailyChallengeCalendarWindow::OnUpdateButtonPosition};
        _scrollData.push_back(month);
    }
}

// The distance from one month to the next is the list's width plus the gap: 400 with a gap of 8
// gives 408.
float DailyChallengeCalendarWindow::CarouselPage() const {
    return _scroll->GetNode()->Width() + _scroll->Spacing();
}

// One measurement serves both orientations: the longer side is the landscape width, the shorter
// the portrait one. Equal whole parts, such as 100 by 100, are taken to mean that layout hasn't
// run. After two retries the size is accepted as it is, so a window that really is square doesn't
// wait for ever. Later calls skip the measuring and only set the list to the opening month again.
void DailyChallengeCalendarWindow::InitializeRectInfo() {
    if (!_isInitializedRectInfo) {
        const Vec2 size = GetNode()->Size();
        _widthLandscape = std::max(size.x, size.y);
        _widthPortrait = std::min(size.x, size.y);
        if (std::trunc(size.x) == std::trunc(size.y) && _ratioCheckCount <= 1) {
            // Not laid out yet: measure again on the next frame.
            ++_ratioCheckCount;
            StartRoutine(InitializeRectInfoLater());
            return;
        }
        _isInitializedRectInfo = true;
        UpdateScrollData();
    }
    SetDataToScroll(false);
}

// Starts the measurement over after one frame; the retry counter in InitializeRectInfo ends the
// cycle.
Routine DailyChallengeCalendarWindow::InitializeRectInfoLater() {
    co_await NextFrame();
    InitializeRectInfo();
}

// Places the list on the opening month without a jump, so it does for the first display what
// BeginJump does for a move: arrows, flares, cup and analytics. The controller takes the position
// as a fraction of the scroll range: index 2 of 5 months gives 2 / 4 = 0.5. A negative opening
// index counts as 0, and an empty list skips the cup and the event.
void DailyChallengeCalendarWindow::SetDataToScroll(bool clear) {
    const int i = std::max(OpeningMonthIndex(), 0);
    const int n = static_cast<int>(_scrollData.size());
    const float width = _scroll->GetNode()->Width();
    float factor = 0;
    // A single month has no range to divide by and keeps 0. A width of 0 makes this 0 / 0, which
    // is NaN and is caught below.
    if (n >= 2) factor = width * static_cast<float>(i) / (width * static_cast<float>(n - 1));
    // With nothing to scroll yet the position would be undefined.
    if (!std::isfinite(factor)) factor = 0;
    _scrollPositionOnDragStarted = factor * static_cast<float>(n - 1) * width;
    UpdateArrowPrevViewState(i, false);
    UpdateArrowNextViewState(i, false);
    UpdateBackFlaresAlpha(i, true);
    _scrollController->SetData({_scrollData.begin(), _scrollData.end()}, factor, clear);
    if (i < n) {
        MarkCupRequired(i);
        DailyChallengeAnalytics::DailyChallengeMonthShow(_scrollData[i]->MonthDate, CalendarMoving::show_calendar);
    }
}

void DailyChallengeCalendarWindow::MarkCupRequired(int index) {
    if (index >= 0 && index < static_cast<int>(_scrollData.size())) _scrollData[index]->SetCupImageRequired(true);
}

// Counts from the stored position, not the current one, so a short and a long swipe both move one
// page. With a page of 408 and a stored 816 the index is 2, and an increment of 1 gives 3. The
// clamp stops at both ends and yields 0 for an empty list.
int DailyChallengeCalendarWindow::GetActualScrollItemIndex(int increment) const {
    const int n = static_cast<int>(_scrollData.size());
    const float page = CarouselPage();
    const int index = page > 0 ? static_cast<int>(std::nearbyint(_scrollPositionOnDragStarted / page)) : 0;
    return std::clamp(index + increment, 0, std::max(n - 1, 0));
}

void DailyChallengeCalendarWindow::OnDragStarted() {
    _scrollPositionOnDragStarted = _scroll->ScrollPosition();
}

// Only the direction of the drag counts, not its length. Without net movement the list stays put,
// unless its month lies below the allowed range; then the first allowed one is brought in.
void DailyChallengeCalendarWindow::OnDragEnded() {
    const float d = _scroll->ScrollPosition() - _scrollPositionOnDragStarted;
    if (d > 0) {
        MoveToNextSlide(CalendarMoving::swipe);
    } else if (d < 0) {
        MoveToPreviousSlide(CalendarMoving::swipe);
    } else if (GetActualScrollItemIndex(0) < _minPossibleIndex) {
        MoveToCurrentSlide(_minPossibleIndex);
    }
}

void DailyChallengeCalendarWindow::MoveToNextSlide(CalendarMoving reason) {
    MoveBy(1, reason);
}

void DailyChallengeCalendarWindow::MoveToPreviousSlide(CalendarMoving reason) {
    MoveBy(-1, reason);
}

// At either end the target can be the current month. The jump still runs, which brings a list
// pulled past its end back to the page.
void DailyChallengeCalendarWindow::MoveBy(int increment, CalendarMoving reason) {
    if (_isJumpActive) return;
    const int target = GetActualScrollItemIndex(increment);
    _isJumpActive = true;
    HideLoadingAnimation();
    BeginJump(std::max(target, _minPossibleIndex), reason);
}

// An index below the allowed range is refused, while one past the end is clamped to the last
// month. The refusal has to come before the flag is set: JumpCompleted clears the flag, so setting
// it without a jump would block later moves.
void DailyChallengeCalendarWindow::MoveToCurrentSlide(int32_t index) {
    if (_isJumpActive || index < _minPossibleIndex) return;
    _isJumpActive = true;
    const int n = static_cast<int>(_scrollData.size());
    BeginJump(std::clamp(index, 0, std::max(n - 1, 0)), CalendarMoving::show_calendar);
}

// The target's cup is requested before the list moves, and the month being left keeps its own
// until JumpCompleted. Sound and analytics are skipped when the target is already the opening
// month, as after a pull at the end of the list. Autorotation stays off during the jump, since a
// new width would shift the page positions under it.
void DailyChallengeCalendarWindow::BeginJump(int target, CalendarMoving reason) {
    _scrollMoveDirectionDataIndex = target;
    UpdateBackFlaresAlpha(target, false);
    MarkCupRequired(target);
    if (target != OpeningMonthIndex() && target < static_cast<int>(_scrollData.size())) {
        if (_sound) _sound->PlayClick();
        DailyChallengeAnalytics::DailyChallengeMonthShow(_scrollData[target]->MonthDate, reason);
    }
    UpdateArrowPrevViewState(target, true);
    UpdateArrowNextViewState(target, true);
    _controller->DisableAutorotation();
    JumpToDataIndex(target);
}

void DailyChallengeCalendarWindow::JumpToDataIndex(int index) {
    _scrollHelper->JumpToDataIndex(index, {this, &DailyChallengeCalendarWindow::JumpCompleted});
}

// Closes what BeginJump opened. The resting position is stored for the next step to count from,
// and the opening index is set before the data is told that it changed. The loop leaves the cup
// required for the month reached and drops it for the others.
void DailyChallengeCalendarWindow::JumpCompleted(int index) {
    _scrollPositionOnDragStarted = _scroll->ScrollPosition();
    SetOpeningMonthIndex(index);
    _calendarData->OnOpeningMonthIndexChanged();
    _isJumpActive = false;
    _controller->EnableAutorotation();
    for (size_t k = 0; k < _scrollData.size(); ++k) _scrollData[k]->SetCupImageRequired(static_cast<int>(k) == index);
}

// Velocity is stopped only when it points out of the range, so a movement back inside goes on. The
// upper limit is applied only while it lies within the scroll size.
void DailyChallengeCalendarWindow::OnScrolled(float position) {
    if (!_EnableMaxMonthsCount) return;
    if (position < _minScrollPosition) {
        _scroll->SetScrollPosition(_minScrollPosition);
        if (_scroll->ScrollVelocity() < 0) _scroll->SetScrollVelocity(0);
    } else if (position > _maxScrollPosition && _maxScrollPosition < _scroll->ScrollSize()) {
        _scroll->SetScrollPosition(_maxScrollPosition);
        if (_scroll->ScrollVelocity() > 0) _scroll->SetScrollVelocity(0);
    }
}

// The tween comes by reference so that the new fade replaces the stored one. Killing the old one
// first keeps two fades from writing the same alpha.
void DailyChallengeCalendarWindow::FadeArrow(CanvasGroup& group, Tween& fade, float alpha, bool needAnimation) {
    if (!needAnimation) {
        group.SetAlpha(alpha);
        return;
    }
    fade.Kill();
    fade = animation::WithEase(tween::Fade(&group, alpha, animation::kCalendarPagesMovingTween.Duration),
                               animation::kCalendarPagesMovingTween)
               .SetLink(GetNode());
}

// Hidden on the first month and on the first allowed one: with a first allowed index of 9, index 9
// gives 0 and index 10 gives 1.
void DailyChallengeCalendarWindow::UpdateArrowPrevViewState(int index, bool needAnimation) {
    const float alpha = index != 0 && _minPossibleIndex < index ? 1.0f : 0.0f;
    FadeArrow(*_prevButtonCanvasGroup, _prevButtonFadeTween, alpha, needAnimation);
}

// Hidden on the last month: of 12 months, index 11 gives 0.
void DailyChallengeCalendarWindow::UpdateArrowNextViewState(int index, bool needAnimation) {
    const float alpha = index + 1 == static_cast<int>(_scrollData.size()) ? 0.0f : 1.0f;
    FadeArrow(*_nextButtonCanvasGroup, _nextButtonFadeTween, alpha, needAnimation);
}

// Each month gets this as its UpdateLayout callback, so a report may arrive late, when the window
// is already going away. The sizes come from the month's layout, which is why the strips are
// composed with height 0.
void DailyChallengeCalendarWindow::OnUpdateButtonPosition(float topContentSize, float bottomContentSize,
                                                          float positionY) {
    if (!GetNode() || GetNode()->IsBeingDestroyed()) return;
    for (const Ref<Node>& rect : _topRects) rect->SetHeight(topContentSize);
    for (const Ref<Node>& rect : _bottomRects) rect->SetHeight(bottomContentSize);
    float width = _widthButtonPhone;
    if (core::ScreenUtils::IsTablet()) {
        width = core::ScreenUtils::IsLandscape() ? _widthButtonTabletLandscape : _widthButtonTabletPortrait;
    }
    // The y axis points up, so a positive positionY lowers the pill.
    _playButtonParentRect->SetAnchoredPosition({0, -positionY});
    // A small phone is narrower than the pill plus the page margins: the pill gives way to the margins.
    _playButtonParentRect->SetWidth(std::min(width, GetNode()->Width() - 40));
    for (auto [rect, multiplier] : {std::pair{_gradientRect.Get(), _gradientRectSizeMultiplier},
                                    std::pair{_flares1Rect.Get(), _flares1RectSizeMultiplier},
                                    std::pair{_flares2Rect.Get(), _flares2RectSizeMultiplier}}) {
        // Our gradient is the page's whole background, stretched to the window: sized to the cup area it would
        // leave the page's lower part bare.
        if (!rect || rect == _gradientRect.Get()) continue;
        // The width follows the cup area and the height keeps the piece's proportions; width over height would
        // turn a wide glow tall on every other report.
        const Vec2 size = rect->Size();
        if (size.x <= 0) continue;
        // The ratio is read from the current size and kept by the new one, so repeated reports
        // don't distort the piece. With a multiplier of 1 and a cup area of 400, a box of 300 by
        // 210 becomes 400 by 280, still 0.7. The width check above keeps this from dividing by
        // zero.
        rect->SetSizeDelta({multiplier * topContentSize, multiplier * topContentSize * size.y / size.x});
    }
}

}  // namespace veltrix::daily_challenge
