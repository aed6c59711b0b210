/*
 * Gives booster controllers their common services and the steps they share, from badge data to the
 * get-booster popup and the rewarded video. Most methods pass a question on to a service fetched
 * once in the constructor. The video request is the longest path: it reports the need, asks for
 * the reward, and then splits into paying the player and, in a custom composition, using the
 * booster at once.
 */
#include "board/GameController.h"
#include "board/boosters/BoostersController.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/feedback/HapticController.h"
#include "screens/game/boosters/BoosterControllerBase.h"
#include "screens/game/popups/get_booster/GetBoosterPopupController.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {
namespace {

using core::ProjectContext;

constexpr char kRewarded[] = "rewarded";
/// What a video would give, as the badge of an empty button tells.
constexpr int kAdIncreaseAmount = 2;

}  // namespace

// The rewarded facade alone is fetched with `GetInstance` and may be null, so
// `RequestBoosterForVideo` tests it before use.
BoosterControllerServices::BoosterControllerServices()
    : _inventory(&ProjectContext::Require<game_data::UserInventoryManager>()),
      _gameController(&ProjectContext::Require<board::GameController>()),
      _haptic(&ProjectContext::Require<game_services::HapticController>()),
      _boostersController(&ProjectContext::Require<board::BoostersController>()),
      _analytics(&ProjectContext::Require<game_services::CurrencyAnalyticsController>()),
      _configGroups(&ProjectContext::Require<game_data::ConfigGroups>()),
      _rewardedFacade(ProjectContext::GetInstance<RewardedFacade>()) {}

// The ad increase is only what the badge displays. The amount really added after a video is the
// count that the reward callback receives, so changing the constant does not change the grant.
kit::QuilBoosterButtonData BoosterControllerServices::StandardButtonData(int amount) {
    return {.buttonLayout = kit::QuilBoosterButtonData::ButtonLayout::Normal,
            .showAdOnZero = true,
            .amount = amount,
            .adIncreaseAmount = kAdIncreaseAmount};
}

bool BoosterControllerServices::IsAnyBoosterActive() const {
    return _boostersController->IsAnyBoosterActive();
}

bool BoosterControllerServices::IsInApp() const {
    return _configGroups->InApps().IsInApp();
}

bool BoosterControllerServices::IsInAppFeaturesActive() const {
    return _configGroups->InApps().IsInAppFeaturesActive();
}

bool BoosterControllerServices::IsCustomComposition() const {
    return _configGroups->BoosterButtons().IsCustomComposition();
}

int BoosterControllerServices::Count(game_data::StoreFrontCurrencies currency) const {
    // What the badge shows: a grant that a popup has yet to tell of is not spent before it is seen.
    return _inventory->GetShownCount(currency);
}

void BoosterControllerServices::PlaySelectionHaptic() const {
    _haptic->Play(platform::HapticPattern::Selection);
}

void BoosterControllerServices::OpenGetBoosterPopup(game_data::BoosterType type,
                                                    IGameWindowBoosterController& controller) {
    kit::PlayClick();
    if (auto* windows = ProjectContext::GetInstance<ui::IWindowsManager>()) {
        // The popup's settings keep a plain pointer to the controller, which therefore has to stay
        // alive for as long as the popup may call it.
        windows->Open<GetBoosterPopupController>(GetBoosterPopupSettings{type, &controller}, true);
    }
}

void BoosterControllerServices::RequestBoosterForVideo(VideoRequest request) {
    // Reported before the facade is tested, so the need is counted even where no video can be
    // offered.
    _analytics->SendHintNeeded(request.analyticsType, 1, kRewarded);
    if (!_rewardedFacade) return;
    // The callbacks copy these references and the request instead of capturing `this`, because the
    // video may end after the controller is gone.
    const Ref<game_data::UserInventoryManager> inventory = _inventory;
    const Ref<game_services::CurrencyAnalyticsController> analytics = _analytics;
    const auto onAdCompleted = [inventory, analytics, request](int32_t count, const auto&) {
        // The item is added before the report and before `onGranted`, so that step finds the
        // inventory already updated. A count of 2 adds 2 and reports 2. `onGranted` runs without a
        // test of the view, so callers must let it cope with a closed window.
        inventory->AddItem(request.currency, count);
        if (analytics) analytics->SendHintAdd(request.analyticsType, count, kRewarded);
        if (request.onGranted) request.onGranted();
    };
    const Ref<game_data::ConfigGroups> groups = _configGroups;
    const auto onRequestCompleted = [groups, request](const RewardRequestCompletionData& result) {
        // A custom composition uses what the video brought at once.
        if (result.adCompleted && request.view && groups->BoosterButtons().IsCustomComposition() && request.useNow) {
            request.useNow();
        }
    };
    // A watched video is paid even when its window has gone meanwhile; only its use at once needs the view.
    _rewardedFacade->GetReward(request.placement, {inventory, onAdCompleted}, {request.view, onRequestCompleted});
}

}  // namespace veltrix::screens
