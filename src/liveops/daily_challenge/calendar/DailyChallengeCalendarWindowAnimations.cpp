/*
 * Plays the calendar's timed sequences as tweens and frame-stepped routines. PlayShow copies the
 * pending result out of the calendar data, raises the input blocker or a fade, and starts
 * UpdateDataAndShowAnimations, which runs the star flight, then the cups, then the flares, one
 * after another. Routines and tween callbacks meet through member flags: the star flags say
 * whether a flight still has to be finished, the two cup flags let a routine wait for another
 * window, and _isLevelCompleted keeps the back flares dim until the sequence ends. Tween handles
 * are kept as members so that a new run can stop the previous one. Autorotation is off from the
 * start of the show until the end of the sequence, because the flight works with measured screen
 * positions.
 */
#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"

// The calendar's show and hide fades, the star that flies into a won day, the cups of completed months and the flares.
namespace veltrix::daily_challenge {

// Chooses one of three openings: a star flight without a fade, a configured fade from opaque, or
// neither. Whichever is chosen, the data is refreshed and showLogic is run before the star and cup
// routine starts.
void DailyChallengeCalendarWindow::PlayShow(Action showLogic, Action onComplete) {
    _controller->DisableAutorotation();
    if (_openSettings.StarCorners) {
        _fadeImage->GetNode()->SetActive(false);
        // Nothing in this branch lowers the blocker again; CompletedStarFlyAnimation does so when
        // the star lands.
        _inputBlocker->SetActive(true);
    } else if (_settings && _settings->UseOpenFade) {
        _fadeImage->GetNode()->SetAsLastSibling();
        _fadeImage->SetColor(_fadeImage->GetColor().WithAlpha(1));
        _fadeImage->GetNode()->SetActive(true);
        _inputBlocker->SetActive(true);
        // Completion and kill both lead to DisableFadeImage, so a fade that is cut short does not
        // leave its image and the blocker over the window.
        tween::Fade(_fadeImage, 0.0f, _settings->OpenFadeDuration)
            .SetEase(_settings->OpenFadeEase)
            .SetLink(GetNode())
            .SetId(this)
            .OnComplete({this, &DailyChallengeCalendarWindow::DisableFadeImage})
            .OnKill({this, &DailyChallengeCalendarWindow::DisableFadeImage});
    } else {
        DisableFadeImage();
    }
    UpdateScrollData();
    // Copied to locals because the fields are reset below, while the routine still needs both
    // values over many frames.
    const DateTime date = _calendarData->CurrentLevelDate;
    const bool completed = _calendarData->IsLevelCompleted;
    _currentDateForAnimation = date;
    // Set before showLogic so that a flare update made while showing already sees the pending win
    // and keeps the back flares at the locked level.
    _isLevelCompleted = completed;
    showLogic();
    if (IsStarFlyAnimationPlayed) CompletedStarFlyAnimation();
    // Consumes the result: opening the calendar again without a new win finds no completed level
    // and flies no star.
    _calendarData->CurrentLevelDate = DateTime::MinValue();
    _calendarData->IsLevelCompleted = false;
    if (GetNode()->IsActiveInHierarchy())
        StartRoutine(UpdateDataAndShowAnimations(date, completed, std::move(onComplete)));
}

void DailyChallengeCalendarWindow::DisableFadeImage() {
    if (!_fadeImage) return;
    _fadeImage->GetNode()->SetActive(false);
    _inputBlocker->SetActive(false);
}

// Without the open fade both callbacks run at once, inside this call. With it they run when the
// image has become opaque, hideLogic always before onComplete.
void DailyChallengeCalendarWindow::PlayHide(Action hideLogic, Action onComplete) {
    UnsubscribeCalendarData();
    _isLevelCompleted = false;
    if (!_settings || !_settings->UseOpenFade) {
        hideLogic();
        onComplete();
        return;
    }
    _fadeImage->GetNode()->SetAsLastSibling();
    _fadeImage->SetColor(_fadeImage->GetColor().WithAlpha(0));
    _fadeImage->GetNode()->SetActive(true);
    _inputBlocker->SetActive(true);
    struct Steps {
        Action hide;
        Action complete;
    };
    // The tween finishes after this method has returned, so both actions move into shared storage
    // that the callback keeps alive.
    auto steps = std::make_shared<Steps>(Steps{std::move(hideLogic), std::move(onComplete)});
    tween::Fade(_fadeImage, 1.0f, _settings->OpenFadeDuration)
        .SetEase(_settings->OpenFadeEase)
        .SetLink(GetNode())
        .SetId(this)
        .OnComplete({this, [this, steps] {
                         _inputBlocker->SetActive(false);
                         steps->hide();
                         steps->complete();
                     }});
}

// Each stage is awaited, so a cup never starts while the star is still flying. The months are then
// visited one by one, each scrolled into view first.
Routine DailyChallengeCalendarWindow::UpdateDataAndShowAnimations(DateTime date, bool isLevelCompleted,
                                                                  Action onComplete) {
    co_await StarFlyAnimationRoutine(date, isLevelCompleted, OpeningMonthIndex());
    co_await EndOfFrame();
    // A copy, since the routine is suspended many times during the loop and the member list could
    // change in between; the member itself is cleared at the end.
    const std::vector<int> months = _calendarData->MonthIndicesForAnimation;
    // Runs from the back of the list: indices 3 and 5 are played as 5, then 3.
    for (auto m = months.rbegin(); m != months.rend(); ++m) {
        // A month starts a page of width plus spacing along: a bare width would miss every month after the first.
        const float page = CarouselPage();
        // With a page of 320, month 2 sits at 640. A carousel already there skips the move,
        // otherwise the loop below waits until the jump is over.
        if (std::abs(_scroll->ScrollPosition() - static_cast<float>(*m) * page) > constants::kEpsilon) {
            MoveToCurrentSlide(*m);
        }
        while (_isJumpActive) co_await EndOfFrame();
        co_await GetCupAnimationRoutine(*m, onComplete);
    }
    // The win is now fully shown, so the update below may raise the back flares of a completed
    // month to the unlocked level.
    _isLevelCompleted = false;
    const int relevant = RelevantIndex();
    if (relevant >= 0 && relevant < static_cast<int>(_scrollData.size())) {
        UpdateFlaresAlphaAnimated(*_scrollData[relevant], false);
    }
    // With months in the list, onComplete was already handed to GetCupAnimationRoutine; this
    // covers the case where that routine never ran.
    if (months.empty()) onComplete();
    _calendarData->MonthIndicesForAnimation.clear();
    co_await EndOfFrame();
    _controller->EnableAutorotation();
}

// Corners are fractions of the viewport, scaled to pixels and then to layer units. The position is
// the midpoint measured from the layer's centre, and the absolute difference keeps the size
// positive when mirroring swaps the corners. Local corners (100, 200) and (40, 260) with centre
// (0, 0) give position (70, 230) and size (60, 60).
std::pair<Vec2, Vec2> DailyChallengeCalendarWindow::RectByCorners(const std::array<Vec2, 2>& corners) const {
    // Through the screen into the animation layer's own space, which a mirrored window turns round.
    const Node& layer = *_animationObjectsParent;
    const Vec2 first = ScreenToLocal(layer, corners[0] * Screen::Size());
    const Vec2 second = ScreenToLocal(layer, corners[1] * Screen::Size());
    const Vec2 centre = layer.LocalRect().Center();
    return {(first + second) / 2.0f - centre, glm::abs(second - first)};
}

// Builds the star and the mask on first use and keeps them for later flights. Both start hidden.
void DailyChallengeCalendarWindow::InitializeAnimationInstances() {
    if (!_animationBehaviour) {
        const bool pictures = _settings && _settings->UseCustomImagesForDays;
        _animationBehaviour = ui::Build<DailyChallengeAnimationBehaviour>(
            _animationObjectsParent,
            DailyChallengeAnimationBehaviour::Template(pictures ? "dc_calendar/dc_disc" : "dc_calendar/dc_star_gold"));
        _animationBehaviour->Content->SetActive(false);
    }
    if (!_animationInvertedMask) {
        _animationInvertedMask = ui::Build<DailyChallengeAnimationInvertedMask>(
            _animationObjectsParent, DailyChallengeAnimationInvertedMask::Template());
        // Siblings draw in order, so being first puts the mask beneath the star.
        _animationInvertedMask->GetNode()->SetAsFirstSibling();
        _animationInvertedMask->GetNode()->SetActive(false);
    }
}

Node* DailyChallengeCalendarWindow::FlyingObject() const {
    return _animationBehaviour ? _animationBehaviour->GetNode() : nullptr;
}

// Flies the star in two waits: first the hole opens around the resting star, then the star rises
// and travels to its day. A month without a page ends the routine early, and without start corners
// the day is updated at once with no flight.
Routine DailyChallengeCalendarWindow::StarFlyAnimationRoutine(DateTime date, bool isLevelCompleted, int monthIndex) {
    if (!isLevelCompleted) co_return;
    _currentDateForAnimation = date;
    _currentMonthIndex = monthIndex;
    DailyChallengeCalendarMonthBehaviour* view = GetMonthView(monthIndex);
    if (!view) {
        _inputBlocker->SetActive(false);
        co_return;
    }
    if (!_openSettings.StarCorners) {
        view->UpdateDayStateAfterStarAnimation(date);
        _inputBlocker->SetActive(false);
        co_return;
    }
    IsStarFlyAnimationPlaying_ = true;
    // Finishes a flight that is still running before its objects are placed anew.
    KillStarSequence();
    if (_sound) _sound->PlaySound(DailyChallengeSoundType::StarFlyAnimation);
    InitializeAnimationInstances();
    const auto [start, size] = RectByCorners(*_openSettings.StarCorners);
    Node* star = _animationBehaviour->Rect();
    // RectByCorners measures from the layer's centre, so the anchors must be central for its
    // positions to fit.
    star->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    star->SetAnchoredPosition(start);
    star->SetSizeDelta(size);
    Node* hole = _animationInvertedMask->MaskImageRect;
    hole->SetAnchoredPosition(start);
    // Slightly smaller than the star, so the hole's edge starts hidden behind it: a star of 100
    // gets a hole of 90.
    hole->SetSizeDelta(size * 0.9f);
    const Vec2 canvas = GetNode()->Size();
    _animationInvertedMask->Overlay->SetSizeDelta(canvas * 3.0f);
    if (_settings && _settings->UseCustomImagesForDays && _previewProvider) {
        // The picture may arrive later or be null; until a sprite comes, the star keeps the image
        // it has.
        _previewProvider->GetWinScreenLevelPreview(date, {this, [this](const SpritePtr& sprite) {
                                                              if (sprite && _animationBehaviour)
                                                                  _animationBehaviour->ImageRef->SetSprite(sprite);
                                                          }});
    }
    _animationBehaviour->Content->SetActive(true);
    _animationInvertedMask->GetNode()->SetActive(true);
    _animationInvertedMask->CanvasGroupRef->SetAlpha(1);
    co_await EndOfFrame();

    // Set when the flight begins, not when it ends. CompletedStarFlyAnimation does its clean-up
    // only while this is true.
    IsStarFlyAnimationPlayed = true;
    // Window diagonal plus hole height, enlarged by a fifth: a 300 by 400 window with a hole of 90
    // gives (500 + 90) * 1.2 = 708.
    const float side = (std::sqrt(canvas.x * canvas.x + canvas.y * canvas.y) + std::abs(hole->Height())) * 1.2f;
    Node* maskNode = _animationInvertedMask->GetNode();
    _starMaskSequence =
        animation::WithEase(tween::SizeDelta(hole, {side, side}, animation::kStarFlyBackResize.Duration),
                            animation::kStarFlyBackResize)
            .SetLink(GetNode())
            .SetId(this)
            .OnComplete({maskNode, [maskNode] { maskNode->SetActive(false); }});
    co_await WaitSeconds(animation::kStarFlyBackResize.Duration);

    // Only year and month are compared, so the 17th matches its month's page while the same month
    // of another year does not.
    const auto sameMonth = [&date](const DailyChallengeCalendarMonthBehaviour* month) {
        return month && month->Data() && month->Data()->MonthDate.Year() == date.Year() &&
               month->Data()->MonthDate.Month() == date.Month();
    };
    if (!sameMonth(view)) {
        // The carousel may have given the page to another month meanwhile.
        view = GetMonthView(monthIndex);
        if (!view) {
            _inputBlocker->SetActive(false);
            co_return;
        }
    }
    if (!sameMonth(view)) {
        view->UpdateDayStateAfterStarAnimation(date);
        _inputBlocker->SetActive(false);
        co_return;
    }
    // Measured only now, after the wait, so the target is where the day stands at take-off.
    const auto [target, targetSize] = RectByCorners(view->GetDayCorners(date));
    const float rise = animation::kStarFlyMiddleAnimation.Duration;
    const float fly = animation::kStarFlyAnimation.Duration;
    const Vec2 raised = start + Vec2(0, star->Height() / 2);
    // The sequence holds the rise and the resizing; the flight to the day is a separate tween
    // started when the rise ends. Resizing spans both, so with a rise of 0.2 s and a flight of 0.5
    // s it takes 0.7 s and ends as the star lands.
    _starFlySequence =
        Sequence::Create(this)
            .Append(animation::WithEase(tween::AnchorPos(star, raised, rise), animation::kStarFlyMiddleAnimation)
                        .OnComplete(
                            {star,
                             [this, star, target, fly] {
                                 animation::WithEase(tween::AnchorPos(star, target, fly), animation::kStarFlyAnimation)
                                     .SetLink(star)
                                     .SetId(this)
                                     .OnComplete({this, &DailyChallengeCalendarWindow::CompletedStarFlyAnimation});
                             }}))
            .Join(animation::WithEase(tween::SizeDelta(star, targetSize, fly + rise), animation::kStarFlyAnimation)
                      .OnComplete({this, [this] { _starFlySequence = nullptr; }}))
            .SetId(this)
            .SetLink(GetNode());
    co_await WaitSeconds(fly + rise);
}

// Reached from the end of the flight and from PlayShow when an earlier flight was left unfinished.
// The flags are cleared before KillStarSequence, whose completions may call back here; that second
// pass then skips the block and does not update the day twice.
void DailyChallengeCalendarWindow::CompletedStarFlyAnimation() {
    if (IsStarFlyAnimationPlayed) {
        IsStarFlyAnimationPlaying_ = false;
        IsStarFlyAnimationPlayed = false;
        if (_animationBehaviour) _animationBehaviour->Content->SetActive(false);
        if (_animationInvertedMask) _animationInvertedMask->GetNode()->SetActive(false);
        if (DailyChallengeCalendarMonthBehaviour* view = GetMonthView(_currentMonthIndex)) {
            view->UpdateDayStateAfterStarAnimation(_currentDateForAnimation);
        }
        _inputBlocker->SetActive(false);
    }
    KillStarSequence();
}

void DailyChallengeCalendarWindow::KillStarSequence() {
    // Completing a sequence may come back here; the handles are cleared first.
    Tween fly = std::exchange(_starFlySequence, nullptr);
    Tween mask = std::exchange(_starMaskSequence, nullptr);
    if (fly.IsActive()) fly.Kill(true);
    // Killing with completion also runs the mask's callback, which switches its node off.
    if (mask.IsActive()) mask.Kill(true);
}

// Plays the cup only for a completed month whose award is still outstanding and which has a page;
// otherwise it just calls onComplete. After the animation it waits for two signals, the cup being
// taken over and the cup window closing.
Routine DailyChallengeCalendarWindow::GetCupAnimationRoutine(int monthIndex, Action onComplete) {
    const DailyChallengeCalendarMonthData& month = _calendarData->GetMonthByIndex(monthIndex);
    if (month.IsCompletedMonth && !month.IsAwardReceived) {
        // Both flags must be reset before the animation: OpenCupWindow can set them during it, and
        // a later reset would erase the signal and leave the loops below waiting.
        _isOpenCupScreenAndLoadCup = false;
        _isCloseCupScreen = false;
        _isToastErrorAvailable = false;
        _isToastOfflineAvailable = false;
        if (DailyChallengeCalendarMonthBehaviour* view = GetMonthView(monthIndex)) {
            if (_sound) _sound->PlaySound(DailyChallengeSoundType::CalendarMonthAnimation);
            // An empty handler makes escape do nothing while the cup is playing.
            Manager()->SetOnEscape({this, [] {}});
            co_await view->CupAnimation(onComplete, {this, &DailyChallengeCalendarWindow::OpenCupWindow});
            while (!_isOpenCupScreenAndLoadCup) co_await EndOfFrame();
            view->DisableCupForCupAnimation();
            while (!_isCloseCupScreen) co_await EndOfFrame();
            view->EnableCupAfterCupAnimation();
            co_await EndOfFrame();
            co_return;
        }
    }
    onComplete();
}

void DailyChallengeCalendarWindow::OpenCupWindow(MonthDataPtr month, std::array<Vec2, 2> cupCorners) {
    Unsubscribe();
    // The award is stored before the window opens and before the event below reads the number of
    // completed cups.
    _dataController->UpdateAwardStateForMonth(month->MonthDate, true);
    SendCupGotEvent(month->MonthDate);
    const auto* screens = DailyChallengeContext::GetInstance<DailyChallengeCalendarScreens>();
    // The function is checked as well as the struct, since calling an empty std::function throws.
    if (screens && screens->OpenCupWindow) {
        screens->OpenCupWindow(*Manager(), month->MonthDate, cupCorners,
                               {this, &DailyChallengeCalendarWindow::OnHideCup},
                               {this, &DailyChallengeCalendarWindow::OnCloseCupWindow});
        return;
    }
    // No cup window in this build: the cup is granted all the same and the calendar takes input again.
    OnHideCup();
    // With both flags set, the waiting loops in GetCupAnimationRoutine end without a window.
    OnCloseCupWindow();
    Subscribe();
}

void DailyChallengeCalendarWindow::SendCupGotEvent(DateTime month) {
    DailyChallengeAnalytics::DailyChallengeCupGot(_dataController->GetCompletedCupsCount(), month,
                                                  _appStateSender ? _appStateSender->UserLevel() : std::string());
}

// Reacts only when the changed month is the relevant one. The passed state is ignored, as the
// flares read CupImageState from the month's own data.
void DailyChallengeCalendarWindow::OnCupImageStateChanged(DateTime month, bool, bool immediate) {
    const int index = RelevantIndex();
    if (index < 0 || index >= static_cast<int>(_scrollData.size())) return;
    if (_scrollData[index]->MonthDate.Date() == month.Date()) UpdateFlaresAlphaAnimated(*_scrollData[index], immediate);
}

// Fades two groups separately: the dynamic flares follow the cup image, the back flares follow
// whether the month is completed. An immediate change uses the same tweens with a duration of
// zero.
void DailyChallengeCalendarWindow::UpdateFlaresAlphaAnimated(const DailyChallengeCalendarMonthData& month,
                                                             bool immediate) {
    const float duration = immediate ? 0 : animation::kCalendarPagesMovingTween.Duration;
    _flaresStateChangeSequence.Kill();
    // A month counts as unlocked only when it is completed and no win is waiting to be shown, so a
    // month finished by the latest win stays dim until its sequence is over.
    const float target = !month.IsCompletedMonth || _isLevelCompleted ? animation::kCalendarFlaresForLockedMonths
                                                                      : animation::kCalendarFlaresForUnlockedMonths;
    Sequence cups = Sequence::Create(this);
    for (size_t k = 0; k < _dynamicFlares.size(); ++k) {
        // Needs one stored default for each dynamic flare; at() throws if the list is shorter.
        const float alpha = month.CupImageState ? _dynamicFlaresDefaultValues.at(k) : 0.0f;
        cups.Join(tween::Fade(_dynamicFlares[k], alpha, duration).SetEase(animation::kCalendarFlaresEase));
    }
    _flaresStateChangeSequence =
        cups.OnComplete({this, [this] { _flaresStateChangeSequence = nullptr; }}).SetLink(GetNode()).SetId(this);
    _scrollFlareSequence.Kill();
    Sequence back = Sequence::Create(this);
    for (const Ref<CanvasGroup>& flare : _flares) {
        back.Join(tween::Fade(flare, target, duration).SetEase(animation::kCalendarFlaresEase));
    }
    _scrollFlareSequence = back.SetLink(GetNode()).SetId(this);
}

// Dims the back flares to the locked level whatever the month, and leaves the dynamic flares
// alone. It shares _scrollFlareSequence with UpdateFlaresAlphaAnimated, so whichever is called
// later replaces the other's fade.
void DailyChallengeCalendarWindow::UpdateBackFlaresAlpha(int, bool immediate) {
    const float duration = immediate ? 0 : animation::kCalendarPagesMovingTween.Duration;
    _scrollFlareSequence.Kill();
    Sequence back = Sequence::Create(this);
    for (const Ref<CanvasGroup>& flare : _flares) {
        back.Join(tween::Fade(flare, animation::kCalendarFlaresForLockedMonths, duration)
                      .SetEase(animation::kCalendarFlaresEase));
    }
    _scrollFlareSequence = back.SetLink(GetNode()).SetId(this);
}

}  // namespace veltrix::daily_challenge
