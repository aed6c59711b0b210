/*
 * Hands a record's plain file to the storage's migration, and does nothing when no such file
 * exists.
 */
#include "liveops/events/types/EventRecordWrapper.h"

#include "core/files/File.h"
#include "core/files/Path.h"

namespace veltrix::events {

void MigratePlainRecordFile(storage::LocalStorage& storage, const std::string& folder, const std::string& name) {
    const std::string path = core::Path::Combine(folder, name);
    if (core::File::Exists(path)) storage.Migration().TryMigrate({name, folder, {path}});
}

}  // namespace veltrix::events
