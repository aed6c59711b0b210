#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/builder/Element.h"
#include "liveops/tournaments/TournamentsController.h"

namespace veltrix::tournaments {

class TournamentsUiDataWrapper;

/// What the module's logic asks of its screens: whether the tournament may be shown, the end of a tournament and the
/// popups that an update calls for. The screens set the openers when they join.
class TournamentsUiController final : public TournamentsSubControllerBase {
public:
    TournamentsUiController(TournamentsController& controller, const TournamentsInitializationData& data,
                            TournamentsMaintenanceController& maintenance);
    ~TournamentsUiController();

    /// A current tournament that is not silent, with its bundle loaded and its gradual conditions passed.
    bool CanShowTournament() const;
    bool CanOpenLeaderboardFromDeeplink() const;
    bool IsTournamentScreenOpened() const { return TournamentScreenOpened; }
    /// Whether a tournament was there to open.
    bool OpenInfoScreen(const std::string& placement, bool requestServer, bool returnToWinScreen);
    /// The end popups go over the game's screens only through the game's popup slot.
    void ProceedEventFinish(bool force);
    /// The calibration-passed popup when it is due.
    void RequestPopupsFor(TournamentEvent* tournament);

    bool IsBannerShown() const;
    void OnBannerShownFirstTime();
    ui::Element GetBannerView() const { return BannerViewFactory ? BannerViewFactory() : ui::Element(); }

    // Set by the screens.
    std::function<ui::Element()> BannerViewFactory;
    std::function<bool(const std::string& placement, bool requestServer, bool returnToWinScreen)> InfoScreenOpener;
    bool TournamentScreenOpened = false;

private:
    TournamentsMaintenanceController& _maintenance;
    std::unique_ptr<TournamentsUiDataWrapper> _uiData;
};

}  // namespace veltrix::tournaments
