#pragma once

#include <memory>

#include "engine/base/TypeKey.h"
#include "storage/local/AnalyticEvents.h"
#include "storage/local/IO.h"
#include "storage/local/Migration.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::storage {

class DataWrapperRoot;

struct LocalStorageConfig {
    static constexpr int kMaxBackupsToKeep = 10;
    static constexpr int kDefaultBackupsToKeep = 2;

    /// Older copies kept beside the latest one. A value out of range counts as the default.
    int backupsToKeep = kDefaultBackupsToKeep;
};

/// Keeps each saved record as a small ring of numbered copies. Modules reach their files through data wrappers:
///
///     _wrapper = storage.CreateDataWrapper<storage::LazyDataWrapper<RateUsData>>(folder, "rateus_data");
///     ++_wrapper->Data().showCount;
///     _wrapper->Write();
class LocalStorage : public Object {
public:
    LocalStorage(const LocalStorageConfig& config, platform::IQuilUtils& utils);
    LocalStorage(const LocalStorageConfig& config, Disk disk);

    storage::IO& IO() { return _io; }
    const storage::Migration& Migration() const { return _migration; }

    /// Makes a `Wrapper` of `args` for the file; nothing is read yet. The name may have subfolders. An empty folder
    /// or name, or a name that would leave the folder, is reported and throws `std::invalid_argument`.
    template <class Wrapper, class... Args>
    std::unique_ptr<Wrapper> CreateDataWrapper(const std::string& directory, const std::string& fileName,
                                               Args&&... args) {
        std::string path = GetFullPath(directory, fileName, TypeKey::Of<Wrapper>());
        auto wrapper = std::make_unique<Wrapper>(std::forward<Args>(args)...);
        Attach(*wrapper, std::move(path));
        return wrapper;
    }

private:
    std::string GetFullPath(const std::string& directory, const std::string& fileName, TypeKey wrapperType);
    void Attach(DataWrapperRoot& wrapper, std::string path);

    AnalyticEvents _analytic;
    storage::IO _io;
    storage::Migration _migration;
};

}  // namespace veltrix::storage
