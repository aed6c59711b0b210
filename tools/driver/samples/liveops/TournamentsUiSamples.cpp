/*
 * Opens the tournament popups, the promo widget and the maintenance panel one at a time over the
 * running game, each under its sample name. Every opener first waits through `Ready` for the
 * tournament and its bundle, as the windows take texts, templates and dates from them. From there
 * a popup goes up by one of three ways: a wrapper that shows itself, the UI controller, or the
 * windows manager with settings built here. The avatar samples also swap in a stand-alone avatar
 * service held in the engine's state.
 */
#include "core/screen/ScreenUtils.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/TournamentSamples.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "engine/scene/Engine.h"
#include "engine/text/Icons.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"
#include "liveops/tournaments/ui/TournamentsMaintenanceViews.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "themes/Palette.h"
#include "ui/framework/Windows.h"

namespace veltrix::driver {
namespace {

using namespace tournaments;

// Waits twice if need be: after a first wait of 8 fails, leftover resources of an ended tournament
// are unloaded and a second wait begins. An error from that second wait reaches the sample, so
// code after this call may count on a current tournament and a loaded bundle.
TournamentsController& Ready(Driver& driver) {
    return WaitForRunningTournament(driver);
}

// `Args` are deduced from the call, so the caller names only the wrapper. The shared pointer made
// here ends with the statement: the wrapper lives on only if `Show` or what it opens keeps a
// reference to it.
template <class Wrapper, class... Args>
void ShowWrapper(Driver& driver, Args... args) {
    TournamentsController& controller = Ready(driver);
    std::make_shared<Wrapper>(controller)->Show(controller.UiController()->WindowsManager(), args...);
}

// Asks the UI controller for the popup by its type, so the controller and not the sample picks the
// window and its settings.
void ShowPopup(Driver& driver, PopUpType type) {
    Ready(driver).UiController()->ShowPopUp_Internal(type);
}

/// A page of the leaderboards under its tab bar, as the screen shows the notice while the server rests.
class MaintenancePanelPage final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<MaintenancePanelPage>(&MaintenancePanelPage::Compose); }

    std::string ScreenId() const override { return "tournaments_maintenance_panel"; }

private:
    // The two `Into` calls tie `_panel` and `_area` to what is built here; `AfterShow` reads both
    // and needs them bound.
    ui::Element Compose() {
        return ui::Box(
            ui::Fill(palette::kPale),
            ui::InSafeArea(ui::Box(LeaderboardsMaintenancePanel::Template().Into(_panel)).Name("Panel").Into(_area)));
    }

    // The height depends on the width of the safe area, so the panel is measured and placed once
    // the page is shown and not while it is composed.
    void AfterShow() override {
        Node& panel = *_panel->GetNode();
        // With the pivot at the middle of the top edge, the offset of -72 places that edge, and a
        // taller panel grows downwards from it.
        panel.SetPivot({0.5f, 1});
        // `Configure` gives back the height that the panel needs at the given width. An area 390
        // wide is measured at 350, which leaves 20 on each side.
        const float height = _panel->Configure(_area->Width() - 40);
        panel.SetAnchoredPosition({0, -72});
        panel.SetHeight(height);
        // Phones take the same 40 off the width as the measurement did, or the text would wrap
        // differently from the height worked out for it. This call sets both axes, so the height
        // is passed again.
        if (!core::ScreenUtils::IsTablet()) panel.SetSizeDelta({-40, height});
    }

    Ref<LeaderboardsMaintenancePanel> _panel;
    Ref<Node> _area;
};

// The empty `Action` stands for what the game would do afterwards: the sample has nothing to go on
// to.
const Sample kCalibrationFinished("tournaments_calibration_finished_pop_up", [](Driver& driver) {
    ShowWrapper<TournamentsUiPopupWrapperCalibrationFinished>(driver, Action());
});
// The vector is spelled out because a bare braced list cannot be deduced for the argument pack of
// `ShowWrapper`.
const Sample kAwards("tournaments_finish_awards", [](Driver& driver) {
    ShowWrapper<TournamentsUiPopupWrapperAwards>(driver, std::vector<uint32_t>{2001, 2002}, Action());
});
/// Over the running tournament, which goes on running: a later sample needs it.
void ShowFinishSimple(Driver& driver, bool locked) {
    TournamentsController& controller = Ready(driver);
    // Built by hand and not through `ShowWrapper`, which leaves no room for a call between making
    // the wrapper and showing it.
    auto wrapper = std::make_shared<TournamentsUiPopupWrapperFinishSimple>(controller);
    // Has to come before `Show`, so that the popup already knows to leave the tournament running.
    wrapper->KeepTournament();
    wrapper->Show(controller.UiController()->WindowsManager(), locked, Action());
}

// The two samples share one wrapper and differ only in `locked`: false gives the next-time popup,
// true the ended one.
const Sample kNextTime("tournaments_tournament_next_time_pop_up",
                       [](Driver& driver) { ShowFinishSimple(driver, false); });
const Sample kEnded("tournaments_tournament_ended_pop_up", [](Driver& driver) { ShowFinishSimple(driver, true); });
const Sample kTutorial("tournaments_tutorial_popup",
                       [](Driver& driver) { ShowWrapper<TournamentsUiPopupWrapperTutorial>(driver, 0); });
// Opens the tutorial's window straight through the windows manager, where the sample above goes
// through the wrapper.
const Sample kTutorialWindow("tournaments_tutorial_window", [](Driver& driver) {
    TournamentsController& controller = Ready(driver);
    Windows(driver).Open<TournamentsTutorialPopUpVc>(TournamentsTutorialPopUpVc::CreateSettings(controller, "sample"),
                                                     true);
});
const Sample kMedalsWindow("tournaments_finished_with_medals", [](Driver& driver) {
    TournamentsController& controller = Ready(driver);
    Windows(driver).Open<TournamentsFinishedWithMedals>(
        TournamentMedalsPopUpSettings::Create(controller, {2001, 2003}, "sample", Action()), true);
});
// Call it only after `Ready`: the bundle is dereferenced without a check, and that wait is what
// makes sure it is there.
TournamentsPromoPopupSettingsBase PromoSettings(TournamentsController& controller, bool gradient, bool cross) {
    const auto& bundle = controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    // Each look has its own content path in the bundle's settings; the template is then made from
    // the path chosen here.
    const std::string& path =
        gradient ? bundle->Settings.PromoPopupContentGradient : bundle->Settings.PromoPopupContentPath;
    return {.CurrentTournament = controller.CurrentTournament(),
            .PopupContentTemplate = TournamentsUiAssets::Template<TournamentsPromoPopupContentBase>(controller, path),
            .Placement = "sample",
            .DescriptionKey = controller.Settings().PromoPopupDescriptionKey,
            .NeedCloseButton = cross};
}

// `gradient` picks the window class and the content together, so the two always match; `cross`
// only adds the close button.
void OpenPromo(Driver& driver, bool gradient, bool cross) {
    TournamentsController& controller = Ready(driver);
    if (gradient) {
        Windows(driver).Open<TournamentsPromoPopupWithGradient>(
            TournamentsPromoPopupWithGradientSettings{PromoSettings(controller, true, cross)}, true);
    } else {
        // The plain popup also takes the finish date, turned from a Unix timestamp into a date;
        // the gradient one is given the base settings alone.
        Windows(driver).Open<TournamentsPromoPopup>(
            TournamentsPromoPopupSettings{
                PromoSettings(controller, false, cross),
                Optimize::ConvertFromUnixTimestamp(controller.CurrentTournament()->FinishDate)},
            true);
    }
}

// These four samples cover both looks, each without and with the close button.
const Sample kPromo("tournaments_promo_popup", [](Driver& driver) { OpenPromo(driver, false, false); });
const Sample kPromoCross("tournaments_promo_popup_close", [](Driver& driver) { OpenPromo(driver, false, true); });
const Sample kPromoGradient("tournaments_promo_popup_gradient", [](Driver& driver) { OpenPromo(driver, true, false); });
const Sample kPromoGradientCross("tournaments_promo_popup_gradient_close",
                                 [](Driver& driver) { OpenPromo(driver, true, true); });
const Sample kMaintenance("tournaments_maintenance_popup",
                          [](Driver& driver) { ShowPopup(driver, PopUpType::Maintenance); });
const Sample kNoInternet("tournaments_no_internet_pop_up",
                         [](Driver& driver) { ShowPopup(driver, PopUpType::NoInternet); });
const Sample kLeaderboardFail("tournaments_leaderboard_update_fail",
                              [](Driver& driver) { ShowPopup(driver, PopUpType::LeaderboardUpdateFail); });
const Sample kSmthWrong("tournaments_issue_waiting_results",
                        [](Driver& driver) { ShowPopup(driver, PopUpType::SmthWrong); });
const Sample kPromoWidget("tournaments_promo_widget", [](Driver& driver) {
    TournamentsController& controller = Ready(driver);
    // The provider may have no widget to give; then nothing is opened and the screen stays as it
    // was. The host takes a list, so the one pair is wrapped in a vector.
    if (const auto pair = controller.UiController()->WidgetsProvider().GetPromoWidgetDataPair(0)) {
        Windows(driver).Open<WidgetsHost>(std::vector<widgets::QuilWidgetDataPair>{*pair});
    }
});
const Sample kPanel("tournaments_maintenance_panel", [](Driver& driver) {
    // Called for the wait alone; the page itself takes no controller.
    Ready(driver);
    Windows(driver).Open<MaintenancePanelPage>();
});

/// A game with an avatar service, which this one does not have: every avatar is the same face.
struct SampleAvatars final : Object, IPlayerAvatarController {
    bool AreAvatarsEnabled() const override { return true; }
    bool AreSpecialAvatarsEnabled() const override { return true; }
    // No view of its own and no default sprite: the pictures come from the `LoadAvatar` calls
    // alone.
    ui::Element AvatarViewTemplate() const override { return {}; }
    AvatarSprite DefaultAvatarSprite() const override { return nullptr; }
    // Answers before it returns, so a caller's callback runs inside its own call and no loading
    // state lasts.
    void LoadAvatar(uint32_t, Loaded done) override { done(true, engine::IconSprite("face")); }
    void LoadAvatar(const std::string&, bool, uint32_t, Loaded done) override {
        done(true, engine::IconSprite("face"));
    }
    int32_t GetUserStage(const std::string&, bool) const override { return 0; }
    // This and the calls below do nothing: applying or claiming an avatar in a sample changes
    // nothing in this service, and the next look is the same.
    void ReleaseAvatar(const AvatarSprite&) override {}
    void CacheAvatars(const std::vector<uint32_t>&) override {}
    void ClaimAvatar(uint32_t, const std::string&) override {}
    void SetAvatar(uint32_t) override {}
};

// The service lives in the engine's state because the controller keeps using the pointer after the
// opener has returned. Nothing here puts the former service back, so samples that run later in the
// same engine meet this one too.
TournamentsController& WithAvatars(Driver& driver) {
    TournamentsController& controller = Ready(driver);
    controller.AvatarController()->ReplaceService(&Engine::State<SampleAvatars>());
    return controller;
}

// The board's prize for its first ten places, as the leaderboards screen offers it once.
const Sample kAvatarsPromotion("tournaments_avatars_promotion_pop_up", [](Driver& driver) {
    // The promotion is made up on the spot with a prize for places up to 10, so it shows whatever
    // the running tournament offers. The callback is left empty.
    WithAvatars(driver).UiController()->ShowPromotionPopup(
        LeaderboardType::total_score, {.Id = 5, .MaxPlace = 10, .GiveType = TournamentsAvatarGiveType::PrizePlace}, {});
    WaitForScreen(driver, TournamentsAvatarsPromotionPopup::kScreenId);
});

// Two won avatars after the tournament's end, each to apply or leave.
const Sample kFinishedWithAvatars("tournaments_finished_with_avatars", [](Driver& driver) {
    TournamentsController& controller = WithAvatars(driver);
    // The ids 11 and 12 give the popup its two avatars; the award page comes from the tournament's
    // assets, which is why the bundle has to be loaded.
    Windows(driver).Open<TournamentsFinishedWithAvatars>(
        TournamentAvatarsPopUpSettings::Create(controller, {11, 12}, TournamentsUiAssets::AwardPage(controller, true),
                                               {}, {}),
        true);
    // The window goes by the id of the awards screen and not by this sample's name, so that id is
    // the one to wait for.
    WaitForScreen(driver, "tournaments_finish_awards");
});

}  // namespace
}  // namespace veltrix::driver
