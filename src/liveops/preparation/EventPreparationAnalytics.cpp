/*
 * Forwards the preparation module's failure and banner reports to the shared EventTypeAnalytics
 * builders. The three failure overloads differ only in what names the source: a caller's string, a
 * configured package, or just a package type, and each adds PreparationIdentity() first. The
 * banner report takes its metadata and content segment from the event instead, so it needs a live
 * event.
 */
#include "liveops/preparation/EventPreparationAnalytics.h"

#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/preparation/PreparationEvent.h"

namespace veltrix::preparation {

using events::EventTypeAnalytics;

void EventPreparationAnalytics::GameHandledException(std::string_view source, events::ExceptionReason reason,
                                                     std::string_view object, std::string_view message) {
    EventTypeAnalytics::HandledException(PreparationIdentity(), source, reason, object, message);
}

void EventPreparationAnalytics::GameHandledException(const events::MasterConfigEventPackage& package,
                                                     events::ExceptionReason reason, std::string_view object,
                                                     std::string_view message) {
    EventTypeAnalytics::PackageException(PreparationIdentity(), package, reason, object, message);
}

void EventPreparationAnalytics::GameHandledException(events::EventPackageType packageType,
                                                     events::ExceptionReason reason, std::string_view object,
                                                     std::string_view message) {
    EventTypeAnalytics::PackageTypeException(PreparationIdentity(), packageType, reason, object, message);
}

// The null case is decided here so that a report without an event still gets a parameter set. What
// the set holds is built by the event itself, so a new parameter belongs in
// PreparationEvent::GetAdditions().
platform::AnalyticsParams EventPreparationAnalytics::GetAdditions(PreparationEvent* event) {
    return event ? event->GetAdditions() : platform::AnalyticsParams();
}

void EventPreparationAnalytics::OnBannerClick(PreparationEvent& event, std::string_view bannerType) {
    // A click is reported "ready" whatever the banner shows: a tap on a loading banner waits for the packages.
    EventTypeAnalytics::BannerClick(event.AnalyticsMeta(), "ready", event.EventData().Fields().contentSegment,
                                    bannerType, GetAdditions(&event));
}

}  // namespace veltrix::preparation
