#pragma once

#include <memory>
#include <optional>

#include "liveops/events/types/CommonEventListsProcessor.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/SubControllerCommonData.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::postcard {

class PostcardController;

/// The module's live events: the framework's processor, whose hooks move the metadata through the common data.
class SubControllerProcessor final : public events::CommonEventListsProcessor<PostcardEvent, SubControllerCommonData> {
public:
    SubControllerProcessor(PostcardController& controller, platform::IQuilUtils* utils);

    void Initialize() {}
    /// Handed to each event's packages.
    platform::IQuilUtils* QuilUtils() const { return _quilUtils; }

protected:
    bool IsConfigValid(const events::MasterConfigEvent& config) const override;
    Instance CreateEventInstance(const events::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(PostcardEvent& event) override;

private:
    PostcardController& _controller;
    platform::IQuilUtils* _quilUtils;
};

}  // namespace veltrix::postcard
