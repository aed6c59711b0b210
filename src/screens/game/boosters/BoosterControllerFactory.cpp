/*
 * Decides which controller class runs each booster and binds it to the matching control of the
 * game window. The choice rests on three flags: in-app mode, the period in which in-app features
 * are off, and the booster's lock. `CreateController` gathers them and hands `Choose` the four
 * candidate classes of the booster. The grid has a shortcut that goes round this table.
 */
#include "screens/game/boosters/BoosterControllerFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/tutorials/BoostersLockDataProvider.h"
#include "screens/game/boosters/BoostersContentView.h"
#include "screens/game/boosters/EraserControllers.h"
#include "screens/game/boosters/GridControllers.h"
#include "screens/game/boosters/HintControllers.h"
#include "screens/game/boosters/MagicStickControllers.h"
#include "screens/game/window/GameWindowView.h"

namespace veltrix::screens {
namespace {

using core::ProjectContext;
using game_data::BoosterType;

/// The controller of each case, as the factory's table has them.
struct Choice {
    bool isInApp;
    bool isDisabledPeriod;
    bool isLocked;
};

// The order of the tests matters. In in-app mode the disabled period comes before the lock, so a
// locked booster in that period gets `Ads`, not `Locked`. Outside in-app mode the period is not
// looked at: the lock alone decides between `Locked` and `Plain`.
template <class Plain, class Ads, class InApp, class Locked, class TView, class TData>
ContentControllerPtr Choose(const Choice& choice, TView* view, TData data) {
    // The tag argument lets the lambda deduce the controller class. It moves `data` out, which
    // works because each path through `Choose` calls it once.
    const auto make = [&]<class Controller>(std::type_identity<Controller>) -> ContentControllerPtr {
        return MakeContentController<Controller>(view, std::move(data));
    };
    if (choice.isInApp) {
        if (choice.isDisabledPeriod) return make(std::type_identity<Ads>());
        if (choice.isLocked) return make(std::type_identity<Locked>());
        return make(std::type_identity<InApp>());
    }
    if (choice.isLocked) return make(std::type_identity<Locked>());
    return make(std::type_identity<Plain>());
}

}  // namespace

// The disabled period is read once, here, and stays fixed for this factory, whereas `IsInApp` and
// the locks are read at each creation. `_inAppsConfig` must stay declared before
// `_isInAppsDisabledPeriod`, since members are initialised in declaration order and the flag reads
// it.
BoosterControllerFactory::BoosterControllerFactory()
    : _inAppsConfig(ProjectContext::Require<game_data::ConfigGroups>().InApps()),
      _boosterButtonsConfig(ProjectContext::Require<game_data::ConfigGroups>().BoosterButtons()),
      _boostersLockDataProvider(ProjectContext::Require<game_data::BoostersLockDataProvider>()),
      _isInAppsDisabledPeriod(!_inAppsConfig.IsInAppFeaturesActive()) {}

ContentControllerPtr BoosterControllerFactory::CreateController(BoosterType type, GameWindowView& view) const {
    // Both the booster bar and the board are dereferenced unchecked, so the view must already have
    // them.
    BoostersContentView& bar = *view.BoostersContent();
    board::GameBoard& board = *view.GameBoard();
    const bool isLocked = _boostersLockDataProvider.IsBoosterLocked(type);
    const bool isInApp = _inAppsConfig.IsInApp();
    const Choice choice{isInApp, _isInAppsDisabledPeriod, isLocked};
    const BoosterControllerData data(&board, isLocked);
    switch (type) {
        case BoosterType::Hint:
            return Choose<GameWindowHintController, GameWindowHintAdsController, GameWindowHintInAppController,
                          GameWindowLockedHintController>(choice, bar.GetButtonView(type), data);
        case BoosterType::MagicStick:
            // The ads controller fills both the plain and the disabled-period place, so an
            // unlocked magic stick outside in-app mode runs on videos.
            return Choose<GameWindowMagicStickAdsController, GameWindowMagicStickAdsController,
                          GameWindowMagicStickController, GameWindowLockedMagicStickController>(
                choice, bar.GetButtonView(type), data);
        case BoosterType::Eraser: {
            // The eraser's data also carries a toast controller, made anew for each call and
            // shared with the data's copies.
            const EraserControllerData eraserData(
                &board, isLocked, std::make_shared<EraserToastController>(bar.GetEraserToast(), &board));
            return Choose<GameWindowEraserToggleAdsController, GameWindowEraserToggleAdsController,
                          GameWindowEraserToggleController, GameWindowLockedEraserToggleController>(
                choice, bar.GetToggleView(type), eraserData);
        }
        case BoosterType::Grid:
            // The standard boosters give the grid away.
            if (!isInApp && _boostersLockDataProvider.Composition() == game_data::Booster2Type::Default) {
                return MakeContentController<GameWindowGridToggleController>(bar.GetToggleView(type), data);
            }
            return Choose<GameWindowGridToggleAdsControllerAndroid, GameWindowGridToggleAdsControllerAndroid,
                          GameWindowGridToggleInAppsController, GameWindowLockedGridToggleInAppsController>(
                choice, bar.GetToggleView(type), data);
        default:
            throw std::out_of_range(
                fmt::format("there is no controller for {}, isInApp: {}, ", EnumName(type), isInApp) +
                fmt::format("isLocked: {}", isLocked));
    }
}

}  // namespace veltrix::screens
