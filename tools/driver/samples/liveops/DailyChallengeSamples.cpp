/*
 * Defines named driver samples that put the daily challenge's result screens, cup window, tutorial
 * and older banner on screen. They work on the controller that the facade hands out and throw when
 * there is none, so the feature must be on. One sample reaches the win screen by playing today's
 * level; the wallet and lose samples skip the level and open their screens straight from made-up
 * result settings. The banner has no screen to live in, so a small host window here shows and
 * hides it.
 */
#include "core/container/ProjectContext.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "engine/ui/Ui.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "liveops/daily_challenge/banners/DailyChallengeBanners.h"
#include "liveops/daily_challenge/entry/DailyChallengeWindows.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"

namespace veltrix::driver {
namespace {

using namespace daily_challenge;

// The facade itself is required, but its controller may be null when the feature is off. Throwing
// here gives the sample a readable failure instead of a null dereference later.
DailyChallengeController& Controller() {
    auto* controller = core::ProjectContext::Require<game_services::IDailyChallengeFacade>().DailyChallengeController();
    if (!controller) throw std::runtime_error("the daily challenge is off");
    return *controller;
}

/// The settings that the game gives a won day, with the wallet widget when asked.
DailyChallengeGameResultScreenSettings WinSettings(bool withWallet, float progress = 1) {
    const DateTime today = DailyChallengeTimeManager::Today();
    // This writes to the live controller, not just to the returned settings: whoever calls
    // WinSettings, the lose sample included, leaves today as the last requested level.
    Controller().LastRequestedLevelDate = today;
    DailyChallengeGameResultScreenSettings settings{.Ui = {.Progress = progress,
                                                           .NeedParticles = true,
                                                           .NeedHideAnimation = true,
                                                           .NeedFadeOnStart = true,
                                                           .NeedShowRays = true,
                                                           .OverrideWidgetSorting = true},
                                                    .Month = today,
                                                    .OpenDailyChallengeCalendar = [](std::optional<StarCorners>) {},
                                                    .SubscribeOnWidgetAnimationComplete = true};
    if (withWallet) {
        // A factory that the screen calls later, so it captures nothing and builds the template
        // and its wallets data afresh on each call. Without the wallet, Widgets keeps its default.
        settings.Widgets = [] {
            const widgets::QuilWidgetDataPair pair{ui::UiTemplate::Of<widgets::QuilWalletsWidgetController>(),
                                                   WidgetsHost::SampleWallets(2)};
            return std::vector<DailyChallengeWidgetPair>{{-1, std::make_shared<widgets::QuilWidgetDataPair>(pair)}};
        };
    }
    return settings;
}

// Opens the screen straight from settings, with no level played before it.
void OpenWin(Driver& driver, bool withWallet) {
    Windows(driver).Open<DailyChallengeWinScreen>(WinSettings(withWallet));
    WaitForScreen(driver, DailyChallengeWinScreen::kScreenId);
}

/// The picture is the board's own, so today's level is really played, past every mechanic's tutorial.
const Sample kWinScreen("dc_win_screen", [](Driver& driver) {
    // The order matters: progress is raised before the level is requested, and `solve` is sent
    // once the game screen is up, because it needs a board to work on.
    Run(driver, "progress 200");
    Controller().AppStateSender()->RequestLevelStart(DailyChallengeTimeManager::Today(), 0, PlayClickSource::banner,
                                                     false);
    Run(driver, "until game_screen");
    Run(driver, "solve");
    WaitForWinScreen(driver, DailyChallengeWinScreen::kScreenId, 30);
});

const Sample kWinScreenWallet("dc_win_screen_wallet", [](Driver& driver) { OpenWin(driver, true); });

const Sample kLoseScreen("dc_lose_screen", [](Driver& driver) {
    // Starts from the win settings at 62% progress and turns off the particles and rays below. The
    // fade at the start and the hide animation stay on, as for a win.
    DailyChallengeLoseScreenSettings settings(WinSettings(false, 0.62f), [] { return true; });
    settings.Ui.NeedParticles = false;
    settings.Ui.NeedShowRays = false;
    Windows(driver).Open<DailyChallengeLoseScreen>(std::move(settings));
    WaitForScreen(driver, DailyChallengeLoseScreen::kScreenId);
});

/// Last month's cup, flying in from where a month page would show it.
const Sample kCupWindow("dc_get_award", [](Driver& driver) {
    // Any day of last month will do, since the next line keeps its year and month and sets the day
    // to 1: 15 January becomes 15 December of the year before, then 1 December.
    const DateTime month = DailyChallengeTimeManager::Today().AddMonths(-1);
    OpenCupWindow(Windows(driver), DateTime::From(month.Year(), month.Month(), 1),
                  {Vec2(0.35f, 0.62f), Vec2(0.65f, 0.78f)}, {}, {});
    WaitForScreen(driver, "dc_get_award");
});

// Takes the pages from the running controller's settings, so the sample shows what the module is
// configured with.
const Sample kTutorial("dc_tutorial", [](Driver& driver) {
    OpenTutorial(Windows(driver), Controller().Settings().TutorialPages);
    WaitForScreen(driver, "dc_tutorial");
});

/// The banner's older form, which no screen of the game hosts, on a page of its own.
class LegacyBannerHost final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<LegacyBannerHost>(&LegacyBannerHost::Compose); }

    // Must equal the id that the sample below waits for.
    std::string ScreenId() const override { return "dc_banner_legacy"; }

private:
    ui::Element Compose() {
        return ui::Box(ui::Fill(Color::White()), ui::InSafeArea(DailyChallengeBannerControllerLegacy::Template()
                                                                    .Size(168, 200)
                                                                    .At(Align::Top, {0, -60})
                                                                    .Into(_banner)));
    }
    // The host drives the banner's life: shown and then subscribed when the window subscribes,
    // hidden when it unsubscribes. Compose has bound `_banner` by then.
    void OnSubscribe() override {
        _banner->Show();
        _banner->Subscribe();
    }
    void OnUnsubscribe() override { _banner->Hide(); }

    Ref<DailyChallengeBannerControllerLegacy> _banner;
};

const Sample kLegacyBanner("dc_banner_legacy", [](Driver& driver) {
    Windows(driver).Open<LegacyBannerHost>();
    WaitForScreen(driver, "dc_banner_legacy");
});

}  // namespace
}  // namespace veltrix::driver
