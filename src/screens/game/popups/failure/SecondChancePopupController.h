/*
 * Declares the failure popup for running out of lives, which supplies its own texts, ad placement
 * and amounts to the flow of FailurePopupController.
 */
#pragma once

#include "game_services/windows/ISecondChancePopups.h"
#include "screens/game/popups/failure/FailurePopupController.h"

namespace veltrix::screens {

/// Offers more lives when they have run out.
class SecondChancePopupController final : public FailurePopupController,
                                          public ui::IOpen<game_services::SecondChancePopupSettings> {
public:
    // Both shown on the offer and granted by it; a change here alters the two together.
    static constexpr int kOfferLives = 3;

    static ui::Element Template() {
        return ui::View<SecondChancePopupController>(&SecondChancePopupController::Compose);
    }

    SecondChancePopupController();

    std::string ScreenId() const override;
    void Open(game_services::SecondChancePopupSettings settings) override;

private:
    ui::Element Compose();
    std::string RewardedPlacement() const override;
    void DescribeOffer(Label& title) override;
    void Grant(GrantSource source, int videoRewards) override;

    // Set by Open, and called by Grant with the number of lives to add.
    Callback<int> _onLivesAdded;
};

}  // namespace veltrix::screens
