/*
 * Carries level play between the events and the game. Requests go out through RequestLevelStart,
 * and results come back with the same request type, whose event id is used to find the live event;
 * a result for an event no longer found is dropped. Handlers that both report and change progress
 * send the report first, because it reads the current stage.
 */
#include "liveops/postcard/levels/SubControllerLevels.h"

#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

using events::EventTypeAnalytics;

namespace {

platform::AnalyticsParams Additions(const PostcardEvent& event) {
    return PostcardAnalytics::GetAdditionsDict(&event).value_or(platform::AnalyticsParams());
}

}  // namespace

// Fills in the type, analytics id and segment only. The caller must already have set the event id,
// since the result handlers look the event up by it.
void SubControllerLevels::InvokeRequestLevelStart(PostcardEvent& event, events::EventPlayRequest request) {
    request.eventType = Constants::Common::EventTypeId;
    request.eventAnalyticsId = event.AnalyticsEventMeta().analyticsId;
    request.segment = event.MetaData().segment;
    RequestLevelStart.Raise(request);
}

// Starts from an empty request, so the event id is set here. The any-level flag takes the place of
// a level id.
void SubControllerLevels::InvokeRequestLevelStartAny(PostcardEvent& event, Ref<Node> playButton) {
    events::EventPlayRequest request;
    request.eventType = Constants::Common::EventTypeId;
    request.eventId = event.EventId();
    request.eventAnalyticsId = event.AnalyticsEventMeta().analyticsId;
    request.playButton = std::move(playButton);
    request.SetUseAnyLevel(true);
    RequestLevelStart.Raise(request);
}

// Gives nothing when the event is gone or the framework's packages are not available. The bytes
// come from the event's `current` packages, not from those waiting in `update`.
std::optional<Bytes> SubControllerLevels::GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const {
    const PostcardEvent* event = _controller.GetEvent(eventId);
    const events::SubControllerPackages* packages = _controller.Packages();
    if (!event || !packages) return std::nullopt;
    return events::GetLevelsPackageBytes(*packages, event->MetaData().packagesData.current, fileHash);
}

void SubControllerLevels::EventLevelStarted(const events::EventPlayRequest& request) {
    PostcardEvent* event = _controller.GetEvent(request.eventId);
    if (!event) return;
    platform::AnalyticsParams extras = Additions(*event);
    extras.emplace_back("loc", event->Progress().GetLevelAnalyticsLoc(request.levelId));
    // Stages are reported counting from one, so an index of 0 goes out as 1. The null boosters and
    // zero time are there because the level has only just begun.
    EventTypeAnalytics::Level("lo_level_start", event->AnalyticsEventMeta(), request, event->MetaData().segment,
                              event->Progress().CurrentStageIndex() + 1, nullptr, 0, extras);
    event->Onboarding().LevelStarted();
}

void SubControllerLevels::EventLevelCompleted(const events::EventPlayRequest& request, uint32_t timeSec,
                                              const events::EventBoosters& boosters) {
    PostcardEvent* event = _controller.GetEvent(request.eventId);
    if (!event) return;
    // The stage is the one the level was won on, before the win moves it on.
    platform::AnalyticsParams extras{{"loc", event->Progress().GetLevelAnalyticsLoc(request.levelId)}};
    EventTypeAnalytics::Merge(extras, Additions(*event));
    EventTypeAnalytics::Level("lo_level_finish", event->AnalyticsEventMeta(), request, event->MetaData().segment,
                              event->Progress().CurrentStageIndex() + 1, &boosters, timeSec, extras);
    event->Onboarding().LevelFinished();
    // Has to come after the report above. If a win moved the index from 0 to 1 first, a level won
    // on stage 1 would be reported as stage 2.
    event->Progress().LevelCompleted(request, timeSec);
}

// Boosters come as a pointer here and are passed on as received. Unlike a win, a loss adds no
// "loc" of its own and does not notify onboarding.
void SubControllerLevels::EventLevelLose(const events::EventPlayRequest& request, uint32_t timeSec,
                                         const events::EventBoosters* boosters, const std::any&) {
    PostcardEvent* event = _controller.GetEvent(request.eventId);
    if (!event) return;
    EventTypeAnalytics::Level("lo_level_lose", event->AnalyticsEventMeta(), request, event->MetaData().segment,
                              event->Progress().CurrentStageIndex() + 1, boosters, timeSec, Additions(*event));
    event->Progress().LevelFailed(request);
}

void SubControllerLevels::EventLevelProgressChanged(const events::EventPlayRequest& request, float progress) {
    if (PostcardEvent* event = _controller.GetEvent(request.eventId)) {
        event->Progress().LevelProgressChanged(request, progress);
    }
}

// Applies to all live events; the flag is handed on, and each event's progress decides what to
// clear.
void SubControllerLevels::ClearEventsLevelsProgress(bool onlyLevelsInProgress) {
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        event->Progress().ClearLevelsProgress(onlyLevelsInProgress);
    }
}

}  // namespace veltrix::postcard
