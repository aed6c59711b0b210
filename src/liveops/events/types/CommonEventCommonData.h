#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/timers/EventClock.h"
#include "liveops/events/types/CommonEventMetaLists.h"
#include "liveops/events/types/EventModuleVersion.h"

namespace veltrix::events {

/// How an event type checks the module version stored in its module record.
struct CommonEventVersions {
    std::string_view current;
    /// The oldest stored version whose cached configuration stays usable.
    std::string_view minCompatible;
    /// Whether a record made in this run keeps the cached configuration; otherwise it is judged by the version that
    /// an empty one reads as.
    bool newRecordKeepsConfig = true;
};

/// The metadata of every event a type was given, in its three lists (`CommonEventMetaLists`), with the module-wide
/// flags and version of its module record. `Storage` is a `CommonEventStorage`; `Traits` are the lists' traits and
/// add `Adopt` (meta, configuration), what a type copies from the configuration into a metadata it adopts, and
/// `kAdoptedIsNew`, whether a synced metadata adopted so counts as a new event. A metadata
/// moves between the lists by value, so an event finds its own by id (`FindMeta`) each time and keeps no reference
/// across a move.
template <class Storage, class Meta, class Traits>
class CommonEventCommonData {
public:
    CommonEventCommonData(Storage& storage, std::function<void(const Meta&)> onRemoved)
        : _storage(storage),
          _lists([this] { return Lists{&Common().cachedEvents, &Common().preRemovedEvents, &Finish().finishedEvents}; },
                 [this] { SaveCommon(); }, [this] { SaveFinished(); }, std::move(onRemoved)) {}

    /// Reads both records and stamps the module version. Gives whether the type's cached configuration must go.
    bool Initialize(const CommonEventVersions& versions) {
        auto& common = _storage.Common();
        Finish();
        const bool isNew = common.IsNew() && versions.newRecordKeepsConfig;
        const std::string stored = common.Version();
        const bool clear = NeedClearPackages(isNew, stored, versions.current, versions.minCompatible);
        common.SetVersion(versions.current);
        return clear;
    }

    /// On a worker when the traits ask for it with `kSavesAsync` (encoded now, written behind the file's earlier
    /// writes), else at once.
    void SaveCommon() { Save(_storage.Common()); }
    void SaveFinished() { Save(_storage.Finish()); }

    uint64_t FlagsEnum() { return Common().flags; }
    void SetFlagsEnum(uint64_t flags) { Common().flags = flags; }
    bool HasFlag(uint64_t flags) { return (Common().flags & flags) == flags; }
    void SetFlag(uint64_t flags, bool withSave) {
        Common().flags |= flags;
        if (withSave) SaveCommon();
    }
    bool IsMigrateComplete() { return Common().migrationComplete; }
    void SetMigratedState(bool complete) {
        Common().migrationComplete = complete;
        SaveCommon();
    }

    /// In cached, then pre-removed, then finished; null when none holds the id.
    Meta* FindMeta(uint32_t eventId) { return _lists.FindAnywhere(eventId); }
    Meta* TryGetMetaData(const MasterConfigEvent& config) { return _lists.Find(_lists.Cached(), config.meta.eventId); }
    /// The cached metadata of the configuration's event, made and cached when missing (then `isNew`, unless a module
    /// record made anew left the event's own progress record behind: see `KeepWonFromProgress`). One that came
    /// from another device takes what the sync could not bring from its configuration. Valid until the lists change;
    /// nothing is written.
    Meta& GetMetaData(const MasterConfigEvent& config, bool& isNew) {
        if (Meta* cached = TryGetMetaData(config)) {
            isNew = false;
            if (cached->analyticsId.empty()) {
                isNew = Traits::kAdoptedIsNew;
                cached->analyticsId = config.meta.analyticsId;
                cached->packagesData.current = config.packages;
                Traits::Adopt(*cached, config);
            }
            return *cached;
        }
        Meta meta;
        meta.eventId = config.meta.eventId;
        meta.analyticsId = config.meta.analyticsId;
        meta.packagesData.current = config.packages;
        Traits::Adopt(meta, config);
        isNew = !KeepWonFromProgress(meta, config);
        GetCachedEvents().push_back(std::move(meta));
        return GetCachedEvents().back();
    }
    bool IsFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) {
        return _lists.IsFinished(config.meta.eventId, byRemove, fully);
    }
    /// The finish popup opened: the metadata waits in pre-removed for its termination.
    void QuilFinishEvent(const Meta& meta) { _lists.QuilFinishEvent(meta); }
    /// Moves every pre-removed event to the finished list; gives their packages, current and pending.
    std::vector<MasterConfigEventPackage> TerminateEvents() { return _lists.TerminateEvents(); }
    /// By value: `meta` may be an element of the lists it leaves.
    void TerminateEvent(Meta meta) { _lists.TerminateEvent(std::move(meta)); }
    /// Cached events absent from `configs` are marked removed and moved to pre-removed; null marks them all.
    void SetRemoved(const std::vector<MasterConfigEvent>* configs) { _lists.SetRemoved(configs); }
    void SetRemovedAll() { _lists.SetRemovedAll(); }
    void RestoreRemoved(const MasterConfigEvent& config) { _lists.RestoreRemoved(config.meta.eventId); }
    /// No write: the caller writes.
    void AddEventToCached(Meta meta) { _lists.AddEventToCached(std::move(meta)); }
    std::vector<Meta>& GetCachedEvents() { return _lists.Cached(); }
    std::vector<Meta>& GetPreRemovedEvents() { return _lists.PreRemoved(); }
    /// Distinct ids of events that finished or left the configuration; with `onlyWon`, those completed.
    uint32_t GetFinishedCount(bool onlyWon) { return _lists.GetFinishedCount(onlyWon); }
    /// Adds the entries whose ids are not finished yet; gives their ids. No write.
    template <class Synced>
    std::vector<uint32_t> ApplyFinishedEventsData(const std::vector<Synced>& finished) {
        return _lists.ApplyFinishedEventsData(finished);
    }
    /// No write.
    void SetFinishedEventFlag(uint32_t eventId) {
        if (Meta* meta = _lists.Find(_lists.Finished(), eventId)) {
            meta->generalState = decltype(meta->generalState)::Finished;
        }
    }
    bool IsInFinished(uint32_t eventId) { return _lists.Find(_lists.Finished(), eventId) != nullptr; }

protected:
    /// A module record that no copy gave back lists no event, but an event's own progress record outlives it. One
    /// that says the event was won brings it back finished as won, its finish now, to show its win and end as a won
    /// event does instead of being played again. Gives whether the event had a progress record.
    bool KeepWonFromProgress(Meta& meta, const MasterConfigEvent& config) {
        if (!_storage.Common().IsNew()) return false;
        auto& progress = _storage.Event(meta.eventId);
        if (!progress.IsExistsOnDisk()) return false;
        if (!progress.Record().progressData.isCompleted) return true;
        meta.generalState = decltype(meta.generalState)::Finished;
        meta.finishReason = decltype(meta.finishReason)::Complete;
        meta.duration = config.meta.durationSec;
        const EventClock clock = EventClock::For(config.meta.startConditions);
        if (clock.IsUtc()) meta.flags |= CommonEventFlags::DatesOnUtc;
        const uint32_t now = clock.NowUnix();
        meta.startDate = now > meta.duration ? now - meta.duration : 0;
        return true;
    }

    using Lists = typename CommonEventMetaLists<Meta, Traits>::Lists;

    auto& Common() { return _storage.Common().Record(); }
    auto& Finish() { return _storage.Finish().Record(); }
    std::vector<Meta>& FinishedEvents() { return _lists.Finished(); }

private:
    template <class Wrapper>
    static void Save(Wrapper& wrapper) {
        if constexpr (requires { Traits::kSavesAsync; }) {
            if (Traits::kSavesAsync) return wrapper.SaveAsync();
        }
        wrapper.Save();
    }

    Storage& _storage;
    CommonEventMetaLists<Meta, Traits> _lists;
};

}  // namespace veltrix::events
