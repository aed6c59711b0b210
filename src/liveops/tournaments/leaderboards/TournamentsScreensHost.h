#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::engine {
class Sprite;
}
namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;

/// The module's popups that its screens open over themselves.
enum class PopUpType : int32_t {
    CalibrationPassed = 0,
    EventEnded = 1,
    NoEvent = 2,
    NoInternet = 3,
    LeaderboardUpdateFail = 4,
    SmthWrong = 5,
    Promo = 6,
    GradualLaunchLocked = 7,
    Maintenance = 8
};

/// The mark beside a row's score.
enum class SpecialIconType : int32_t { None = 0, Star = 1, Cup = 2 };

/// What the leaderboards, calibration and nickname windows ask of the module's UI controller: where to go back to,
/// its popups, the tutorial, autorotation and the one-screen-at-a-time lock. The UI controller implements it and
/// installs itself with `Set`; until then a plain host on the game's windows stands in.
class ITournamentsScreensHost {
public:
    virtual ~ITournamentsScreensHost() = default;

    virtual ui::IWindowsManager* WindowsManager() = 0;
    virtual void ReturnToPreviousScreen(bool returnToWinScreen, ui::TransitionPtr transition) = 0;
    /// `onClose` runs once when the popup has closed.
    virtual void ShowPopUp(PopUpType type, Action onClose) = 0;
    /// Active, calibrated, and its calibration-passed popup still due.
    virtual bool CanShowCalibrationPassedPopup(TournamentEvent* tournament);
    virtual bool IsTutorialPopUpShown() = 0;
    /// Marks the tutorial as shown for good.
    virtual void ShowTutorialPopUp() = 0;
    /// The avatars promotion; never without the game's avatar service.
    virtual bool IsPromotionPopupOnTop() { return false; }
    /// The promotion of a board's avatar is still due.
    virtual bool CanShowPromotionPopup(LeaderboardType type) {
        (void)type;
        return false;
    }
    /// `onClose` runs once when it has closed.
    virtual void ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar, Action onClose) {
        (void)type;
        (void)avatar;
        (void)onClose;
    }
    virtual void EnableAutorotation() {}
    virtual void DisableAutorotation() {}
    /// The next tournaments screen may open.
    virtual void CloseTournamentsScreen() {}
    /// The star of the tournament's bundle when the settings use stars; the game gives no income modifiers, so no
    /// cup.
    virtual SpecialIconType GetSpecialIconSprite(std::shared_ptr<Sprite>& sprite);
    /// The game's avatar service, which this game does not give the module: no gifts on the rows then.
    virtual bool HasAvatars() { return false; }
    /// Answers now or later; `onFailure` runs when there is no avatar to give.
    virtual void LoadAvatar(uint32_t avatarId, Callback<std::shared_ptr<Sprite>> onLoaded, Action onFailure) {
        (void)avatarId;
        (void)onLoaded;
        onFailure();
    }
    /// A place's medal for the gift's popover: now or later, null when there is none. The holder gives it back with
    /// `UnloadMedalSprite`.
    virtual void LoadMedalSprite(uint32_t medalId, Callback<std::shared_ptr<Sprite>> onLoaded) {
        (void)medalId;
        onLoaded(nullptr);
    }
    virtual void UnloadMedalSprite(const std::shared_ptr<Sprite>& sprite) { (void)sprite; }
    /// From the player's row; only while a tournaments screen is open.
    virtual void OpenChangeNicknamePopup(const std::string& placement) = 0;

    /// The installed host, or the plain one.
    static ITournamentsScreensHost& Get();
    /// Null puts the plain one back.
    static void Set(ITournamentsScreensHost* host);
};

/// Stands in for the UI controller: goes back through the game's adapter, shows the alerts as the kit's message
/// popup, and keeps the tutorial flag in memory.
class PlainTournamentsScreensHost : public Object, public ITournamentsScreensHost {
public:
    ui::IWindowsManager* WindowsManager() override;
    void ReturnToPreviousScreen(bool returnToWinScreen, ui::TransitionPtr transition) override;
    void ShowPopUp(PopUpType type, Action onClose) override;
    bool IsTutorialPopUpShown() override { return _tutorialShown; }
    void ShowTutorialPopUp() override;
    void OpenChangeNicknamePopup(const std::string& placement) override;

private:
    void CloseAlert();

    bool _tutorialShown = false;
    Action _onAlertClosed;
};

}  // namespace veltrix::tournaments
