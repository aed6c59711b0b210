/*
 * Keeps the set of live events in step with the latest config and with what earlier runs left on
 * disk. Initialize must come first: it repairs the finished marks and notes whether old packages
 * have to go. SetEvents then filters the config, cleans up once per run, ends events that are no
 * longer listed, and creates or updates the rest. Each event reports its state changes back to
 * OnStateChanged, which records them and drops events that ended. Dropped events stay allocated
 * until a later SetEvents, because they may still be executing when they are dropped.
 */
#include "liveops/preparation/SubControllerProcessor.h"

#include <algorithm>
#include <array>

#include "liveops/events/types/EventConfigValidation.h"
#include "liveops/events/types/EventModuleVersion.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/preparation/EventPreparationController.h"

namespace veltrix::preparation {

using events::EventPackageType;
using events::MasterConfigEvent;
using State = PreparationEventState;

namespace {

// Given to IsValidConfigEvent as the packages an entry must have. An entry that fails is handled
// as if the config did not list it, so a running event can disappear that way.
constexpr std::array kRequiredPackages = {EventPackageType::Banner, EventPackageType::Resources,
                                          EventPackageType::Levels};

// Finished still counts as live, since such an event may have its finish popup to show before it
// becomes FullyFinished.
bool IsLive(State state) {
    return state != State::FullyFinished && state != State::DisappearedFromConfig;
}

}  // namespace

// Defined here, where PreparationEvent is a complete type, as deleting through unique_ptr
// requires.
SubControllerProcessor::~SubControllerProcessor() = default;

void SubControllerProcessor::Initialize() {
    // Runs before the version check because the marks may need mending even when the version has
    // not changed.
    MendFinishedMarks();
    EventsDataController& module = _controller.Storage().Module();
    const std::string stored = module.Version();
    if (stored == kModuleVersion) return;
    // Decided before SetVersion, which would overwrite the version being compared. This just notes
    // the need; the packages are removed in the first SetEvents, once the config is known.
    _needClearResources = events::NeedClearPackages(module.IsNew(), stored, kModuleVersion, kMinCompatibleVersion);
    module.SetVersion(std::string(kModuleVersion));
    module.Save();
}

// Merges the two lists of finished events in both directions. If the module has 7 and the copy has
// 9, both hold 7 and 9 afterwards.
void SubControllerProcessor::MendFinishedMarks() {
    PreparationStorage& storage = _controller.Storage();
    // A module record from before the marks gives them theirs.
    for (const uint32_t id : GetCachedEventsIds(State::FullyFinished)) storage.Finished().Add(id);
    // One that no copy gave back has lost them: an ended event would otherwise start again.
    for (const uint32_t id : storage.Finished().Ids()) {
        if (storage.Module().IsEventFullyFinished(id)) continue;
        storage.Module().CreateOrUpdateCachedEvent(id, State::FullyFinished);
    }
    // A module record from before the copy of its flags gives them theirs too.
    storage.Module().KeepFlags();
}

// Writes the state to the module and repeats FullyFinished in the separate copy, which
// MendFinishedMarks relies on. Code that writes to the module directly must not use it for
// FullyFinished, or the copy lags behind.
void SubControllerProcessor::CacheState(uint32_t eventId, State state) {
    PreparationStorage& storage = _controller.Storage();
    storage.Module().CreateOrUpdateCachedEvent(eventId, state);
    if (state == State::FullyFinished) storage.Finished().Add(eventId);
}

// Gives the ids by value, so callers may change the cached events while they loop over the result.
std::vector<uint32_t> SubControllerProcessor::GetCachedEventsIds(State state) {
    std::vector<uint32_t> ids;
    for (const CachedEventPersistantData& cached : _controller.Storage().Module().CachedEvents()) {
        if (cached.state == state) ids.push_back(cached.eventId);
    }
    return ids;
}

// The pointer belongs to _events. Dropped events are not found, so null covers both an unknown
// event and one that has ended.
PreparationEvent* SubControllerProcessor::GetEvent(uint32_t eventId) const {
    for (const auto& event : _events) {
        if (event->EventId() == eventId) return event.get();
    }
    return nullptr;
}

// A null list acts like an empty config, so all live events leave. The config pointers collected
// below point into the caller's list, which has to stay unchanged during the call.
void SubControllerProcessor::SetEvents(const std::vector<MasterConfigEvent>* events) {
    // Destroys the events dropped since the last call. No method of such an event may still be
    // running, so SetEvents must not be called from inside one.
    _dropped.clear();
    // Keeps the unfiltered list, so IsPackageShared also protects packages of entries that are
    // rejected below.
    _lastConfigEvents = events ? *events : std::vector<MasterConfigEvent>();
    PreparationStorage& storage = _controller.Storage();
    std::vector<const MasterConfigEvent*> config;
    if (events) {
        for (const MasterConfigEvent& event : *events) {
            if (!events::IsValidConfigEvent(&event, kRequiredPackages, PreparationIdentity())) continue;
            // A fully finished event stays out for good, even while the config still lists it.
            if (storage.Module().IsEventFullyFinished(event.meta.eventId)) continue;
            config.push_back(&event);
        }
    }
    // The cleanup concerns what earlier runs left behind, so the exchange limits it to the first
    // call. It comes before the config's events are created, which then start from the cleaned
    // records.
    if (std::exchange(_isFirstSetEvents, false)) {
        RemoveFinishedLeftovers();
        RemoveDisappearedCachedEvents(config);
        if (std::exchange(_needClearResources, false)) {
            for (const CachedEventPersistantData cached : storage.Module().CachedEvents()) {
                if (IsLive(cached.state) && storage.HasStoredConfig(cached.eventId)) {
                    RemoveCachedPackages(cached.eventId, false);
                }
            }
        }
    }
    for (const MasterConfigEvent* event : config) {
        const uint32_t id = event->meta.eventId;
        if (storage.Module().IsEventCached(id)) {
            // A known event gets the new config on disk while its cached state stays as it is.
            storage.Config(id).Config() = *event;
            storage.Config(id).Save();
        } else {
            // A module record made anew lists no event: one that ran keeps the state of its own record.
            EventDataController& record = storage.Event(id);
            // A record on disk that is Active is therefore cached as Active. No record, or one in
            // an ended state, gives New.
            const bool isRunning = record.IsExistsOnDisk() && IsLive(record.State());
            storage.Module().CreateOrUpdateCachedEvent(id, isRunning ? record.State() : State::New);
        }
    }
    // Goes through LiveEvents and not _events, because SetState can lead to OnStateChanged and
    // Drop, which erases from _events.
    for (PreparationEvent* event : _controller.LiveEvents()) {
        const bool listed = std::ranges::any_of(
            config, [&](const MasterConfigEvent* entry) { return entry->meta.eventId == event->EventId(); });
        if (listed) continue;
        const State state = event->EventData().State();
        // A Finished event has nothing left to play and ends for good. Others are marked as
        // disappeared, from where RestoreDisappeared can bring them back if the config lists them
        // again.
        if (state == State::Finished) {
            event->SetState(State::FullyFinished);
        } else if (IsLive(state)) {
            event->SetState(State::DisappearedFromConfig);
        }
    }
    // Comes last because CreateOrUpdate reads the cached states settled above.
    for (const MasterConfigEvent* event : config) CreateOrUpdate(*event);
}

void SubControllerProcessor::RemoveDisappearedCachedEvents(const std::vector<const MasterConfigEvent*>& config) {
    PreparationStorage& storage = _controller.Storage();
    // Copied, as CacheState and CreateOrUpdate change the module's list during the loop.
    const std::vector<CachedEventPersistantData> cachedEvents = storage.Module().CachedEvents();
    for (const CachedEventPersistantData& cached : cachedEvents) {
        if (!IsLive(cached.state) || !storage.HasStoredConfig(cached.eventId)) continue;
        const bool listed = std::ranges::any_of(
            config, [&](const MasterConfigEvent* event) { return event->meta.eventId == cached.eventId; });
        if (listed) continue;
        EventDataController& record = storage.Event(cached.eventId);
        if (record.State() == State::FullyFinished && !record.HasFlag(EventFlags::IsFinishWithoutReport)) {
            // A finish cut short before the module's mark still owes its report, whose stage the event reads.
            const MasterConfigEvent stored = storage.Config(cached.eventId).Config();
            CreateOrUpdate(stored);
            continue;
        }
        // Finished becomes FullyFinished without a disappeared report, and its record is deleted
        // below. Any other live state becomes DisappearedFromConfig and keeps its record for a
        // possible return.
        const bool wasFinished = cached.state == State::Finished;
        if (!wasFinished) {
            // The report reads the stored config, so it has to go out before DeleteConfig.
            const events::AnalyticsEventMeta meta(storage.Config(cached.eventId).Config().meta, std::string(kTypeName),
                                                  std::string(kModuleVersion));
            events::EventTypeAnalytics::State(meta, events::EventsCoreAnalytics::EventState::disappeared,
                                              storage.Event(cached.eventId).Fields().contentSegment, "");
        }
        // The mark is written before anything is deleted, so if the process stops in between, the
        // next run knows that the event had ended.
        CacheState(cached.eventId, wasFinished ? State::FullyFinished : State::DisappearedFromConfig);
        RemoveCachedPackages(cached.eventId, true);
        storage.DeleteConfig(cached.eventId);
        if (wasFinished) storage.Event(cached.eventId).Delete();
    }
}

void SubControllerProcessor::RemoveFinishedLeftovers() {
    PreparationStorage& storage = _controller.Storage();
    // The module's mark comes after the finish's report: what a kill left behind it only has to go.
    for (const uint32_t id : GetCachedEventsIds(State::FullyFinished)) {
        // Each part is tested on its own, since the deletion may have stopped after any of them.
        if (storage.Packages(id).IsExistsOnDisk()) RemoveCachedPackages(id, true);
        if (storage.HasStoredConfig(id)) storage.DeleteConfig(id);
        if (storage.Event(id).IsExistsOnDisk()) storage.Event(id).Delete();
    }
}

// With deleteRecord the event is leaving: its record goes and shared packages stay. Without it the
// event lives on with emptied package lists, and even shared packages are removed.
void SubControllerProcessor::RemoveCachedPackages(uint32_t eventId, bool deleteRecord) {
    EventPackagesDataController& record = _controller.Storage().Packages(eventId);
    // Without a packages controller no package is removed, but the records are still deleted or
    // emptied.
    if (events::SubControllerPackages* packages = _controller.Packages()) {
        for (const events::MasterConfigEventPackage& package : record.PackagesCurrent()) {
            // After an upgrade every stale copy goes; an event that went keeps what others still use.
            if (deleteRecord && IsPackageShared(package, eventId)) continue;
            packages->RemovePackage(&package);
            packages->RemovePackageUpdate(&package);
        }
    }
    if (deleteRecord) {
        record.Delete();
    } else {
        record.Record().packagesCurrent.clear();
        record.Record().packagesUpdate.clear();
        record.Save();
    }
}

// Prepares an event that the config lists again. Nothing changes unless the module or the event's
// own record says that it disappeared.
void SubControllerProcessor::RestoreDisappeared(uint32_t eventId) {
    PreparationStorage& storage = _controller.Storage();
    const CachedEventPersistantData* cached = storage.Module().GetEvent(eventId);
    EventDataController& record = storage.Event(eventId);
    const State recorded = record.State();
    if ((!cached || cached->state != State::DisappearedFromConfig) && recorded != State::DisappearedFromConfig) {
        return;
    }
    std::optional<State> restore;
    // The record may still hold the true state, because RemoveDisappearedCachedEvents marks the
    // module alone. That state is then simply taken over.
    if (recorded == State::Active || recorded == State::Completed || recorded == State::Finished) {
        restore = recorded;
    } else if (recorded == State::DisappearedFromConfig && record.Fields().startTime != 0) {
        restore = record.IsWin() ? State::Completed : State::Active;
    }
    if (restore) {
        record.SetState(*restore);
        record.Save();
        storage.Module().CreateOrUpdateCachedEvent(eventId, *restore);
    } else {
        // An event that had not started has no progress to keep and begins again as New.
        record.Delete();
        storage.Module().CreateOrUpdateCachedEvent(eventId, State::New);
    }
}

void SubControllerProcessor::CreateOrUpdate(const MasterConfigEvent& config) {
    if (PreparationEvent* event = GetEvent(config.meta.eventId)) {
        // A live event takes the new config in place, which keeps its subscriptions and pointers
        // to it valid.
        event->MergeFromEvent(config);
        event->Packages().DownloadUpdates();
        return;
    }
    // Must come before the event is built and InitState runs, so that it does not start from a
    // disappeared state.
    RestoreDisappeared(config.meta.eventId);
    _events.push_back(std::make_unique<PreparationEvent>(config, _controller));
    PreparationEvent& event = *_events.back();
    // Subscribed before InitState, or state changes during the start would not be recorded. The
    // captured reference is to the heap object, so it holds when the owning pointer moves to
    // _dropped.
    event.StateChanged.Subscribe({this, [this, &event](State state) { OnStateChanged(event, state); }});
    const uint32_t id = event.EventId();
    // Captures the id and looks the event up again, so a validation that arrives after the event
    // was dropped raises nothing.
    event.Packages().Balance().LevelsValidated.Subscribe({this, [this, id] { OnLevelsValidated(id); }});
    // The event may end inside its own start; it is then off the list but alive until the next safe point.
    event.InitState();
    if (!event.IsRemoved()) event.Packages().DownloadBanner();
}

void SubControllerProcessor::OnLevelsValidated(uint32_t eventId) {
    if (PreparationEvent* event = GetEvent(eventId)) {
        EventLevelsValidated.Raise(kEventTypeId, eventId, event->EventData().Fields().contentSegment);
    }
}

// Records the state first, then informs listeners, then takes the event apart. EventFinished is
// raised before Drop, so listeners can still find the event by its id.
void SubControllerProcessor::OnStateChanged(PreparationEvent& event, State state) {
    PreparationStorage& storage = _controller.Storage();
    CacheState(event.EventId(), state);
    if (state == State::FullyFinished) {
        EventFinished.Raise(kEventTypeId, event.EventId(), event.EventData().Fields().contentSegment);
    }
    if (state == State::FullyFinished || state == State::DisappearedFromConfig) {
        storage.DeleteConfig(event.EventId());
        event.TerminateWidget();
        Drop(event);
    } else if (state == State::Active) {
        TryFireEventLaunched(event);
    }
}

// Moves ownership instead of destroying, since this is usually reached from a call inside the
// event itself. An event that is not in the list is ignored, so a second Drop does nothing.
void SubControllerProcessor::Drop(PreparationEvent& event) {
    const auto found = std::ranges::find_if(_events, [&](const auto& live) { return live.get() == &event; });
    if (found == _events.end()) return;
    _dropped.push_back(std::move(*found));
    _events.erase(found);
}

bool SubControllerProcessor::IsPackageShared(const events::MasterConfigEventPackage& package, uint32_t eventId) const {
    const auto same = [&](const events::MasterConfigEventPackage& other) {
        // Type and id must both match; other package fields are not compared.
        return other.packageType == package.packageType && other.packageId == package.packageId;
    };
    for (const auto& event : _events) {
        if (event->EventId() == eventId || event->IsRemoved()) continue;
        EventPackagesDataController& record = event->Packages().DataController();
        if (std::ranges::any_of(record.PackagesCurrent(), same) || std::ranges::any_of(record.PackagesUpdate(), same))
            return true;
    }
    // The config is searched as well because during the first cleanup most of its events have not
    // been created yet.
    return std::ranges::any_of(_lastConfigEvents, [&](const MasterConfigEvent& config) {
        return config.meta.eventId != eventId && std::ranges::any_of(config.packages, same);
    });
}

// Called when the event turns Active. If the banner is not downloaded yet, nothing is marked, so a
// later call can still raise the launch.
void SubControllerProcessor::TryFireEventLaunched(PreparationEvent& event) {
    if (event.IsLaunchedFired() || event.EventData().State() != State::Active || event.IsSkipped() ||
        !event.Packages().IsPackageDownloaded(EventPackageType::Banner)) {
        return;
    }
    // Marked before the raise, so a listener that leads back here does not cause a second launch.
    event.SetLaunchedFired();
    EventLaunched.Raise(kEventTypeId, event.EventId(), event.EventData().Fields().contentSegment);
}

void SubControllerProcessor::OnSessionStateChanged(platform::QuilSessionState state) {
    for (PreparationEvent* event : _controller.LiveEvents()) event->OnSessionStateChanged(state);
}

void SubControllerProcessor::OnActiveVariantChanged() {
    for (PreparationEvent* event : _controller.LiveEvents()) event->Packages().Balance().UpdateVariantIndex();
}

bool SubControllerProcessor::IsLevelsValidated(uint32_t eventId) const {
    const PreparationEvent* event = GetEvent(eventId);
    // The cast is needed because Packages has no const form; the call just reads. An unknown event
    // counts as not validated.
    return event && const_cast<PreparationEvent*>(event)->Packages().Balance().IsLevelsValidated();
}

// No events at all gives nullopt, whereas events of which none can be played give an empty list.
std::optional<std::vector<events::EventPlayInfo>> SubControllerProcessor::GetEventsInfos() const {
    if (_events.empty()) return std::nullopt;
    std::vector<events::EventPlayInfo> infos;
    for (const auto& event : _events) {
        EventDataController& data = event->EventData();
        // The balance check also covers the segment pointer, which is dereferenced below without a
        // test.
        if (data.State() != State::Active || !event->Packages().IsAllPackagesLoaded() || !event->IsBalancePrepared()) {
            continue;
        }
        events::EventPlayInfo info{.eventTypeId = kEventTypeId,
                                   .eventId = event->EventId(),
                                   .finishDateUnixSec = data.Fields().finishTime,
                                   .availableLevels = {},
                                   .levelsMode = ToEventLevelMode(data.GetLevelsMode())};
        uint32_t available = 0;
        const SegmentBalance* segment = event->GetSegmentBalance();
        // Levels are counted just for events with their own list; other modes report 0, which here
        // does not mean that nothing can be played.
        if (data.GetLevelsMode() == LevelsMode::Default && !segment->levels.empty()) {
            const int32_t progress = event->EventProgress();
            const auto count = static_cast<int32_t>(segment->levels.size());
            // With 10 levels, progress 3 leaves 7, a negative progress leaves all 10, and progress
            // 12 gives 0 instead of a negative count.
            available = static_cast<uint32_t>(progress < 0 ? count : std::max(count - progress, 0));
        }
        info.availableLevels.push_back(available);
        infos.push_back(std::move(info));
    }
    return infos;
}

// Counts in the module's record and not in _events, so events from earlier runs are included and
// disappeared ones are not. The Win filter gives 0, and every other filter gives the same count.
uint32_t SubControllerProcessor::GetFinishedEventsCount(events::EventFinishFilter filter) const {
    if (filter == events::EventFinishFilter::Win) return 0;
    uint32_t count = 0;
    for (const CachedEventPersistantData& cached : _controller.Storage().Module().CachedEvents()) {
        if (cached.state == State::Completed || cached.state == State::Finished ||
            cached.state == State::FullyFinished) {
            ++count;
        }
    }
    return count;
}

}  // namespace veltrix::preparation
