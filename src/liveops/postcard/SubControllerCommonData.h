#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/events/EventsRecords.h"
#include "liveops/events/types/CommonEventMetaLists.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardStorage.h"

namespace veltrix::postcard {

struct PostcardMetaTraits {
    static constexpr uint64_t kRemovedFromConfig = PostcardEventFlags::RemovedFromConfig;
    static constexpr uint64_t kAppearedFromSync = PostcardEventFlags::AppearedFromSync;
    static bool IsFinished(const PostcardEventMetaData& meta) { return postcard::IsFinished(meta.generalState); }
    static bool IsWon(const PostcardEventMetaData& meta) { return meta.finishReason == PostcardFinishReason::Complete; }
};

/// The metadata of every event the module was given, in three lists: cached (live, or waiting for the finish popup)
/// and pre-removed (finished or gone from the configuration, terminated at the next start) in the module record, and
/// finished (terminated, kept for good) in the finish record. A metadata moves between the lists by value, so an
/// event finds its own by id (`FindMeta`) each time and keeps no reference across a move.
class SubControllerCommonData {
public:
    static constexpr std::string_view kTag = "[common]";

    explicit SubControllerCommonData(PostcardStorage& storage);

    /// Reads both records and stamps the module version. Gives whether the type's cached configuration must go: the
    /// stored data is older than the oldest version still compatible.
    bool Initialize();

    void SaveCommon() { _storage.Common().Save(); }
    void SaveFinished() { _storage.Finish().Save(); }

    uint64_t FlagsEnum() { return Common().flags; }
    void SetFlagsEnum(uint64_t flags) { Common().flags = flags; }
    bool HasFlag(uint64_t flags) { return (Common().flags & flags) == flags; }
    void SetFlag(uint64_t flags, bool withSave);
    bool IsMigrateComplete() { return Common().migrationComplete; }
    void SetMigratedState(bool complete);

    /// In cached, then pre-removed, then finished; null when none holds the id.
    PostcardEventMetaData* FindMeta(uint32_t eventId) { return _lists.FindAnywhere(eventId); }
    PostcardEventMetaData* TryGetMetaData(const events::MasterConfigEvent& config) {
        return _lists.Find(_lists.Cached(), config.meta.eventId);
    }
    /// The cached metadata of the configuration's event, made and cached when missing (then `isNew`). Valid until
    /// the lists change.
    PostcardEventMetaData& GetMetaData(const events::MasterConfigEvent& config, bool& isNew);
    bool IsFinished(const events::MasterConfigEvent& config, bool& byRemove, bool& fully) {
        return _lists.IsFinished(config.meta.eventId, byRemove, fully);
    }
    /// The finish popup opened: the metadata waits in pre-removed for its termination.
    void QuilFinishEvent(const PostcardEventMetaData& meta) { _lists.QuilFinishEvent(meta); }
    /// Moves every pre-removed event to the finished list; gives their packages, current and pending.
    std::vector<events::MasterConfigEventPackage> TerminateEvents() { return _lists.TerminateEvents(); }
    /// By value: `meta` may be an element of the lists it leaves.
    void TerminateEvent(PostcardEventMetaData meta) { _lists.TerminateEvent(std::move(meta)); }
    /// Cached events absent from `configs` are marked removed and moved to pre-removed; null marks them all.
    void SetRemoved(const std::vector<events::MasterConfigEvent>* configs) { _lists.SetRemoved(configs); }
    void SetRemovedAll() { _lists.SetRemovedAll(); }
    void RestoreRemoved(const events::MasterConfigEvent& config) { _lists.RestoreRemoved(config.meta.eventId); }
    /// No write: the caller writes.
    void AddEventToCached(PostcardEventMetaData meta) { _lists.AddEventToCached(std::move(meta)); }
    std::vector<PostcardEventMetaData>& GetCachedEvents() { return _lists.Cached(); }
    /// Distinct ids of events that finished or left the configuration; with `onlyWon`, those completed.
    uint32_t GetFinishedCount(bool onlyWon) { return _lists.GetFinishedCount(onlyWon); }
    std::vector<PostcardEventMetaBase> GetFinishedEventsData() {
        return {_lists.Finished().begin(), _lists.Finished().end()};
    }
    /// Adds the entries whose ids are not finished yet; gives their ids. No write.
    std::vector<uint32_t> ApplyFinishedEventsData(const std::vector<PostcardEventMetaBase>& finished) {
        return _lists.ApplyFinishedEventsData(finished);
    }
    /// No write.
    void SetFinishedEventFlag(uint32_t eventId) {
        if (PostcardEventMetaData* meta = _lists.Find(_lists.Finished(), eventId)) {
            meta->generalState = PostcardGeneralState::Finished;
        }
    }
    bool IsInFinished(uint32_t eventId) { return _lists.Find(_lists.Finished(), eventId) != nullptr; }

private:
    PostcardCommonData& Common() { return _storage.Common().Record(); }
    PostcardFinishData& Finish() { return _storage.Finish().Record(); }

    PostcardStorage& _storage;
    events::CommonEventMetaLists<PostcardEventMetaData, PostcardMetaTraits> _lists;
};

}  // namespace veltrix::postcard
