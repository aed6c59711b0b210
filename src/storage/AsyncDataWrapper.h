#pragma once

#include <exception>
#include <future>
#include <utility>

#include "storage/wrappers/DataWrapperBase.h"

namespace veltrix::storage {

/// A stored record whose file is read and decoded in the background from the start; its first use waits for that.
/// The hooks (`TryDeserialize`, `ValidateDataAfterRead`, `OnReadFailed`, `Create`) then run on the worker, so they
/// must touch nothing but their arguments. A subclass that overrides them calls `WaitForLoad` in its destructor.
template <StoredRecord T>
class AsyncDataWrapper : public DataWrapperBase<T> {
public:
    ~AsyncDataWrapper() override { WaitForLoad(); }

    void Delete() override {
        WaitForLoad();
        _pendingLoad.reset();
        DataWrapperBase<T>::Delete();
    }

protected:
    void OnInitialize() override {
        auto load = std::make_shared<PendingLoad>();
        const auto decode = [this, load](const ReadResult& read, const DataWrapperRoot::Restore& restore) {
            try {
                load->record = this->FromRead(read, restore);
            } catch (...) {
                load->error = std::current_exception();
            }
            load->ended.set_value();
        };
        if (this->StartReadIfExists(decode)) _pendingLoad = std::move(load);
    }

    /// Returns once the background load, if any, has ended. It waits for the worker rather than reading here.
    void WaitForLoad() {
        if (_pendingLoad) _pendingLoad->hasEnded.wait();
    }

private:
    /// The worker's result, which the main thread takes once it has ended.
    struct PendingLoad {
        std::optional<T> record;
        std::exception_ptr error;
        std::promise<void> ended;
        std::shared_future<void> hasEnded = ended.get_future().share();
    };

    /// Raises what the load raised.
    T ReadOrCreate() final {
        if (!_pendingLoad) return this->Create();
        WaitForLoad();
        const std::shared_ptr<PendingLoad> load = std::exchange(_pendingLoad, nullptr);
        if (load->error) std::rethrow_exception(load->error);
        return std::move(*load->record);
    }

    std::shared_ptr<PendingLoad> _pendingLoad;
};

}  // namespace veltrix::storage
