#pragma once

#include <string>
#include <string_view>

#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/states/CommonEventTypeStateController.h"
#include "liveops/map/MapRecords.h"

namespace veltrix::map {

class MapSimpleAnalytics;
class MapSimpleController;
class MapSimpleEvent;

using MapSimpleEventFinishConditionBase = events::CommonEventFinishConditionBase;
using MapSimpleEventFinishConditionComplete = events::CommonEventFinishConditionComplete;
using MapSimpleEventFinishConditionTimeout = events::CommonEventFinishConditionTimeout;
using MapSimpleEventFinishConditions = events::CommonEventFinishConditions;

/// One map event's life on the framework's shared one: it launches the event once its Banner package is registered
/// (banner, Active), opens its full UI once all four are, and shows or skips its finish. A completed map is Finished
/// at once.
class MapSimpleEventStateController final
    : public events::CommonEventTypeStateController<MapSimpleEventMetaData, MapSimpleController, MapSimpleEvent,
                                                    MapSimpleAnalytics> {
public:
    static constexpr std::string_view kTag = "[state_controller]";

    MapSimpleEventStateController(MapSimpleController& controller, MapSimpleEvent& event);

    /// The registrar registered a package.
    void TryLaunch();
    void OnBannerShown(const std::string&) { CommonEventStateController::OnBannerShown(); }
    void OnTutorialPopupOpen() { _isOpenTutorialPopup = true; }
    void OnTutorialPopupClosed() { _isOpenTutorialPopup = false; }
    void OnRewardPopupOpen() { _isOpenRewardPopup = true; }
    void OnRewardPopupClosed() { _isOpenRewardPopup = false; }

protected:
    void OnStartReached() override { TryLaunch(); }
    void OnEventTerminated() override;
    void CloseOwnPopups() override;
    /// Only a banner that went after the finish was seen tells that the event finished.
    bool FinishesOnTermination() const override { return false; }

private:
    void ShowBanner();

    bool _isOpenTutorialPopup = false;
    bool _isOpenRewardPopup = false;
};

}  // namespace veltrix::map
