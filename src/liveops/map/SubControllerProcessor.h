#pragma once

#include "liveops/events/types/CommonEventListsProcessor.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/SubControllerCommonData.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::map {

class MapSimpleController;

/// The module's live map events, in creation order: the framework's processor over the common data's lists.
class SubControllerProcessor final : public events::CommonEventListsProcessor<MapSimpleEvent, SubControllerCommonData> {
public:
    SubControllerProcessor(MapSimpleController& controller, platform::IQuilUtils* utils);

    /// Handed to each event's packages.
    platform::IQuilUtils* QuilUtils() const { return _quilUtils; }

protected:
    bool IsConfigValid(const events::MasterConfigEvent& config) const override;
    Instance CreateEventInstance(const events::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(MapSimpleEvent& event) override;

private:
    MapSimpleController& _controller;
    platform::IQuilUtils* _quilUtils;
};

}  // namespace veltrix::map
