#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/ui/builder/Element.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "ui/framework/windows/WindowContracts.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"
#include "ui/kit/utils/EmptyTransition.h"

namespace veltrix::engine {
class Sprite;
}
namespace veltrix::platform {
enum class QuilSessionState : int32_t;
}
namespace veltrix::ui {
class IWindowsManager;
}
namespace veltrix::widgets {
struct QuilWalletDataPair;
struct QuilWidgetDataPair;
}  // namespace veltrix::widgets

namespace veltrix::engine {
class BundleTemplate;
}

namespace veltrix::tournaments {

class PopUpTypeHandlerBase;
class TournamentsUiWidgetsProvider;
class TournamentEvent;
class TournamentsUiDataWrapper;
class TournamentsBundleData;
struct TournamentsAvatarInfo;
class ITournamentsAvatarSubscriber;

/// Goes straight to the new window, for a return to a leaderboards screen under a popup.
using TournamentsEmptyTransition = kit::EmptyTransition;

/// The one place that decides which tournament screen or popup the player sees: it opens the leaderboards,
/// calibration and loading screens, routes popups through the game's single slot and the end of a tournament to the
/// finish popups, and keeps "ui_data".
class TournamentsUiController final : public Object,
                                      public TournamentsSubControllerBase,
                                      public ITournamentsScreensHost {
public:
    TournamentsUiController(TournamentsController& controller, const TournamentsInitializationData& data,
                            TournamentsMaintenanceController& maintenance);
    ~TournamentsUiController() override;

    /// The game's windows, which know the bundle's window templates once asked; null without them.
    ui::IWindowsManager* WindowsManager() override;
    /// The window templates that the loaded bundle names for phones and tablets, made once per bundle; null without
    /// a bundle.
    const ui::UiSceneSettingsPtr& BundleSceneSettings();
    /// The screen id of the window on top; empty without one.
    std::string TopScreenId() const;
    bool CanShowUi() const;
    bool CanShowUiGradual() const;
    bool IsBannerShown() const;
    bool IsTutorialPopUpShown() override;
    bool IsOnTournamentsScreen() const { return _isOnTournamentsScreen; }
    bool CanOpenLeaderboardFromDeeplink() const;
    /// One of the popups that the leaderboards screen opens over itself is on top.
    bool IsPopupOpenedOnLeaderboard() const;
    bool IsShowingPromotionPopup() const;
    bool CanShowPromotionPopup(LeaderboardType type) override;
    bool ShouldLoadBannerFromList(const std::string& bannerType) const { return !bannerType.empty(); }
    SpecialIconType GetSpecialIconSprite(std::shared_ptr<engine::Sprite>& sprite, bool withBorder) const;
    SpecialIconType GetSpecialIconSprite(std::shared_ptr<engine::Sprite>& sprite) override {
        return GetSpecialIconSprite(sprite, true);
    }
    bool IsPromotionPopupOnTop() override { return IsShowingPromotionPopup(); }
    bool CanShowCalibrationPassedPopup(TournamentEvent* tournament) override;
    /// The game's avatar service, through the module's avatar controller.
    bool HasAvatars() override;
    void LoadAvatar(uint32_t avatarId, Callback<std::shared_ptr<engine::Sprite>> onLoaded, Action onFailure) override;
    /// The award's thumbnail; one that comes after its holder has gone is given back at once.
    void LoadMedalSprite(uint32_t medalId, Callback<std::shared_ptr<engine::Sprite>> onLoaded) override;
    void UnloadMedalSprite(const std::shared_ptr<engine::Sprite>& sprite) override;
    /// The widget that the win screen shows for the game mode, or null.
    std::shared_ptr<widgets::QuilWidgetDataPair> GetWinScreenWidget(int32_t gameMode);
    /// The wallet of the last level's points, or null.
    std::shared_ptr<widgets::QuilWalletDataPair> GetWallet();
    TournamentsUiWidgetsProvider& WidgetsProvider() { return *Controller.UiWidgetsProvider(); }
    /// The bundle's banner of the game's banner type, or with none its default banner for the device; the module's
    /// own look where the bundle names no default. Nothing while the typed banner cannot be had.
    ui::Element GetBannerView() const;

    /// The callback hears the tournament's name just before a screen opens. False when nothing could open.
    bool OpenCurrentTournamentInfoScreen(Callback<const std::string&> callback, const std::string& from,
                                         bool sendRequest, bool returnToWinScreen, ui::TransitionPtr transition = {});
    void OpenLeaderboardWithClientTransition(ui::TransitionPtr transition, bool returnToWinScreen);
    void OnBannerClicked();
    void OnWidgetClicked(TournamentWidgetType type);
    void OpenChangeNicknamePopup(const std::string& placement) override;
    void ShowTutorialPopUp() override;
    /// Once per board type; marks the promotion shown before it opens.
    void ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar, Action onClose) override;
    /// At once, without the slot; true when a popup opened.
    bool ShowPopUp_Internal(PopUpType type, Action onClose = {});
    void ShowPopUp(PopUpType type, Action onClose) override { ShowPopUp_Internal(type, std::move(onClose)); }
    void RequestShowPopUp(PopUpType type, TournamentsRequestedPopupType requested);
    /// The game grants the slot.
    bool TryShowPendingPopUp(Action onClose = {});
    void TryRequestPopups(TournamentEvent* tournament);
    void TryRequestPromoPopup(TournamentEvent* tournament);
    void TryShowGradualLockedPopup();
    /// The finished tournament's assets are loaded and a finish popup is due.
    void ProceedEventFinish(bool forceShow);
    void ShowFinishPopUp();
    void ReturnToPreviousScreen(bool returnToWinScreen, ui::TransitionPtr transition = {}) override;
    void CloseTournamentsScreen() override;
    void OnBannerShown();
    void DisableAutorotation() override;
    void EnableAutorotation() override;
    void OnBannerFocusChanged(bool focus);

    Event<> OnBannerHasBeenShown;

    // Set by the screens when they join.
    /// Makes the banner from the bundle's template, or in its own look for none.
    std::function<ui::Element(const engine::BundleTemplate*)> BannerViewFactory;

private:
    class LoadingScreenRequest;

    void ActiveFlow(TournamentEvent& tournament, Callback<const std::string&> callback, const std::string& from,
                    bool sendRequest, bool returnToWinScreen, ui::TransitionPtr transition);
    void FinishedFlow(TournamentEvent& tournament, const std::string& from, bool returnToWinScreen);
    void OpenLeaderboardsScreen(const TournamentsLeaderboardScreenSettings& settings, bool modal,
                                ui::TransitionPtr transition);
    void OpenCalibrationScreen(const TournamentsCalibrationScreenSettings& settings, ui::TransitionPtr transition);
    bool IsLeaderboardsOpened();
    void OpenLoadingScreen(const std::string& from, bool returnToWinScreen);
    void OnLoadingAnswered(const std::string& from, bool returnToWinScreen);
    void OnSessionStateChanged(platform::QuilSessionState state);

    bool _isOnTournamentsScreen = false;
    bool _isShowPopUpRequested = false;
    PopUpType _requestedPopUpType = PopUpType::CalibrationPassed;
    std::map<PopUpType, std::unique_ptr<PopUpTypeHandlerBase>> _popUpTypeHandlers;
    std::unique_ptr<TournamentsUiDataWrapper> _uiDataWrapper;
    TournamentsMaintenanceController& _maintenanceController;
    std::unique_ptr<LoadingScreenRequest> _loading;
    /// The rows' gifts share a picture for each avatar, kept until the screens close.
    std::map<uint32_t, std::unique_ptr<ITournamentsAvatarSubscriber>> _giftAvatars;
    /// Set while a screen opens from the loading screen's answer, which must not open the loading screen again.
    bool _openingFromLoading = false;
    ui::UiSceneSettingsPtr _bundleScenes;
    std::weak_ptr<const TournamentsBundleData> _bundleScenesSource;
};

}  // namespace veltrix::tournaments
