#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/files/Path.h"
#include "liveops/events/storage/PaidLevelsMarks.h"
#include "liveops/events/types/EventRecordWrapper.h"

namespace veltrix::events {

/// An event type's module record: its events' metadata and the stored module version. `T` has `version`.
template <storage::StoredRecord T>
class CommonEventCommonDataProvider final : public EventRecordWrapper<T> {
public:
    /// An empty stored version reads as `whenEmpty`, which is then written.
    CommonEventCommonDataProvider(EventTypeIdentity identity, std::string whenEmpty)
        : EventRecordWrapper<T>(std::move(identity)), _whenEmpty(std::move(whenEmpty)) {}

    /// True when no stored copy gave the record in this run.
    bool IsNew() {
        this->Record();
        return _isNew;
    }
    std::string Version() {
        T& record = this->Record();
        if (record.version.empty()) {
            record.version = _whenEmpty;
            this->Save();
        }
        return record.version;
    }
    /// Writes only a change.
    void SetVersion(std::string_view version) {
        if (this->Record().version == version) return;
        this->Record().version = version;
        this->Save();
    }

protected:
    T Create() override {
        _isNew = true;
        return EventRecordWrapper<T>::Create();
    }

private:
    std::string _whenEmpty;
    bool _isNew = false;
};

/// One event's progress record. `T` has `onboarding`.
template <storage::StoredRecord T>
class CommonEventDataProvider final : public EventRecordWrapper<T> {
public:
    using EventRecordWrapper<T>::EventRecordWrapper;

    /// Stores the packed onboarding steps and writes them at once.
    void SetOnboarding(uint32_t value) {
        this->Record().onboarding = value;
        this->Save();
    }
};

/// An event type's files under "<ops root>/<module folder>": the module record and the finish record as rotating
/// copies, one progress record per event in "progresses/<event id>", and beside it in "paid_rewards/<event id>" how far
/// the event's rewards are kept. Every write runs on the main thread: the type saves everything itself when the
/// session may stop, instead of a record writing itself from whichever thread tells of the stop while the game changes
/// it.
template <storage::StoredRecord CommonT, storage::StoredRecord FinishT, storage::StoredRecord EventDataT>
class CommonEventStorage {
public:
    using CommonProvider = CommonEventCommonDataProvider<CommonT>;
    using FinishProvider = EventRecordWrapper<FinishT>;
    using EventProvider = CommonEventDataProvider<EventDataT>;

    /// An empty stored module version reads as `whenEmpty`.
    CommonEventStorage(storage::LocalStorage& storage, const std::string& opsRoot, std::string_view moduleFolder,
                       EventTypeIdentity identity, std::string whenEmpty)
        : _moduleFolder(core::Path::Combine(opsRoot, moduleFolder)),
          _events(storage, core::Path::Combine(_moduleFolder, "progresses"), identity),
          _paid(storage, core::Path::Combine(_moduleFolder, "paid_rewards"), identity) {
        // A plain file of an older layout becomes the rotating copies before the first read.
        MigratePlainRecordFile(storage, _moduleFolder, "common_data");
        MigratePlainRecordFile(storage, _moduleFolder, "finish_data");
        _common =
            storage.CreateDataWrapper<CommonProvider>(_moduleFolder, "common_data", identity, std::move(whenEmpty));
        _finish = storage.CreateDataWrapper<FinishProvider>(_moduleFolder, "finish_data", identity);
    }

    CommonProvider& Common() { return *_common; }
    FinishProvider& Finish() { return *_finish; }
    /// The one provider of that event for the whole run; the file stays after the event ends.
    EventProvider& Event(uint32_t eventId) { return _events.GetOrCreate(eventId); }
    PaidLevelsMarks& Paid(uint32_t eventId) { return _paid.GetOrCreate(eventId); }
    const std::string& ModuleFolder() const { return _moduleFolder; }

    /// Every record read in this run, for a session that may end now. Main thread only.
    void SaveAll() {
        _common->SaveIfKept();
        _finish->SaveIfKept();
        _events.SaveAll();
    }

private:
    std::string _moduleFolder;
    std::unique_ptr<CommonProvider> _common;
    std::unique_ptr<FinishProvider> _finish;
    EventRecordRegistry<EventProvider> _events;
    EventRecordRegistry<PaidLevelsMarks> _paid;
};

}  // namespace veltrix::events
