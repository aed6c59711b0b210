#include "liveops/postcard/SubControllerProcessor.h"

#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardExt.h"

namespace veltrix::postcard {

SubControllerProcessor::SubControllerProcessor(PostcardController& controller, platform::IQuilUtils* utils)
    : CommonEventsProcessorBase(Constants::Common::EventTypeId), _controller(controller), _quilUtils(utils) {}

void SubControllerProcessor::QuilFinishEvent(const PostcardEvent& event) {
    _controller.CommonData().QuilFinishEvent(event.MetaData());
}

uint32_t SubControllerProcessor::GetFinishedEventsCount(events::EventFinishFilter filter) const {
    return _controller.CommonData().GetFinishedCount(filter == events::EventFinishFilter::Win);
}

std::optional<events::EventPlayInfo> SubControllerProcessor::GetEventInfo(const PostcardEvent& event) const {
    if (event.GeneralState() != PostcardGeneralState::Active || !event.IsCanShowFullUi()) return std::nullopt;
    events::EventPlayInfo info;
    info.eventTypeId = Constants::Common::EventTypeId;
    info.eventId = event.EventId();
    info.finishDateUnixSec = event.FinishDate();
    return info;
}

void SubControllerProcessor::MarkEventsFinishedAsRemoved() {
    _controller.CommonData().SetRemovedAll();
}

bool SubControllerProcessor::IsConfigValid(const events::MasterConfigEvent& config) const {
    return MasterConfigEventExt::ValidatePostcard(&config);
}

void SubControllerProcessor::MarkEventsFinishedAsRemoved(const std::vector<events::MasterConfigEvent>& presented) {
    _controller.CommonData().SetRemoved(&presented);
}

bool SubControllerProcessor::IsEventFinished(const events::MasterConfigEvent& config, bool& byRemove,
                                             bool& fully) const {
    return _controller.CommonData().IsFinished(config, byRemove, fully);
}

void SubControllerProcessor::RestoreRemovedEvent(const events::MasterConfigEvent& config) {
    _controller.CommonData().RestoreRemoved(config);
}

SubControllerProcessor::Instance SubControllerProcessor::CreateEventInstance(const events::MasterConfigEvent& config) {
    bool isNew = false;
    _controller.CommonData().GetMetaData(config, isNew);
    auto event = std::make_shared<PostcardEvent>(config, _controller);
    if (isNew) PostcardAnalytics::StateNew(*event);
    return event;
}

void SubControllerProcessor::MoveEventToFullyFinished(PostcardEvent& event) {
    _controller.TerminateEvent(event.MetaData());
}

}  // namespace veltrix::postcard
