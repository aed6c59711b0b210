#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ids/QuilId.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/events/CommonEventsProcessorBase.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events/states/CommonEventTerminator.h"
#include "liveops/events/types/CommonEventAwardsController.h"
#include "liveops/events/types/CommonEventInstance.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/MapSimpleEventOnboarding.h"
#include "liveops/map/MapSimpleEventProgressController.h"
#include "liveops/map/MapSimpleEventStateController.h"
#include "liveops/map/MapSimpleStorage.h"
#include "liveops/map/MapSimpleSubControllers.h"
#include "liveops/map/SubControllerCommonData.h"

namespace veltrix::map {

class MapSimpleController;
class MapSimpleEventScreenOpener;

/// The configured award of each medal, keyed by the balance's award value.
using MapSimpleEventAwardsController = events::CommonEventAwardsController;

/// One map event of the master configuration, from the configuration that brings it until it is terminated. Its
/// metadata lives in the module's lists (`MetaData` finds it), its progress in its own record.
class MapSimpleEvent final : public events::CommonEventInstance<MapSimpleEvent, MapSimpleController,
                                                                SubControllerCommonData, MapSimpleEventMetaData> {
public:
    static constexpr std::string_view kTag = "[event]";

    MapSimpleEvent(events::MasterConfigEvent config, MapSimpleController& controller);
    ~MapSimpleEvent() override;

    // The framework's side.
    void Initialize() override;
    void UpdateConfig(const events::MasterConfigEvent& config) override;

    bool IsEventUniversal() const { return _progress.IsEventUniversal(); }
    /// The configuration holds the condition that never passes (100).
    bool HasImpossibleCondition() const;

    // The registrar's callbacks.
    void SetBanner(MapSimpleEventUiBanner banner) { _banner = std::move(banner); }
    void SetBundle(std::shared_ptr<const MapSimpleEventBundleData> bundle) { _bundle = std::move(bundle); }
    void SetBalance(std::shared_ptr<const MapSimpleEventBalanceData> balance, bool segmentChanged, uint8_t newSegment);
    void UnregisterAll();

    void OnBannerShown(const std::string& bannerType) { _stateController.OnBannerShown(bannerType); }
    void OnBannerHide() { _stateController.OnBannerHide(); }
    /// The finish popup of a finished event, once; false when none opened.
    bool TryShowFinishPopupFromStartScreen(Action onDone);
    /// After the screen's step animation: the step's rewards and medal, the step marked watched once the popup has
    /// closed. Without anything the game can show, the step is marked watched and `onClosed` is not called.
    void ShowRewardsPopup(Action onClosed);
    void RequestStartLevel(Ref<Node> playButton);
    void RequestStartAnyLevel();

    // Parts.
    MapSimpleEventDataProvider& DataProvider() { return _dataProvider; }
    events::PaidLevelsMarks& PaidLevels() { return _paidLevels; }
    MapSimpleEventStateController& StateController() { return _stateController; }
    MapSimpleEventProgressController& Progress() { return _progress; }
    const MapSimpleEventProgressController& Progress() const { return _progress; }
    MapSimpleEventAwardsController& EventAwardsController() { return _awards; }
    MapSimpleEventOnboarding& Onboarding() { return _onboarding; }
    MapSimpleEventScreenOpener& ScreenOpener() { return *_screenOpener; }
    /// Null until the module's packages half is bound.
    IMapSimpleEventPackagesRegistrar* PackagesRegistrar() const { return _packages.registrar.get(); }
    events::CommonEventPackagesController* PackagesController() const { return _packages.controller.get(); }
    events::CommonEventStartConditions& StartConditions() { return *_startConditions; }
    MapSimpleEventFinishConditions& FinishConditions() { return _finishConditions; }
    MapSimpleEventBannerAnalytics& BannerAnalytics() { return _bannerAnalytics; }
    const MapSimpleEventUiBanner& Banner() const { return _banner; }
    const MapSimpleEventBundleData* Bundle() const { return _bundle.get(); }

private:
    events::StartConditionList MakeConditionList(const events::MasterConfigEvent& config) const;

    MapSimpleEventDataProvider& _dataProvider;
    events::PaidLevelsMarks& _paidLevels;
    MapSimpleEventProgressController _progress;
    MapSimpleEventPackages _packages;
    MapSimpleEventAwardsController _awards;
    MapSimpleEventOnboarding _onboarding;
    std::unique_ptr<MapSimpleEventScreenOpener> _screenOpener;
    MapSimpleEventStateController _stateController;
    std::unique_ptr<events::CommonEventStartConditions> _startConditions;
    MapSimpleEventFinishConditions _finishConditions;
    MapSimpleEventBannerAnalytics _bannerAnalytics;
    MapSimpleEventUiBanner _banner;
    std::shared_ptr<const MapSimpleEventBundleData> _bundle;
};

}  // namespace veltrix::map
