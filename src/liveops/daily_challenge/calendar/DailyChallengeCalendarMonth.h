#pragma once

#include <array>
#include <map>

#include "engine/scene/Routine.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarDay.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollController.h"
#include "localization/fonts/RichFontsControllerBase.h"

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::daily_challenge {

class DailyChallengeController;
class DailyChallengeCalendarDataController;
class DailyChallengeCupImage;
class DailyChallengeCupsProvider;
class DailyChallengeSoundController;
struct DailyChallengeSettings;

/// The vertical spaces of a month page, per device class.
struct DailyChallengeMonthContentLayoutSettings {
    float TopPaddingMultiplier = 1;
    float BottomPaddingsMultiplier = 1;
    float SpaceAfterMonthInfo = 10;
    float SpaceAfterMonthShortPanel = 6;
    float BetweenRowsMultiplier = 1;
    /// The play button and the room around it.
    float ButtonHeight = 56;
    /// The least space between rows and above the title, kept on a card too short for the cells' full size.
    float MinRowSpace = 4;
    float MinPaddings = 8;
};

/// Splits a month page into the cup area and the calendar card, and places the title, the weekday header and the
/// grid of days inside the card.
class DailyChallengeMonthContentLayoutController final : public Component {
public:
    void Initialize(localization::ILocalizationController* localization, const DailyChallengeCalendarUiSettings* ui);
    void UpdateLayout();
    float GetContentWidth() const;
    /// The card and the cup area stand centred at the content width, rather than follow the page's sides.
    static bool IsContentCentred();
    const DailyChallengeMonthContentLayoutSettings& GetSettings() const;
    void OnUpdateButtonPosition(float topContentSize, float bottomContentSize, float positionY) {
        UpdateButtonPosition.Raise(topContentSize, bottomContentSize, positionY);
    }

    /// Grid place (row by row from the top left) to a cell's rectangle.
    std::map<int, Ref<Node>> DaysRects;
    Event<float, float, float> UpdateButtonPosition;

    Ref<Node> _rectCommon;
    Ref<Node> _rectCalendar;
    Ref<Node> _rectCup;
    Ref<Node> _monthInfoRect;
    Ref<Node> _monthsShortRect;
    Ref<CanvasGroup> _monthsShortCanvasGroup;
    Ref<Node> _monthContent;
    DailyChallengeMonthContentLayoutSettings _settingsPhone;
    DailyChallengeMonthContentLayoutSettings _settingsTablet;
    float _minRectHeight = 382;
    float _topContentSizeInPercents = 0.34f;
    float _paddingsPhone = 20;
    float _paddingsTablet = 28;
    float _dayCellSize = 34;
    int _rectsPerRowCount = 7;
    int _rowsCount = 6;
    float _widthPhone = 0;
    float _widthTabletPortrait = 490;
    float _widthTabletLandscape = 526;

protected:
    void OnRectSizeChanged() override;

private:
    localization::ILocalizationController* _localization = nullptr;
    float _height = 0;
    float _tabBarHeight = 0;
};

/// Spreads the weekday labels across their row, as the day cells are spread across theirs.
class DailyChallengeCalendarRowLayoutController final : public Component {
public:
    /// Nothing while the row is hidden, unless forced.
    void UpdateLayout(bool rightToLeft, bool forced);

    /// Place in the row (0 to 6) to a label's rectangle.
    std::map<int, Ref<Node>> Rects;
    float _paddingsPhone = 20;
    float _paddingsTablet = 28;
    float _rectWidth = 34;
    int _rectsCount = 7;

protected:
    void Start() override { OnRectSizeChanged(); }
    // A page that the carousel parks while the window changes shape hears of no new width, so it looks again.
    void OnEnable() override { OnRectSizeChanged(); }
    void OnRectSizeChanged() override;

private:
    float _width = 0;
    bool _isRtl = false;
};

/// The month's title and its completed days.
class DailyChallengeCalendarMonthInfo final : public Component {
public:
    static ui::Element Template();

    void Initialize();
    void UpdateProgress(DateTime month, const localization::ILocalizationController* localization, int completedDays,
                        bool usePictures);
    void UpdateProgressWithAnimation(DateTime month, const localization::ILocalizationController* localization,
                                     int completedDays, bool usePictures, Action onComplete);

    Label* TextMonth() const { return _textMonth; }
    Label* TextProgress() const { return _textProgress; }

private:
    ui::Element Compose();

    Ref<Label> _textMonth;
    Ref<Label> _textProgress;
    /// The progress text's face, taken again at each update so that it follows the language.
    localization::ProjectFontStyle _textProgressFont = localization::ProjectFontStyle::FootnoteBold;
    Ref<Image> _imageProgress;
    Ref<Image> _starProgress;
    Ref<Node> _progressTextParent;
    Vec2 StarAnchoredPosition{0, 0};
    Vec2 ImageAnchoredPosition{0, 0};
    bool IsInitialized = false;
};

/// One page of the calendar's carousel: the cup, the month's title, the weekday header and the day cells. The
/// carousel reuses a page for many months.
class DailyChallengeCalendarMonthBehaviour final : public DailyChallengeAbstractScrollElement {
public:
    static constexpr int kDaysInMonth = 31;
    static constexpr int kDaysPerRow = 7;

    static ui::Element Template();

    /// Anything but a month empties the page.
    void SetData(const CellDataPtr& data) override;
    /// The carousel is about to give the page another month.
    void WillRecycle() override;
    void Init(const DailyChallengeCalendarUiSettings& settings);

    const MonthDataPtr& Data() const { return _data; }
    /// The first cell when none holds the selection.
    IDailyChallengeCalendarDayBehaviour* SelectedDay();
    const std::vector<IDailyChallengeCalendarDayBehaviour*>& Days() const { return _days; }
    const std::vector<Ref<DailyChallengeCalendarDayShortBehaviour>>& DaysShort() const { return _daysShort; }
    DailyChallengeCalendarMonthInfo& MonthInfo() const { return *_monthInfoInstance; }
    DailyChallengeMonthContentLayoutController& LayoutController() const { return *_layoutController; }
    DailyChallengeCalendarRowLayoutController& DaysLayoutController() const { return *_daysLayoutController; }
    DailyChallengeCupImage* CupImage() const { return _cupImage; }
    Node* SelectionMarker() const { return _daySelectionImage->GetNode(); }
    bool IsCupAnimation() const { return _isCupAnimation; }

    void UnloadCupSprite();
    /// Two viewport points, bottom left and top right; zeros when no cell shows the date.
    std::array<Vec2, 2> GetDayCorners(DateTime date) const;
    static std::array<Vec2, 2> GetRectTransformCornersForCameraCanvasRender(const Node& rect);
    void UpdateDayStateAfterStarAnimation(DateTime date);
    /// The cells pulse one after another, then the completion, then the cup window with the cup's corners.
    Routine CupAnimation(Action onComplete, Callback<MonthDataPtr, std::array<Vec2, 2>> openCupWindow);
    void DisableCupForCupAnimation();
    void EnableCupAfterCupAnimation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    void UpdateMonth();
    int UpdateDays(DateTime completedLevelDate);
    void UpdateShortDays();
    void OnLanguageChange();
    void SelectDay(IDailyChallengeCalendarDayBehaviour& cell, bool animated);
    void OnDayClick(IDailyChallengeCalendarDayBehaviour& cell, bool needSound);
    void OnUpdateSelection(IDailyChallengeCalendarDayBehaviour& cell, bool animated) { SelectDay(cell, animated); }
    void OnCupImageRequiredChanged(bool required);
    void ApplyCupRule(bool required);
    void UpdateImage();
    void LoadCupSprite();
    void UpdateImageColor();
    void ClearCupSprite();
    void OnCupImageStateChanged(bool state, bool immediate);
    void OnToastRequest(DailyChallengeToastType type);
    void LayoutControllerOnUpdateButtonPosition(float top, float bottom, float positionY);

    Ref<DailyChallengeMonthContentLayoutController> _layoutController;
    Ref<DailyChallengeCalendarRowLayoutController> _daysLayoutController;
    Ref<DailyChallengeCalendarMonthInfo> _monthInfoInstance;
    Ref<Node> _daysShortContent;
    Ref<Node> _daysContent;
    Ref<Image> _daySelectionImage;
    Ref<DailyChallengeCupImage> _cupImage;
    SpritePtr _daySelectionImageSpriteDefault;
    SpritePtr _daySelectionImageSpriteImage;

    MonthDataPtr _data;
    std::vector<IDailyChallengeCalendarDayBehaviour*> _days;
    std::vector<Ref<Component>> _dayComponents;
    std::vector<Ref<DailyChallengeCalendarDayShortBehaviour>> _daysShort;
    IDailyChallengeCalendarDayBehaviour* _selectedDay = nullptr;
    bool _isInitialized = false;
    bool _isCupAnimation = false;
    Vec2 WinAnimationDaySelectSize{44, 44};
    localization::ProjectFontStyle _shortDayFontStyle = localization::ProjectFontStyle::FootnoteDefault;

    localization::ILocalizationController* _localization = nullptr;
    Ref<localization::RichFontsControllerBase> _fonts;
    DailyChallengeSoundController* _sound = nullptr;
    const DailyChallengeSettings* _settings = nullptr;
    DailyChallengeCalendarDataController* _calendarData = nullptr;
    Ref<DailyChallengeController> _controller;
    Ref<DailyChallengeCupsProvider> _cupsProvider;
};

}  // namespace veltrix::daily_challenge
