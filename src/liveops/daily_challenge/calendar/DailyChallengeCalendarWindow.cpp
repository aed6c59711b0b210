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
namespace {

constexpr float kPlayButtonHeight = 56;
constexpr float kArrowSize = 44;
constexpr float kStarSize = 48;
constexpr float kPopoverWidth = 260;
/// A tablet's pill stands inside its card, with the margins of the card's grid: the cards are 490 and 526 wide.
constexpr float kTabletCardMargin = 28;
/// The star's hole grows from the star past the screen's corners in a fraction of a second. Painted anew at each
/// size it passed, it cost a large painting and upload every few frames; painted once, its edge only softens a little
/// at the end, when it is leaving the screen.
constexpr int kHolePaintedSide = 512;

ui::Element Flare(Vec2 offset, float size, float alpha) {
    return ui::Picture("dc_calendar/dc_flare", ui::Themed(DailyThemeColorKey::win_screen_flares_color))
        .Size(size)
        .Offset(offset.x, offset.y)
        .Alpha(alpha)
        .IgnoreInput();
}

}  // namespace

ui::Element DailyChallengeAnimationBehaviour::Template(const std::string& sprite) {
    return ui::View<DailyChallengeAnimationBehaviour>([sprite](DailyChallengeAnimationBehaviour& star) {
               return ui::Box(ui::Picture(sprite).Into(star.ImageRef)).Into(star.Content).IgnoreInput();
           })
        .Size(kStarSize)
        .Name("FlyingStar");
}

ui::Element DailyChallengeAnimationInvertedMask::Template() {
    return ui::View<DailyChallengeAnimationInvertedMask>([](DailyChallengeAnimationInvertedMask& mask) {
               return ui::Box(ui::Picture(
                                  ui::Art(Sprite::PaintedOnce(Sprites::Get("dc_calendar/dc_disc"), kHolePaintedSide)))
                                  .CutsHole()
                                  .Size(10)
                                  .Into(mask.MaskImage)
                                  .Into(mask.MaskImageRect)
                                  .Add(ui::Fill(ui::Themed(DailyThemeColorKey::foreground_win_screen_fade))
                                           .Size(10)
                                           .Into(mask.Overlay)))
                   .Into(mask.CanvasGroupRef)
                   .IgnoreInput();
           })
        .Name("StarMask");
}

DailyChallengeCalendarWindow::DailyChallengeCalendarWindow() {
    _isStatusBar = true;
}

ui::Element DailyChallengeCalendarWindow::Template() {
    return ui::View<DailyChallengeCalendarWindow>(&DailyChallengeCalendarWindow::Compose);
}

ui::Element DailyChallengeCalendarWindow::Compose() {
    const bool tablet = core::ScreenUtils::IsTablet();
    _widthButtonTabletPortrait = 490 - 2 * kTabletCardMargin;
    _widthButtonTabletLandscape = 526 - 2 * kTabletCardMargin;
    // The flares lie behind the months, the arrows over them.
    ui::Element flares =
        ui::Box(ui::Box(ui::Fill(Color::White())
                            .With<DailyChallengeCircleMeshEffect>()
                            .With<DailyThemedMeshEffectColor>()
                            .Set<DailyThemedMeshEffectColor>([](DailyThemedMeshEffectColor& glow) {
                                glow.ColorKeyTop = EnumName(DailyThemeColorKey::calendar_cup_back_sprite1);
                                glow.ColorKeyBottom = EnumName(DailyThemeColorKey::calendar_cup_back_sprite4);
                            })
                            .Name("CupGlow"),
                        Flare({0, 10}, 300, 0.5f).Into(_flares), Flare({-90, 30}, 140, 0.35f).Into(_flares))
                    .Size(300, 210)
                    .Into(_flares1Rect),
                ui::Box(Flare({0, -4}, 220, 0.8f).Into(_dynamicFlares), Flare({70, 40}, 90, 0.6f).Into(_dynamicFlares))
                    .Size(220)
                    .Into(_flares2Rect))
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Height(0)
            .Into(_topRects)
            .IgnoreInput()
            .Name("Flares");
    // The arrows turn with a mirrored window, so that each points away from the page, to the month it brings.
    const auto arrow = [](const std::string& icon) {
        return kit::IconButton(icon, kit::PlainWhite, kArrowSize).Finish([](Node& node) {
            for (Graphic* graphic : node.GetComponentsInChildren<Graphic>(/*includeInactive=*/true))
                graphic->SetNeverMirrored(false);
        });
    };
    ui::Element top =
        ui::Box(
            arrow("chevron_left").At(Align::Left, {12, 0}).Into(_prevButton).Into(_prevButtonCanvasGroup).Name("Prev"),
            arrow("chevron_right")
                .At(Align::Right, {-12, 0})
                .Into(_nextButton)
                .Into(_nextButtonCanvasGroup)
                .Name("Next"))
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Height(0)
            .Into(_topRects)
            .Name("Top");
    // The loader sits in the middle of the button's round end, clear of its curve, and turns about its own centre
    // (a pivot on the edge would swing it round in a circle).
    ui::Element loader = ui::Picture("dc_calendar/dc_ring", ui::Themed(DailyThemeColorKey::button_default))
                             .Size(22)
                             .Set<Image>([](Image& ring) {
                                 ring.SetFill({.method = FillMethod::Radial, .origin = FillOrigin::Top});
                                 ring.SetFillAmount(0.7f);
                             })
                             .With<ui::LoaderRotationAnimation>(0.9f)
                             .At(Align::Right, {-kPlayButtonHeight / 2, 0})
                             .Pivot({0.5f, 0.5f})
                             .Into(_playButtonProgressBarCanvasGroup)
                             .Hidden()
                             .Name("Loader");
    ui::Element popover =
        ui::Panel({.color = ui::Themed(DailyThemeColorKey::calendar_popover_background),
                   .radius = 14,
                   .shadow = ui::kSoftShadow},
                  ui::Text(ui::Localized("dc_calendar_popover"),
                           {.size = 14, .color = ui::Themed(DailyThemeColorKey::calendar_popover_text)})
                      .Into(_popoverText)
                      .Top(8)
                      .Width(kPopoverWidth - 32)
                      .Height(20))
            .With<DailyChallengePopoverLayoutController>()
            .Finish([](Node& node) {
                auto* layout = node.GetComponent<DailyChallengePopoverLayoutController>();
                layout->Content = &node;
                layout->Text = node.GetComponentInChildren<Label>(true);
            })
            .Anchor({0.5f, 1})
            .Pivot({0.5f, 0})
            .Size(kPopoverWidth, 36)
            .Into(_popoverContentRect)
            .Into(_popoverContentGroup)
            .Hidden()
            .Name("Popover");
    ui::Element bottom =
        ui::Box(ui::Box(kit::As<DailyChallengeAnimatedButton>(
                            kit::Button("dc_calendar_play", kit::Primary, {.size = kit::Large}))
                            .Add(loader)
                            .Into(_playButton)
                            .Into(_playButtonRect)
                            .Height(kPlayButtonHeight)
                            .Left(0)
                            .Right(0)
                            .Top(0),
                        ui::Element("Badge").At(Align::TopRight, {4, 10}).Size(0).Into(_playButtonBadgeParent), popover)
                    .Anchor({0.5f, 1})
                    .Pivot({0.5f, 1})
                    .Size(_widthButtonPhone, kPlayButtonHeight)
                    .Into(_playButtonParentRect)
                    .Name("PlayButtonParent"))
            .Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .Height(0)
            .Into(_bottomRects)
            .Name("Bottom");
    ui::Element carousel =
        kit::RecyclingList({.axis = Axis::Horizontal, .elastic = true, .inertia = false, .margin = 8})
            .With<kit::DragListener>()
            .With<DailyChallengeScrollController>()
            .With<DailyChallengeScrollHelper>()
            .Into(_dragListener)
            .Into(_scroll)
            .Into(_scrollController)
            .Into(_scrollHelper)
            .Into(_scrollCanvasGroup)
            .Name("Months");
    return ui::Box(ui::Panel({.color = Color::White(),
                              .gradient = {themes::ColorOf(DailyThemeColorKey::bg_gradient_top),
                                           themes::ColorOf(DailyThemeColorKey::bg_gradient_bottom)}})
                       .Into(_gradientRect)
                       .Name("Gradient"),
                   ui::InSafeArea(ui::Box(flares, carousel, top, bottom, ui::Element("TabBar").Into(_tabBarRoot))),
                   ui::Element("Toasts").Into(_content),
                   // The input blocker holds input back; the fade itself never does.
                   ui::Fill(ui::Themed(DailyThemeColorKey::calendar_fade))
                       .IgnoreInput()
                       .Into(_fadeImage)
                       .Hidden()
                       .Name("Fade"),
                   ui::Element("Animations").Into(_animationObjectsParent).IgnoreInput(),
                   ui::Fill(Color(0, 0, 0, 0)).BlockInput().Into(_inputBlocker).Hidden().Name("InputBlocker"))
        .Name(tablet ? "CalendarTablet" : "Calendar");
}

// Opening and the windows manager's hooks.

void DailyChallengeCalendarWindow::Open(DailyChallengeCalendarWindowSettings settings) {
    _openSettings = std::move(settings);
}

void DailyChallengeCalendarWindow::OnInit() {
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
    _fadeImage->GetNode()->SetOffsetMin({0, tabBar});
    const std::function<ui::Element()> tabBarTemplate =
        _controller->Ui() ? _controller->Ui()->GetTabBarTemplate() : std::function<ui::Element()>();
    _tabBar = ui::Build<kit::TabBarController>(_tabBarRoot,
                                               tabBarTemplate ? tabBarTemplate() : kit::TabBarController::Template());
    _dynamicFlaresDefaultValues.clear();
    for (const Ref<CanvasGroup>& flare : _dynamicFlares) _dynamicFlaresDefaultValues.push_back(flare->Alpha());
    _scrollController->_templates = {
        {DailyChallengeCalendarMonthData::kTemplateId, DailyChallengeCalendarMonthBehaviour::Template()}};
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

// The carousel.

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
        _maxScrollPosition = std::numeric_limits<float>::max();
    }
    const bool landscape = Manager() && Manager()->Orientation() == ui::QuilScreenOrientation::Landscape;
    const Ref<DailyChallengeCalendarWindow> self(this);
    _scrollData.clear();
    for (const MonthDataPtr& month : months) {
        month->ElementWidth = landscape ? _widthLandscape : _widthPortrait;
        month->IsSubscribe = [self] { return self && self->GetSubscribeState(); };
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

float DailyChallengeCalendarWindow::CarouselPage() const {
    return _scroll->GetNode()->Width() + _scroll->Spacing();
}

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

Routine DailyChallengeCalendarWindow::InitializeRectInfoLater() {
    co_await NextFrame();
    InitializeRectInfo();
}

void DailyChallengeCalendarWindow::SetDataToScroll(bool clear) {
    const int i = std::max(OpeningMonthIndex(), 0);
    const int n = static_cast<int>(_scrollData.size());
    const float width = _scroll->GetNode()->Width();
    float factor = 0;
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

int DailyChallengeCalendarWindow::GetActualScrollItemIndex(int increment) const {
    const int n = static_cast<int>(_scrollData.size());
    const float page = CarouselPage();
    const int index = page > 0 ? static_cast<int>(std::nearbyint(_scrollPositionOnDragStarted / page)) : 0;
    return std::clamp(index + increment, 0, std::max(n - 1, 0));
}

void DailyChallengeCalendarWindow::OnDragStarted() {
    _scrollPositionOnDragStarted = _scroll->ScrollPosition();
}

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

void DailyChallengeCalendarWindow::MoveBy(int increment, CalendarMoving reason) {
    if (_isJumpActive) return;
    const int target = GetActualScrollItemIndex(increment);
    _isJumpActive = true;
    HideLoadingAnimation();
    BeginJump(std::max(target, _minPossibleIndex), reason);
}

void DailyChallengeCalendarWindow::MoveToCurrentSlide(int32_t index) {
    if (_isJumpActive || index < _minPossibleIndex) return;
    _isJumpActive = true;
    const int n = static_cast<int>(_scrollData.size());
    BeginJump(std::clamp(index, 0, std::max(n - 1, 0)), CalendarMoving::show_calendar);
}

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

void DailyChallengeCalendarWindow::JumpCompleted(int index) {
    _scrollPositionOnDragStarted = _scroll->ScrollPosition();
    SetOpeningMonthIndex(index);
    _calendarData->OnOpeningMonthIndexChanged();
    _isJumpActive = false;
    _controller->EnableAutorotation();
    for (size_t k = 0; k < _scrollData.size(); ++k) _scrollData[k]->SetCupImageRequired(static_cast<int>(k) == index);
}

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

void DailyChallengeCalendarWindow::UpdateArrowPrevViewState(int index, bool needAnimation) {
    const float alpha = index != 0 && _minPossibleIndex < index ? 1.0f : 0.0f;
    FadeArrow(*_prevButtonCanvasGroup, _prevButtonFadeTween, alpha, needAnimation);
}

void DailyChallengeCalendarWindow::UpdateArrowNextViewState(int index, bool needAnimation) {
    const float alpha = index + 1 == static_cast<int>(_scrollData.size()) ? 0.0f : 1.0f;
    FadeArrow(*_nextButtonCanvasGroup, _nextButtonFadeTween, alpha, needAnimation);
}

void DailyChallengeCalendarWindow::OnUpdateButtonPosition(float topContentSize, float bottomContentSize,
                                                          float positionY) {
    if (!GetNode() || GetNode()->IsBeingDestroyed()) return;
    for (const Ref<Node>& rect : _topRects) rect->SetHeight(topContentSize);
    for (const Ref<Node>& rect : _bottomRects) rect->SetHeight(bottomContentSize);
    float width = _widthButtonPhone;
    if (core::ScreenUtils::IsTablet()) {
        width = core::ScreenUtils::IsLandscape() ? _widthButtonTabletLandscape : _widthButtonTabletPortrait;
    }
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
        rect->SetSizeDelta({multiplier * topContentSize, multiplier * topContentSize * size.y / size.x});
    }
}

// Show, hide and input.

void DailyChallengeCalendarWindow::ShowLogic(Action onComplete) {
    GetNode()->SetActive(true);
    ApplySafeArea();
    _isToastOfflineAvailable = true;
    _isToastErrorAvailable = true;
    UpdateScrollData();
    SubscribeCalendarData();
    _tabBar->SetButtons(
        _controller->AdapterUi() ? _controller->AdapterUi()->GetTabBarButtons() : std::vector<kit::TabBarButtonType>{},
        kit::TabBarButtonType::DailyChallenge);
    _tabBar->Show();
    // The carousel is stretched over the safe area by its anchors, so no layout element needs its height.
    _isJumpActive = false;
    _scrollCanvasGroup->SetBlocksRaycasts(false);
    _popoverContentGroup->GetNode()->SetActive(false);
    // The hint floats over the last row of days and must not keep taps from them.
    _popoverContentGroup->SetBlocksRaycasts(false);
    GetNode()->SetAsLastSibling();
    InitializeRectInfo();
    _playButtonProgressBarCanvasGroup->GetNode()->SetActive(false);
    _playButton->SetInteractable(true);
    UpdatePlayButtonTextPosition();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    UpdateBadge();
    InternalSubscribe();
}

void DailyChallengeCalendarWindow::OnSubscribe() {
    _scrollCanvasGroup->SetBlocksRaycasts(true);
    _dragListener->DragStarted.Subscribe(this, &DailyChallengeCalendarWindow::OnDragStarted);
    _dragListener->DragEnded.Subscribe(this, &DailyChallengeCalendarWindow::OnDragEnded);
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
        _resourceManager->OnDownloadAttemptError.Subscribe(
            this, &DailyChallengeCalendarWindow::ResourceManagerOnDownloadError);
    }
    if (!_dataController->Data().IsTutorialShown) {
        StartRoutine(OpenTutorialLater());
        return;
    }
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

Routine DailyChallengeCalendarWindow::OpenTutorialLater() {
    co_await NextFrame();
    OpenTutorial();
}

void DailyChallengeCalendarWindow::OpenTutorial() {
    const auto* screens = DailyChallengeContext::GetInstance<DailyChallengeCalendarScreens>();
    if (screens && screens->OpenTutorial) screens->OpenTutorial(*Manager(), _settings ? _settings->TutorialPages : "");
    _dataController->Data().IsTutorialShown = true;
    _dataController->SaveModuleData();
    DailyChallengeAnalytics::DailyChallengeCalendarInfoShow();
}

Routine DailyChallengeCalendarWindow::ShowToastAfterSubscribe() {
    co_await NextFrame();
    co_await NextFrame();
    if (_openSettings.AutoClickPlay) {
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
        _hideToastTween.Kill();
        _toastControllerInstance->PlayHide({}, false);
        _isToastShown = false;
    }
    _showToastAfterSubscribeRoutine.Stop();
    UnsubscribeCalendarData();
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
    UnsubscribeCalendarData();
}

void DailyChallengeCalendarWindow::OnDestroy() {
    _flaresStateChangeSequence.Kill(true);
    _scrollFlareSequence.Kill(true);
    UnsubscribeCalendarData();
    InternalUnsubscribe();
}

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
    if (!IsSubscribed()) return;
    Unsubscribe();
    PlayShow({}, {this, [this] { Subscribe(); }});
}

void DailyChallengeCalendarWindow::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    if (_toastControllerInstance) {
        const kit::ToastControllerSettings settings = GetToastSettings();
        _toastControllerInstance->OnLanguageChange(settings.titleText, settings.descriptionText);
    }
}

void DailyChallengeCalendarWindow::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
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
    const float landscape = std::max(size.x, size.y);
    const float portrait = std::min(size.x, size.y);
    if (Approximately(landscape, _widthLandscape) && Approximately(portrait, _widthPortrait)) return;
    _widthLandscape = landscape;
    _widthPortrait = portrait;
    const float page = core::ScreenUtils::IsLandscape() ? _widthLandscape : _widthPortrait;
    for (const MonthDataPtr& month : _scrollData) month->ElementWidth = page;
    if (IsStarFlyAnimationPlaying_) return;
    // Placed by the month's own start: a share of the old length would land between two months.
    _scroll->ReloadData(0);
    const int index = std::max(OpeningMonthIndex(), 0);
    if (index < _scroll->NumberOfCells()) _scroll->SetScrollPosition(_scroll->CellStart(index));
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
    for (const MonthDataPtr& month : _scrollData) month->ElementWidth = a;
    // With nothing to scroll the factor would be undefined.
    float factor = c > 0 ? a * b / c : 0;
    if (!std::isfinite(factor)) factor = 0;
    if (!IsStarFlyAnimationPlaying_) _scroll->ReloadData(factor);
    const int n = static_cast<int>(_scrollData.size());
    _scrollPositionOnDragStarted = factor * static_cast<float>(n - 1) * _scroll->GetNode()->Width();
}

void DailyChallengeCalendarWindow::OnTabBarClick(kit::TabBarButtonType button) {
    if (button == kit::TabBarButtonType::DailyChallenge || !IsShown()) return;
    Hide(false, true, {this, [this, button] { _openSettings.OnTabBarClick(button); }});
}

void DailyChallengeCalendarWindow::OnTabBarSound() {
    if (_sound) _sound->PlayClick();
}

void DailyChallengeCalendarWindow::OnBackEscape() {
    _openSettings.OnBackEscape();
}

void DailyChallengeCalendarWindow::UpdateBadge() {
    if (_badgeInstance) Destroy(_badgeInstance.Get());
    _badgeInstance = nullptr;
    if (!_modifierBadges) return;
    const std::vector<ui::Element> badges = _modifierBadges->GetAllModifierBadges();
    if (badges.empty()) return;
    _badgeInstance = badges.front().Build(_playButtonBadgeParent);
    _badgeInstance->SetActive(true);
}

void DailyChallengeCalendarWindow::HideBadge() {
    if (_badgeInstance) _badgeInstance->SetActive(false);
}

void DailyChallengeCalendarWindow::InternalSubscribe() {
    if (IsInternalSubscribed || !_modifierBadges) return;
    IsInternalSubscribed = true;
    _modifierBadges->ModifierBadgesUpdateRequired.Subscribe(this, &DailyChallengeCalendarWindow::UpdateBadge);
}

void DailyChallengeCalendarWindow::InternalUnsubscribe() {
    if (!IsInternalSubscribed) return;
    IsInternalSubscribed = false;
    if (_modifierBadges) _modifierBadges->ModifierBadgesUpdateRequired.UnsubscribeAll(this);
}

int DailyChallengeCalendarWindow::RelevantIndex() const {
    return _isJumpActive ? _scrollMoveDirectionDataIndex : OpeningMonthIndex();
}

void RegisterCalendarWindow(ui::IWindowsManager& windows) {
    windows.AddUiSceneSettings(std::make_shared<ui::UiSceneSettings>(
        ui::DeviceTemplates{.viewControllers = {ui::UiTemplate::Of<DailyChallengeCalendarWindow>()}}));
}

DailyChallengeCalendarWindow* OpenCalendarWindow(ui::IWindowsManager& windows,
                                                 DailyChallengeCalendarWindowSettings settings) {
    return windows.Open<DailyChallengeCalendarWindow>(std::move(settings));
}

}  // namespace veltrix::daily_challenge
