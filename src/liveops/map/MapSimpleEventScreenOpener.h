#pragma once

#include <string>

#include "liveops/events_ui/core/CommonEventScreenOpenerBase.h"
#include "liveops/map/MapSimpleEvent.h"

namespace veltrix::map {

/// The framework's screen-opening flow for one map event.
class MapSimpleEventScreenOpener final : public events_ui::CommonEventScreenOpenerBase<MapSimpleEvent> {
public:
    explicit MapSimpleEventScreenOpener(MapSimpleEvent& event);

    /// Asked before opening from the win screen: the same answer as the opening flow's.
    bool NeedTryOpenEventScreen(std::string& reason) const { return IsCanTryOpenEventScreen(reason); }

protected:
    bool IsCanTryOpenEventScreen(std::string& reason) const override;
    events::CommonEventPackagesController* Packages() const override;
    bool IsInternetReachable() const override;
    /// The base's own answer is always yes, which after failed downloads on a full disk restarted them behind a
    /// loading screen where the no-disk-space alert belongs.
    bool IsHaveSpaceToDownload() const override;
};

}  // namespace veltrix::map
