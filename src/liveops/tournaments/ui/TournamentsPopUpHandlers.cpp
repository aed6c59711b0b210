/*
 * Decides whether a tournament popup still applies, builds its settings and opens it through the
 * windows manager, while recording what the player has already seen. The handlers take the
 * controller and sorting order from their base, and a ProceedPopUp call checks its conditions
 * again before opening. The end of an event is the longest path: medals open first, their close
 * callback leads to the avatars, and closing those tells the event controller that the awards are
 * done. Callbacks run long after ProceedPopUp has returned, so they copy what they need or look up
 * the current tournament afresh.
 */
#include "liveops/tournaments/ui/TournamentsPopUpHandlers.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Sprites.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/RequestHeaders.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::tournaments {

namespace {

// Dereferences the event controller unchecked, so it must exist before a handler that calls this
// runs.
TournamentsEventController& Events(TournamentsController& controller) {
    return *controller.EventController();
}

// Without a windows manager this does nothing, which lets button callbacks call it with no check
// of their own.
void Back(TournamentsController& controller) {
    if (ui::IWindowsManager* windows = controller.UiController()->WindowsManager()) windows->Back();
}

}  // namespace

// A negative order means the popup keeps its default sorting: -1 leaves the override off, while 0
// turns it on. The flag is computed from _sortingOrder, and members initialise in declaration
// order, so _sortingOrder must stay declared first.
PopUpTypeHandlerBase::PopUpTypeHandlerBase(TournamentsController& controller)
    : _controller(controller),
      _sortingOrder(controller.Settings().PopUpSortingOrder),
      _overrideSorting(_sortingOrder >= 0) {}

// Stays silent while the controller has no initialization data, since the sound goes out through
// the adapter held there.
void PopUpTypeHandlerBase::PlayClick() const {
    if (const TournamentsInitializationData* data = _controller.Data()) {
        data->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
    }
}

// ---- Show rules --------------------------------------------------------------------------------------------------

bool CalibrationFinishedPopUpShowConditions::CanShowPopup(TournamentEvent* tournament) {
    // A null tournament fails the first test, so the later ones can dereference it. The last two
    // read the pair of marks that ProceedPopUp flips, which is what stops a second showing.
    return tournament && tournament->State == TournamentState::Active && tournament->IsCalibrated() &&
           tournament->Data->NeedShowCalibration() && !tournament->Data->WasCalibrationShown();
}

// Runs the checks from the tournament's state, through the launch conditions and the configured
// mode, to what the player has already seen. Any failed check ends it, and the null test has to
// stay first.
bool PromoPopupShowConditions::CanShowPopup(TournamentEvent* tournament, const TournamentsController& controller) {
    if (!tournament || tournament->State != TournamentState::Active || !tournament->IsCalibrated() ||
        tournament->IsFinished || !controller.UiController()->CanShowUi()) {
        return false;
    }
    // Under a gradual launch the promo waits until the banner has shown the unlock.
    if (controller.EventController()->GradualLaunchController().IsConditionsExist() &&
        !tournament->Data->Progress().HasFlag(static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed) |
                                              static_cast<uint64_t>(TournamentFlags::GradualBannerAnimationShown))) {
        return false;
    }
    // FirstEventOnly looks at a flag in the common data, which outlives a single tournament: once
    // one promo has been shown, later tournaments get none. Modes without a case of their own fall
    // through to the per-tournament checks below.
    switch (controller.Data()->PromoPopupShowMode) {
        case TournamentPromoPopupShowMode::Disabled: return false;
        case TournamentPromoPopupShowMode::FirstEventOnly:
            if (controller.CommonData()->Data().WasPromoPopupShown) return false;
            break;
        default: break;
    }
    if (tournament->Data->IsPromoPopupShown()) return false;
    // A player who has already been to the tournament screen does not need the promo.
    return !tournament->Data->VisitedTournamentScreen();
}

// ---- Calibration passed ------------------------------------------------------------------------------------------

bool CalibrationFinishedPopUpHandler::ProceedPopUp(TournamentEvent& tournament, Action onClose) {
    if (!CalibrationFinishedPopUpShowConditions::CanShowPopup(&tournament)) return false;
    // Both marks change before the popup is shown, so the conditions above already refuse another
    // request while this one is opening, and also if Show returns false.
    tournament.Data->SetNeedShowCalibration(false);
    tournament.Data->SetWasCalibrationShown(true);
    return std::make_shared<TournamentsUiPopupWrapperCalibrationFinished>(_controller)
        ->Show(_controller.UiController()->WindowsManager(), std::move(onClose));
}

// ---- Event ended -------------------------------------------------------------------------------------------------

bool EventFinishedPopUpHandler::NeedShowNextTimePopUp(const TournamentEvent& tournament) const {
    // A forced popup skips both the age limit and the check that the player took part.
    if (tournament.ForceShowFinishPopUp) return true;
    // Age in seconds by the server's clock: a finish at 1000 and a server time of 1600 give 600.
    // An age equal to the limit still passes, because the comparison below is strict.
    const int64_t sinceFinish = _controller.TimeStamps()->ServerTimeStamp() - tournament.FinishDate;
    if (sinceFinish > AppInfoProvider::kNextTimePopUpSkipInSeconds) return false;
    return tournament.Data->VisitedLeaderboards() || tournament.HasPoints;
}

// Picks between the locked finish popup, the rewards and the plain finish popup, in that order. An
// unfinished tournament is left untouched, while a finished one with nothing to show is closed and
// cleared here.
bool EventFinishedPopUpHandler::ProceedPopUp(TournamentEvent& tournament, Action onClose) {
    if (!tournament.IsFinished) return false;
    ui::IWindowsManager* windows = _controller.UiController()->WindowsManager();
    // Moves the caller's onClose into the popup, so it may run at most once per call. The branches
    // below are exclusive, which keeps that true.
    const auto finishSimple = [&](bool locked) {
        return std::make_shared<TournamentsUiPopupWrapperFinishSimple>(_controller)
            ->Show(windows, locked, std::move(onClose));
    };
    bool shown = false;
    try {
        // Both parts must hold for the locked variant. A player who missed the gradual conditions
        // and also fails the recency check goes on to the calibrated branch instead of stopping
        // here.
        if (!tournament.Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed) &&
            NeedShowNextTimePopUp(tournament)) {
            shown = finishSimple(true);
        } else if (tournament.IsCalibrated()) {
            // Returns directly, past the cleanup below, because ShowRewardsPopup ends the event
            // itself when it cannot show anything. Running the cleanup after a successful opening
            // would clear the tournament while its rewards are on screen.
            if (tournament.HasAchievements() || tournament.HasAchievedAvatars())
                return ShowRewardsPopup(tournament, onClose);
            if (NeedShowNextTimePopUp(tournament)) shown = finishSimple(false);
        }
    } catch (const std::exception&) {
        // An exception from any of the branches counts as nothing shown, so the event is still
        // finished below.
        shown = false;
    }
    // Nothing to show, or it failed: the tournament ends here so that it does not come back.
    if (!shown) Events(_controller).FinishEventAndClearFinishData();
    return shown;
}

// Opens the medals with the avatars chained behind them, or goes straight to the avatars when
// there are no medals. The id lists are taken up front because the avatars' turn comes after the
// event has been told that its popup was shown.
bool EventFinishedPopUpHandler::ShowRewardsPopup(TournamentEvent& tournament, Action onClose) {
    const std::vector<uint32_t> medals = TournamentsPopupHelper::GetMedalsIds(tournament);
    const std::vector<uint32_t> avatars = TournamentsPopupHelper::GetAvatarsIds(tournament);
    // The tournament can have achievements and still reach this point, since ids of zero are
    // dropped from both lists.
    if (medals.empty() && avatars.empty()) {
        Events(_controller).FinishEventAndClearFinishData();
        return false;
    }
    // Holds copies of the avatar ids and of onClose, but a plain pointer to this handler, so the
    // handler must stay alive until the medals popup closes.
    const Action afterMedals{&_controller, [this, avatars, onClose] { AfterMedals(avatars, onClose); }};
    if (medals.empty()) {
        // Claimed before the flow ends, which clears the tournament that holds them.
        Events(_controller).OnEventEndedPopUpShown();
        // With no medals popup to close, the chain's next step is run by hand.
        afterMedals();
        return true;
    }
    // If the medals cannot open, their close callback cannot be relied on to continue the chain,
    // so the event is ended at once and the caller gets false.
    if (!std::make_shared<TournamentsUiPopupWrapperAwards>(_controller)
             ->Show(_controller.UiController()->WindowsManager(), medals, afterMedals)) {
        Events(_controller).FinishEventAndClearFinishData();
        return false;
    }
    // The trophies are claimed as the first finish popup opens, not when it closes.
    Events(_controller).OnEventEndedPopUpShown();
    return true;
}

// Second step of the rewards chain. Every path through it leads to the closed action, either at
// once or when the avatars popup closes.
void EventFinishedPopUpHandler::AfterMedals(const std::vector<uint32_t>& avatars, Action onClose) {
    TournamentsController* controller = &_controller;
    // Captures the controller rather than this handler, so the avatars popup does not depend on
    // the handler's life. The current tournament is read when the action runs, not now.
    const Action closed{controller, [controller, onClose] {
                            controller->EventController()->OnAwardPopUpClosed(controller->CurrentTournament());
                            if (onClose) onClose();
                        }};
    // Without the game's avatar service the flow ends as if the avatars' popup had closed.
    ui::IWindowsManager* windows = _controller.UiController()->WindowsManager();
    // The avatars popup needs ids to show, the avatar service and a windows manager. If one is
    // missing, finishing here still reports the awards as closed and calls onClose.
    if (avatars.empty() || !_controller.UiController()->HasAvatars() || !windows) return closed();
    windows->Open<TournamentsFinishedWithAvatars>(
        TournamentAvatarsPopUpSettings::Create(_controller, avatars, TournamentsUiAssets::AwardPage(_controller, true),
                                               closed,
                                               {controller,
                                                [controller](uint32_t id) {
                                                    // The avatar controller is looked up again when the
                                                    // player picks, so a pick made without one is
                                                    // ignored.
                                                    if (controller->AvatarController())
                                                        controller->AvatarController()->SetAvatar(id);
                                                }}),
        true);
}

// ---- Promo -------------------------------------------------------------------------------------------------------

bool PromoPopUpHandler::ProceedPopUp(TournamentEvent& tournament, Action) {
    // Checked again at opening time, because the tournament may have moved on since the popup was
    // requested.
    if (!PromoPopupShowConditions::CanShowPopup(&tournament, _controller)) return false;
    TournamentsEventController& events = Events(_controller);
    // A tournament still behind active gradual conditions spends its promo unseen.
    if (events.ResourcesLoader().BundleDataController().HasGradualSettings() &&
        events.GradualLaunchController().HasActiveConditions() &&
        !tournament.Data->Progress().HasFlag(static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed) |
                                             static_cast<uint64_t>(TournamentFlags::GradualBannerAnimationShown))) {
        // Setting the mark makes PromoPopupShowConditions refuse this tournament from now on.
        tournament.Data->SetPromoPopupShown();
        return false;
    }
    const auto& bundle = events.ResourcesLoader().BundleDataController().CurrentBundleData();
    // Leaving here, or below for empty content, sets no mark, so the promo can still be offered
    // once the bundle has it.
    if (!bundle) return false;
    // The loader sets these along with the content: gradient picks the window class further down,
    // and closeButton goes into the settings.
    bool gradient = false;
    bool closeButton = false;
    TournamentsUiAssets::RegisterTemplates();
    ui::UiTemplate content = ui::UiTemplate::FromBundle<TournamentsPromoPopupContentBase>(
        events.ResourcesLoader().LoadPromoPopupContent(gradient, closeButton));
    if (!content) return false;
    // Two marks with different reach: the first belongs to this tournament, the second is the one
    // FirstEventOnly reads across tournaments. Write follows the change so that the stored data
    // includes it.
    tournament.Data->SetPromoPopupShown();
    _controller.CommonData()->Data().WasPromoPopupShown = true;
    _controller.CommonData()->Write();
    TournamentsUiController* screens = _controller.UiController();
    ui::IWindowsManager* windows = screens->WindowsManager();
    if (!windows) return false;
    // Known once open: another window may be over the popup when the tournament ends, and is not the one to close.
    const auto popup = std::make_shared<engine::Ref<ui::IWindowController>>();
    // Settings common to both promo windows. The callbacks are owned by the screens controller and
    // capture it instead of this handler, and the tournament is passed as a plain pointer.
    TournamentsPromoPopupSettingsBase base{
        .IsOverrideSorting = _overrideSorting,
        .SortingIndex = _sortingOrder,
        .CurrentTournament = &tournament,
        .PopupContentTemplate = std::move(content),
        .Placement = screens->TopScreenId(),
        .DescriptionKey = _controller.Settings().PromoPopupDescriptionKey,
        .OnPlayPressed = {screens,
                          [screens] { screens->OpenCurrentTournamentInfoScreen({}, "tr_promo_popup", true, false); }},
        // The popup leaves by itself once the tournament ends under it.
        .OnOpen = {screens,
                   [screens, popup] {
                       // The update subscription is made under the screens controller as owner,
                       // which is the key OnClosed uses to remove it.
                       TournamentEvent* current = screens->Controller.CurrentTournament();
                       if (!current) return;
                       current->OnTournamentUpdated.Subscribe(screens, [screens, current, popup] {
                           ui::IWindowsManager* open = screens->WindowsManager();
                           ui::IWindowController* shown = *popup;
                           if (current->State == TournamentState::Finished && open && shown) open->BackFrom(*shown);
                       });
                   }},
        .OnClosed = {screens,
                     [screens] {
                         // Removes whatever the screens controller subscribed on this event. If
                         // the tournament has already been cleared there is nothing left to
                         // unsubscribe from.
                         if (TournamentEvent* current = screens->Controller.CurrentTournament()) {
                             current->OnTournamentUpdated.UnsubscribeAll(screens);
                         }
                         // The content's pictures go with the popup.
                         engine::Sprites::UnloadUnused();
                     }},
        .NeedCloseButton = closeButton};
    // The callbacks share this holder through its shared pointer, so the window stored here is the
    // one they later close. Until Open returns the holder is empty, and an update arriving by then
    // is ignored. The plain window also takes the finish date, converted from Unix time.
    if (gradient) {
        *popup =
            windows->Open<TournamentsPromoPopupWithGradient>(TournamentsPromoPopupWithGradientSettings{base}, true);
    } else {
        *popup = windows->Open<TournamentsPromoPopup>(
            TournamentsPromoPopupSettings{base, Optimize::ConvertFromUnixTimestamp(tournament.FinishDate)}, true);
    }
    return true;
}

// ---- Alerts ------------------------------------------------------------------------------------------------------

bool AlertPopUpHandler::ProceedPopUp(TournamentEvent&, Action onClose) {
    ui::IWindowsManager* windows = _controller.UiController()->WindowsManager();
    if (!windows) return false;
    TournamentsController* controller = &_controller;
    kit::QuilPopupData data{.overrideSorting = _overrideSorting, .sortingOrder = _sortingOrder};
    // The kinds differ in how they close: this one lets onClose replace the step back, while the
    // connection alerts below do both.
    if (_kind == Kind::SmthWrong) {
        data.titleKey = "tournaments_smth_wrong_popup_title";
        data.textKey = "tournaments_smth_wrong_popup_text";
        data.screenId = "tournaments_issue_waiting_results";
        // With a close action the caller leaves the screen itself.
        const auto closeOrBack = [controller, onClose] {
            if (onClose) {
                onClose();
            } else {
                Back(*controller);
            }
        };
        data.button1Data = {"tournaments_ok", {controller, [this, closeOrBack] {
                                                   PlayClick();
                                                   closeOrBack();
                                               }}};
        // The help centre opens before the popup closes, and this button then leaves the same way
        // as the first one.
        data.button2Data = kit::QuilPopupButtonData{"tournaments_smth_wrong_popup_button",
                                                    {controller, [this, controller, closeOrBack] {
                                                         PlayClick();
                                                         controller->Data()->Zendesk.ShowHelpCenter(0);
                                                         closeOrBack();
                                                     }}};
    } else {
        data.titleKey = "tournaments_no_internet_title";
        // The two connection alerts share their title, screen id and button, and differ in this
        // text alone.
        data.textKey = _kind == Kind::NoInternet ? "tournaments_no_internet_description"
                                                 : "tournaments_no_internet_description_leaderboards";
        data.screenId = "tournaments_no_internet_pop_up";
        data.button1Data = {"tournaments_ok", {controller, [this, controller, onClose] {
                                                   PlayClick();
                                                   // The popup is closed before the caller's action
                                                   // runs, so a window opened by that action is not the
                                                   // one taken back.
                                                   Back(*controller);
                                                   if (onClose) onClose();
                                               }}};
    }
    return windows->Open<kit::QuilPopupController>(std::move(data), true) != nullptr;
}

// ---- Maintenance -------------------------------------------------------------------------------------------------

bool MaintenancePopupHandler::ProceedPopUp(TournamentEvent& tournament, Action onClose) {
    // Recorded before anything opens, so the maintenance controller counts the popup as shown even
    // when no window appears.
    _maintenance.SetPopupShown();
    // Read once and captured, so the screen event and the later action event report the same state
    // even if maintenance ends while the popup is open.
    const bool onMaintenance = _maintenance.IsOnMaintenance();
    TournamentsUiController* ui = _controller.UiController();
    ui::IWindowsManager* windows = ui->WindowsManager();
    const std::string placement = ui->TopScreenId();
    TournamentsController* controller = &_controller;
    // A copy, because the close callback may run after the tournament has been cleared.
    const std::string name = tournament.Name;
    // Shared by the OK button and the back button, which pass different actions so that analytics
    // can tell them apart.
    const auto close = [controller, onClose, name, onMaintenance](CloseAction action) {
        if (onClose) {
            onClose();
        } else {
            Back(*controller);
        }
        TournamentsAnalytics::TournamentScreenAction(name, PopupType::tr_maintenance_popup, action, onMaintenance);
    };
    // The raw sorting order is enough here, as the helper works out the override flag from it.
    kit::QuilPopupData data = TournamentsPopupHelper::CreateMaintenanceSettings(
        TournamentsUiAssets::MaintenanceContent(_controller), _sortingOrder,
        {controller, [close] { close(CloseAction::ok); }}, {controller, [close] { close(CloseAction::back); }});
    TournamentsAnalytics::TournamentScreen(name, PopupType::tr_maintenance_popup, placement, onMaintenance);
    return windows && windows->Open<kit::QuilPopupController>(std::move(data), true) != nullptr;
}

// ---- Helper ------------------------------------------------------------------------------------------------------

namespace {

// Collects ids in their original order, dropping zeros and repeats: 7, 0, 7, 3 becomes 7, 3. The
// search is linear over what has been kept so far, which suits short award lists.
template <class T, class Id>
std::vector<uint32_t> UniqueIds(const std::optional<std::vector<T>>& items, Id id) {
    std::vector<uint32_t> ids;
    // A list that is absent gives the same empty result as one with no usable ids, so callers need
    // a single empty check.
    if (!items) return ids;
    for (const T& item : *items) {
        const uint32_t value = id(item);
        if (value != 0 && std::ranges::find(ids, value) == ids.end()) ids.push_back(value);
    }
    return ids;
}

}  // namespace

std::vector<uint32_t> TournamentsPopupHelper::GetMedalsIds(const TournamentEvent& tournament) {
    return UniqueIds(tournament.Achievements, [](const AchievementInfo& info) { return info.AwardResourceId; });
}

std::vector<uint32_t> TournamentsPopupHelper::GetAvatarsIds(const TournamentEvent& tournament) {
    // The cast happens before the filter, so zero and duplicate tests work on the unsigned value.
    return UniqueIds(tournament.AchievedAvatars,
                     [](const TournamentsAchievementAvatarInfo& info) { return static_cast<uint32_t>(info.Id); });
}

// Uses the same rule as the base handler: a negative order leaves the popup's own sorting in
// place. The content is moved in, and the two actions stay separate for the button and the back
// key.
kit::QuilPopupData TournamentsPopupHelper::CreateMaintenanceSettings(ui::UiTemplate content, int32_t sortingOrder,
                                                                     Action ok, Action back) {
    return {.titleKey = "tournaments_maintenance_popup_title",
            .textKey = "tournaments_maintenance_popup_description",
            .screenId = "tournaments_maintenance_popup",
            .customContentTemplate = std::move(content),
            .button1Data = {"tournaments_ok", std::move(ok)},
            .overrideSorting = sortingOrder >= 0,
            .sortingOrder = sortingOrder,
            .backButtonClick = std::move(back)};
}

}  // namespace veltrix::tournaments
