#pragma once

#include <string>
#include <string_view>

#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/states/CommonEventStateController.h"
#include "liveops/map/MapRecords.h"

namespace veltrix::map {

class MapSimpleController;
class MapSimpleEvent;

using MapSimpleEventFinishConditionBase = events::CommonEventFinishConditionBase;
using MapSimpleEventFinishConditionComplete = events::CommonEventFinishConditionComplete;
using MapSimpleEventFinishConditionTimeout = events::CommonEventFinishConditionTimeout;
using MapSimpleEventFinishConditions = events::CommonEventFinishConditions;

/// One map event's life on the framework's shared one: it launches the event once its Banner package is registered
/// (banner, Active), opens its full UI once all four are, and shows or skips its finish. A completed map is Finished
/// at once.
class MapSimpleEventStateController final : public events::CommonEventStateController<MapSimpleEventMetaData> {
public:
    static constexpr std::string_view kTag = "[state_controller]";

    MapSimpleEventStateController(MapSimpleController& controller, MapSimpleEvent& event)
        : _controller(controller), _ev(event) {}

    /// The registrar registered a package.
    void TryLaunch();
    void OnBannerShown(const std::string&) { CommonEventStateController::OnBannerShown(); }

protected:
    MapSimpleEventMetaData& MetaData() override;
    void SaveCommon() override;
    void SaveFinished() override;
    events::CommonEventTerminator& Terminator() override;
    events::CommonEventStartConditions& StartConditions() override;
    events::CommonEventFinishConditions& FinishConditions() override;
    events::CommonEventPackagesController* Packages() override;
    bool HasImpossibleCondition() const override;
    void MoveToPreRemoved() override;
    void RequestHideBanner() override;
    void ReportWait() override;
    void ReportFinish(bool won) override;
    void ReportTimeout() override;
    void ReportCompleted() override;
    void ReportTerminated() override;
    void OnSeenFinish() override;
    void OnTerminate() override;

private:
    void ShowBanner();
    void StartCheckComplete();

    MapSimpleController& _controller;
    MapSimpleEvent& _ev;
};

}  // namespace veltrix::map
