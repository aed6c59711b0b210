#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupWindow.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "net/client/KNetwork.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LocalStorage.h"
#include "ui/kit/tab_bar/TabBarController.h"

namespace veltrix::driver {
namespace {

using namespace daily_challenge;
using core::ProjectContext;

/// The game's side of the module for the samples: it logs the level starts that the calendar asks for.
class SampleGame final : public IDailyChallengeAppStateSender, public IDailyChallengeAdapterUi {
public:
    int SessionNumber() const override { return 1; }
    std::string UserLevel() const override { return "14"; }
    std::string LevelId() const override { return "dc_sample"; }
    void RequestLevelStart(DateTime date, float progress, PlayClickSource, bool) override {
        Log::Info(fmt::format("[driver] daily level {:04}-{:02}-{:02} starts at {:.2f}", date.Year(), date.Month(),
                              date.Day(), progress));
    }
    void RequestLevelStartError(DateTime date, const DailyChallengeQuilPopupData& popup, const FallbackPtr&) override {
        Log::Info(fmt::format("[driver] daily level {:04}-{:02}-{:02} cannot start: {}", date.Year(), date.Month(),
                              date.Day(), popup.screenId));
    }
    void OnMonthProgressChanged(DateTime, int) override {}
    void OnCompletedMonth(DateTime) override {}

    ui::IWindowsManager* GetWindowsManager() override { return ui::WindowsManager::Current(); }
    void OnBackEscape() override {}
    void OnTabBarClick(kit::TabBarButtonType) override {}
    std::vector<kit::TabBarButtonType> GetTabBarButtons() override {
        return {kit::TabBarButtonType::CustomButton1, kit::TabBarButtonType::Main,
                kit::TabBarButtonType::DailyChallenge, kit::TabBarButtonType::Me};
    }
    void ShowLoadingScreen(Action onClosed) override { onClosed(); }
    void CloseLoadingScreen() override {}
};

struct SampleModule {
    SampleGame game;
    std::unique_ptr<DailyChallengeController> controller;
};

/// The game's module when it runs one, else one of the samples' own, made once a game.
DailyChallengeController& Module() {
    if (auto* running = DailyChallengeContext::GetInstance<DailyChallengeController>()) return *running;
    SampleModule& module = Engine::State<SampleModule>();
    module.controller = std::make_unique<DailyChallengeController>();
    module.controller->Initialize(
        {.Settings = std::make_shared<DailyChallengeSettings>(),
         .AppStateSender = &module.game,
         .LocalizationController = &ProjectContext::Require<localization::LocalizationControllerBase>(),
         .FontsController = localization::RichFontsControllerBase::Instance(),
         .QuilAppController = &ProjectContext::Require<platform::IQuilAppController>(),
         .QuilAbController = ProjectContext::TryGetInstance<platform::IQuilAbController>(),
         .AwardsManager = awards::AwardsManager::Instance(),
         .Network = &ProjectContext::Require<net::KNetwork>(),
         .LocalStorage = &ProjectContext::Require<storage::LocalStorage>(),
         .AdapterUi = &module.game});
    return *module.controller;
}

/// Opens the calendar and waits for `screen` on top: the calendar, or a window that it opens over itself.
DailyChallengeCalendarWindow& OpenCalendar(Driver& driver, DailyChallengeCalendarWindowSettings settings = {},
                                           const std::string& screen = DailyChallengeCalendarWindow::kScreenId) {
    // The first visit's tutorial has a sample of its own; these look at the calendar itself.
    Module().DataController()->Data().IsTutorialShown = true;
    ui::WindowsManager& windows = Windows(driver);
    // A calendar or cup left on top by the sample before would be shown again as it stands, without its opening.
    for (std::string top = TopScreen();
         top == DailyChallengeCalendarWindow::kScreenId || top == DailyChallengeCupWindow::kScreenId;
         top = TopScreen()) {
        if (!windows.CloseTopmost(/*withOpenPrevious=*/true)) break;
        Run(driver, "wait 0.5");
    }
    DailyChallengeCalendarWindow* window = OpenCalendarWindow(windows, std::move(settings));
    if (!window) throw std::runtime_error("the calendar did not open");
    WaitForScreen(driver, screen);
    return *window;
}

/// Every day of the month before last won, half of yesterday played and two earlier days of this month won, in a
/// frame of their own: a month of days recorded at once is the sample's making, not the calendar's opening.
void PlaySomeDays(Driver& driver, DailyChallengeController& module) {
    DailyChallengeDataController& data = *module.DataController();
    const DateTime today = DailyChallengeTimeManager::Today();
    const DateTime earlier = DateTimeExtensions::GetMonthDate(today).AddMonths(-2);
    for (int day = 1; day <= DateTime::DaysInMonth(earlier.Year(), earlier.Month()); ++day) {
        data.UpdateProgressForDay(earlier.AddDays(day - 1), 1);
    }
    data.UpdateAwardStateForMonth(earlier, true);
    if (today.Day() > 3) {
        data.UpdateProgressForDay(today.AddDays(-3), 1);
        data.UpdateProgressForDay(today.AddDays(-2), 1);
        data.UpdateProgressForDay(today.AddDays(-1), 0.45f);
    }
    data.Data().IsTutorialShown = true;
    Run(driver, "wait 0.1");
}

const Sample kCalendar("dc_calendar", [](Driver& driver) { OpenCalendar(driver); });

const Sample kCalendarProgress("dc_calendar_progress", [](Driver& driver) {
    PlaySomeDays(driver, Module());
    OpenCalendar(driver);
});

/// Play pressed for a day whose pack is on its way: the loader and, a moment later, the popover.
const Sample kCalendarLoading("dc_calendar_loading", [](Driver& driver) {
    PlaySomeDays(driver, Module());
    OpenCalendar(driver).ShowLoadingAnimation(true);
    Run(driver, "wait 1.5");
});

/// Last month completed and its cup not yet collected: the cells pulse and the cup is granted.
const Sample kCalendarCup("dc_calendar_cup", [](Driver& driver) {
    DailyChallengeController& module = Module();
    PlaySomeDays(driver, module);
    const DateTime last = DateTimeExtensions::GetMonthDate(DailyChallengeTimeManager::Today()).AddMonths(-1);
    for (int day = 1; day <= DateTime::DaysInMonth(last.Year(), last.Month()); ++day) {
        module.DataController()->UpdateProgressForDay(last.AddDays(day - 1), 1);
    }
    // An earlier opening of this sample collected the cup: it waits again.
    module.DataController()->UpdateAwardStateForMonth(last, false);
    module.CalendarDataController()->UpdateSelectedMonth(last);
    // The month's cup flies in, then its window opens over the calendar.
    OpenCalendar(driver, {}, "dc_get_award");
});

/// Today just won on the result screen, whose star sat in the middle of the screen.
const Sample kCalendarStar("dc_calendar_star", [](Driver& driver) {
    DailyChallengeController& module = Module();
    PlaySomeDays(driver, module);
    const DateTime today = DailyChallengeTimeManager::Today();
    module.AppStateSender()->LevelComplete.Raise(today, 1.0f);
    OpenCalendar(driver, {.StarCorners = std::array<Vec2, 2>{Vec2(0.42f, 0.55f), Vec2(0.58f, 0.62f)}});
});

}  // namespace
}  // namespace veltrix::driver
