#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

/// The three lists that an event type keeps its events' metadata in: cached (live, or waiting for the finish popup)
/// and pre-removed (finished or gone from the configuration, terminated at the next start), both in the type's module
/// record, and finished (terminated, kept for good) in its finish record. `Meta` offers `eventId`, `flags`,
/// `HasFlag`, `SetFlag`, `packagesData` with `current` and `update`, `TransformToFinished` and `TransformToActual`;
/// `Traits` names the two flags that the lists read and tells a finished and a won metadata apart. A metadata moves
/// between the lists by value: holders find theirs by id each time.
template <class Meta, class Traits>
class CommonEventMetaLists {
public:
    struct Lists {
        std::vector<Meta>* cached;
        std::vector<Meta>* preRemoved;
        std::vector<Meta>* finished;
    };

    /// `lists` reads the records on first use; `onRemoved` reports an event marked gone from the configuration.
    CommonEventMetaLists(std::function<Lists()> lists, std::function<void()> saveCommon,
                         std::function<void()> saveFinished, std::function<void(const Meta&)> onRemoved)
        : _lists(std::move(lists)),
          _saveCommon(std::move(saveCommon)),
          _saveFinished(std::move(saveFinished)),
          _onRemoved(std::move(onRemoved)) {}

    std::vector<Meta>& Cached() { return *_lists().cached; }
    std::vector<Meta>& PreRemoved() { return *_lists().preRemoved; }
    std::vector<Meta>& Finished() { return *_lists().finished; }

    static Meta* Find(std::vector<Meta>& list, uint32_t eventId) {
        const auto found = std::ranges::find(list, eventId, &Meta::eventId);
        return found == list.end() ? nullptr : &*found;
    }
    /// In cached, then pre-removed, then finished.
    Meta* FindAnywhere(uint32_t eventId) {
        if (Meta* meta = Find(Cached(), eventId)) return meta;
        if (Meta* meta = Find(PreRemoved(), eventId)) return meta;
        return Find(Finished(), eventId);
    }

    bool IsFinished(uint32_t eventId, bool& byRemove, bool& fully) {
        byRemove = false;
        fully = false;
        const Meta* meta = Find(Cached(), eventId);
        if (!meta) meta = Find(PreRemoved(), eventId);
        if (!meta) {
            meta = Find(Finished(), eventId);
            if (!meta) return false;
            fully = true;
        }
        if (meta->HasFlag(Traits::kRemovedFromConfig)) {
            byRemove = true;
            return true;
        }
        return Traits::IsFinished(*meta);
    }

    /// The finish popup opened: the metadata waits in pre-removed for its termination.
    void QuilFinishEvent(const Meta& meta) {
        const Meta copy = meta;
        std::erase_if(Cached(), [&](const Meta& item) { return item.eventId == copy.eventId; });
        if (!Find(PreRemoved(), copy.eventId)) PreRemoved().push_back(copy);
        _saveCommon();
    }

    /// Every pre-removed event moves to finished; gives their packages, current and pending.
    std::vector<MasterConfigEventPackage> TerminateEvents() {
        std::vector<MasterConfigEventPackage> packages;
        std::vector<Meta>& preRemoved = PreRemoved();
        if (preRemoved.empty()) return packages;
        for (const Meta& meta : preRemoved) {
            packages.insert(packages.end(), meta.packagesData.current.begin(), meta.packagesData.current.end());
            packages.insert(packages.end(), meta.packagesData.update.begin(), meta.packagesData.update.end());
        }
        std::vector<Meta>& finished = Finished();
        finished.insert(finished.end(), preRemoved.begin(), preRemoved.end());
        preRemoved.clear();
        _saveFinished();
        _saveCommon();
        return packages;
    }

    void TerminateEvent(Meta meta) {
        const size_t removed =
            std::erase_if(Cached(), [&](const Meta& item) { return item.eventId == meta.eventId; }) +
            std::erase_if(PreRemoved(), [&](const Meta& item) { return item.eventId == meta.eventId; });
        Finished().push_back(std::move(meta));
        _saveFinished();
        if (removed > 0) _saveCommon();
    }

    /// Cached events absent from `presented` leave the configuration, except those that came from another device
    /// and wait for their configuration; null means none is presented any more.
    void SetRemoved(const std::vector<MasterConfigEvent>* presented) {
        if (!presented) {
            SetRemovedAll();
            return;
        }
        std::set<uint32_t> ids;
        for (const MasterConfigEvent& config : *presented) ids.insert(config.meta.eventId);
        MoveRemoved(
            [&](const Meta& meta) { return !ids.contains(meta.eventId) && !meta.HasFlag(Traits::kAppearedFromSync); });
    }

    void SetRemovedAll() {
        MoveRemoved([](const Meta&) { return true; });
    }

    /// The configuration offers the event again.
    void RestoreRemoved(uint32_t eventId) {
        if (Meta* meta = Find(Cached(), eventId)) {
            if (!meta->HasFlag(Traits::kRemovedFromConfig)) return;
            meta->TransformToActual();
            _saveCommon();
            return;
        }
        if (RestoreFrom(PreRemoved(), eventId)) {
            _saveCommon();
        } else if (RestoreFrom(Finished(), eventId)) {
            _saveFinished();
            _saveCommon();
        }
    }

    /// No write.
    void AddEventToCached(Meta meta) {
        if (!Find(Cached(), meta.eventId)) Cached().push_back(std::move(meta));
    }

    /// Distinct ids over the three lists that finished or left the configuration; with `onlyWon`, those won.
    uint32_t GetFinishedCount(bool onlyWon) {
        std::set<uint32_t> ids;
        for (std::vector<Meta>* list : {&Cached(), &PreRemoved(), &Finished()}) {
            for (const Meta& meta : *list) {
                const bool finished = meta.HasFlag(Traits::kRemovedFromConfig) || Traits::IsFinished(meta);
                if (finished && (!onlyWon || Traits::IsWon(meta))) ids.insert(meta.eventId);
            }
        }
        return static_cast<uint32_t>(ids.size());
    }

    /// Appends those not finished yet, as new metadata; gives their ids. No write.
    template <class Synced>
    std::vector<uint32_t> ApplyFinishedEventsData(const std::vector<Synced>& synced) {
        std::vector<uint32_t> added;
        for (const Synced& entry : synced) {
            if (Find(Finished(), entry.eventId)) continue;
            Finished().push_back(Meta(entry));
            added.push_back(entry.eventId);
        }
        return added;
    }

private:
    template <class Predicate>
    void MoveRemoved(Predicate shouldMove) {
        std::vector<Meta>& cached = Cached();
        std::vector<Meta> moved;
        for (Meta& meta : cached) {
            if (!shouldMove(meta)) continue;
            _onRemoved(meta);
            meta.TransformToFinished(true);
            moved.push_back(meta);
        }
        if (moved.empty()) return;
        std::erase_if(cached, [&](const Meta& meta) {
            return std::ranges::any_of(moved, [&](const Meta& item) { return item.eventId == meta.eventId; });
        });
        std::vector<Meta>& preRemoved = PreRemoved();
        preRemoved.insert(preRemoved.end(), moved.begin(), moved.end());
        _saveCommon();
    }

    bool RestoreFrom(std::vector<Meta>& list, uint32_t eventId) {
        const auto found = std::ranges::find(list, eventId, &Meta::eventId);
        if (found == list.end()) return false;
        Meta meta = std::move(*found);
        list.erase(found);
        meta.TransformToActual();
        Cached().push_back(std::move(meta));
        return true;
    }

    std::function<Lists()> _lists;
    std::function<void()> _saveCommon;
    std::function<void()> _saveFinished;
    std::function<void(const Meta&)> _onRemoved;
};

}  // namespace veltrix::events
