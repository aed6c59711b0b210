#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/modes/IDailyChallengeScreens.h"
#include "core/container/KInitializeBase.h"
#include "engine/scene/Component.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/modes/GameDataPtr.h"
#include "game_services/notifications/LocalNotificationData.h"
#include "liveops/daily_challenge/model/DailyChallengeAdapters.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "sound/SoundEngineSettings.h"

namespace veltrix::daily_challenge {
class DailyChallengeController;
class DailyChallengeBannersProvider;
class DailyChallengeUiController;
}  // namespace veltrix::daily_challenge

namespace veltrix::game_data {
class ConfigGroups;
class GameProfileManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {
class GameModeController;
}

namespace veltrix::screens {
class DcPopUpProvider;
}

// The game's side of the daily challenge: the module's start and the adapters that answer it.
namespace veltrix::app {

/// What the game sets for its daily challenge.
struct DailyChallengeFeatureConfig {
    /// The module's windows in the Menu scene, and in the Game scene while a daily level is played.
    ui::UiSceneSettingsPtr SceneSettingsMain;
    ui::UiSceneSettingsPtr SceneSettingsGame;
    std::shared_ptr<const daily_challenge::DailyChallengeSettings> DcSettings;
    sound::SoundEngineSettingsPtr SoundEngineSettings;
    /// The wallet widget of the daily result screen.
    ui::UiTemplate WalletsWidgetTemplate;

    /// What the game ships: every window of the module in both scenes.
    static DailyChallengeFeatureConfig Default();
};

/// Reads a day's level out of its month's pack.
class DailyChallengeLevelsProvider final : public game_services::IDailyChallengeLevelsProvider {
public:
    explicit DailyChallengeLevelsProvider(daily_challenge::DailyChallengeController& controller)
        : _controller(controller) {}

    std::shared_ptr<levels::LevelData> TryGetLevel(DateTime date) override;

private:
    daily_challenge::DailyChallengeController& _controller;
};

/// Starts the days' levels, shows the module's error popups and relays the daily strategy's level events.
class DailyChallengeAppStateSender final : public Object,
                                           public daily_challenge::IDailyChallengeAppStateSender,
                                           public game_services::IDailyChallengeLevelReporter {
public:
    DailyChallengeAppStateSender(game_services::GameModeController& modes,
                                 game_services::IDailyChallengeLevelsProvider& levels)
        : _modes(modes), _levels(levels) {}

    int SessionNumber() const override;
    std::string UserLevel() const override { return {}; }
    std::string LevelId() const override { return _levelId; }
    void RequestLevelStart(DateTime date, float progress, daily_challenge::PlayClickSource source,
                           bool useLocal) override;
    void RequestLevelStartError(DateTime date, const daily_challenge::DailyChallengeQuilPopupData& popup,
                                const daily_challenge::FallbackPtr& fallback) override;
    void OnMonthProgressChanged(DateTime, int) override {}
    void OnCompletedMonth(DateTime) override {}

    void OnLevelStarted(const std::string& levelId, DateTime date, float progress,
                        daily_challenge::PlayClickSource source) override;
    void OnLevelProgressChanged(DateTime date, float progress) override { LevelProgressChanged.Raise(date, progress); }
    void OnLevelCompleted(DateTime date, float progress) override { LevelComplete.Raise(date, progress); }
    void OnLevelFailed(DateTime date, float progress) override { LevelFailed.Raise(date, progress); }

    /// The provider of the screen that builds its popup queue now; null when none is live.
    std::shared_ptr<screens::DcPopUpProvider> PopUpProvider;
    /// Where the continue-or-restart sheet of a calendar play stands; none without a calendar and its play button.
    std::function<std::optional<Vec2>()> PlayButtonAnchor;

    /// Shows the popup now; false without a windows manager.
    static bool ShowPopup(const daily_challenge::DailyChallengeQuilPopupData& popup);

private:
    bool TryShowContinueSheet(const game_services::GameDataPtr& gameData);

    game_services::GameModeController& _modes;
    game_services::IDailyChallengeLevelsProvider& _levels;
    std::string _levelId;
};

class DailyChallengeAdapterUi final : public daily_challenge::IDailyChallengeAdapterUi {
public:
    explicit DailyChallengeAdapterUi(game_services::GameModeController& modes) : _modes(modes) {}

    ui::IWindowsManager* GetWindowsManager() override;
    void OnBackEscape() override;
    void OnTabBarClick(kit::TabBarButtonType button) override;
    std::vector<kit::TabBarButtonType> GetTabBarButtons() override;
    void ShowLoadingScreen(Action onClosed) override;
    void CloseLoadingScreen() override;

private:
    game_services::GameModeController& _modes;
};

/// The seven daily reminders, handed to the game's scheduler each time it collects them.
class DailyChallengeNotificationAdapter final : public Object,
                                                public daily_challenge::IDailyChallengeNotificationAdapter,
                                                public game_services::ILocalNotificationProvider {
public:
    static constexpr std::string_view kLargeIcon = "default_icon";

    void AddNotifications(const std::vector<daily_challenge::NotificationData>& notifications) override;
    std::vector<game_services::LocalNotificationData> GetNotifications() override;

private:
    std::vector<game_services::LocalNotificationData> _notifications;
};

/// Pictures of the days: the calendar's cells and the win screen share three built-in placeholders by the day's
/// remainder of three.
class DailyChallengeLevelPreviewProvider final : public daily_challenge::IDailyChallengeLevelPreviewProvider {
public:
    static constexpr std::string_view kPreviewPrefix = "dc_screens/preview_";

    void GetCalendarDayLevelPreview(DateTime date, PreviewCallback callback) override;
    void GetWinScreenLevelPreview(DateTime date, PreviewCallback callback) override;
    void UnloadSprite(DateTime date, const std::shared_ptr<engine::Sprite>& sprite) override;

    /// How many users the image has; 0 when it is not loaded.
    int UsageCount(const std::string& name) const;
    static std::string ImageName(DateTime date);

private:
    struct Cached {
        std::shared_ptr<engine::Sprite> sprite;
        int usages = 0;
    };

    std::shared_ptr<engine::Sprite> Acquire(DateTime date);

    std::map<std::string, Cached> _cache;
};

/// The scene object named after the daily challenge's controller, kept across scene loads, which holds the controller
/// for as long as the run or the facade lasts.
class DailyChallengeControllerObject final : public Component {
public:
    static constexpr const char* kName = "DailyChallengeController";

    daily_challenge::DailyChallengeController* Controller() const { return _controller.get(); }

private:
    friend class DailyChallengeFacade;

    std::shared_ptr<daily_challenge::DailyChallengeController> _controller;
};

/// Starts the daily challenge with the game's adapters, registers its windows, banners and game mode, and answers
/// the awards screen's request to open a month.
class DailyChallengeFacade final : public core::KInitializeBase,
                                   public game_services::IDailyChallengeFacade,
                                   public IDailyChallengeScreens {
public:
    static constexpr float kDefaultTopContentSizeInPercents = 0.34f;
    static constexpr float kDefaultPhoneTabBarHeight = 56;
    static constexpr float kDefaultTabletTabBarHeight = 50;
    static constexpr float kInApp16To9TopContentSizeInPercents = 0.27f;
    static constexpr float kInAppPhoneTabBarHeight = 64;

    explicit DailyChallengeFacade(DailyChallengeFeatureConfig config);
    ~DailyChallengeFacade() override;

    /// How the root keeps the controller for look-ups by its own type; called once, as the facade starts.
    std::function<void(daily_challenge::DailyChallengeController&)> BindExternal;

    bool IsEnabled() const override { return true; }
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::Challenges; }
    daily_challenge::DailyChallengeController* DailyChallengeController() const override { return _controller.get(); }
    game_services::IDailyChallengeLevelReporter* DailyChallengeAppStateSender() const override {
        return _appStateSender.get();
    }
    game_services::IDailyChallengeLevelsProvider* LevelsProvider() const override { return _levelsProvider.get(); }
    std::shared_ptr<ui::UiSceneSettingsBase> SceneSettingsGame() const override { return _config.SceneSettingsGame; }
    TypeKey CalendarWindowType() const override;
    void OpenCalendar(daily_challenge::ShowCalendarPlacement placement) override;
    void OpenCalendar(daily_challenge::ShowCalendarPlacement placement, DateTime month) override;
    bool OpenCalendar(int year, int month) override;
    std::shared_ptr<game_services::IPopUpProvider> TryCreatePopUpProvider() override;

    // IDailyChallengeScreens
    std::vector<TypeKey> ResultScreenTypes() const override;
    void OpenWinScreen(ui::IWindowsManager& windows, daily_challenge::DailyChallengeGameResultScreenSettings settings,
                       ui::TransitionPtr transition) override;
    void OpenCalendar(daily_challenge::ShowCalendarPlacement placement,
                      std::optional<daily_challenge::StarCorners> starCorners, bool resetSelectedMonth) override;
    std::shared_ptr<widgets::QuilWidgetDataPair> CreateWalletWidget(WalletWidgetSetup setup) override;

    const DailyChallengeFeatureConfig& FeatureConfig() const { return _config; }
    daily_challenge::DailyChallengeUiController* UiController() const { return _uiController; }
    DailyChallengeNotificationAdapter* NotificationAdapter() const { return _notifications.get(); }
    DailyChallengeLevelPreviewProvider* PreviewProvider() const { return _previews.get(); }
    Node* ControllerObject() const { return _controllerObject; }

    /// The calendar's layout for this screen and this game's purchases.
    static daily_challenge::DailyChallengeCalendarUiSettings CalendarUiSettingsFor(bool isInApp, bool isTablet,
                                                                                   float widthOverHeight);

private:
    void OnInitialize() override;
    void OnPopUpProviderDisposed(screens::DcPopUpProvider& provider);

    DailyChallengeFeatureConfig _config;
    std::shared_ptr<daily_challenge::DailyChallengeController> _controller;
    Ref<Node> _controllerObject;
    std::unique_ptr<DailyChallengeLevelsProvider> _levelsProvider;
    std::unique_ptr<app::DailyChallengeAppStateSender> _appStateSender;
    std::unique_ptr<DailyChallengeAdapterUi> _adapterUi;
    std::unique_ptr<DailyChallengeNotificationAdapter> _notifications;
    std::unique_ptr<DailyChallengeLevelPreviewProvider> _previews;
    /// The module's own, which outlives the facade's use of it.
    daily_challenge::DailyChallengeUiController* _uiController = nullptr;
};

}  // namespace veltrix::app
