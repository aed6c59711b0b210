#pragma once

#include <array>
#include <optional>

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarMonth.h"
#include "liveops/daily_challenge/model/DailyChallengeBackendApi.h"
#include "ui/framework/Windows.h"
#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::kit {
class DragListener;
class QuilAnimatedButton;
class TabBarController;
class ToastController;
struct ToastControllerSettings;
}  // namespace veltrix::kit

namespace veltrix::events {
class IModifierController;
}

namespace veltrix::daily_challenge {

class DailyChallengeCacheManager;
class DailyChallengeDataController;
class DailyChallengeResourceManager;
class IDailyChallengeAppStateSender;
class IDailyChallengeLevelPreviewProvider;
struct DailyChallengeBackendFileModel;
struct DailyChallengeQuilPopupData;

/// What the calendar opens of the other daily challenge screens, bound in `DailyChallengeContext` by whoever
/// registers those screens. Without them the calendar carries on as if they had closed at once.
struct DailyChallengeCalendarScreens {
    std::function<void(ui::IWindowsManager& windows, DateTime month, std::array<Vec2, 2> cupCorners, Action onHideCup,
                       Action onClose)>
        OpenCupWindow;
    std::function<void(ui::IWindowsManager& windows, const std::string& tutorialPages)> OpenTutorial;
};

/// The badges of the income modifiers that raise what the daily challenge earns, from the events framework.
class IDailyChallengeModifierBadges {
public:
    virtual ~IDailyChallengeModifierBadges() = default;

    Event<> ModifierBadgesUpdateRequired;
    /// Ready to build, each with its data.
    virtual std::vector<ui::Element> GetAllModifierBadges() const = 0;
};

/// How the calendar opens.
struct DailyChallengeCalendarWindowSettings {
    /// After the window hid itself because another tab was pressed.
    Callback<kit::TabBarButtonType> OnTabBarClick;
    Action OnBackEscape;
    /// Bottom left and top right, in viewport fractions, of the star that the result screen showed.
    std::optional<std::array<Vec2, 2>> StarCorners;
    /// Press play once the window first takes input.
    bool AutoClickPlay = false;
};

/// The flying star or picture.
class DailyChallengeAnimationBehaviour final : public Component {
public:
    static ui::Element Template(const std::string& sprite);

    Node* Rect() const { return GetNode(); }
    /// Shown only while it flies.
    Ref<Node> Content;
    Ref<Image> ImageRef;
};

/// An overlay drawn everywhere but in its hole, which grows from the star past the screen's corners.
class DailyChallengeAnimationInvertedMask final : public Component {
public:
    static ui::Element Template();

    Ref<Node> MaskImageRect;
    Ref<Image> MaskImage;
    /// Covers the screen around the hole.
    Ref<Node> Overlay;
    Ref<CanvasGroup> CanvasGroupRef;
};

/// The daily challenge's main screen: a carousel of months, the play button, the tab bar, the star that flies in
/// after a won day and the cups of newly completed months.
class DailyChallengeCalendarWindow final : public ui::AbstractWindowViewController,
                                           public ui::IOpen<DailyChallengeCalendarWindowSettings>,
                                           public ui::IShowAnimation,
                                           public ui::IHideAnimation {
public:
    static constexpr const char* kScreenId = "dc_calendar";

    DailyChallengeCalendarWindow();

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(DailyChallengeCalendarWindowSettings settings) override;
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    int OpeningMonthIndex() const;
    void SetOpeningMonthIndex(int index);
    void MoveToPreviousSlide(CalendarMoving reason);
    void MoveToNextSlide(CalendarMoving reason);
    void MoveToCurrentSlide(int32_t index);
    IDailyChallengeCalendarDayBehaviour* GetSelectedDay();
    DailyChallengeCalendarMonthBehaviour* GetCurrentMonth() const;
    DailyChallengeCalendarMonthBehaviour* GetMonthView(int index) const;
    bool GetSubscribeState() const { return IsSubscribed(); }
    void SubscribeMonthForDebug(const MonthDataPtr&) {}

    void OnPlayButtonClick();
    void ShowLoadingAnimation(bool animate);
    void HideLoadingAnimation();
    Node* GetPlayButtonRect() const { return _playButtonRect; }
    void OnToastRequest(DateTime month, DailyChallengeToastType type);

    // For tests and the driver.
    kit::RecyclingScrollView& Carousel() const { return *_scroll; }
    const std::vector<MonthDataPtr>& ScrollData() const { return _scrollData; }
    bool IsJumpActive() const { return _isJumpActive; }
    bool IsLoadingActive() const { return _isLoadingActive; }
    bool IsStarFlyAnimationPlaying() const { return IsStarFlyAnimationPlaying_; }
    kit::ToastController* Toast() const { return _toastControllerInstance; }
    engine::Button* PrevButton() const { return _prevButton; }
    engine::Button* NextButton() const { return _nextButton; }
    CanvasGroup* PrevButtonGroup() const { return _prevButtonCanvasGroup; }
    CanvasGroup* NextButtonGroup() const { return _nextButtonCanvasGroup; }
    kit::QuilAnimatedButton* PlayButton() const { return _playButton; }
    CanvasGroup* Popover() const { return _popoverContentGroup; }
    CanvasGroup* Loader() const { return _playButtonProgressBarCanvasGroup; }
    Node* InputBlocker() const { return _inputBlocker; }
    Image* FadeImage() const { return _fadeImage; }
    Node* FlyingObject() const;
    const std::vector<Ref<CanvasGroup>>& Flares() const { return _flares; }
    float ScrollPositionOnDragStarted() const { return _scrollPositionOnDragStarted; }
    int MinPossibleIndex() const { return _minPossibleIndex; }
    /// The month limit that the template may set.
    void SetMaxMonthsCount(bool enabled, int count) {
        _EnableMaxMonthsCount = enabled;
        _MaxMonthsCount = count;
    }
    /// A drag from its start to its end, as the carousel's listener reports them.
    void OnDragStarted();
    void OnDragEnded();

    float _widthButtonPhone = 295;
    float _widthButtonTabletPortrait = 490;
    float _widthButtonTabletLandscape = 526;

protected:
    void OnInit() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ApplyLocalization(const std::string& languageCode) override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    /// A window that the player resizes keeps one month a page.
    void OnRectSizeChanged() override;
    void OnUnload() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    ui::Element ComposeFlares();
    ui::Element ComposeArrows();
    /// With its loader, badge and popover.
    ui::Element ComposePlayButton();
    ui::Element ComposeCarousel();

    // Carousel and page moves.
    void UpdateScrollData();
    void InitializeRectInfo();
    Routine InitializeRectInfoLater();
    void SetDataToScroll(bool clear);
    float CarouselPage() const;
    int GetActualScrollItemIndex(int increment) const;
    void MoveBy(int increment, CalendarMoving reason);
    void BeginJump(int target, CalendarMoving reason);
    void JumpToDataIndex(int index);
    void JumpCompleted(int index);
    void OnScrolled(float position);
    void UpdateArrowPrevViewState(int index, bool needAnimation);
    void UpdateArrowNextViewState(int index, bool needAnimation);
    void FadeArrow(CanvasGroup& group, Tween& fade, float alpha, bool needAnimation);
    void OnUpdateButtonPosition(float topContentSize, float bottomContentSize, float positionY);
    void OnCalendarDataChanged();
    void SubscribeCalendarData();
    void UnsubscribeCalendarData();
    void UpdateOrientation();
    Routine UpdateOrientationLater();
    void OnTabBarClick(kit::TabBarButtonType button);
    void OnTabBarSound();
    void OnBackEscape();
    void UpdateBadge();
    void HideBadge();
    void InternalSubscribe();
    void InternalUnsubscribe();
    Routine OpenTutorialLater();
    void OpenTutorial();
    Routine ShowToastAfterSubscribe();
    void MarkCupRequired(int index);
    int RelevantIndex() const;

    // Play button, downloads and toast.
    void UpdatePlayButtonTextPosition();
    void ResourceManagerOnKvrDownloaded(const DailyChallengeBackendFileModel& file, bool success, bool attempt);
    void ResourceManagerOnContentUpdated();
    void ResourceManagerOnDownloadError(const DailyChallengeQuilPopupData& popup, const FallbackPtr& fallback);
    void RequestStartError(DateTime date, const DailyChallengeQuilPopupData& popup, const FallbackPtr& fallback);
    kit::ToastControllerSettings GetToastSettings();
    void OnClickOnToastCloseButton();
    void CloseToast();
    void OnToastAutoClose();
    std::string GetLocalization(std::string_view key) const;

    // Post-show sequence, star flight, cups and flares.
    void DisableFadeImage();
    void InitializeAnimationInstances();
    Routine UpdateDataAndShowAnimations(DateTime date, bool isLevelCompleted, Action onComplete);
    Routine StarFlyAnimationRoutine(DateTime date, bool isLevelCompleted, int monthIndex);
    void CompletedStarFlyAnimation();
    void KillStarSequence();
    Routine GetCupAnimationRoutine(int monthIndex, Action onComplete);
    void OpenCupWindow(MonthDataPtr month, std::array<Vec2, 2> cupCorners);
    void SendCupGotEvent(DateTime month);
    void OnHideCup() { _isOpenCupScreenAndLoadCup = true; }
    void OnCloseCupWindow() { _isCloseCupScreen = true; }
    void OnCupImageStateChanged(DateTime month, bool state, bool immediate);
    void UpdateFlaresAlphaAnimated(const DailyChallengeCalendarMonthData& month, bool immediate);
    void UpdateBackFlaresAlpha(int monthIndex, bool immediate);
    /// A position and a size on the window from two viewport corners.
    std::pair<Vec2, Vec2> RectByCorners(const std::array<Vec2, 2>& corners) const;

    // Template references.
    Ref<Node> _content;
    Ref<kit::RecyclingScrollView> _scroll;
    Ref<DailyChallengeScrollController> _scrollController;
    Ref<DailyChallengeScrollHelper> _scrollHelper;
    Ref<CanvasGroup> _scrollCanvasGroup;
    Ref<kit::DragListener> _dragListener;
    Ref<engine::Button> _prevButton;
    Ref<CanvasGroup> _prevButtonCanvasGroup;
    Ref<engine::Button> _nextButton;
    Ref<CanvasGroup> _nextButtonCanvasGroup;
    Ref<kit::QuilAnimatedButton> _playButton;
    std::vector<Ref<CanvasGroup>> _flares;
    std::vector<Ref<CanvasGroup>> _dynamicFlares;
    Ref<Node> _playButtonRect;
    Ref<Node> _playButtonParentRect;
    Ref<Node> _playButtonBadgeParent;
    Ref<Node> _tabBarRoot;
    Ref<CanvasGroup> _popoverContentGroup;
    Ref<Node> _popoverContentRect;
    Ref<Label> _popoverText;
    Ref<CanvasGroup> _playButtonProgressBarCanvasGroup;
    Ref<Image> _fadeImage;
    std::vector<Ref<Node>> _topRects;
    std::vector<Ref<Node>> _bottomRects;
    Ref<Node> _animationObjectsParent;
    Ref<Node> _inputBlocker;
    Ref<Node> _gradientRect;
    Ref<Node> _flares1Rect;
    Ref<Node> _flares2Rect;
    float _gradientRectSizeMultiplier = 1.6f;
    float _flares1RectSizeMultiplier = 1.25f;
    float _flares2RectSizeMultiplier = 0.9f;
    int _MaxMonthsCount = 12;
    bool _EnableMaxMonthsCount = false;

    // Services.
    // The module outlives the game's scenes, but not the tests'.
    Ref<DailyChallengeController> _controller;
    IDailyChallengeAppStateSender* _appStateSender = nullptr;
    Ref<DailyChallengeDataController> _dataController;
    Ref<DailyChallengeCalendarDataController> _calendarData;
    DailyChallengeSoundController* _sound = nullptr;
    const DailyChallengeSettings* _settings = nullptr;
    Ref<DailyChallengeResourceManager> _resourceManager;
    DailyChallengeCacheManager* _cacheManager = nullptr;
    IDailyChallengeLevelPreviewProvider* _previewProvider = nullptr;
    localization::ILocalizationController* _localization = nullptr;
    DailyChallengeCalendarUiSettings _uiSettings;
    Ref<kit::TabBarController> _tabBar;

    // Run-time state.
    DailyChallengeCalendarWindowSettings _openSettings;
    std::vector<MonthDataPtr> _scrollData;
    int _minPossibleIndex = 0;
    float _minScrollPosition = 0;
    float _maxScrollPosition = 0;
    float _widthLandscape = 0;
    float _widthPortrait = 0;
    bool _isInitializedRectInfo = false;
    int _ratioCheckCount = 0;
    float _scrollPositionOnDragStarted = 0;
    int _scrollMoveDirectionDataIndex = 0;
    bool _isJumpActive = false;
    bool _isSubscribedOnDataChanged = false;
    bool IsInternalSubscribed = false;
    Tween _prevButtonFadeTween;
    Tween _nextButtonFadeTween;
    RoutineHandle _showToastAfterSubscribeRoutine;

    // Play button and toast.
    bool _isLoadingActive = false;
    Tween _loadingAnimationSequence;
    bool _isToastOfflineAvailable = true;
    bool _isToastErrorAvailable = true;
    bool _isToastShown = false;
    bool _toastHideAnimationInProgress = false;
    bool _needToShowToastAfterSubscribe = false;
    DateTime _toastRequestActualMonth = DateTime::MinValue();
    Tween _hideToastTween;
    Ref<kit::ToastController> _toastControllerInstance;

    // Post-show sequence.
    bool _isLevelCompleted = false;
    DateTime _currentDateForAnimation = DateTime::MinValue();
    int _currentMonthIndex = 0;
    bool IsStarFlyAnimationPlaying_ = false;
    bool IsStarFlyAnimationPlayed = false;
    Tween _starFlySequence;
    Tween _starMaskSequence;
    bool _isOpenCupScreenAndLoadCup = false;
    bool _isCloseCupScreen = false;
    std::vector<float> _dynamicFlaresDefaultValues;
    Tween _scrollFlareSequence;
    Tween _flaresStateChangeSequence;
    Ref<DailyChallengeAnimationBehaviour> _animationBehaviour;
    Ref<DailyChallengeAnimationInvertedMask> _animationInvertedMask;
    Ref<Node> _badgeInstance;
    IDailyChallengeModifierBadges* _modifierBadges = nullptr;
};

/// Lets the scene's windows manager build the calendar; the Menu and the Game scenes call it once each.
void RegisterCalendarWindow(ui::IWindowsManager& windows);

/// Opens the calendar with its settings.
DailyChallengeCalendarWindow* OpenCalendarWindow(ui::IWindowsManager& windows,
                                                 DailyChallengeCalendarWindowSettings settings);

}  // namespace veltrix::daily_challenge
