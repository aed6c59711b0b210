#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Enum.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/types/EventTypeIdentity.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::events {

/// A record of an event type, read on first use, completed with defaults after every read and before every save, and
/// reported under the type's name when a read or write fails. All of it runs on the main thread: the type saves its
/// records itself when the session may stop, so nothing serialises a record while the game changes it.
template <storage::StoredRecord T>
class EventRecordWrapper : public storage::LazyDataWrapper<T> {
public:
    explicit EventRecordWrapper(EventTypeIdentity identity) : _identity(std::move(identity)) {}

    /// Completes and writes the whole record. A deleted record is written again only through this.
    void Save() {
        _isDeleted = false;
        ValidateData(this->Data());
        this->Write();
    }

    /// The same, written on a worker behind the file's earlier operations. The record is encoded here and now, so a
    /// change made after the call waits for the next save.
    void SaveAsync(Callback<const storage::WriteResult&> done = {}) {
        _isDeleted = false;
        ValidateData(this->Data());
        this->WriteAsync(std::move(done));
    }

    /// The session's save: a record deleted since is left deleted, and one never read has nothing new to write.
    void SaveIfKept() {
        if (_isDeleted || !_isLoaded) return;
        Save();
    }

    void Delete() override {
        storage::LazyDataWrapper<T>::Delete();
        _isDeleted = true;
        _isLoaded = false;
    }

    bool IsDeleted() const { return _isDeleted; }

    T& Record() {
        _isLoaded = true;
        return this->Data();
    }

protected:
    /// Fills in defaults.
    virtual void ValidateData(T&) {}

    T Create() override {
        T record{};
        ValidateDataAfterRead(record);
        return record;
    }

    void ValidateDataAfterRead(T& record) override { ValidateData(record); }

    T OnReadFailed(const storage::DeserializationResult<T>& result) override {
        Report(ExceptionReason::read_exception, EnumName(result.failureReason));
        return Create();
    }

    void OnWriteFailed(const storage::WriteResult& result) override {
        Report(ExceptionReason::write_exception, EnumName(result.failureReason));
    }

private:
    void Report(ExceptionReason reason, std::string_view message) const {
        EventsCoreAnalytics::GameHandledException(_identity.typeName, _identity.version, this->FullPath(),
                                                  EnumName(reason), RecordName(), message);
    }

    /// The name that reports give the record: its full name where the type has one.
    static std::string_view RecordName() {
        if constexpr (requires { T::kFullName; }) {
            return T::kFullName;
        } else {
            return T::Schema.name;
        }
    }

    EventTypeIdentity _identity;
    bool _isDeleted = false;
    bool _isLoaded = false;
};

/// Versions before the rotating copies kept a record as one plain file of the record's name: it becomes the copies
/// before the record is first read. A failed move is reported by the storage, and the record then starts afresh.
void MigratePlainRecordFile(storage::LocalStorage& storage, const std::string& folder, const std::string& name);

/// One record wrapper per event id, shared by everything that serves the event, so that all of them see one record.
/// Dropping an entry ends its wrapper: nothing saves a record of an event that is gone.
template <class Wrapper>
class EventRecordRegistry {
public:
    EventRecordRegistry(storage::LocalStorage& storage, std::string folder, EventTypeIdentity identity)
        : _storage(storage), _folder(std::move(folder)), _identity(std::move(identity)) {}

    Wrapper& GetOrCreate(uint32_t eventId) {
        std::unique_ptr<Wrapper>& slot = _wrappers[eventId];
        if (!slot) {
            const std::string name = std::to_string(eventId);
            MigratePlainRecordFile(_storage, _folder, name);
            slot = _storage.CreateDataWrapper<Wrapper>(_folder, name, _identity);
        }
        return *slot;
    }

    bool Contains(uint32_t eventId) const { return _wrappers.contains(eventId); }

    /// Deletes the stored copies, a plain file of an older version too, and forgets the wrapper.
    void DeleteAndDrop(uint32_t eventId) {
        GetOrCreate(eventId).Delete();
        _wrappers.erase(eventId);
    }

    void SaveAll() {
        for (auto& [id, wrapper] : _wrappers) wrapper->SaveIfKept();
    }

private:
    storage::LocalStorage& _storage;
    std::string _folder;
    EventTypeIdentity _identity;
    std::map<uint32_t, std::unique_ptr<Wrapper>> _wrappers;
};

}  // namespace veltrix::events
