#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "liveops/events/EventLinks.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/types/EventNotificationPlanner.h"

// Three of the features that the postcard type offers the framework: its reminders, its deep link and the keys that
// the game's other levels earn.
namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

class PostcardFeatureNotifications final : public events::IEventTypeFeatureNotifications {
public:
    static constexpr std::string_view kTag = "[notifications]";
    using Priority = events::EventNotificationKind;

    explicit PostcardFeatureNotifications(PostcardController& controller) : _controller(controller) {}

    using PlannedEvent = events::EventNotificationPlanned<Priority>;

    std::vector<events::EventNotificationData> GetNotifications() const override;
    /// As seen at `now`, the device's local time; none when the module holds no events.
    std::optional<std::vector<events::EventNotificationData>> GetNotificationsAt(DateTime now) const;
    /// The reminders of the events in their order, no day taken twice.
    static std::vector<events::EventNotificationData> Plan(DateTime now, const std::vector<PlannedEvent>& events);

private:
    PostcardController& _controller;
};

class PostcardFeatureDeeplink final : public events::IEventTypeFeatureDeeplink {
public:
    explicit PostcardFeatureDeeplink(PostcardController& controller) : _controller(controller) {}

    /// "postcard" or "postcard?eventid=N": true when the event screen opened.
    bool TryOpenByDeeplink(const events::EventDeeplink& deepLink) override;

private:
    /// The event that was asked for, or null; `found` is the event to report.
    bool TryOpenEvent(uint32_t eventId, PostcardEvent*& found);
    bool TryOpenAny(PostcardEvent*& found);
    bool IsOpenable(const PostcardEvent& event) const;

    PostcardController& _controller;
};

class PostcardFeatureAnyLevels final : public events::IEventTypeFeatureAnyLevels {
public:
    /// `countedGameModes` empty counts every mode.
    PostcardFeatureAnyLevels(PostcardController& controller, std::vector<int32_t> countedGameModes)
        : _controller(controller), _countedGameModes(std::move(countedGameModes)) {}

    void AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty,
                           const std::any& additionalData) override;
    void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty) override {
        AnyLevelCompleted(id, mode, difficulty, std::any());
    }
    using events::IEventTypeFeatureAnyLevels::AnyLevelLose;

private:
    bool IsCounted(int32_t mode) const;
    /// Live, in the keys mode, and past its gradual launch.
    static bool IsEarning(const PostcardEvent& event);

    PostcardController& _controller;
    std::vector<int32_t> _countedGameModes;
};

}  // namespace veltrix::postcard
