#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "engine/base/Object.h"
#include "liveops/map/MapSimpleSubControllers.h"

namespace veltrix::map {

class MapSimpleController;

/// The map events' levels: it asks the game to start them, hands out their descriptions from the event's Levels
/// package, and takes their results to analytics, to the onboarding and to the event's progress.
class SubControllerLevels final : public Object, public IMapSimpleLevels {
public:
    static constexpr std::string_view kTag = "[levels]";

    explicit SubControllerLevels(MapSimpleController& controller) : _controller(controller) {}

    void InvokeRequestLevelStart(MapSimpleEvent& event, events::EventPlayRequest request) override;
    void InvokeRequestLevelStartAny(MapSimpleEvent& event) override;

    std::optional<Bytes> GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const override;
    void EventLevelStarted(const events::EventPlayRequest& request) override;
    void EventLevelCompleted(const events::EventPlayRequest& request, uint32_t timeSec,
                             const events::EventBoosters& boosters) override;
    void EventLevelLose(const events::EventPlayRequest& request, uint32_t timeSec) override {
        EventLevelLose(request, timeSec, nullptr, {});
    }
    void EventLevelLose(const events::EventPlayRequest& request, uint32_t timeSec,
                        const events::EventBoosters* boosters, const std::any& additionalData) override;
    using IMapSimpleLevels::EventLevelCompleted;
    using IMapSimpleLevels::EventLevelLose;
    void EventLevelProgressChanged(const events::EventPlayRequest& request, float progress) override;
    /// Every event's level progress, whatever the flag says: a map level left midway starts over.
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    MapSimpleController& _controller;
};

}  // namespace veltrix::map
