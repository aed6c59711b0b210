/*
 * Turns configs into live map events and hands finished ones back to the controller, on top of the
 * framework's list handling. It works on the controller's common data, which the base class
 * receives at construction.
 */
#include "liveops/map/SubControllerProcessor.h"

#include "liveops/events/types/EventConfigValidation.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"

namespace veltrix::map {

SubControllerProcessor::SubControllerProcessor(MapSimpleController& controller, platform::IQuilUtils* utils)
    : CommonEventListsProcessor(Constants::Common::EventTypeId, controller.CommonData()),
      _controller(controller),
      _quilUtils(utils) {}

bool SubControllerProcessor::IsConfigValid(const events::MasterConfigEvent& config) const {
    return events::IsValidFourPackagesConfig(&config, MapSimpleIdentity());
}

SubControllerProcessor::Instance SubControllerProcessor::CreateEventInstance(const events::MasterConfigEvent& config) {
    bool isNew = false;
    // The metadata is fetched before the event is built, and the call reports through isNew
    // whether the event is new. StateNew needs the finished event, so it waits until after
    // construction.
    Common().GetMetaData(config, isNew);
    auto event = std::make_shared<MapSimpleEvent>(config, _controller);
    if (isNew) MapSimpleAnalytics::StateNew(*event);
    return event;
}

void SubControllerProcessor::MoveEventToFullyFinished(MapSimpleEvent& event) {
    _controller.TerminateEvent(event.MetaData());
}

}  // namespace veltrix::map
