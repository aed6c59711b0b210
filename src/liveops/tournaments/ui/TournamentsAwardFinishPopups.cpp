#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "ui/kit/Kit.h"

namespace veltrix::tournaments {

void TournamentAwardsPopUpSettings::Prepare(const TournamentsController& controller, std::string placement,
                                            Action onClose) {
    Tournament = controller.CurrentTournament();
    Placement = std::move(placement);
    SortingOrder = controller.Settings().PopUpSortingOrder;
    OverrideSorting = SortingOrder >= 0;
    OnClose = std::move(onClose);
}

TournamentMedalsPopUpSettings TournamentMedalsPopUpSettings::Create(TournamentsController& controller,
                                                                    std::vector<uint32_t> medals, std::string placement,
                                                                    Action onClose) {
    TournamentMedalsPopUpSettings settings;
    settings.Prepare(controller, std::move(placement), std::move(onClose));
    const auto pages = TournamentsUiAssets::PopupsPages(controller);
    const ui::UiTemplate card =
        pages ? TournamentsUiAssets::Template<TournamentsAwardSliderPage>(controller, pages->AwardPage)
              : ui::UiTemplate();
    for (const uint32_t id : medals) {
        // The medal's id is the page's, so that a page shown again keeps its medal.
        settings.pages.pages.push_back(
            {static_cast<int>(id), ui::UiTemplate::Of<Node>([card, id] {
                 return ui::Column({.spacing = 16, .padding = {24, 0}}, kit::Title("tournaments_finished_title"),
                                   ui::Box().Size(TournamentsAwardSliderPage::kHeight).Finish([card, id](Node& holder) {
                                       if (auto* medal = card.Instantiate<TournamentsAwardSliderPage>(&holder)) {
                                           medal->GetNode()->Stretch();
                                           medal->Configure(TournamentsAwardSliderPageData{id});
                                       }
                                   }),
                                   kit::Description("tournaments_finished_description"));
             })});
    }
    settings.Medals = std::move(medals);
    return settings;
}

ui::Element TournamentsFinishedWithMedals::Template() {
    return ui::View<TournamentsFinishedWithMedals>([](TournamentsFinishedWithMedals& popup) {
        return popup.ComposeWith("tournaments_finished_btn_next", "tournaments_finished_btn_ok");
    });
}

bool TournamentsFinishedWithMedals::IsSettingsValid() const {
    return TournamentsSlidedPopUpVcBase::IsSettingsValid() && Settings().IsValid();
}

void TournamentsFinishedWithMedals::OnOpen() {
    _collected = false;
    if (!IsSettingsValid()) return;
    _name = Settings().Tournament->Name;
    TournamentsAnalytics::TournamentScreen(_name, PopupType::tr_event_reward, Settings().Placement, IsOnMaintenance());
}

void TournamentsFinishedWithMedals::ClosePopUp() {
    _collected = true;
    TournamentsSlidedPopUpVcBase::ClosePopUp();
}

void TournamentsFinishedWithMedals::AfterHide() {
    Action onClose = IsSettingsValid() ? Settings().OnClose : Action();
    if (_collected && !_name.empty()) {
        TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_event_reward, CloseAction::collect,
                                                     IsOnMaintenance());
    }
    TournamentsSlidedPopUpVcBase::AfterHide();
    // The window is gone before its caller goes on.
    if (onClose) core::DelayFrames(core::RoutineManager::Instance(), std::move(onClose), 1);
}

}  // namespace veltrix::tournaments
