/*
 * Lists the daily challenge windows as templates and opens two of them, the cup window and the
 * tutorial, as popups through the windows manager that the caller passes in; the win and lose
 * screens are listed here but opened elsewhere.
 */
#include "liveops/daily_challenge/entry/DailyChallengeWindows.h"

#include "liveops/daily_challenge/cup/DailyChallengeCupWindow.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"
#include "liveops/daily_challenge/tutorial/DailyChallengeTutorialPopup.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::daily_challenge {

std::vector<ui::UiTemplate> DailyChallengeWindows() {
    return {ui::UiTemplate::Of<DailyChallengeWinScreen>(), ui::UiTemplate::Of<DailyChallengeLoseScreen>(),
            ui::UiTemplate::Of<DailyChallengeCupWindow>(), ui::UiTemplate::Of<DailyChallengeTutorialPopupVc>()};
}

void OpenCupWindow(ui::IWindowsManager& windows, DateTime month, std::array<Vec2, 2> cupCorners, Action onHideCup,
                   Action onClose) {
    // Both callbacks arrive by value and are moved into the settings, so after this call the
    // window's settings hold them and the parameters must not be used again.
    windows.Open<DailyChallengeCupWindow>(DailyChallengeCupWindowSettings{.Month = month,
                                                                          .CupRectCorners = cupCorners,
                                                                          .OnHideCup = std::move(onHideCup),
                                                                          .OnCloseWindow = std::move(onClose)},
                                          /*isPopup=*/true);
}

// The settings name the page set; the game has one, built in code, so every name shows that one.
void OpenTutorial(ui::IWindowsManager& windows, const std::string&) {
    // Default settings, with nothing taken from the name; like the cup window, it opens as a
    // popup.
    windows.Open<DailyChallengeTutorialPopupVc>(DailyChallengeTutorialSettings{}, /*isPopup=*/true);
}

}  // namespace veltrix::daily_challenge
