#pragma once

#include "screens/game/boosters/PushBoosterController.h"

namespace veltrix::screens {

/// The hint button: it marks an arrow that can leave, from the stock or, when there is none, for a video. Without
/// ads and with the standard boosters, hints are free.
class GameWindowHintController : public PushBoosterController {
public:
    explicit GameWindowHintController(BoosterButtonContentView* view);

    void OnSubscribe() override;
    void OnUnsubscribe() override;

    void ActivateAndSpendBooster() override;

    virtual bool IsFreeWithoutAds() const;
    virtual std::string RewardedPlacement() const;
    void UpdateButtonAvailability() override;
    void OnClick() override;

protected:
    Ref<game_data::UserProfileManager> _userProfileManager;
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
