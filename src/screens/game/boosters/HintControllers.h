#pragma once

#include <optional>

#include "screens/game/boosters/BoosterControllerBase.h"

namespace veltrix::screens {

/// The hint button: it marks an arrow that can leave, from the stock or, when there is none, for a video. Without
/// ads and with the standard boosters, hints are free.
class GameWindowHintController : public BoosterContentController<BoosterButtonContentView>,
                                 public IGameWindowBoosterController {
public:
    explicit GameWindowHintController(BoosterButtonContentView* view);

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void OnUnload() override;

    bool IsLocked() const override { return _model.isLocked; }
    IBoosterTutorialButton* BoosterButton() const override { return View(); }
    void ActivateAndSpendBooster() override;

    virtual bool IsFreeWithoutAds() const;
    virtual std::string RewardedPlacement() const;
    virtual void UpdateButtonAvailability();
    void OnClick() override;

protected:
    kit::QuilBoosterButton& Button() const { return *View()->Button(); }
    BoosterButtonState& ButtonState();
    void OnInventoryItemChanged(game_data::StoreFrontCurrencies currency, int32_t count);
    void SubscribeClick();

    Ref<game_data::UserProfileManager> _userProfileManager;
    std::optional<BoosterButtonState> _buttonState;
};

/// Every hint has to be earned: by a video when there is none in stock.
class GameWindowHintAdsController final : public GameWindowHintController {
public:
    using GameWindowHintController::GameWindowHintController;

    void OnInit(Data data) override;
    bool IsFreeWithoutAds() const override { return false; }
    std::string RewardedPlacement() const override;
    void UpdateButtonAvailability() override;
};

/// In-app mode: an empty stock opens the get-booster popup.
class GameWindowHintInAppController final : public GameWindowHintController {
public:
    using GameWindowHintController::GameWindowHintController;

    void UpdateButtonAvailability() override;
    void OnClick() override;
};

using GameWindowLockedHintController = LockedBoosterController<GameWindowHintController>;

}  // namespace veltrix::screens
