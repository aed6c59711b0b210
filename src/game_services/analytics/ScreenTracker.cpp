/*
 * Turns window openings into screen events and a short trail of ids. An opening arrives through a
 * static event, is given an id, and then meets three separate decisions: whether to send it,
 * whether to remember it as host, and whether to add it to the trail. Sending comes before adding,
 * so "placement" names the previous screen in the trail and not the one just opened.
 */
#include "game_services/analytics/ScreenTracker.h"

#include "platform/analytics/TolvaneAnalytics.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::game_services {

using game_data::BoosterType;

namespace {

constexpr size_t kMaxStackSize = 5;

struct TrackedWindow {
    std::string_view screenId;
    /// The id that is sent and kept.
    std::string_view analyticsId = screenId;
};

// Only ids in this table send an event from TrackWindowOpen. The lookup is done once on the raw
// id: "rewarded_popup" becomes "second_chance_popup" and stops there, while a raw
// "second_chance_popup" becomes "get_more_lives_popup".
constexpr TrackedWindow kTrackedWindows[] = {
    {"main_screen"},
    {"pfh_screen"},
    {"postcard_screen"},
    {"are_you_sure_popup"},
    {"win_screen"},
    {"rewarded_popup", "second_chance_popup"},
    {"me"},
    {"awards"},
    {"dc_calendar", "daily_screen"},
    {"options"},
    {"restore_purchase_success"},
    {"restore_purchase_success_no"},
    {"restore_purchase_error"},
    {"restore_purchase_offline"},
    {"store"},
    {"second_chance_popup", "get_more_lives_popup"},
    {"are_you_sure", "get_more_lives_are_you_sure"},
    {"out_of_moves_popup"},
    {"out_of_moves_are_you_sure"},
    {"mechanic_tutorial_popup"},
};
// These stay out of the trail only. "are_you_sure_popup" is in the table above, so its event is
// still sent.
constexpr std::string_view kIgnoredScreens[] = {"are_you_sure_popup", "select_difficulty"};
// Compared after translation, so "dc_calendar" matches as "daily_screen". "game_screen" is not in
// the table above: it becomes the host without sending an event.
constexpr std::string_view kHostScreens[] = {"win_screen", "game_screen", "dc_win_screen", "main_screen",
                                             "daily_screen"};

bool IsAmong(std::string_view screenId, const auto& screenIds) {
    return std::ranges::find(screenIds, screenId) != std::end(screenIds);
}

const char* BoosterPopupId(BoosterType booster) {
    switch (booster) {
        case BoosterType::Hint: return "hint_popup";
        case BoosterType::Eraser: return "eraser_popup";
        case BoosterType::MagicStick: return "magic_stick_popup";
        case BoosterType::Grid: return "grid_popup";
        default: return "get_booster_popup";
    }
}

}  // namespace

ScreenTracker::ScreenTracker() {
    ui::WindowsManager::OpenWindowStatic().Subscribe(
        this, [this](ui::IWindowController& window, ui::IWindowsManager&) { OnOpenWindow(window); });
}

void ScreenTracker::Unload() {
    // The event is static and its callback captures this object, so the subscription is dropped by
    // the same owner key that the constructor gave.
    ui::WindowsManager::OpenWindowStatic().UnsubscribeAll(this);
    _isUnloaded = true;
}

void ScreenTracker::RegisterScreenId(TypeKey windowType, std::string screenId) {
    _screenIdsByType.emplace_back(windowType, std::move(screenId));
}

void ScreenTracker::OnOpenWindow(ui::IWindowController& window) {
    // The first registered match wins. A derived type must be registered before its base, or the
    // base's id is used for it.
    for (const auto& [type, screenId] : _screenIdsByType) {
        if (TypeKey::OfObject(window).DerivesFrom(type)) return TrackWindowOpen(screenId);
    }
    TrackWindowOpen(window.ScreenId());
}

void ScreenTracker::TrackWindowOpen(std::string screenId) {
    const auto known = std::ranges::find(kTrackedWindows, std::string_view(screenId), &TrackedWindow::screenId);
    if (known != std::end(kTrackedWindows)) {
        screenId = known->analyticsId;
        SendScreen(screenId);
    }
    // The daily win screen is remembered as "win_screen", while the trail keeps "dc_win_screen".
    // This must precede the next line, which may move the id away.
    if (IsAmong(screenId, kHostScreens)) _lastHostScreen = screenId == "dc_win_screen" ? "win_screen" : screenId;
    if (!IsAmong(screenId, kIgnoredScreens)) AddBreadcrumb(std::move(screenId));
}

void ScreenTracker::TrackBoosterPopupOpen(BoosterType booster) {
    SendScreen(BoosterPopupId(booster));
    AddBreadcrumb(BoosterPopupId(booster));
}

std::optional<std::string> ScreenTracker::FindLast(const std::vector<std::string_view>& screenIds) const {
    // With the trail main_screen, store, options, the search looks at options, then store, and
    // skips main_screen. With one entry it looks at index 0; with none, i starts at -1 and the
    // loop does not run, which is why the index is signed.
    const int first = _breadcrumbs.size() > 1 ? 1 : 0;
    for (int i = std::ssize(_breadcrumbs) - 1; i >= first; --i) {
        if (IsAmong(_breadcrumbs[i], screenIds)) return _breadcrumbs[i];
    }
    return std::nullopt;
}

void ScreenTracker::SendScreen(std::string_view analyticsId) const {
    auto& event = platform::TolvaneAnalytics::Create("g_screen").AddParam("screen", analyticsId);
    // The first screen has no predecessor, so its event carries no placement.
    if (!_breadcrumbs.empty()) event.AddParam("placement", _breadcrumbs.back());
    event.Send();
}

void ScreenTracker::AddBreadcrumb(std::string screenId) {
    // Making room first keeps the trail at five: a sixth id pushes out the first.
    if (_breadcrumbs.size() == kMaxStackSize) _breadcrumbs.pop_front();
    _breadcrumbs.push_back(std::move(screenId));
}

}  // namespace veltrix::game_services
