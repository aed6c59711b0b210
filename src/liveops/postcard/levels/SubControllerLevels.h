/*
 * Declares the level side of the postcard events as one object over the controller it is given. A
 * start request names the event, a report names the play request, and level bytes are looked up by
 * event id and file hash, so the class keeps no per-level state of its own.
 */
#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "engine/base/Object.h"
#include "liveops/postcard/PostcardSubControllers.h"

namespace veltrix::postcard {

class PostcardController;

/// The postcard events' levels: it asks the game to start them, hands out their descriptions from the Levels
/// package, and takes their results to analytics and to the event's progress.
class SubControllerLevels final : public Object, public IPostcardLevels {
public:
    static constexpr std::string_view kTag = "[levels]";

    explicit SubControllerLevels(PostcardController& controller) : _controller(controller) {}

    void InvokeRequestLevelStart(PostcardEvent& event, events::EventPlayRequest request) override;
    void InvokeRequestLevelStartAny(PostcardEvent& event, Ref<Node> playButton) override;

    std::optional<Bytes> GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const override;
    void EventLevelStarted(const events::EventPlayRequest& request) override;
    void EventLevelCompleted(const events::EventPlayRequest& request, uint32_t timeSec,
                             const events::EventBoosters& boosters) override;
    // Ends in the longer form below with null boosters and an empty `std::any`, so both kinds of
    // loss run through one implementation. That implementation therefore has to accept a null
    // `boosters`.
    void EventLevelLose(const events::EventPlayRequest& request, uint32_t timeSec) override {
        EventLevelLose(request, timeSec, nullptr, {});
    }
    void EventLevelLose(const events::EventPlayRequest& request, uint32_t timeSec,
                        const events::EventBoosters* boosters, const std::any& additionalData) override;
    using IPostcardLevels::EventLevelCompleted;
    using IPostcardLevels::EventLevelLose;
    void EventLevelProgressChanged(const events::EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    // Held by reference and not owned: the controller has to outlive this object.
    PostcardController& _controller;
};

}  // namespace veltrix::postcard
