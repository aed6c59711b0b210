#pragma once

#include <mutex>

#include "core/app/ApplicationUtils.h"
#include "engine/base/Event.h"
#include "storage/GenericBinaryDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::game_data {

/// The keeper of one record in the save folder: read on first use, and written whole and at once.
template <class Record, class Wrapper = storage::GenericBinaryDataWrapper<Record>>
class DataManagerBase : public Object {
public:
    /// The key is the record's file name; it may have subfolders.
    DataManagerBase(storage::LocalStorage& storage, std::string dataKey)
        : _localDataStorage(storage), _dataKey(std::move(dataKey)) {}

    const std::string& DataKey() const { return _dataKey; }

    /// The reference ends with `Clear`.
    Record& Data() const;

    /// Storage reports a failure itself, and the record stays in memory for the next write.
    void SaveData();

    /// Deletes the file and starts again from a default record.
    void Clear();

protected:
    /// Assigns and saves, unless the field has that value already.
    template <class T>
    void SetField(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return;
        field = value;
        SaveData();
    }

private:
    Wrapper& DataWrapper() const;

    Ref<storage::LocalStorage> _localDataStorage;
    std::string _dataKey;
    mutable std::unique_ptr<Wrapper> _dataWrapper;
};

/// A data manager that announces each changed field by name, before it writes.
template <class Record, class Wrapper = storage::GenericBinaryDataWrapper<Record>>
class DataManagerBaseWithNotify : public DataManagerBase<Record, Wrapper> {
public:
    /// With the manager that changed, and the field's name.
    using PropertyChangedHandler = Callback<const DataManagerBaseWithNotify&, std::string_view>;

    using DataManagerBase<Record, Wrapper>::DataManagerBase;

    // Subscription is safe from any thread. The engine's event is no atomic value to swap, so a lock guards its edits,
    // and a raise runs over a copy taken under it.
    virtual void AddPropertyChanged(PropertyChangedHandler handler) {
        const std::scoped_lock lock(_subscriptionMutex);
        _propertyChanged.Subscribe(std::move(handler));
    }

    virtual void RemovePropertyChanged(const PropertyChangedHandler& handler) {
        const std::scoped_lock lock(_subscriptionMutex);
        _propertyChanged.Unsubscribe(handler);
    }

protected:
    template <class T>
    void SetField(T& field, const std::type_identity_t<T>& value, std::string_view propertyName) {
        if (field == value) return;
        field = value;
        OnPropertyChanged(propertyName);
        this->SaveData();
    }

    virtual void OnPropertyChanged(std::string_view propertyName) {
        Event<const DataManagerBaseWithNotify&, std::string_view> subscribers;
        {
            const std::scoped_lock lock(_subscriptionMutex);
            subscribers = _propertyChanged;
        }
        subscribers.Raise(*this, propertyName);
    }

private:
    std::mutex _subscriptionMutex;
    Event<const DataManagerBaseWithNotify&, std::string_view> _propertyChanged;
};

// Defined outside the class, so that an `extern template` keeps the codec out of every file that uses a manager.

template <class Record, class Wrapper>
Record& DataManagerBase<Record, Wrapper>::Data() const {
    return DataWrapper().Data();
}

template <class Record, class Wrapper>
void DataManagerBase<Record, Wrapper>::SaveData() {
    DataWrapper().Write();
}

template <class Record, class Wrapper>
void DataManagerBase<Record, Wrapper>::Clear() {
    DataWrapper().Delete();
}

template <class Record, class Wrapper>
Wrapper& DataManagerBase<Record, Wrapper>::DataWrapper() const {
    if (!_dataWrapper) {
        _dataWrapper = _localDataStorage->CreateDataWrapper<Wrapper>(core::ApplicationUtils::SaveDirectory(), _dataKey);
    }
    return *_dataWrapper;
}

}  // namespace veltrix::game_data
