#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/graphics/Label.h"

namespace veltrix::game_data {
class UserInventoryManager;
}
namespace veltrix::game_services {
class CurrencyAnalyticsController;
}

namespace veltrix::screens {

class RewardedFacade;
class WinScreenView;

/// The win screen's additions in the variant where every level pays: coins around the miniature, a line that names the
/// reward, and a bonus for a video. In the regular variant its parts stay hidden.
class InAppAbSoftController final : public Component {
public:
    explicit InAppAbSoftController(WinScreenView* view);

    // For the view's template.
    ui::Element AsCoinsPreview(ui::Element coins) const { return coins.Hidden(!_isSoft); }
    ui::Element ComposeMessage();
    ui::Element ComposeButton();

private:
    void Awake() override;
    void RevealMessage();
    void RequestBonus();
    void GrantBonus();
    void ShowBonus();

    Ref<WinScreenView> _winScreenView;
    Ref<game_data::UserInventoryManager> _inventory;
    Ref<RewardedFacade> _rewardedFacade;
    Ref<game_services::CurrencyAnalyticsController> _currencyAnalytics;
    Ref<CanvasGroup> _previewMessage;
    std::string _messageLocalizationKey = "win_screen_coin_reward_body";
    Ref<Node> _getMoreCoinsButton;
    bool _isSoft;
    int32_t _coinsGet;
};

}  // namespace veltrix::screens
