#pragma once

#include <any>
#include <string>

#include "board/GameBoard.h"
#include "game_data/inventory/BoosterType.h"
#include "game_data/store/StoreFrontCurrencies.h"
#include "screens/game/boosters/BoosterControlViews.h"
#include "screens/game/boosters/EraserToast.h"
#include "screens/game/content/WindowContentController.h"

namespace veltrix::board {
class BoostersController;
class GameController;
}  // namespace veltrix::board
namespace veltrix::game_data {
class ConfigGroups;
class UserInventoryManager;
class UserProfileManager;
}  // namespace veltrix::game_data
namespace veltrix::game_services {
class CurrencyAnalyticsController;
class HapticController;
}  // namespace veltrix::game_services

namespace veltrix::screens {

class RewardedFacade;

/// A booster controller as the booster tutorial and the get-booster popup see it.
class IGameWindowBoosterController {
public:
    virtual ~IGameWindowBoosterController() = default;

    virtual bool IsLocked() const = 0;
    /// Null when it has none.
    virtual IBoosterTutorialButton* BoosterButton() const = 0;
    /// Uses one booster now.
    virtual void ActivateAndSpendBooster() = 0;
};

/// What the factory gives a booster controller.
struct BoosterControllerData : IBoosterControllerData {
    Ref<board::GameBoard> gameBoard;
    bool isLocked = false;

    BoosterControllerData() = default;
    BoosterControllerData(board::GameBoard* board, bool locked) : gameBoard(board), isLocked(locked) {}
    bool IsLocked() const override { return isLocked; }
    bool operator==(const BoosterControllerData& other) const {
        return gameBoard.Get() == other.gameBoard.Get() && isLocked == other.isLocked;
    }
};

struct EraserControllerData : BoosterControllerData {
    EraserToastControllerPtr toastController;

    EraserControllerData() = default;
    EraserControllerData(board::GameBoard* board, bool locked, EraserToastControllerPtr toast)
        : BoosterControllerData(board, locked), toastController(std::move(toast)) {}
    bool operator==(const EraserControllerData& other) const {
        return BoosterControllerData::operator==(other) && toastController == other.toastController;
    }
};

/// What every booster controller needs: the services, and the steps that the boosters have in common.
class BoosterControllerServices {
protected:
    BoosterControllerServices();

    bool IsAnyBoosterActive() const;
    bool IsInApp() const;
    bool IsInAppFeaturesActive() const;
    bool IsCustomComposition() const;
    int Count(game_data::StoreFrontCurrencies currency) const;
    void PlaySelectionHaptic() const;
    /// A push booster's badge: the amount, or "Ad" for none.
    static kit::QuilBoosterButtonData StandardButtonData(int amount);
    /// With the click sound.
    static void OpenGetBoosterPopup(game_data::BoosterType type, IGameWindowBoosterController& controller);

    /// What a rewarded video for a booster does: asks for it, adds what it earns and reports it, then calls
    /// `onGranted`; with a custom composition a booster is used at once, through `useNow`, while the view lives.
    struct VideoRequest {
        const char* analyticsType;
        game_data::StoreFrontCurrencies currency;
        std::string placement;
        Action onGranted;
        Action useNow;
        Ref<Object> view;
    };
    void RequestBoosterForVideo(VideoRequest request);

    Ref<game_data::UserInventoryManager> _inventory;
    Ref<board::GameController> _gameController;
    Ref<game_services::HapticController> _haptic;
    Ref<board::BoostersController> _boostersController;
    Ref<game_services::CurrencyAnalyticsController> _analytics;
    Ref<game_data::ConfigGroups> _configGroups;
    Ref<RewardedFacade> _rewardedFacade;
};

/// The base of every booster controller: it passes its view the data's lock flag.
template <class TView, class TData = BoosterControllerData>
class BoosterContentController : public AbstractWindowContentController<TView, TData>,
                                 protected BoosterControllerServices {
public:
    using ContentBase = BoosterContentController;
    using AbstractWindowContentController<TView, TData>::AbstractWindowContentController;

    void OnInit(TData data) override {
        this->_model = std::move(data);
        this->_view->OnInit(std::any(static_cast<const IBoosterControllerData*>(&this->_model)));
    }

    /// What a tap on its control does.
    virtual void OnClick() = 0;

protected:
    board::GameBoard* Board() const { return this->_model.gameBoard; }
    void TurnEraserOff() const {
        if (board::GameBoard* board = Board()) board->SetEraserEnabled(false, false);
    }
};

/// A booster that the player has yet to unlock: its control is laid out but hidden, and it reacts to nothing.
template <class TController>
class LockedBoosterController final : public TController {
public:
    using TController::TController;

    void OnInit(typename TController::Data data) override { this->ContentBase::OnInit(std::move(data)); }
    void OnSubscribe() override { this->_view->OnSubscribe(); }
    void OnUnsubscribe() override {
        if (this->_view) this->_view->OnUnsubscribe();
    }
    void ShowLogic() override {}
    void OnUnload() override {
        if (this->_view) this->_view->OnUnload();
    }
    void OnClick() override {}
};

}  // namespace veltrix::screens
