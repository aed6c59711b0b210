#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/container/KInitializeBase.h"
#include "game_services/deeplinks/DeeplinkHandler.h"
#include "game_services/features/AchievementSources.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/features/TournamentsScreenPopupProvider.h"
#include "game_services/widgets/IWidgetsProvider.h"
#include "game_services/widgets/QuilWidgetSetupData.h"
#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "themes/catalog/ThemesCatalog.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

namespace veltrix::net {
class IWebRequestProvider;
}
namespace veltrix::game_services {
class GameModeController;
class SoundManager;
}  // namespace veltrix::game_services

// The game's side of the tournaments: the module's start and the adapters that answer it.
namespace veltrix::app {

/// The tournaments' windows, for the Menu and Game scenes to know them.
ui::UiSceneSettingsPtr TournamentsSceneSettings();

/// The module's settings as the game sets them: the leaderboard names in the game's medium and regular faces.
tournaments::TournamentsSettings TournamentsGameSettings();

/// Puts the game's tournaments colours and sprites over the module's own theme setting, which answers what the
/// game's lack.
void OverrideTournamentsTheme(themes::ThemeSettings& theme);

/// What the game sets for its tournaments.
struct TournamentsFeatureConfig {
    tournaments::TournamentsSettings Settings = TournamentsGameSettings();
    ui::UiSceneSettingsPtr SceneSettings = TournamentsSceneSettings();
    std::string BannerType;
    /// After the coin cycle (1), as every feature's own.
    int32_t WidgetPriority = 2;
    /// Every game mode: the progress widget once the tournament has points, its promo before, and the locked one
    /// while the gradual launch holds the player back. The module is asked as for a core level, which the locked
    /// list therefore names.
    game_services::QuilWidgetSetupData WidgetSetupData{
        .gameModeForLockedWidget = std::vector{game_data::GameMode::Default},
        .widgetProviderMode = widgets::WidgetProviderMode::CheckEventProgress};
};

/// The tournament's widget on the win screen, chosen as for a core level whatever the mode that won.
class TournamentsWidgetProvider final : public game_services::IWidgetsProvider {
public:
    using WidgetAccessor = std::function<std::shared_ptr<widgets::QuilWidgetDataPair>(int32_t gameMode)>;

    TournamentsWidgetProvider(int32_t priority, WidgetAccessor accessor)
        : _priority(priority), _accessor(std::move(accessor)) {}

    std::vector<game_services::WidgetData> GetWidgetsData(game_data::GameMode mode) override;
    void Dispose() override {
        _accessor = nullptr;
        _disposed = true;
    }

private:
    int32_t _priority;
    WidgetAccessor _accessor;
    bool _disposed = false;
};

/// The single popup slot that the main menu and the win screen offer the tournaments.
class TournamentsPopupSlot final : public game_services::TournamentsScreenPopupProvider {
public:
    explicit TournamentsPopupSlot(tournaments::TournamentsController& controller) : _controller(controller) {}

    tournaments::TournamentsController* Controller() const override { return &_controller; }
    std::optional<tournaments::TournamentsRequestedPopupType> PendingPopupType() const override;
    /// The module shows its pending popup now, when it still applies.
    bool TryShowPendingPopup() override;
    bool CurrentTournamentHasAchievements() const override;

    void RequestToShowPopup(tournaments::TournamentsRequestedPopupType type);
    void CancelRequestToShowPopup() { _hasPending = false; }

private:
    tournaments::TournamentsController& _controller;
    bool _hasPending = false;
    tournaments::TournamentsRequestedPopupType _type = tournaments::TournamentsRequestedPopupType::CalibrationPassed;
};

/// Tournament play is the next core level.
class TournamentsAppStateSender final : public tournaments::ITournamentsAppStateSender {
public:
    explicit TournamentsAppStateSender(game_services::GameModeController& modes) : _modes(modes) {}

    int32_t ScoreGroup() const override { return -1; }
    void PlayLevelRequested(Node* button) override;

private:
    game_services::GameModeController& _modes;
};

class TournamentsUiAdapter final : public tournaments::ITournamentsUiAdapter {
public:
    /// The popup slot is the controller's.
    TournamentsUiAdapter(game_services::GameModeController& modes, tournaments::TournamentsController& controller)
        : Slot(controller), _modes(modes) {}

    ui::IWindowsManager* GetWindowsManager() override;
    void RequestShowPopUp(tournaments::TournamentsRequestedPopupType type) override { Slot.RequestToShowPopup(type); }
    void CancelRequestShowPopup() override { Slot.CancelRequestToShowPopup(); }
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    void OpenStartScreen() override;
    void ReturnToWinScreen(ui::TransitionPtr transition) override;

    TournamentsPopupSlot Slot;

private:
    game_services::GameModeController& _modes;
};

class TournamentsSoundsAdapter final : public tournaments::ITournamentsSoundsAdapter {
public:
    explicit TournamentsSoundsAdapter(game_services::SoundManager& sounds) : _sounds(sounds) {}

    void SoundRequested(tournaments::TournamnetsSoundPlacement placement) override;

private:
    game_services::SoundManager& _sounds;
};

/// Offers incoming links to the tournaments, after the events.
class TournamentsDeeplinkController final : public game_services::IDeeplinkController {
public:
    explicit TournamentsDeeplinkController(tournaments::TournamentsController& controller) : _controller(controller) {}

    bool TryOpenDeeplink(const std::string& link) override;

private:
    tournaments::TournamentsController& _controller;
};

/// The achievements' view of the tournaments: each one that finishes, by its id.
class TournamentsAchievementSource final : public Object, public game_services::IAchievementTournamentsSource {
public:
    explicit TournamentsAchievementSource(tournaments::TournamentsController& controller);
    ~TournamentsAchievementSource() override;

private:
    Ref<tournaments::TournamentsController> _controller;
};

/// Starts the tournaments module with the game's adapters and hands it every won level's arrow count.
class TournamentsFacade final : public core::KInitializeBase, public game_services::ITournamentsFacade {
public:
    explicit TournamentsFacade(TournamentsFeatureConfig config);
    ~TournamentsFacade() override;

    /// Built in, the facade starts even with the remote switch off, and then answers as the dummy does: a facade
    /// that said it was on would have the achievements offer goals of a module that never runs.
    bool IsEnabled() const override;
    awards::ActiveOptions AwardsOption() const override {
        return IsEnabled() ? awards::ActiveOptions::Events : awards::ActiveOptions::None;
    }
    tournaments::TournamentsController* Controller() const override {
        return IsEnabled() ? _controller.get() : nullptr;
    }
    /// Also before the start and while switched off, for those that follow the module from the binding on.
    tournaments::TournamentsController& Module() const { return *_controller; }
    game_services::TournamentsScreenPopupProvider* PopUpProvider() const override;
    void OnLevelCompleted(int32_t score) override;
    bool HasActiveAndVisibleTournament() const;

private:
    void OnInitialize() override;

    TournamentsFeatureConfig _config;
    std::unique_ptr<tournaments::TournamentsController> _controller;
    std::unique_ptr<TournamentsUiAdapter> _uiAdapter;
    std::unique_ptr<TournamentsSoundsAdapter> _soundsAdapter;
    std::unique_ptr<TournamentsAppStateSender> _appStateSender;
    std::unique_ptr<net::IWebRequestProvider> _requests;
};

}  // namespace veltrix::app
