#pragma once

#include <memory>
#include <optional>

#include "liveops/events/CommonEventsProcessorBase.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::postcard {

class PostcardController;

/// The module's live events: the framework's processor, whose hooks move the metadata through the common data.
class SubControllerProcessor final : public events::CommonEventsProcessorBase<PostcardEvent> {
public:
    SubControllerProcessor(PostcardController& controller, platform::IQuilUtils* utils);

    void Initialize() {}
    /// The finish popup opened.
    void QuilFinishEvent(const PostcardEvent& event);
    uint32_t GetFinishedEventsCount(events::EventFinishFilter filter) const override;
    /// Handed to each event's packages.
    platform::IQuilUtils* QuilUtils() const { return _quilUtils; }

protected:
    std::optional<events::EventPlayInfo> GetEventInfo(const PostcardEvent& event) const override;
    void MarkEventsFinishedAsRemoved() override;
    bool IsConfigValid(const events::MasterConfigEvent& config) const override;
    void MarkEventsFinishedAsRemoved(const std::vector<events::MasterConfigEvent>& presented) override;
    bool IsEventFinished(const events::MasterConfigEvent& config, bool& byRemove, bool& fully) const override;
    void RestoreRemovedEvent(const events::MasterConfigEvent& config) override;
    Instance CreateEventInstance(const events::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(PostcardEvent& event) override;

private:
    PostcardController& _controller;
    platform::IQuilUtils* _quilUtils;
};

}  // namespace veltrix::postcard
