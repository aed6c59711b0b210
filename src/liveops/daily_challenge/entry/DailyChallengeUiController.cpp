/*
 * Opens the calendar window and connects it to the host application. The window's opener is
 * registered from outside into engine-wide state, so this code needs no knowledge of the window
 * itself. OpenCalendar settles the selected month and the callbacks, then OpenCalendarWindow finds
 * the windows manager, calls the opener and reports the show. Registration and initialization must
 * both come first, or the result is null.
 */
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"

#include "engine/scene/Engine.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"

namespace veltrix::daily_challenge {

namespace {

struct RegisteredCalendar {
    std::optional<CalendarWindowEntry> window;
};

}  // namespace

DailyChallengeUiController::DailyChallengeUiController(DailyChallengeController& root) : _root(root) {}

// A later registration replaces the earlier one.
void DailyChallengeUiController::RegisterCalendarWindow(CalendarWindowEntry window) {
    Engine::State<RegisteredCalendar>().window = std::move(window);
}

const CalendarWindowEntry* DailyChallengeUiController::CalendarWindow() {
    const auto& registered = Engine::State<RegisteredCalendar>().window;
    // Points into the engine's state, so use it at once and do not keep it.
    return registered ? &*registered : nullptr;
}

ui::IWindowController* DailyChallengeUiController::OpenCalendar(ShowCalendarPlacement placement,
                                                                std::optional<StarCorners> corners, DateTime month,
                                                                bool resetSelectedMonth, bool autoClickPlay) {
    // Returns before the month is touched, so a refused opening changes no selection.
    if (!_isInitialized && !_root.IsInitialized()) return nullptr;
    DailyChallengeCalendarDataController* calendar = _root.CalendarDataController();
    // The reset comes first so that a month passed in wins over it; DateTime::MinValue() means
    // that none was passed.
    if (calendar && resetSelectedMonth) calendar->ResetCalendarSelectedMonth();
    if (calendar && month != DateTime::MinValue()) calendar->SetCalendarSelectedMonth(month);
    IDailyChallengeAdapterUi* adapter = _root.AdapterUi();
    DailyChallengeCalendarOpening opening{
        .OnTabBarClick = {this, &DailyChallengeUiController::OnNavigationBarClick},
        .OnBackEscape = adapter ? Action(this, [adapter] { adapter->OnBackEscape(); }) : Action(),
        .StarCorners = corners,
        .AutoClickPlay = autoClickPlay};
    return OpenCalendarWindow(std::move(opening), placement);
}

ui::IWindowController* DailyChallengeUiController::OpenCalendarWindow(DailyChallengeCalendarOpening opening,
                                                                      ShowCalendarPlacement placement) {
    // Remembered even if the window then fails to open.
    _actualPlacement = placement;
    IDailyChallengeAdapterUi* adapter = _root.AdapterUi();
    ui::IWindowsManager* windows = adapter ? adapter->GetWindowsManager() : nullptr;
    const CalendarWindowEntry* calendar = CalendarWindow();
    if (!windows || !calendar || !calendar->open) return nullptr;
    ui::IWindowController* window = calendar->open(*windows, std::move(opening));
    // Reported only after the opener was called, so an opening stopped above leaves no event.
    DailyChallengeAnalytics::DailyChallengeCalendarShow(placement, _root.GetPackLoadingState());
    return window;
}

std::function<ui::Element()> DailyChallengeUiController::GetTabBarTemplate() const {
    // An empty function tells the caller that there is no template yet.
    if (!_isInitialized && !_root.IsInitialized()) return {};
    return _root.InitializationData().TabBarTemplate;
}

void DailyChallengeUiController::OnNavigationBarClick(kit::TabBarButtonType button) {
    // Without an adapter the tap is dropped.
    if (IDailyChallengeAdapterUi* adapter = _root.AdapterUi()) adapter->OnTabBarClick(button);
}

}  // namespace veltrix::daily_challenge
