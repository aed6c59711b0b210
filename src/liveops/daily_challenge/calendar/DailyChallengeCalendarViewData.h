#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollController.h"

namespace veltrix::daily_challenge {

class IDailyChallengeCalendarDayBehaviour;

/// The calendar's day colours, one shared set, read from the theme by key name; a missing key is transparent.
struct DailyChallengeCalendarDayColorConfig {
    static constexpr std::string_view kKeyProgressBarBackSelected = "calendar_day_progress_bar_back_selected";
    static constexpr std::string_view kKeyProgressBarBackDefault = "calendar_day_progress_bar_back_default";
    static constexpr std::string_view kKeyProgressBarSelected = "calendar_day_progress_bar_select";
    static constexpr std::string_view kKeyProgressBarDefault = "calendar_day_progress_bar_default";
    static constexpr std::string_view kKeyCalendarDaySelected = "text_calendar_day_selected";
    static constexpr std::string_view kKeyCalendarDayLocked = "text_calendar_day_locked";
    static constexpr std::string_view kKeyCalendarDayUnlocked = "text_calendar_day_unlocked";
    static constexpr std::string_view kKeyCalendarBackground = "back_calendar_month";
    static constexpr std::string_view kKeyTextCalendarDayShort = "text_calendar_day_short";

    Color ColorProgressBarBackSelected;
    Color ColorProgressBarBackDefault;
    Color ColorProgressBarSelected;
    Color ColorProgressBarDefault;
    Color ColorDaySelected;
    Color ColorDayLocked;
    Color ColorDayUnlocked;
    Color ColorCalendarBackground;
    Color TextCalendarDayShort;

    void UpdateColors();
};

using DayColorConfigPtr = std::shared_ptr<const DailyChallengeCalendarDayColorConfig>;

/// Whether the calendar takes input now.
using SubscribeState = std::function<bool()>;

/// One day of a calendar month, as the calendar shows it.
struct DailyChallengeCalendarDayData {
    DailyChallengeCalendarDayData() = default;
    DailyChallengeCalendarDayData(DateTime date, DateTime monthDate, float progress, DayColorConfigPtr colorConfig,
                                  bool ignoreProgressForAnimation = false)
        : Date(date),
          MonthDate(monthDate),
          Progress(progress),
          IgnoreProgressForAnimation(ignoreProgressForAnimation),
          ColorConfig(std::move(colorConfig)) {}

    DateTime Date;
    /// The month's first day when the whole calendar was rebuilt, the changed day after a progress change.
    DateTime MonthDate;
    float Progress = 0;
    /// The day whose new state the calendar is about to animate: until the star lands it does not look completed.
    bool IgnoreProgressForAnimation = false;
    DayColorConfigPtr ColorConfig;

    /// Set by the month page: a cell reports its selection, with or without the click sound.
    Callback<IDailyChallengeCalendarDayBehaviour&, bool> OnClick;
    /// Set by the month page: a selected cell asks for the marker to be placed again, animated or not.
    Callback<IDailyChallengeCalendarDayBehaviour&, bool> OnUpdateSelection;
    SubscribeState IsSubscribe;

    /// |1 − progress| < ε and not held back for the star.
    bool IsCompletedForDisplay() const;
    /// Short of 1 by more than the completion tolerance: a day within it is won, and would otherwise draw a ring
    /// with its number hidden.
    bool IsInProgress() const;
};

/// The play button's place that a month page reports: the cup area's and the card's heights, and the top of the
/// button from the card's top.
using DailyChallengeUpdateLayout = Callback<float, float, float>;

/// One month of the calendar: the model's part, then what the calendar window adds before the month goes on screen.
struct DailyChallengeCalendarMonthData final : ICellData {
    static constexpr int kTemplateId = 1;

    /// A zero date is the minimum date.
    DailyChallengeCalendarMonthData(DateTime date, std::vector<DailyChallengeCalendarDayData> days,
                                    DayColorConfigPtr colorConfig = nullptr);

    DateTime MonthDate;
    uint32_t MonthDateUnix = 0;
    std::vector<DailyChallengeCalendarDayData> Days;
    bool IsCompletedMonth = false;
    bool IsAwardReceived = false;
    /// Completed, or the current month with every day up to today completed.
    bool IsCompletedAllAvailableDays = false;
    /// The grid cells before day 1.
    int FirstDayOfWeek = 0;
    DayColorConfigPtr ColorConfig;

    // Set by the calendar window.
    float ElementWidth = 0;
    SubscribeState IsSubscribe;
    /// The day just won, consumed by the page's next fill; else the minimum date.
    DateTime CompletedLevelDate = DateTime::MinValue();
    Callback<DateTime, DailyChallengeToastType> ToastRequest;
    Callback<DateTime, bool, bool> CupImageStateChanged;
    Callback<CalendarMoving> MoveToPreviousSlide;
    Callback<CalendarMoving> MoveToNextSlide;
    Callback<int32_t> MoveToCurrentSlide;
    DailyChallengeCalendarUiSettings CalendarUiSettings;
    DailyChallengeUpdateLayout UpdateLayout;
    /// Whether the cup picture is shown, as the page reports it.
    bool CupImageState = false;

    bool CupImageRequired() const { return _cupImageRequired; }
    /// Raises `OnCupImageRequiredChanged` only for a new value.
    void SetCupImageRequired(bool required);
    Event<bool> OnCupImageRequiredChanged;

    float GetCellSize() const override { return ElementWidth; }
    int GetTemplateId() const override { return kTemplateId; }

private:
    bool _cupImageRequired = false;
};

using MonthDataPtr = std::shared_ptr<DailyChallengeCalendarMonthData>;

}  // namespace veltrix::daily_challenge
