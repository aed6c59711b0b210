/*
 * Supplies the hooks of the shared live-event processor: one checks a configuration, one makes the
 * event, one hands a finished event's metadata to the controller for termination.
 */
#include "liveops/postcard/SubControllerProcessor.h"

#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardExt.h"

namespace veltrix::postcard {

SubControllerProcessor::SubControllerProcessor(PostcardController& controller, platform::IQuilUtils* utils)
    : CommonEventListsProcessor(Constants::Common::EventTypeId, controller.CommonData()),
      _controller(controller),
      _quilUtils(utils) {}

bool SubControllerProcessor::IsConfigValid(const events::MasterConfigEvent& config) const {
    return MasterConfigEventExt::ValidatePostcard(&config);
}

SubControllerProcessor::Instance SubControllerProcessor::CreateEventInstance(const events::MasterConfigEvent& config) {
    bool isNew = false;
    // The lookup comes before construction and tells through `isNew` whether the metadata is new.
    // The report waits until the event exists, because it takes the event itself.
    Common().GetMetaData(config, isNew);
    auto event = std::make_shared<PostcardEvent>(config, _controller);
    if (isNew) PostcardAnalytics::StateNew(*event);
    return event;
}

void SubControllerProcessor::MoveEventToFullyFinished(PostcardEvent& event) {
    _controller.TerminateEvent(event.MetaData());
}

}  // namespace veltrix::postcard
