/*
 * Takes a tap on an event's banner through to the event screen and keeps the banner's countdown in
 * step with the event's state. A tap first passes the gradual-launch check, which may end it with
 * a popup; otherwise it opens the screen at once or subscribes to the package result and starts a
 * download. That result ends the subscription and hands over to a coroutine that opens the screen
 * once the loading time is served. One flag records whether the subscription stands, and the event
 * is found by id at each step, since it may go while a download runs.
 */
#include "liveops/preparation/banner/EventPreparationBannerStrategy.h"

#include <algorithm>

#include "core/app/ApplicationUtils.h"
#include "core/runtime/RoutineManager.h"
#include "core/time/KTime.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/banner/EventPreparationUiBanner.h"
#include "liveops/preparation/ui/PreparationScreens.h"

namespace veltrix::preparation {
namespace {

/// Ends the wait no earlier than the loading screen's least time, and not at all for a strategy that is gone.
Routine OpenLater(Ref<EventPreparationBannerStrategyDefault> strategy, EventPreparationController* controller,
                  uint32_t eventId, events::PackageCallbackReason reason, double seconds) {
    co_await WaitSeconds(seconds);
    // The controller is a raw pointer, touched only once the strategy is known to have outlived
    // the wait.
    if (strategy.Get()) controller->Screens().OpenEventScreenFromBanner(reason, eventId);
}

}  // namespace

// Null once the controller no longer holds the id, so callers check the result each time.
PreparationEvent* EventPreparationBannerStrategyBase::Event() const {
    return _controller.GetEvent(_eventId);
}

void EventPreparationBannerStrategyDefault::OnStateChanged(PreparationEventState state) {
    EventPreparationUiBanner* banner = Banner();
    if (!banner) return;
    switch (state) {
        case PreparationEventState::Active:
        case PreparationEventState::Completed: banner->SetupCountdown(); break;
        case PreparationEventState::Finished: banner->StopCountdown(); break;
        default: break;
    }
}

void EventPreparationBannerStrategyDefault::OnDestroyBanner() {
    if (EventPreparationUiBanner* banner = Banner()) banner->StopCountdown();
}

void EventPreparationBannerStrategyDefault::OnClick() {
    PreparationEvent* event = Event();
    if (!event) return;
    event->Onboarding().BannerClick();
    Controller().Sounds().PlayClickSound(EventId());
    EventPreparationAnalytics::OnBannerClick(*event, Banner() ? Banner()->BannerType() : std::string());
    EventDataController& data = event->EventData();
    events::CommonEventGradualLaunch* gradual = event->GradualLaunch();
    // Both flags are needed to unlock: with the conditions passed but the banner animation not yet
    // shown, the tap still counts as locked.
    const bool locked =
        gradual && gradual->IsConditionsExist() && !data.Fields().needSkipFinishPopup &&
        (!data.HasFlag(EventFlags::GradualConditionsPassed) || !data.HasFlag(EventFlags::GradualBannerAnimationShown));
    if (locked) {
        PackagesController& packages = event->Packages();
        // Reading the resources descriptor tells whether the package brings a locked popup.
        const std::shared_ptr<EventPreparationData> resources = packages.GetResourcesData();
        if (packages.HasGradualPopup() == false) {
            // Nothing to explain the lock with, so the event opens for good.
            for (const uint64_t flag : {EventFlags::GradualConditionsPassed, EventFlags::GradualAnimationShown,
                                        EventFlags::GradualBannerAnimationShown}) {
                data.SetFlag(flag, true);
            }
            // With the flags stored, the next tap skips this whole branch.
            data.Save();
        } else if (IPreparationPopups* popups = Controller().Screens().Popups();
                   resources && popups &&
                   popups->TryOpenGradualLaunchLockedPopup(*event, *resources, "g_event_banner_active")) {
            return;
        }
    }
    // Also reached by a locked event whose resources or popup are not available, so that the tap
    // can still start the download.
    TryOpenEvent();
}

void EventPreparationBannerStrategyDefault::TryOpenEvent() {
    PreparationEvent* event = Event();
    // A second tap during a download stops here, which keeps the handler from being subscribed
    // twice.
    if (!event || _isListening) return;
    PreparationScreens& screens = Controller().Screens();
    if (event->Packages().IsAllPackagesLoaded() && event->IsBalancePrepared()) {
        return screens.OpenEventScreenFromBanner(events::PackageCallbackReason::Success, EventId());
    }
    if (!core::ApplicationUtils::IsInternetConnection()) {
        return screens.OpenEventScreenFromBanner(events::PackageCallbackReason::NoInternet, EventId());
    }
    _startLoadingTime = core::KTime::Now();
    if (!events_ui::SubControllerUi::Instance().ShowLoadingScreen(Action(this, [this] { StopListening(); }),
                                                                  event->AnalyticsMeta())) {
        return;
    }
    // Subscribed and flagged before the download starts, so a result raised within that call is
    // still handled.
    event->Packages().ResourcesLoaded.Subscribe(this, &EventPreparationBannerStrategyDefault::OnResourcesLoaded);
    _isListening = true;
    event->Packages().DownloadResources();
}

void EventPreparationBannerStrategyDefault::OnResourcesLoaded(events::PackageCallbackReason reason) {
    StopListening();
    // The clock may have moved back meanwhile: then the loading screen stays its shortest time.
    const auto elapsedMs =
        static_cast<int64_t>(std::max((core::KTime::Now() - _startLoadingTime).TotalMilliseconds(), 0.0));
    // After 300 ms, 700 ms are left, which gives 0.7 s; from 1000 ms on the wait is 0.
    const double seconds = elapsedMs >= kMinLoadingTimeMs ? 0 : double(kMinLoadingTimeMs - elapsedMs) / 1000;
    core::RoutineManager::StartCor(
        OpenLater(Ref<EventPreparationBannerStrategyDefault>(this), &Controller(), EventId(), reason, seconds));
}

// Harmless to repeat: the result, the loading screen's callback and the destructor can each call
// it, and only the first call after a subscription unsubscribes.
void EventPreparationBannerStrategyDefault::StopListening() {
    if (!_isListening) return;
    _isListening = false;
    if (PreparationEvent* event = Event()) {
        event->Packages().ResourcesLoaded.Unsubscribe(this, &EventPreparationBannerStrategyDefault::OnResourcesLoaded);
    }
}

}  // namespace veltrix::preparation
