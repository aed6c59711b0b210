/*
 * Carries levels between the map events and the game. Outgoing requests are stamped with the
 * event's identity and raised through RequestLevelStart; a start, win, loss or progress report
 * comes back with the request, whose event id finds the event again. Starts, wins and losses are
 * logged to analytics, while wins, losses and progress changes also go to the event's progress
 * controller.
 */
#include "liveops/map/SubControllerLevels.h"

#include <algorithm>

#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"

namespace veltrix::map {

using events::EventTypeAnalytics;

namespace {

/// The stage that analytics name: 1 on the first.
uint32_t StageNumber(const MapSimpleEvent& event) {
    return event.Progress().CurrentStageIndex() + 1;
}

}  // namespace

void SubControllerLevels::InvokeRequestLevelStart(MapSimpleEvent& event, events::EventPlayRequest request) {
    // The request was taken by value, so these stamps stay off the caller's own object. The event
    // id matters most: each later report looks its event up by it.
    request.eventType = Constants::Common::EventTypeId;
    request.eventId = event.AnalyticsEventMeta().eventId;
    request.eventAnalyticsId = event.AnalyticsEventMeta().analyticsId;
    request.segment = event.MetaData().segment;
    RequestLevelStart.Raise(request);
}

void SubControllerLevels::InvokeRequestLevelStartAny(MapSimpleEvent& event) {
    events::EventPlayRequest request;
    request.eventType = Constants::Common::EventTypeId;
    request.eventId = event.AnalyticsEventMeta().eventId;
    request.eventAnalyticsId = event.AnalyticsEventMeta().analyticsId;
    // No level is picked here; the request tells only the mode, Universal for a universal event
    // and Self for any other.
    request.levelMode = event.IsEventUniversal() ? events::EventLevelMode::Universal : events::EventLevelMode::Self;
    RequestLevelStart.Raise(request);
}

std::optional<Bytes> SubControllerLevels::GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const {
    const MapSimpleEvent* event = _controller.GetEvent(eventId);
    const events::SubControllerPackages* packages = _controller.Packages();
    if (!event || !packages) return std::nullopt;
    // Reads from the `current` packages, not from the `update` set that a newer configuration
    // fills, so the bytes belong to the set the event runs on.
    return events::GetLevelsPackageBytes(*packages, event->MetaData().packagesData.current, fileHash);
}

void SubControllerLevels::EventLevelStarted(const events::EventPlayRequest& request) {
    MapSimpleEvent* event = _controller.GetEvent(request.eventId);
    // A report whose event is not found is dropped whole: no analytics, no onboarding, no
    // progress.
    if (!event) return;
    // The segment is the event's own at this moment, not the one stamped on the request. A start
    // has no boosters or time to tell, hence the null and 0.
    EventTypeAnalytics::Level("lo_level_start", event->AnalyticsEventMeta(), request, event->MetaData().segment,
                              StageNumber(*event), nullptr, 0, {});
    event->Onboarding().LevelStarted();
}

void SubControllerLevels::EventLevelCompleted(const events::EventPlayRequest& request, uint32_t timeSec,
                                              const events::EventBoosters& boosters) {
    MapSimpleEvent* event = _controller.GetEvent(request.eventId);
    if (!event) return;
    // The stage is the one the level was won on, before the win moves it on.
    EventTypeAnalytics::Level("lo_level_finish", event->AnalyticsEventMeta(), request, event->MetaData().segment,
                              StageNumber(*event), &boosters, timeSec, {});
    event->Onboarding().LevelFinished();
    event->Progress().LevelCompleted(timeSec);
}

void SubControllerLevels::EventLevelLose(const events::EventPlayRequest& request, uint32_t timeSec,
                                         const events::EventBoosters* boosters, const std::any&) {
    MapSimpleEvent* event = _controller.GetEvent(request.eventId);
    if (!event) return;
    // Boosters come as a pointer here and may be null, while a win always has them.
    EventTypeAnalytics::Level("lo_level_lose", event->AnalyticsEventMeta(), request, event->MetaData().segment,
                              StageNumber(*event), boosters, timeSec, {});
    // A loss clears only the progress inside the level, so the player retries the same level.
    event->Progress().LevelFailed();
}

void SubControllerLevels::EventLevelProgressChanged(const events::EventPlayRequest& request, float progress) {
    // The controller clamps the value, so a report of 1.2 is kept as 1.
    if (MapSimpleEvent* event = _controller.GetEvent(request.eventId)) event->Progress().LevelProgressChanged(progress);
}

void SubControllerLevels::ClearEventsLevelsProgress(bool) {
    // Goes over every live event, whatever the flag passed in; stage and level are not what this
    // call resets.
    for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
        event->Progress().ClearCurrentLevelProgress();
    }
}

}  // namespace veltrix::map
