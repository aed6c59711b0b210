#pragma once

#include "game_services/features/IEventsGameApi.h"
#include "game_services/windows/WinScreenData.h"
#include "liveops/daily_challenge/DailyChallengeGameResultScreenSettings.h"
#include "liveops/daily_challenge/DailyChallengePlacements.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::app {

/// What the wallet widget of the daily result screen is made from.
struct WalletWidgetSetup {
    widgets::QuilWidgetId id;
    game_services::WalletsList wallets;
    std::string rewardedKey;
    /// Turns the rewarded boost off.
    bool noAds = false;
    Action clickSound;
    Ref<ui::IWindowsManager> windowsManager;
    /// In pixels.
    float fullScreenWidth = 0;
};

/// The daily challenge's screens, as the game modes use them. It is bound only while that feature is on.
class IDailyChallengeScreens {
public:
    virtual ~IDailyChallengeScreens() = default;

    /// The controller types of the win screen and the lose screen, in that order.
    virtual std::vector<TypeKey> ResultScreenTypes() const = 0;
    virtual void OpenWinScreen(ui::IWindowsManager& windows,
                               daily_challenge::DailyChallengeGameResultScreenSettings settings,
                               ui::TransitionPtr transition) = 0;
    /// At no particular month, and without starting a level.
    virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement,
                              std::optional<daily_challenge::StarCorners> starCorners, bool resetSelectedMonth) = 0;
    /// Null when the feature's settings have no template for it.
    virtual std::shared_ptr<widgets::QuilWidgetDataPair> CreateWalletWidget(WalletWidgetSetup setup) = 0;
};

}  // namespace veltrix::app
