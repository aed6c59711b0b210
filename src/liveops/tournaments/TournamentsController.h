/*
 * Declares the module's root object and the small base that gives parts access to it. The root
 * owns its parts through unique pointers and lends them out as raw pointers, which callers must
 * not delete. Parts and screens call back into the root, and news travels outwards through its
 * public events. Member order is part of the design: members are destroyed in reverse, so the
 * stored services and common data outlive the parts that were given references to them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/TournamentsInitializationData.h"
#include "liveops/tournaments/TournamentsSettings.h"

namespace veltrix::awards {
struct AwardEvent;
}
namespace veltrix::widgets {
struct QuilWidgetDataPair;
struct QuilWalletDataPair;
}  // namespace veltrix::widgets

namespace veltrix::tournaments {

// Forward declarations suffice for the pointers below and keep the parts' headers out of each file
// that includes this one. Code that calls into a part must include that part's header itself.
class AppInfoProvider;
class CommonPersistentDataWrapper;
class PlayerEntryFontsProvider;
class SavedExtraScoresProvider;
class SavedGamesProvider;
class TimeStampController;
class TournamentEvent;
class TournamentsAvatarController;
class TournamentsAwardsController;
class TournamentsBackendController;
class TournamentsBannersProvider;
class TournamentsDeepLinkController;
class TournamentsEventController;
class TournamentsLocalizationController;
class TournamentsMaintenanceController;
class TournamentsModifiersApplier;
class TournamentsNicknameProvider;
class TournamentsStatsEventsController;
class TournamentsThemesController;
class TournamentsUiController;
class TournamentsUiWidgetsProvider;
struct TournamentFinishedInfo;
struct TournamentsMigrationData;

/// The root of the tournaments: decides whether the module runs, creates its parts in a fixed order and turns each won
/// level into a score. Screens reach the module through `Instance`.
class TournamentsController final : public Object {
public:
    TournamentsController();
    // Defined in the source file, where the part types are complete; `std::unique_ptr` cannot
    // delete an incomplete type.
    ~TournamentsController() override;

    /// The last one constructed; null before.
    static TournamentsController* Instance() { return sInstance; }

    /// Once; nothing while "tournaments_enabled" is anything but 1.
    void Initialize(TournamentsInitializationData data, TournamentsSettings settings);

    // Turns true inside `Initialize` before the migrations run and the parts exist, and is not set
    // back to false.
    bool IsEnabled() const { return _isEnabled; }
    /// Null while the module is off.
    const TournamentsInitializationData* Data() const { return _data ? &*_data : nullptr; }
    // The controller's own copy. While the module is off these are the default settings, not the
    // ones passed to the refused `Initialize`.
    const TournamentsSettings& Settings() const { return _settings; }
    /// Null while off or without a tournament.
    TournamentEvent* CurrentTournament() const;
    // True with stars switched on or with a modifier controller present. It does not ask whether
    // the module is enabled, so it can be true while off.
    bool CanCountExtraScores() const;
    // False while off; otherwise the config is asked on each call.
    bool GetIsRankOnBannerEnabled() const;

    // False while off; otherwise the deep-link part decides.
    bool OpenTournamentsScreenFromDeeplink(const std::string& link);
    /// False while off.
    bool TryShowPendingPopUp(Action onClose = {});
    /// Null while off; the game asks with game mode 0.
    std::shared_ptr<widgets::QuilWidgetDataPair> GetWinScreenWidget(int32_t gameMode);
    // Null while off, like the win-screen widget.
    std::shared_ptr<widgets::QuilWalletDataPair> GetWallet();
    // A setter despite its name: it passes the flag to the event controller and returns nothing.
    void IsBannerActive(bool isActive);
    /// Moves the tournaments of a game that ran its own into the module's files; `Initialize` does not.
    static void MigrateToTournamentsModule(const TournamentsMigrationData* data, storage::LocalStorage& storage);
    /// The legacy store's progress of a tournament, for a progress record that is not on disk yet.
    std::optional<TournamentsEventProgressData> GetProgressDataFromLegacy(const std::string& tournamentId) const;
    // Only raises the event, so it needs no part and works while the module is off.
    void RequestSeenLeaderboardsUpdate() { SeenLeaderboardsUpdate.Raise(); }

    // The parts, null while off.
    CommonPersistentDataWrapper* CommonData() const { return _commonData.get(); }
    // This and the getters below return null until `Initialize` has created the part. The pointers
    // stay owned by the controller and are valid no longer than it is.
    AppInfoProvider* AppInfo() const { return _appInfoProvider.get(); }
    TournamentsModifiersApplier* ModifiersApplier() const { return _modifiersApplier.get(); }
    TournamentsStatsEventsController* StatsEvents() const { return _statsEventsController.get(); }
    TimeStampController* TimeStamps() const { return _timeStampController.get(); }
    PlayerEntryFontsProvider* FontsProvider() const { return _fontsProvider.get(); }
    TournamentsMaintenanceController* Maintenance() const { return _maintenanceController.get(); }
    SavedExtraScoresProvider* ExtraScores() const { return _extraScoresProvider.get(); }
    TournamentsUiWidgetsProvider* UiWidgetsProvider() const { return _uiWidgetsProvider.get(); }
    TournamentsUiController* UiController() const { return _uiController.get(); }
    TournamentsAwardsController* AwardsController() const { return _awardsController.get(); }
    TournamentsDeepLinkController* DeepLinkController() const { return _deepLinkController.get(); }
    TournamentsBannersProvider* BannersProvider() const { return _bannersProvider.get(); }
    TournamentsLocalizationController* LocalizationController() const { return _localizationController.get(); }
    TournamentsBackendController* BackendController() const { return _backendController.get(); }
    TournamentsEventController* EventController() const { return _eventController.get(); }
    TournamentsThemesController* ThemesController() const { return _themesController.get(); }
    TournamentsNicknameProvider* NicknameProvider() const { return _nicknameProvider.get(); }
    TournamentsAvatarController* AvatarController() const { return _avatarController.get(); }

    /// The score after the income modifiers.
    Event<int32_t> LevelCompleted;
    // The events are declared ahead of the parts and so are destroyed after them; a part can still
    // reach them in its destructor.
    Event<> TournamentUpdated;
    Event<> SeenLeaderboardsUpdate;
    Event<> UserChanged;
    // The payload is passed by reference, as in the two events below, so a listener that needs it
    // later should copy it.
    Event<const awards::AwardEvent&> ApplyReward;
    Event<const std::string&> OnBecameTournamentParticipant;
    Event<const TournamentFinishedInfo&> OnTournamentFinished;

private:
    // Called once, from `Initialize`, and before `InitializeControllers`, which dereferences the
    // parts without checking them.
    void CreateControllers();
    void InitializeControllers();
    void OnLevelCompleted(int32_t score);
    void OnTournamentUpdated();
    void OnUserChanged();

    // Inline, so the header can define it and all source files share one pointer. It does not own
    // the controller.
    static inline TournamentsController* sInstance = nullptr;

    bool _isEnabled = false;
    // Empty while off, as the struct has no default constructor. It is filled once and never
    // replaced, which keeps the references held by the parts valid.
    std::optional<TournamentsInitializationData> _data;
    TournamentsSettings _settings;
    // Declared before the parts that take a reference to it, so it is destroyed after them.
    std::unique_ptr<CommonPersistentDataWrapper> _commonData;
    std::unique_ptr<AppInfoProvider> _appInfoProvider;
    std::unique_ptr<TournamentsModifiersApplier> _modifiersApplier;
    std::unique_ptr<TournamentsStatsEventsController> _statsEventsController;
    std::unique_ptr<TimeStampController> _timeStampController;
    std::unique_ptr<PlayerEntryFontsProvider> _fontsProvider;
    std::unique_ptr<TournamentsMaintenanceController> _maintenanceController;
    std::unique_ptr<SavedExtraScoresProvider> _extraScoresProvider;
    std::unique_ptr<TournamentsUiWidgetsProvider> _uiWidgetsProvider;
    std::unique_ptr<TournamentsUiController> _uiController;
    std::unique_ptr<TournamentsAwardsController> _awardsController;
    std::unique_ptr<TournamentsDeepLinkController> _deepLinkController;
    std::unique_ptr<TournamentsBannersProvider> _bannersProvider;
    std::unique_ptr<TournamentsLocalizationController> _localizationController;
    // Has no getter; it is handed to the backend controller, which is declared next and therefore
    // destroyed first.
    std::unique_ptr<SavedGamesProvider> _savedGamesProvider;
    std::unique_ptr<TournamentsBackendController> _backendController;
    std::unique_ptr<TournamentsEventController> _eventController;
    std::unique_ptr<TournamentsThemesController> _themesController;
    std::unique_ptr<TournamentsNicknameProvider> _nicknameProvider;
    std::unique_ptr<TournamentsAvatarController> _avatarController;
};

/// The root and the game's services, for the module's parts.
class TournamentsSubControllerBase {
public:
    // Stores references and copies nothing, so both arguments must outlive the part. The root
    // passes itself and the data it holds.
    TournamentsSubControllerBase(TournamentsController& controller, const TournamentsInitializationData& data)
        : Controller(controller), Data(data) {}

    TournamentsController& Controller;
    const TournamentsInitializationData& Data;
};

}  // namespace veltrix::tournaments
