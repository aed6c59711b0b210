#pragma once

#include <utility>

#include "storage/wrappers/DataWrapperBase.h"

namespace veltrix::storage {

/// A stored record whose file is read in the background from the start. Its first use waits for that read.
template <StoredRecord T>
class AsyncDataWrapper : public DataWrapperBase<T> {
public:
    void Delete() override {
        _pendingRead.reset();
        DataWrapperBase<T>::Delete();
    }

protected:
    void OnInitialize() override { _pendingRead = this->StartReadIfExists(); }

private:
    std::optional<ReadResult> Load() final {
        if (!_pendingRead) return std::nullopt;
        this->WaitForQueuedOperations();
        return *std::exchange(_pendingRead, nullptr);
    }

    std::shared_ptr<const ReadResult> _pendingRead;
};

}  // namespace veltrix::storage
