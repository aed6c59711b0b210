/*
 * Declares the failure popup for running out of moves, which plugs its own texts, ad placement and
 * grant into the flow of FailurePopupController.
 */
#pragma once

#include "game_services/windows/ISecondChancePopups.h"
#include "screens/game/popups/failure/FailurePopupController.h"

namespace veltrix::screens {

/// Offers more moves when they have run out.
class OutOfMovesPopupController final : public FailurePopupController,
                                        public ui::IOpen<game_services::OutOfMovesPopupSettings> {
public:
    static ui::Element Template() { return ui::View<OutOfMovesPopupController>(&OutOfMovesPopupController::Compose); }

    OutOfMovesPopupController();

    std::string ScreenId() const override;
    void Open(game_services::OutOfMovesPopupSettings settings) override;

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    // Depends on the in-app flag, so it must run after Open has called Begin.
    void ApplyLayoutSettings();
    std::string RewardedPlacement() const override;
    void DescribeOffer(Label& title) override;
    void Grant(GrantSource source, int videoRewards) override;

    // Set by Open, and called by Grant with the number of moves to add.
    Callback<int> _onMovesAdded;
};

}  // namespace veltrix::screens
