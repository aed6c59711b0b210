#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "liveops/daily_challenge/DailyChallengePlacements.h"
#include "liveops/daily_challenge/model/DailyChallengeResourceManager.h"
#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::engine {
class Sprite;
class Image;
}  // namespace veltrix::engine

// The four interfaces through which the module asks the game. Dates are local calendar dates; progress runs from 0
// to 1.
namespace veltrix::daily_challenge {

/// Level start and level results.
class IDailyChallengeAppStateSender {
public:
    virtual ~IDailyChallengeAppStateSender() = default;

    using LevelStartedDelegate = Event<DateTime, float, PlayClickSource>;
    /// The delegate type of `LevelProgressChanged`, whose own name C++ leaves to the event.
    using LevelProgressChangedDelegate = Event<DateTime, float>;
    using LevelCompleteDelegate = Event<DateTime, float>;
    using LevelLoseDelegate = Event<DateTime, float>;

    /// The module sends the play analytics.
    LevelStartedDelegate LevelStarted;
    /// The module stores the progress.
    LevelProgressChangedDelegate LevelProgressChanged;
    LevelCompleteDelegate LevelComplete;
    /// Ignored by the module.
    LevelLoseDelegate LevelFailed;

    virtual int SessionNumber() const = 0;
    virtual std::string UserLevel() const = 0;
    /// Of the last daily level started.
    virtual std::string LevelId() const = 0;
    /// Loads the day's level and starts it; `useLocal` asks for the level from the local content.
    virtual void RequestLevelStart(DateTime date, float progress, PlayClickSource source, bool useLocal) = 0;
    /// The level's content is not there: the game shows the popup. It is the kit's popup data with the failure's
    /// reason beside it, so the game can tell the failures apart as the module's analytics do.
    virtual void RequestLevelStartError(DateTime date, const DailyChallengeQuilPopupData& popup,
                                        const FallbackPtr& fallback) = 0;
    virtual void OnMonthProgressChanged(DateTime month, int completedDays) = 0;
    /// The date is the day whose completion completed the month.
    virtual void OnCompletedMonth(DateTime date) = 0;
};

/// Windows, the back action and the tab bar.
class IDailyChallengeAdapterUi {
public:
    virtual ~IDailyChallengeAdapterUi() = default;

    virtual ui::IWindowsManager* GetWindowsManager() = 0;
    virtual void OnBackEscape() = 0;
    virtual void OnTabBarClick(kit::TabBarButtonType button) = 0;
    virtual std::vector<kit::TabBarButtonType> GetTabBarButtons() = 0;
    /// Offered by the game; the module does not call them.
    virtual void ShowLoadingScreen(Action onClosed) = 0;
    virtual void CloseLoadingScreen() = 0;
};

/// One reminder handed to the game.
struct NotificationData {
    uint32_t Id = 0;
    std::string Title;
    std::string Body;
    std::string LargeIcon;
    /// Device local time.
    DateTime TimeToShow;
};

/// Local notifications.
class IDailyChallengeNotificationAdapter {
public:
    virtual ~IDailyChallengeNotificationAdapter() = default;

    /// Raised when the game collects its reminders; answered at once through `AddNotifications`.
    Event<> NotificationsRequest;
    /// Empty for none.
    virtual void AddNotifications(const std::vector<NotificationData>& notifications) = 0;
};

/// Level pictures for day cells and the win screen; optional.
class IDailyChallengeLevelPreviewProvider {
public:
    virtual ~IDailyChallengeLevelPreviewProvider() = default;

    using PreviewCallback = Callback<const std::shared_ptr<engine::Sprite>&>;
    virtual void GetCalendarDayLevelPreview(DateTime date, PreviewCallback callback) = 0;
    virtual void GetWinScreenLevelPreview(DateTime date, PreviewCallback callback) = 0;
    virtual void UnloadSprite(DateTime date, const std::shared_ptr<engine::Sprite>& sprite) = 0;
};

}  // namespace veltrix::daily_challenge
