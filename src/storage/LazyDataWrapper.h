#pragma once

#include "storage/wrappers/DataWrapperBase.h"

namespace veltrix::storage {

/// A stored record that is read on its first use. Make it with `LocalStorage::CreateDataWrapper`, as it is or derived.
template <StoredRecord T>
class LazyDataWrapper : public DataWrapperBase<T> {
private:
    T ReadOrCreate() final {
        const std::optional<ReadResult> read = this->ReadIfExists();
        return read ? this->FromRead(*read) : this->Create();
    }
};

}  // namespace veltrix::storage
