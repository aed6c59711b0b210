#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"

namespace veltrix::tournaments {

/// What the finish windows of won awards share: the tournament, where they opened, their sorting and what follows
/// their close.
struct TournamentAwardsPopUpSettings : kit::PagesSettings {
    Ref<TournamentEvent> Tournament;
    std::string Placement;
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;
    Action OnClose;

protected:
    /// The current tournament and the module's popup sorting.
    void Prepare(const TournamentsController& controller, std::string placement, Action onClose);
};

/// What the finish window of won medals opens with: one page per medal.
struct TournamentMedalsPopUpSettings : TournamentAwardsPopUpSettings {
    std::vector<uint32_t> Medals;

    bool HasAwards() const { return !Medals.empty(); }
    int32_t GetAwardsCount() const { return static_cast<int32_t>(Medals.size()); }
    bool IsValid() const { return Tournament && HasAwards(); }

    /// A page for each medal, with the bundle's award card.
    static TournamentMedalsPopUpSettings Create(TournamentsController& controller, std::vector<uint32_t> medals,
                                                std::string placement, Action onClose);
};

/// The won medals as a window of pages, one card each, paged by swipes and its button.
class TournamentsFinishedWithMedals final : public TournamentsSlidedPopUpVcBase<TournamentMedalsPopUpSettings> {
public:
    static ui::Element Template();

    std::string ScreenId() const override { return "tournaments_finish_awards"; }
    bool IsSettingsValid() const override;

protected:
    void OnOpen() override;
    void AfterHide() override;
    void SendOnBoardingStep(int step, int fromPage) override {
        SendStepAction(PopupType::tr_event_reward, step, fromPage);
    }
    void ClosePopUp() override;

private:
    bool _collected = false;
};

}  // namespace veltrix::tournaments
