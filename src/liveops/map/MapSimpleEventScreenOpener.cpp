/*
 * Answers the shared opening flow's questions for one map event: whether its screen may open now,
 * and whether the device has the network and disk space for a package download. The state tests
 * form one chain, so an event that fails several of them reports only the first that matches, with
 * termination ahead of the metadata flags.
 */
#include "liveops/map/MapSimpleEventScreenOpener.h"

#include "engine/scene/Application.h"
#include "liveops/map/Constants.h"

namespace veltrix::map {

MapSimpleEventScreenOpener::MapSimpleEventScreenOpener(MapSimpleEvent& event)
    : CommonEventScreenOpenerBase(Constants::Common::EventTypeId, event) {}

bool MapSimpleEventScreenOpener::IsCanTryOpenEventScreen(std::string& reason) const {
    const MapSimpleEventMetaData& meta = Ev().MetaData();
    if (Ev().IsTerminated()) {
        reason = "After event was terminated";
    } else if (!meta.HasFlag(MapSimpleEventFlags::ConditionsPassed)) {
        reason = "Before start conditions passed";
    } else if (meta.HasFlag(MapSimpleEventFlags::FinishPopupShown)) {
        reason = "After finish popup shown";
    } else if (meta.HasFlag(MapSimpleEventFlags::BannerShownAfterFinish)) {
        reason = "After visit main screen on finish event";
    } else {
        // Wipes what an earlier refusal may have left in the caller's string, so a yes comes with
        // no reason.
        reason.clear();
        return true;
    }
    return false;
}

events::CommonEventPackagesController* MapSimpleEventScreenOpener::Packages() const {
    return Ev().PackagesController();
}

bool MapSimpleEventScreenOpener::IsHaveSpaceToDownload() const {
    const events::CommonEventPackagesController* packages = Packages();
    // With no packages controller there is nothing to ask, and the answer is yes.
    return !packages || packages->IsHaveSpaceToDownload();
}

bool MapSimpleEventScreenOpener::IsInternetReachable() const {
    return Application::IsOnline();
}

}  // namespace veltrix::map
