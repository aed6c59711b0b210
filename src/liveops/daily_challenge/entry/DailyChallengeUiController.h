#pragma once

#include <functional>
#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/TypeKey.h"
#include "engine/ui/builder/Element.h"
#include "liveops/daily_challenge/DailyChallengeGameResultScreenSettings.h"
#include "liveops/daily_challenge/DailyChallengePlacements.h"
#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::ui {
class IWindowsManager;
class IWindowController;
}  // namespace veltrix::ui

namespace veltrix::daily_challenge {

class DailyChallengeController;

/// What one opening of the calendar window is given.
struct DailyChallengeCalendarOpening {
    Callback<kit::TabBarButtonType> OnTabBarClick;
    Action OnBackEscape;
    /// Where the result screen's star was, for its flight into the won day.
    std::optional<StarCorners> StarCorners;
    /// Presses play as soon as the window is up.
    bool AutoClickPlay = false;
};

/// The calendar window as its own folder supplies it: the entry never names the window's type.
struct CalendarWindowEntry {
    TypeKey windowType;
    std::function<ui::IWindowController*(ui::IWindowsManager&, DailyChallengeCalendarOpening)> open;
    /// Where the continue-or-restart sheet of an open calendar stands: the play button's point at 0.7 of its height,
    /// in the world. None without the window or its button.
    std::function<std::optional<Vec2>(ui::IWindowsManager&)> playButtonAnchor;
};

/// The one way into the calendar window, for the game, the banners and the result screens.
class DailyChallengeUiController final : public Object {
public:
    explicit DailyChallengeUiController(DailyChallengeController& root);

    /// Null before the module is up or while no calendar window is registered. A month that is not the first of its
    /// month opens the last month.
    ui::IWindowController* OpenCalendar(ShowCalendarPlacement placement, std::optional<StarCorners> corners,
                                        DateTime month = DateTime::MinValue(), bool resetSelectedMonth = false,
                                        bool autoClickPlay = false);
    ui::IWindowController* OpenCalendarWindow(DailyChallengeCalendarOpening opening, ShowCalendarPlacement placement);
    void OnNavigationBarClick(kit::TabBarButtonType button);
    /// The game's tab bar for the calendar's foot; empty before the module is up, or when the game gives none.
    std::function<ui::Element()> GetTabBarTemplate() const;

    void Initialize() { _isInitialized = true; }
    ShowCalendarPlacement ActualPlacement() const { return _actualPlacement; }

    /// Set once by the calendar's folder; a later call replaces it.
    static void RegisterCalendarWindow(CalendarWindowEntry window);
    static const CalendarWindowEntry* CalendarWindow();

private:
    DailyChallengeController& _root;
    ShowCalendarPlacement _actualPlacement = ShowCalendarPlacement::banner;
    bool _isInitialized = false;
};

}  // namespace veltrix::daily_challenge
