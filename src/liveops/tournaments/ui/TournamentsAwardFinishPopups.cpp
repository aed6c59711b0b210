#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "ui/kit/Kit.h"

namespace veltrix::tournaments {

void TournamentAwardsPopUpSettings::Prepare(const TournamentsController& controller, std::string placement,
                                            Action onClose, const ui::UiTemplate& page, size_t count) {
    Tournament = controller.CurrentTournament();
    Placement = std::move(placement);
    SortingOrder = controller.Settings().PopUpSortingOrder;
    OverrideSorting = SortingOrder >= 0;
    OnClose = std::move(onClose);
    // A page is known by its place, as its award is: a page kept from an earlier showing takes the award now there.
    for (size_t index = 0; index < count; ++index) pages.pages.push_back({static_cast<int>(index), page});
}

TournamentMedalsPopUpSettings TournamentMedalsPopUpSettings::Create(TournamentsController& controller,
                                                                    std::vector<uint32_t> medals, std::string placement,
                                                                    Action onClose) {
    TournamentMedalsPopUpSettings settings;
    settings.Prepare(controller, std::move(placement), std::move(onClose),
                     TournamentsUiAssets::AwardPage(controller, false), medals.size());
    settings.Medals = std::move(medals);
    return settings;
}

void TournamentsFinishedWithAwardsLayoutConfigurator::UpdateLayout(Node& window, Node& slack, const Label& title,
                                                                   const Label& description, int pageViews,
                                                                   bool hasCurrentView) {
    Node* card = window.Find("Card");
    if (!hasCurrentView || !card) return;
    const bool hasPaginator = pageViews > 1;
    const float available = window.Width() - 2 * paddingLeftRight;
    const float width = preferredWidth <= available ? preferredWidth : std::max(available, minWidth);
    card->GetOrAddComponent<LayoutElement>()->SetPreferredWidth(width);
    ConfigureButtons();

    auto* room = slack.GetOrAddComponent<LayoutElement>();
    room->SetMinHeight(0);
    room->SetPreferredHeight(0);
    Layout::RebuildNow(&window);
    const auto lines = [](const Label& label) {
        const float line = label.PreferredSize("A").y;
        const float height = label.PreferredSize(label.GetNode()->Width()).y;
        return line > 0 ? std::max(1, static_cast<int>(std::lround(height / line))) : 1;
    };
    float height = GetContentHeight(hasPaginator);
    if (const int descriptionLines = lines(description); descriptionLines > 1)
        height += additionalHeightForEveryLine * static_cast<float>(descriptionLines - 1);
    if (const int titleLines = lines(title); titleLines >= 2)
        height += additionalHeightForEveryLine * static_cast<float>(titleLines - 1);
    const float rest = std::max(0.f, height - Layout::PreferredHeight(*card));
    room->SetMinHeight(rest);
    room->SetPreferredHeight(rest);
}

ui::Element TournamentsFinishedWithMedals::Template() {
    return ui::View<TournamentsFinishedWithMedals>([](TournamentsFinishedWithMedals& popup) {
        return popup.ComposeWith("tournaments_finished_btn_next", "tournaments_finished_btn_ok",
                                 popup.Parts("tournaments_finished_title", "tournaments_finished_description"));
    });
}

void TournamentsFinishedWithMedals::FillPage(TournamentsAwardSliderPage& view, int index) {
    view.Configure(TournamentsAwardSliderPageData{Settings().Medals[static_cast<size_t>(index)]});
}

void TournamentsFinishedWithMedals::OnPopupClose() {
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_event_reward, CloseAction::collect,
                                                 IsOnMaintenance());
}

}  // namespace veltrix::tournaments
